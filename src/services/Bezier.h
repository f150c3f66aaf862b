#pragma once
// The cubic Bezier curve through four control points: its point and first derivative.
#include "engine/math/Vector3.h"

namespace jigsaw {

class Bezier {
public:
    /// The point at `t`, clamped to 0..1.
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                    engine::Vector3 p3, float t);
    /// The derivative with respect to `t` (clamped to 0..1).
    static engine::Vector3 GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              engine::Vector3 p3, float t);
};

}  // namespace jigsaw
