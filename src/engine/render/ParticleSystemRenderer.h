#pragma once
// Draws the particles of the ParticleSystem on the same object as soft dots facing the camera,
// added on top of what lies below by default (a glow), fading and shrinking with age.
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;

    /// The particle picture; a soft round dot when none is set.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    BlendMode blendMode() const { return blend_; }
    void SetBlendMode(BlendMode mode) { blend_ = mode; }

    Bounds bounds() const override;
    void Render(RenderBatcher& batcher) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new ParticleSystemRenderer(*this));
    }

    /// The shared soft dot: white, alpha falling off from the centre.
    static std::shared_ptr<Texture2D> SoftDot();

protected:
    ParticleSystemRenderer(const ParticleSystemRenderer& other)
        : Renderer(other), texture_(other.texture_), blend_(other.blend_) {}

private:
    std::shared_ptr<Texture2D> texture_;
    BlendMode blend_ = BlendMode::Additive;
};

}  // namespace engine
