#pragma once
// A plain dialog template, "Dialogs/TestDialog": a dimmed background, a frame with a title and
// a close button. It proves the dialog framework until the game's own dialogs come.
#include <string_view>

namespace jigsaw::content {

class TestDialog {
public:
    static constexpr std::string_view kName = "TestDialog";
    static void Register();
};

}  // namespace jigsaw::content
