#pragma once
// The settings dialog's template, "Dialogs/SettingDialog": a card with the music and sound
// switches (each row flips its switch) and the rate, feedback and share buttons.
#include <string_view>

namespace jigsaw::content {

class SettingDialogTemplate {
public:
    static constexpr std::string_view kName = "SettingDialog";
    static void Register();
};

}  // namespace jigsaw::content
