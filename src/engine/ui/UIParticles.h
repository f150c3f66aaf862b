#pragma once
// Draws the ParticleSystem on the same object as part of its canvas, so that an interface can
// hold a firework in its own drawing order (over one layer, under another) rather than in front of
// or behind the whole canvas. Particles live in the rectangle's units; each is a soft dot that
// shrinks and fades with age, as the world renderer draws them.
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace engine::ui {

class UIParticles : public Graphic {
public:
    UIParticles() = default;

    /// Gives `object` a particle system drawn by a UIParticles (and not by the world renderer,
    /// which is added switched off); answers the system.
    static ParticleSystem* AddTo(GameObject* object);

    Texture2D* mainTexture() const override;
    void PopulateMesh(UIMesh& mesh) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new UIParticles(*this));
    }

protected:
    UIParticles(const UIParticles& other) = default;
};

}  // namespace engine::ui
