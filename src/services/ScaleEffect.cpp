#include "services/ScaleEffect.h"

namespace jigsaw {

using engine::Vector3;
using engine::Vector4;

void ScaleEffect::PlayEffect(VeltoTransformEffect* content, bool inverted) {
    Begin(content, inverted);
    // A scale has no path to follow: the Bezier kind does nothing.
    if (animCuveType == AnimCuveType::BezierCurve) return;
    ShowTarget();
    CallStartEvent();
    Launch(Run());
}

Vector4 ScaleEffect::SpanValue() const {
    Vector3 span = EndVec - StartVec;
    if (vecType == VecType::Tran) {
        const engine::Transform* from = ins_StartTran.get();
        const engine::Transform* to = ins_EndTran.get();
        span = from != nullptr && to != nullptr ? to->localScale() - from->localScale() : Vector3::zero();
    }
    return {span.x, span.y, span.z, 0};
}

Vector4 ScaleEffect::CurrentValue() const {
    const engine::GameObject* target = m_effectObj.get();
    const Vector3 at = target != nullptr ? target->transform()->localScale() : Vector3::one();
    return {at.x, at.y, at.z, 0};
}

void ScaleEffect::WriteValue(Vector4 value) {
    if (engine::GameObject* target = m_effectObj.get()) target->transform()->SetLocalScale(value);
}

void ScaleEffect::ToEnd() {
    if (animCuveType != AnimCuveType::BezierCurve) Apply(1);
}

}  // namespace jigsaw
