/*
 * Draws each particle of the system on the same object as one quad in the canvas mesh.
 * PopulateMesh reads the particles afresh on each call and derives size and alpha from their age,
 * so no particle state is kept here.
 */
#include "engine/ui/UIParticles.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

ParticleSystem* UIParticles::AddTo(GameObject* object) {
    // Present before the system wakes, so that it adds no renderer of its own.
    object->AddComponent<ParticleSystemRenderer>()->SetEnabled(false);
    auto* system = object->AddComponent<ParticleSystem>();
    auto* graphic = object->AddComponent<UIParticles>();
    graphic->raycastTarget = false;
    return system;
}

Texture2D* UIParticles::mainTexture() const {
    return ParticleSystemRenderer::SoftDot().get();
}

void UIParticles::PopulateMesh(UIMesh& mesh) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr) return;
    const Color tint = color();
    for (const ParticleSystem::Particle& p : system->particles()) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // At half its life a particle of size 10 has a half side of 3.5 and keeps 0.75 of its
        // alpha; at the end it is 40% of its size and fully transparent.
        const float half = p.size * (1.0f - 0.6f * life) * 0.5f;
        Color c = p.color * tint;
        c.a *= 1.0f - life * life;
        mesh.AddQuad(Rect(p.position.x - half, p.position.y - half, 2 * half, 2 * half), Rect(0, 0, 1, 1),
                     Color32(c));
    }
}

}  // namespace engine::ui
