/*
 * Reads stored JSON through one template shared by both public parsers, so the plain and the
 * ordered value follow the same damage rules. The text is first cut at a NUL, then a parser
 * callback watches the keys and refuses repeats.
 */
#include "engine/storage/StoredJson.h"

#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

template <typename Json>
Json ParseKeepingFirst(std::string_view text, std::string& damage) {
    // For {"a":1} followed by a NUL, the damage reads "a NUL byte at 7" and only those 7
    // characters are parsed. A repeated key found later overwrites this message.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        damage = "a NUL byte at " + std::to_string(nul);
        text = text.substr(0, nul);
    }
    // The keys met so far in each open object (arrays hold an empty entry to keep the nesting).
    std::vector<std::unordered_set<std::string>> open;
    typename Json::parser_callback_t keepFirst = [&open, &damage](int, typename Json::parse_event_t event,
                                                                  Json& parsed) {
        using Event = typename Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                open.emplace_back();
                return true;
            case Event::object_end:
            case Event::array_end:
                if (!open.empty()) open.pop_back();
                return true;
            case Event::key: {
                if (open.empty() || !parsed.is_string()) return true;
                const auto& key = parsed.template get_ref<const std::string&>();
                // Only the innermost set is asked, so {"a":{"a":1}} is no repeat, while
                // {"a":1,"a":2} is.
                if (open.back().insert(key).second) return true;
                damage = "the key \"" + key + "\" twice";
                return false;  // drops the later value, keeps the first
            }
            case Event::value:
                return true;
        }
        return true;
    };
    // The false turns off parse exceptions: broken text gives a discarded value without touching
    // `damage`.
    return Json::parse(text, keepFirst, false);
}

}  // namespace

nlohmann::json StoredJson::Parse(std::string_view text, std::string& damage) {
    return ParseKeepingFirst<nlohmann::json>(text, damage);
}

nlohmann::ordered_json StoredJson::ParseOrdered(std::string_view text, std::string& damage) {
    return ParseKeepingFirst<nlohmann::ordered_json>(text, damage);
}

}  // namespace engine
