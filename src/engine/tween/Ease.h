#pragma once
// The names of the standard easing curves and of the ways a tween repeats.

namespace engine {

/// Standard easing curves (Robert Penner's set). A tween maps its progress 0..1 through one of them.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How a tween with several loops starts its next loop.
enum class LoopType {
    Restart,      ///< jump back to the start value
    Yoyo,         ///< play backwards, then forwards again
    Incremental,  ///< continue from the end value, adding the same change again
};

}  // namespace engine
