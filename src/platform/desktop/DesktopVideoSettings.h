#pragma once
// How the desktop host's rewarded video behaves, from the member "desktop_video" of its remote
// settings file:
//     "desktop_video": {"seconds": 5, "load_seconds": 1, "load": "ok", "reload_on_close": true}
// "load" is "ok" (the video arrives after load_seconds), "fail" (the host reports a failure
// then) or "never" (it stays loading). Missing or unreadable values keep these defaults.
#include <optional>
#include <string>

namespace jigsaw {

struct DesktopVideoSettings {
    enum class Load { Ok, Fail, Never };

    static constexpr const char* kKey = "desktop_video";
    /// Longest accepted video and load times, seconds.
    static constexpr float kLongest = 300;

    /// The countdown before the reward, seconds.
    float seconds = 5;
    /// Real seconds from loadAd until the video is ready (or has failed).
    float loadSeconds = 1;
    Load load = Load::Ok;
    /// The answer to isLoadAdOnVideoClose.
    bool reloadOnClose = true;

    /// The settings file's values now, each one that is missing or out of range left at its default.
    static DesktopVideoSettings Read();
    /// The same from the member's JSON text (none: all defaults).
    static DesktopVideoSettings FromJson(const std::optional<std::string>& text);
};

}  // namespace jigsaw
