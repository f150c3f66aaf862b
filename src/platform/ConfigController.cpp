/*
 * Asks the host for the whole settings text and parses it again on each lookup, so no setting is
 * cached here. GetTrigger picks a top-level member, InterstialMember goes one level deeper, and
 * IntegerValue turns the JSON kind it finds into an int.
 */
#include "platform/ConfigController.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Reg.h"
#include "platform/HostAnswer.h"

namespace jigsaw {

namespace {

constexpr int kDefaultInterval = 60;
constexpr int kDefaultIntervalEnable = 1;

// Casting a double outside int's range is undefined, so NaN and both limits are handled first: 3e9
// gives 2147483647, -2.7 gives -2.
int Clamped(double value) {
    if (std::isnan(value)) return 0;
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The fallback covers only an absent "interstial". Once it is there, a missing member gives 0, so
// {"interstial": {}} makes the interval 0, not 60.
int InterstialMember(const char* member, int fallback) {
    std::optional<nlohmann::json> interstial = ConfigController::GetTrigger("interstial");
    if (!interstial) return fallback;
    const nlohmann::json* value = nullptr;
    if (interstial->is_object()) {
        auto found = interstial->find(member);
        if (found != interstial->end()) value = &*found;
    }
    return value != nullptr ? ConfigController::IntegerValue(*value) : 0;
}

}  // namespace

std::optional<nlohmann::json> ConfigController::GetTrigger(const std::string& key) {
    std::optional<std::string> text = Core::Reg::PlatformAPI().GetConfigString(false);
    if (!text || text->empty()) return std::nullopt;
    nlohmann::json settings = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!settings.is_object()) return std::nullopt;  // a parse failure lands here too
    auto found = settings.find(key);
    if (found == settings.end()) return std::nullopt;
    return *found;
}

bool ConfigController::IsDebugMode() {
    std::optional<nlohmann::json> debug = GetTrigger("is_debug_mode");
    return debug && IntegerValue(*debug) > 0;
}

int ConfigController::GetInterstialInterval() {
    return InterstialMember("interval", kDefaultInterval);
}

int ConfigController::GetInterstialIntervalEnable() {
    return InterstialMember("interval_enable", kDefaultIntervalEnable);
}

int ConfigController::IntegerValue(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // Read by signedness, as a value above the int64 range would turn negative. Rounding to
        // double starts far outside int's range, where clamping decides anyway.
        return value.is_number_unsigned() ? Clamped(static_cast<double>(value.get<std::uint64_t>()))
                                          : Clamped(static_cast<double>(value.get<std::int64_t>()));
    }
    if (value.is_number_float()) return Clamped(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return HostAnswer::Integer(value.get<std::string>()).value_or(0);
    return 0;
}

}  // namespace jigsaw
