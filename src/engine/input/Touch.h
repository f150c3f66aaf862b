#pragma once
// One finger on the screen as the game sees it in a frame.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// Small number that stays the same while the finger is down; the lowest free one is given out.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels, origin at the bottom-left corner.
    Vector2 position;
    /// Movement since the previous frame, in screen pixels.
    Vector2 deltaPosition;
    int tapCount = 1;
};

}  // namespace engine
