#pragma once
// The scene as text, one object per line, indented by depth: for tests that compare trees and for
// looking at what a screen built. Text diffs where pictures would not.
#include <string>

namespace engine {

class Scene;
class Transform;

class SceneDump {
public:
    struct Options {
        /// List the components after the name: "[Image, Button (disabled)]" (plain transforms left out).
        bool components = true;
        /// Add the local position: "at (1, 2, 0)".
        bool placement = false;
        /// Include switched-off objects (marked "(off)") and what lies below them.
        bool includeInactive = true;
    };

    /// `root` and everything below it.
    static std::string Tree(const Transform& root, const Options& options);
    static std::string Tree(const Transform& root) { return Tree(root, Options{}); }
    /// Every root of `scene` in sibling order.
    static std::string Of(const Scene& scene, const Options& options);
    static std::string Of(const Scene& scene) { return Of(scene, Options{}); }
};

}  // namespace engine
