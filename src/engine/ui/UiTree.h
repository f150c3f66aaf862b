#pragma once
// The interface as a player sees it, for tools that drive the game from outside (scripts, tests):
// nodes found by path, their screen rectangles, the list of shown nodes and a text dump.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class UiTree {
public:
    /// A node that is shown, as a player sees it.
    struct ShownNode {
        /// Root name and child names, "Canvas/HomePanel/TitleCard"; a copy of a template is named
        /// after the template.
        std::string path;
        /// Screen pixels, origin bottom-left.
        Rect screen;
        /// The node's text, if it shows one.
        std::optional<std::string> text;
        /// It carries a button that answers a tap now.
        bool button = false;
    };

    /// The roots of the active scene and then of the persistent one.
    static std::vector<GameObject*> Roots();
    /// The node at `path` (a root's name followed by child names), active or not; a copy of a
    /// template ("TestDialog(Clone)") answers to the template's name. nullptr when there is none.
    static GameObject* Find(std::string_view path);
    /// The node exists and is active in the hierarchy.
    static bool IsShown(std::string_view path);
    /// Screen position (pixels, origin bottom-left) of a point of an interface node's rectangle
    /// given as fractions of it; none for a node that is not on a canvas.
    static std::optional<Vector2> ScreenPoint(const GameObject& node, Vector2 at = {0.5f, 0.5f});
    /// The screen rectangle around an interface node; none for a node that is not on a canvas.
    static std::optional<Rect> ScreenRect(const GameObject& node);
    /// Every shown interface node (one with a rectangle) of every canvas, parents before children.
    static std::vector<ShownNode> Shown();
    /// Every canvas's tree, one node per line: indent, name, screen rectangle, what it shows.
    /// Inactive nodes are listed as "(hidden)" without their children.
    static std::string Dump();
    /// The name a node answers to in a path ("Dialog(Clone)" answers as "Dialog").
    static std::string PathName(const GameObject& node);
};

}  // namespace engine::ui
