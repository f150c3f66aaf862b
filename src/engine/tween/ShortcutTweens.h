#pragma once
// Ready-made tweens of a transform's placement and of plain values, reached through `Tweens`
// (Tweens::Move(t, to, 0.2f)). A transform tween is aimed at its transform, so Tweens::Kill(t)
// stops it, and it does nothing once the transform is destroyed.
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

class ShortcutTweens {
public:
    /// World position.
    static std::shared_ptr<Tweener<Vector3>> Move(Transform* target, Vector3 to, float duration);
    static std::shared_ptr<Tweener<float>> MoveX(Transform* target, float to, float duration);
    static std::shared_ptr<Tweener<float>> MoveY(Transform* target, float to, float duration);
    /// Local position.
    static std::shared_ptr<Tweener<Vector3>> LocalMove(Transform* target, Vector3 to, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveX(Transform* target, float to, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveY(Transform* target, float to, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveZ(Transform* target, float to, float duration);
    /// Local scale.
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* target, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* target, float to, float duration) {
        return Scale(target, Vector3(to, to, to), duration);
    }
    /// World rotation to the given Euler angles, the short way round. The tween's value is the
    /// progress 0 to 1 between the start and end rotations.
    static std::shared_ptr<Tweener<float>> Rotate(Transform* target, Vector3 toEuler, float duration);
    /// Local rotation, likewise.
    static std::shared_ptr<Tweener<float>> LocalRotate(Transform* target, Vector3 toEuler, float duration);

    /// A float from `from` to `to`, handed to `onValue` every step (nothing is aimed at).
    static std::shared_ptr<Tweener<float>> FloatValue(float from, float to, float duration,
                                                      std::function<void(float)> onValue);
    /// A colour, channel by channel, handed to `onValue` every step.
    static std::shared_ptr<Tweener<Color>> ColorValue(Color from, Color to, float duration,
                                                      std::function<void(Color)> onValue);
};

}  // namespace engine
