#pragma once
// The demo's input: the pointer picks a piece by ray cast and drags it, the wheel zooms the
// camera, a tap off the pieces sets off a firework where it lands; the child shape spins.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace jigsaw {

class DemoController : public engine::MonoBehaviour {
public:
    engine::Camera* camera = nullptr;
    engine::ParticleSystem* firework = nullptr;
    engine::Transform* spinner = nullptr;
    /// Layer searched for pieces.
    int pieceLayer = 31;
    float minZoom = 2.0f;
    float maxZoom = 12.0f;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new DemoController(*this));
    }

protected:
    void Update() override;

private:
    void Glow(engine::Transform* piece, float amount);

    engine::Transform* held_ = nullptr;
    engine::Vector3 grabOffset_;
    engine::Vector3 pressPoint_;
    bool moved_ = false;
};

}  // namespace jigsaw
