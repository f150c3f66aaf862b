#pragma once
// The board camera's limits as plain numbers: the starting view size, pinch and wheel zoom within
// [1, 9], and the pan area of half-height 9 with a little extra room past its bottom and top.
namespace jigsaw {

struct CameraXY {
    float x = 0, y = 0;
};

class CameraLimits {
public:
    static constexpr float kMinSize = 1.0f;
    static constexpr float kMaxSize = 9.0f;
    /// Half-height of the pannable board area.
    static constexpr float kArea = 9.0f;
    /// Wheel zoom per notch, as a fraction of the current size.
    static constexpr float kWheelStep = 0.1f;

    /// Orthographic size for a screen of the given pixels: height / width x 36 / 13.
    static float CreationSize(int screenWidth, int screenHeight);
    /// The size after a pinch frame that moved the fingers from `lastDistance` to `distance`
    /// pixels apart: spreading zooms in by 0.01 per pixel.
    static float PinchSize(float size, float distance, float lastDistance);
    /// The size after `notches` wheel notches (positive zooms in).
    static float WheelSize(float size, float notches);
    /// A camera position kept inside the pan area for size `s` and aspect `aspect` (width /
    /// height). Each axis is clamped on its own; an empty range answers its lower end.
    static CameraXY ClampPosition(CameraXY candidate, float s, float aspect, float bordUp, float bordDown);
};

}  // namespace jigsaw
