/*
 * Turns a target by running the shared effect steps: PlayEffect binds it, shows it, fires the
 * start event and launches Run, which reads the span and current angles back through the overrides
 * here.
 */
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
    Vector4 span = NodeSpan([](const engine::Transform& node) { return node.localEulerAngles(); });
    // Whole turns drop out and the sign stays: a span of 370 becomes 10 and -450 becomes -90,
    // while 270 remains 270.
    if (optimalRotation)
        span = {std::fmod(span.x, 360.0f), std::fmod(span.y, 360.0f), std::fmod(span.z, 360.0f), 0};
    return span;
}

Vector4 RotationEffect::CurrentValue() const {
    return TargetValue([](const engine::Transform& node) { return node.localEulerAngles(); },
                       Vector3::zero());
}

void RotationEffect::WriteValue(Vector4 value) {
    if (engine::GameObject* target = m_effectObj.get()) target->transform()->SetLocalEulerAngles(value);
}

// The state a forwards run ends in, as for the other kinds.
void RotationEffect::ToEnd() {
    if (animCuveType != AnimCuveType::BezierCurve) Apply(1);
}

}  // namespace jigsaw
