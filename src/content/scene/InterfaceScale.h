#pragma once
// The one rule every canvas of the game follows on top of its width-or-height match: the
// window's shorter side always holds the 1080 units the layouts are made for (a turned phone shows
// the portrait layouts' width as its height, never less), and within that the interface is drawn
// at least as large as on the default 540 x 960 window, so that a wide window matched by its
// height keeps every touch target large enough for a finger.
namespace engine::ui {
class CanvasScaler;
}

namespace jigsaw::content {

class InterfaceScale {
public:
    /// Units the shorter side of the window holds at least.
    static constexpr float kShortSide = 1080;
    /// Screen pixels per unit the interface is not drawn below while the short side allows.
    static constexpr float kMinFactor = 0.5f;

    static void Apply(engine::ui::CanvasScaler& scaler);
    /// Whether the window is laid out as landscape (wider than tall).
    static bool IsLandscape();
};

}  // namespace jigsaw::content
