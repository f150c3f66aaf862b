#pragma once
// What a finger can use on screen: every node of a tree that takes a tap or a drag, with its
// rectangle in screen pixels and the part of it a player sees. The roads that check layouts
// (window shapes, loose pieces in reach) look at the screen through it.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}

namespace e2e {

struct TouchTarget {
    engine::GameObject* node;
    std::string path;
    engine::Rect rect;
    // The rectangle cut by the scroll views and masks it lies in.
    engine::Rect visible;
};

/// The overlap of two rectangles (empty, not negative, when they are apart).
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);

/// Whether a player can tap or drag this node: an enabled component on it takes a press, a
/// release, a click or the start of a drag (buttons, the slider, the tray's slots, the rating
/// stars). A scroll view's surface is no target of its own, and a switched-off control takes
/// nothing, whatever rides on it.
bool IsTappable(const engine::GameObject& node);

/// Every shown, tappable node under `root` (itself included), `path` being the root's path;
/// `window` is the screen in pixels.
std::vector<TouchTarget> TouchTargetsIn(engine::GameObject& root, const std::string& path,
                                        const engine::Rect& window);

}  // namespace e2e
