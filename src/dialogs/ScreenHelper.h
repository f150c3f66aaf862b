#pragma once
// Adapts dialogs to the device's shape: a tablet (wider than 0.6 of its height) lays canvases out
// by height, a phone by width.
#include <optional>

namespace engine {
class Component;
}

namespace jigsaw {

class ScreenHelper {
public:
    /// Computed on first use and kept for the life of the process.
    static std::optional<bool> isPad;

    static bool IsPad();
    /// Sets the canvas scaler of `component` (or of its nearest ancestor with one) to match the
    /// height on a tablet and the width on a phone; without one, every root scaler of the scene.
    static void HighlyAdapted(const engine::Component* component);
};

}  // namespace jigsaw
