#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Below this the content is considered to cover the view; it keeps float noise from wobbling it.
constexpr float kEdgeTolerance = 0.001f;
// Speeds under one unit per second are treated as rest so motion ends instead of creeping.
constexpr float kRestSpeed = 1.0f;
// A spring this close to its edge (under a pixel), at rest, lands on it: it would otherwise creep
// for seconds by invisible amounts, and a creeping list keeps a still window drawing.
constexpr float kSettleDistance = 0.5f;
}  // namespace

float ScrollAxis::Offset(float min, float max, float viewMin, float viewMax, bool preferMax) {
    const float minOffset = viewMin - min;
    const float maxOffset = viewMax - max;
    // Content shorter than the view cannot meet both edges: it keeps to the preferred one alone,
    // from either side. Asking for the other as well would throw it back and forth for ever.
    if (max - min < viewMax - viewMin) {
        const float edge = preferMax ? maxOffset : minOffset;
        return std::fabs(edge) > kEdgeTolerance ? edge : 0;
    }
    if (preferMax) {
        if (maxOffset > kEdgeTolerance) return maxOffset;
        if (minOffset < -kEdgeTolerance) return minOffset;
    } else {
        if (minOffset < -kEdgeTolerance) return minOffset;
        if (maxOffset > kEdgeTolerance) return maxOffset;
    }
    return 0;
}

float ScrollAxis::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

float ScrollAxis::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                             float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target: the spring settles from one side.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

float ScrollAxis::DraggedPosition(const Settings& s, float wanted, float offset, float viewSize) {
    if (offset == 0) return wanted;
    switch (s.movementType) {
        case MovementType::Elastic:
            return wanted + offset - RubberDelta(offset, viewSize);
        case MovementType::Clamped:
            return wanted + offset;
        case MovementType::Unrestricted:
            break;
    }
    return wanted;
}

float ScrollAxis::ReleasedStep(const Settings& s, float position, float offset, float& velocity,
                               float deltaTime) {
    if (s.movementType == MovementType::Elastic && offset != 0) {
        const float edge = position + offset;
        const float next = SmoothDamp(position, edge, velocity, s.elasticity, deltaTime);
        if (std::fabs(velocity) >= kRestSpeed) return next;
        velocity = 0;
        return std::fabs(edge - next) < kSettleDistance ? edge : next;
    }
    if (s.movementType == MovementType::Clamped && offset != 0) {
        velocity = 0;
        return position + offset;
    }
    if (!s.inertia) {
        velocity = 0;
        return position;
    }
    velocity *= std::pow(s.decelerationRate, deltaTime);
    if (std::fabs(velocity) < kRestSpeed) velocity = 0;
    return position + velocity * deltaTime;
}

float ScrollAxis::TrackVelocity(float velocity, float previous, float current, float deltaTime) {
    if (deltaTime <= 0) return velocity;
    const float frameVelocity = (current - previous) / deltaTime;
    const float t = std::min(1.0f, deltaTime * 10);
    return velocity + (frameVelocity - velocity) * t;
}

}  // namespace engine::ui
