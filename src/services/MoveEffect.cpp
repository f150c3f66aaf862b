#include "services/MoveEffect.h"

namespace jigsaw {

using engine::Vector3;
using engine::Vector4;

void MoveEffect::PlayEffect(VeltoTransformEffect* content, bool inverted) {
    Begin(content, inverted);
    // Played backwards, the move sets out from where it ends.
    if (inverted) ToEnd();
    ShowTarget();
    CallStartEvent();
    Launch(Run());
}

Vector4 MoveEffect::SpanValue() const {
    return NodeSpan([](const engine::Transform& node) { return node.position(); });
}

Vector4 MoveEffect::CurrentValue() const {
    return TargetValue([](const engine::Transform& node) { return node.localPosition(); }, Vector3::zero());
}

void MoveEffect::WriteValue(Vector4 value) {
    if (engine::GameObject* target = m_effectObj.get()) target->transform()->SetLocalPosition(value);
}

void MoveEffect::Apply(float p) {
    if (animCuveType != AnimCuveType::BezierCurve) {
        Effect::Apply(p);
        return;
    }
    engine::GameObject* target = m_effectObj.get();
    BezierSpline* path = bezierSpline.get();
    if (target != nullptr && path != nullptr) target->transform()->SetPosition(path->GetPoint(p));
}

// The end state is the one a forwards run reaches. A spline's points are world points, so its end
// goes to the world position, as the run puts it.
void MoveEffect::ToEnd() {
    Apply(1);
}

}  // namespace jigsaw
