#pragma once
// The few transform tweens the puzzle plays (world moves, local moves, scaling), each aimed at its
// transform so that killing the transform's tweens stops them, and harmless if the transform goes.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Transform;
}

namespace jigsaw {

class PieceTweens {
public:
    using Pointer = std::shared_ptr<engine::Tweener<engine::Vector3>>;

    /// World position to `to` over `duration` seconds, with the default easing.
    static Pointer Move(engine::Transform* transform, engine::Vector3 to, float duration);
    static Pointer LocalMove(engine::Transform* transform, engine::Vector3 to, float duration);
    static Pointer Scale(engine::Transform* transform, engine::Vector3 to, float duration);
};

}  // namespace jigsaw
