#pragma once
// Turns the target: its local Euler angles between two vectors (or the angles of two reference
// nodes), optionally by the shortest remainder of each axis's turn.
#include "services/TransformEffect.h"

namespace jigsaw {

class RotationEffect : public VeltoTransformEffect::Effect {
public:
    RotationEffect() { m_Name = "Rotation Effect Item"; }
    /// Each axis's span reduced to its remainder after whole turns.
    bool optimalRotation = false;

    void PlayEffect(VeltoTransformEffect* content, bool inverted) override;
    void ToEnd() override;
    std::shared_ptr<Effect> Copy() const override {
        return std::shared_ptr<Effect>(new RotationEffect(*this));
    }

protected:
    RotationEffect(const RotationEffect& other) = default;
    engine::Vector4 StartValue() const override { return {StartVec.x, StartVec.y, StartVec.z, 0}; }
    engine::Vector4 SpanValue() const override;
    engine::Vector4 CurrentValue() const override;
    void WriteValue(engine::Vector4 value) override;
};

}  // namespace jigsaw
