#pragma once
// Named settings from the host's remote configuration, each with a default for when the host
// has none or its settings do not read.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace jigsaw {

class ConfigController {
public:
    /// Member `key` of the settings object the host answers (without a refresh); none when the
    /// host has no settings, they do not parse as an object, or the member is missing.
    static std::optional<nlohmann::json> GetTrigger(const std::string& key);
    /// "is_debug_mode" is set to an integer above 0 (default false).
    static bool IsDebugMode();
    /// "interstial"."interval" (default 60 without "interstial").
    static int GetInterstialInterval();
    /// "interstial"."interval_enable" (default 1 without "interstial").
    static int GetInterstialIntervalEnable();

    /// A settings value read as an integer: numbers (fractions cut off), flags as 1 or 0, texts
    /// holding a decimal integer; anything else, a missing value included, is 0.
    static int IntegerValue(const nlohmann::json& value);
};

}  // namespace jigsaw
