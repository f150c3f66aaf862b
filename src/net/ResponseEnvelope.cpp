#include "net/ResponseEnvelope.h"

#include <nlohmann/json.hpp>

namespace jigsaw {

ResponseEnvelope ResponseEnvelope::Read(const std::string& text) {
    ResponseEnvelope envelope;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return envelope;
    envelope.kind = Kind::Success;
    // A text that is JSON but no object has no "code": it counts as success, as a missing one does.
    if (!json.is_object()) return envelope;

    auto code = json.find("code");
    if (code != json.end() && !code->is_null()) {
        if (!code->is_number()) return {Kind::Malformed, 0, ""};
        const double value = code->get<double>();
        // The integer value, fraction cut off; NaN and numbers past 32 bits are no code.
        if (!(value > -2147483649.0 && value < 2147483648.0)) return {Kind::Malformed, 0, ""};
        envelope.code = static_cast<std::int32_t>(value);
    }
    if (auto msg = json.find("msg"); msg != json.end() && !msg->is_null()) {
        envelope.msg = msg->is_string() ? msg->get<std::string>() : msg->dump();
    }
    if (envelope.code >= 1) envelope.kind = Kind::ServerError;
    return envelope;
}

}  // namespace jigsaw
