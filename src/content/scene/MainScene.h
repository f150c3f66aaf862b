#pragma once
// The authored main scene: the puzzle screen (board camera with the interface camera on its first
// child, table, board, tray, event system), the screens' canvas with the home screen and the game
// panel, the fade curtain, the main controller, the application start component and the loader of
// the persistent objects.
#include <string_view>

namespace jigsaw::content {

class MainScene {
public:
    static constexpr std::string_view kName = "Main";
    /// Registers the scene and the dialog templates; safe to call more than once.
    static void Register();
};

}  // namespace jigsaw::content
