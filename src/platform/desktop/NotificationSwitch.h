#pragma once
// The desktop host's notification switch, remembered in a small file in the data folder.
#include <filesystem>
#include <string_view>

namespace jigsaw {

class NotificationSwitch {
public:
    static constexpr std::string_view kFileName = "notifications_on";

    /// On unless the player switched it off (a missing or unreadable file counts as on).
    static bool IsOn();
    /// Stores the switch; false when it could not be written.
    static bool Set(bool isOn);
    static std::filesystem::path Path();
};

}  // namespace jigsaw
