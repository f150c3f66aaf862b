/*
 * Render reads the particles of the system on the same object and hands the batcher one
 * camera-facing quad for each, with size and alpha worked out from age. It changes nothing in the
 * system, and draws nothing without a camera.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::shared_ptr<Texture2D> ParticleSystemRenderer::SoftDot() {
    // Built on the first call and shared by later ones.
    static const std::shared_ptr<Texture2D> dot = [] {
        constexpr int n = 32;
        Image image(n, n);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                // Pixel centres map to -1..1, so columns 0 and 31 fall evenly at -0.96875 and
                // 0.96875.
                const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
                // Squaring softens the rim: halfway out, alpha is 0.25.
                image.Set(x, y, Color32(Color(1, 1, 1, a * a)));
            }
        }
        auto texture = std::make_shared<Texture2D>(std::move(image));
        texture->SetName("SoftDot");
        texture->SetWrapMode(TextureWrapMode::Clamp);
        return texture;
    }();
    return dot;
}

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return {transform()->position(), Vector3::zero()};
    return system->localBounds().Transformed(transform()->localToWorldMatrix());
}

void ParticleSystemRenderer::Render(RenderBatcher& batcher) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    const Camera* camera = batcher.camera();
    if (!system || !camera || system->particleCount() == 0) return;
    Texture2D* texture = texture_ ? texture_.get() : SoftDot().get();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    // Sizes follow the object's scale; each dot faces the camera whatever the object's turn.
    const Vector3 scale = transform()->lossyScale();
    // The absolute values keep a mirrored object from giving a negative size: scales 2 and -4
    // average to 3.
    const float unit = (std::fabs(scale.x) + std::fabs(scale.y)) * 0.5f;
    const Quaternion facing = camera->transform()->rotation();
    for (const ParticleSystem::Particle& p : system->particles()) {
        // At half its life a particle has 0.7 of its size and 0.75 of its alpha; at the end, 0.4
        // and none.
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * unit * (1.0f - 0.6f * life);
        Color c = p.color;
        c.a *= 1.0f - life * life;
        // Only the centre goes through the object's matrix; the turn comes from the camera.
        const Matrix4x4 m =
            Matrix4x4::TRS(toWorld.MultiplyPoint3x4(p.position), facing, Vector3(size, size, size));
        batcher.DrawQuad(texture, m, Rect(-0.5f, -0.5f, 1.0f, 1.0f), c, blend_);
    }
}

}  // namespace engine
