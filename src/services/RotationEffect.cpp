#include "services/RotationEffect.h"

#include <cmath>

namespace jigsaw {

using engine::Vector3;
using engine::Vector4;

void RotationEffect::PlayEffect(VeltoTransformEffect* content, bool inverted) {
    Begin(content, inverted);
    ShowTarget();
    CallStartEvent();
    if (animCuveType != AnimCuveType::BezierCurve) Launch(Run());
}

Vector4 RotationEffect::SpanValue() const {
    Vector3 span = EndVec - StartVec;
    if (vecType == VecType::Tran) {
        const engine::Transform* from = ins_StartTran.get();
        const engine::Transform* to = ins_EndTran.get();
        span = from != nullptr && to != nullptr ? to->localEulerAngles() - from->localEulerAngles()
                                                : Vector3::zero();
    }
    if (optimalRotation)
        span = {std::fmod(span.x, 360.0f), std::fmod(span.y, 360.0f), std::fmod(span.z, 360.0f)};
    return {span.x, span.y, span.z, 0};
}

Vector4 RotationEffect::CurrentValue() const {
    const engine::GameObject* target = m_effectObj.get();
    const Vector3 at = target != nullptr ? target->transform()->localEulerAngles() : Vector3::zero();
    return {at.x, at.y, at.z, 0};
}

void RotationEffect::WriteValue(Vector4 value) {
    if (engine::GameObject* target = m_effectObj.get()) target->transform()->SetLocalEulerAngles(value);
}

// The state a forwards run ends in, as for the other kinds.
void RotationEffect::ToEnd() {
    if (animCuveType != AnimCuveType::BezierCurve) Apply(1);
}

}  // namespace jigsaw
