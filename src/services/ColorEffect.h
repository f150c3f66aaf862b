#pragma once
// Changes a colour between two colours: of an interface graphic, an interface shadow, a mesh's
// material, a text in the scene or a sprite, as the effect's target kind says.
#include "services/TransformEffect.h"

namespace jigsaw {

class ColorEffect : public VeltoTransformEffect::Effect {
public:
    ColorEffect() { m_Name = "Color Effect Item"; }
    void PlayEffect(VeltoTransformEffect* content, bool inverted) override;
    void ToEnd() override;
    std::shared_ptr<Effect> Copy() const override { return std::shared_ptr<Effect>(new ColorEffect(*this)); }

protected:
    ColorEffect(const ColorEffect& other) = default;
    engine::Vector4 StartValue() const override {
        return {StartColor.r, StartColor.g, StartColor.b, StartColor.a};
    }
    engine::Vector4 SpanValue() const override;
    engine::Vector4 CurrentValue() const override;
    void WriteValue(engine::Vector4 value) override;
    int Axes() const override { return 4; }

private:
    /// The object that holds the colour of the target kind: the stored reference, else the
    /// component of that kind on the player's target; none without one.
    engine::Component* FindTarget() const;
};

}  // namespace jigsaw
