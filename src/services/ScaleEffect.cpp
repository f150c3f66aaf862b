/*
 * Animates a target's local scale: PlayEffect binds it and launches Run, whose frames come back
 * through Apply to the overrides here.
 */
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
    return NodeSpan([](const engine::Transform& node) { return node.localScale(); });
}

Vector4 ScaleEffect::CurrentValue() const {
    return TargetValue([](const engine::Transform& node) { return node.localScale(); }, Vector3::one());
}

void ScaleEffect::WriteValue(Vector4 value) {
    if (engine::GameObject* target = m_effectObj.get()) target->transform()->SetLocalScale(value);
}

// Fires no event and starts no routine. The result follows the curve: start 0, span 1 and a curve
// worth 1.1 at its end leave 1.1.
void ScaleEffect::ToEnd() {
    if (animCuveType != AnimCuveType::BezierCurve) Apply(1);
}

}  // namespace jigsaw
