#pragma once
// Drives the orthographic board camera: one finger pans, two fingers pinch to zoom, both within
// fixed limits; stands aside while a piece is held or a finger is on the interface.
#include "core/MonoSingleton.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace jigsaw {

class GameCamera : public Core::MonoSingleton<GameCamera> {
public:
    /// Pointer position when the current press began (screen pixels).
    engine::Vector3 hit_position;
    engine::Vector3 current_position;
    /// Camera position when the current press began (world).
    engine::Vector3 camera_position;
    engine::Vector3 originPos;
    bool dragging = false;
    /// Finger distance on the last pinch frame; 0 while no pinch is under way.
    float lastDIc = 0;
    float bordUp = 0.2f;
    float bordDown = 0.22f;
    float originOrthographicSize = 0;
    bool isAllow = true;

    engine::Camera* camera() const { return camera_; }
    engine::Camera* uiCamera() const { return uiCamera_; }

    /// Back to the creation position and size; gestures allowed again.
    void Reset();
    bool SwitchStatus();
    /// Makes `position` and `size` the view Reset returns to and shows it now (the board framed
    /// anew for a resized window); the camera lock stays as the player left it.
    void SetRestingView(engine::Vector3 position, float size);
    /// Where the camera was created: the resting place of a board framed for the current screen.
    engine::Vector3 creationPos() const { return creationPos_; }
    /// Zooms by `steps` wheel notches around the screen point `screen`, within the pinch limits
    /// (a desktop convenience; the board point under the pointer stays under it).
    void ZoomAt(engine::Vector3 screen, float steps);

protected:
    void Awake() override;
    void Update() override;

private:
    /// A resized window: the views take the size the new shape gives, keeping the zoom.
    void FollowScreenSize();
    void Pan();
    void ClampPosition(engine::Vector3 candidate);

    engine::Camera* camera_ = nullptr;
    engine::Camera* uiCamera_ = nullptr;
    engine::Vector3 creationPos_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace jigsaw
