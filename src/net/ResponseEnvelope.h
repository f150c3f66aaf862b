#pragma once
// Reads the API server's response envelope, a JSON object with "code" (0 or absent: success) and
// "msg" (the error text when "code" is 1 or more).
#include <cstdint>
#include <string>

namespace jigsaw {

struct ResponseEnvelope {
    enum class Kind { Success, ServerError, Malformed };

    Kind kind = Kind::Malformed;
    /// The integer value of "code" (0 when absent).
    std::int32_t code = 0;
    /// The text of "msg" ("" when absent).
    std::string msg;

    /// Malformed when `text` is no JSON or its "code" is not a number a 32-bit integer holds.
    static ResponseEnvelope Read(const std::string& text);
};

}  // namespace jigsaw
