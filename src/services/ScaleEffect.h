#pragma once
// Scales the target: its local scale between two vectors (or the scales of two reference nodes).
#include "services/TransformEffect.h"

namespace jigsaw {

class ScaleEffect : public VeltoTransformEffect::Effect {
public:
    ScaleEffect() { m_Name = "Scale Effect Item"; }
    void PlayEffect(VeltoTransformEffect* content, bool inverted) override;
    void ToEnd() override;
    std::shared_ptr<Effect> Copy() const override { return std::shared_ptr<Effect>(new ScaleEffect(*this)); }

protected:
    ScaleEffect(const ScaleEffect& other) = default;
    engine::Vector4 StartValue() const override { return {StartVec.x, StartVec.y, StartVec.z, 0}; }
    engine::Vector4 SpanValue() const override;
    engine::Vector4 CurrentValue() const override;
    void WriteValue(engine::Vector4 value) override;
};

}  // namespace jigsaw
