/*
 * Builds vector tweens for a transform's world position, local position or local scale. The public
 * methods differ only in the getter and setter they hand to Make, which adds the weak reference
 * and the tween target for all of them.
 */
#include "puzzle/PieceTweens.h"

#include "engine/scene/Transform.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Tweens.h"

namespace jigsaw {

using engine::Transform;
using engine::Vector3;

namespace {

template <typename Get, typename Set>
PieceTweens::Pointer Make(Transform* transform, Vector3 to, float duration, Get get, Set set) {
    // Both lambdas test the weak reference at each call, because the transform may be destroyed
    // while the tween lives: the getter then yields zero and the setter does nothing.
    engine::WeakRef<Transform> ref(transform);
    auto tween = engine::Tweens::To<Vector3>(
        [ref, get] { return ref ? get(*ref.get()) : Vector3::zero(); },
        [ref, set](Vector3 v) {
            if (ref) set(*ref.get(), v);
        },
        to, duration);
    tween->SetTarget(transform);
    return tween;
}

}  // namespace

PieceTweens::Pointer PieceTweens::Move(Transform* transform, Vector3 to, float duration) {
    return Make(transform, to, duration, [](const Transform& t) { return t.position(); },
                [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

// The target is relative to the parent, so unlike with Move the end point travels along if the
// parent moves during the tween.
PieceTweens::Pointer PieceTweens::LocalMove(Transform* transform, Vector3 to, float duration) {
    return Make(transform, to, duration, [](const Transform& t) { return t.localPosition(); },
                [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

PieceTweens::Pointer PieceTweens::Scale(Transform* transform, Vector3 to, float duration) {
    return Make(transform, to, duration, [](const Transform& t) { return t.localScale(); },
                [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

}  // namespace jigsaw
