/*
 * Turns one member of the remote settings file into a DesktopVideoSettings, starting from the
 * defaults and replacing a value only when the text holds a usable one.
 */
#include "platform/desktop/DesktopVideoSettings.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/RemoteSettingsFile.h"

namespace jigsaw {

namespace {

// A number within (0, kLongest] for the countdown, [0, kLongest] for the load; else the default.
float Seconds(const nlohmann::json& settings, const char* key, float fallback, bool zeroAllowed) {
    auto found = settings.find(key);
    if (found == settings.end() || !found->is_number()) return fallback;
    const double value = found->get<double>();
    // Zero is refused for the countdown, which DesktopVideoCard divides by, but accepted for the
    // load: 0 leaves seconds at 5 and sets loadSeconds to 0, while 301 is refused for both.
    const bool inRange = (zeroAllowed ? value >= 0 : value > 0) && value <= DesktopVideoSettings::kLongest;
    return inRange ? static_cast<float>(value) : fallback;
}

}  // namespace

DesktopVideoSettings DesktopVideoSettings::Read() {
    // MemberJson rather than Member, which gives nothing for an object.
    return FromJson(RemoteSettingsFile::MemberJson(kKey));
}

DesktopVideoSettings DesktopVideoSettings::FromJson(const std::optional<std::string>& text) {
    DesktopVideoSettings result;
    if (!text) return result;
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // A failed parse yields a discarded value, which is no object, so bad text ends here too.
    if (!settings.is_object()) return result;
    result.seconds = Seconds(settings, "seconds", result.seconds, false);
    result.loadSeconds = Seconds(settings, "load_seconds", result.loadSeconds, true);
    if (auto load = settings.find("load"); load != settings.end() && load->is_string()) {
        const std::string& how = load->get_ref<const std::string&>();
        // The match is exact: "Fail" or an unknown word leaves Load::Ok.
        if (how == "ok") result.load = Load::Ok;
        if (how == "fail") result.load = Load::Fail;
        if (how == "never") result.load = Load::Never;
    }
    if (auto reload = settings.find("reload_on_close"); reload != settings.end() && reload->is_boolean()) {
        result.reloadOnClose = reload->get<bool>();
    }
    return result;
}

}  // namespace jigsaw
