#pragma once
// Finding the canvas a node is drawn on, and the camera that draws it.
namespace engine {
class Camera;
class Transform;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace jigsaw {

class Utilities {
public:
    /// The canvas on `node` or on its nearest ancestor that has one; none without.
    static engine::ui::Canvas* GetCanvas(const engine::Transform* node);
    /// The camera of that canvas unless it is drawn as a screen overlay; none otherwise.
    static engine::Camera* GetCanvasCamera(const engine::Transform* node);
};

}  // namespace jigsaw
