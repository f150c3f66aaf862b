#pragma once
// Moves the target: its local position straight between two vectors, or its world position along
// a Bezier spline.
#include "services/TransformEffect.h"

namespace jigsaw {

class MoveEffect : public VeltoTransformEffect::Effect {
public:
    MoveEffect() { m_Name = "Move Effect Item"; }
    void PlayEffect(VeltoTransformEffect* content, bool inverted) override;
    void ToEnd() override;
    std::shared_ptr<Effect> Copy() const override { return std::shared_ptr<Effect>(new MoveEffect(*this)); }

protected:
    MoveEffect(const MoveEffect& other) = default;
    engine::Vector4 StartValue() const override { return {StartVec.x, StartVec.y, StartVec.z, 0}; }
    engine::Vector4 SpanValue() const override;
    engine::Vector4 CurrentValue() const override;
    void WriteValue(engine::Vector4 value) override;
    void Apply(float p) override;
};

}  // namespace jigsaw
