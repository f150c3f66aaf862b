#pragma once
// The authored main scene: the board camera with the interface camera on its first child, the
// screens' canvas with the home screen and the game panel, the fade curtain, the main controller,
// the application start component and the loader of the persistent objects (the event system).
#include <string_view>

namespace jigsaw::content {

class MainScene {
public:
    static constexpr std::string_view kName = "Main";
    /// Registers the scene and the dialog templates; safe to call more than once.
    static void Register();
};

}  // namespace jigsaw::content
