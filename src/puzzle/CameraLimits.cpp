#include "puzzle/CameraLimits.h"

#include <algorithm>

namespace jigsaw {

namespace {
// Lower bound checked first: after Reset the view may be larger than the area, leaving an empty
// range, where std::clamp would be undefined.
float ClampLowFirst(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

float CameraLimits::CreationSize(int screenWidth, int screenHeight) {
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) * 2.7692308f;
}

float CameraLimits::PinchSize(float size, float distance, float lastDistance) {
    return std::clamp(size + (distance - lastDistance) * -0.01f, kMinSize, kMaxSize);
}

float CameraLimits::WheelSize(float size, float notches) {
    return std::clamp(size * (1.0f - kWheelStep * notches), kMinSize, kMaxSize);
}

CameraXY CameraLimits::ClampPosition(CameraXY candidate, float s, float aspect, float bordUp,
                                     float bordDown) {
    return {ClampLowFirst(candidate.x, s * aspect - kArea * aspect, kArea * aspect - s * aspect),
            ClampLowFirst(candidate.y, s - kArea - s * bordDown, kArea - s + s * bordUp)};
}

}  // namespace jigsaw
