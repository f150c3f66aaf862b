#pragma once
// Parsing the JSON of a file the game stored, stricter than a plain parse about what marks damage:
// a key given twice keeps its first value (a second "levelList" must not wipe the first), and a NUL
// byte ends the text that is read instead of passing silently. Either one is reported as damage.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class StoredJson {
public:
    /// The parsed value (a discarded value when the text is not JSON). `damage` is set to what
    /// was wrong when a duplicate key or a NUL byte was met, and left alone otherwise.
    static nlohmann::json Parse(std::string_view text, std::string& damage);
    static nlohmann::ordered_json ParseOrdered(std::string_view text, std::string& damage);
};

}  // namespace engine
