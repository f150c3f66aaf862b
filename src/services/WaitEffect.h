#pragma once
// A pause in the chain: it shows its target and lets its time pass.
#include "services/TransformEffect.h"

namespace jigsaw {

class WaitEffect : public VeltoTransformEffect::Effect {
public:
    WaitEffect() { m_Name = "Wait Effect Item"; }
    void PlayEffect(VeltoTransformEffect* content, bool inverted) override;
    void ToEnd() override {}
    std::shared_ptr<Effect> Copy() const override { return std::shared_ptr<Effect>(new WaitEffect(*this)); }

protected:
    WaitEffect(const WaitEffect& other) = default;
    /// A wait's time passes at the frame rate, whatever the speed curve.
    float Step(float, float deltaTime) const override { return deltaTime; }
};

}  // namespace jigsaw
