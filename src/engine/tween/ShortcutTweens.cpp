/*
 * Builds ready-made tweens from a getter and setter pair and starts them at once. The public
 * functions reach Start either directly, for plain values, or through OnTransform and Turn, which
 * wrap a transform in a weak reference so that a running tween never touches a destroyed one.
 * Start then aims the tween, hands it to the main manager and returns it. State lives in the
 * closures, so each call is independent of the others.
 */
#include "engine/tween/ShortcutTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// T has to be named by the caller, because a lambda argument gives the compiler nothing to deduce
// a std::function's type from. The target is passed on as a bare address and is not dereferenced
// here; nullptr means the tween is aimed at nothing.
template <typename T>
std::shared_ptr<Tweener<T>> Start(std::function<T()> getter, std::function<void(T)> setter, T to,
                                  float duration, const void* target) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), to, duration);
    tween->SetTarget(target);
    // The manager and the caller share one tween, so options set on the returned pointer act on
    // the one being played.
    TweenManager::Main().Add(tween);
    return tween;
}

// A tween of one part of a transform, read and written through `read` and `write`; once the
// transform is gone the getter answers the end value and the setter does nothing.
template <typename T, typename Read, typename Write>
std::shared_ptr<Tweener<T>> OnTransform(Transform* target, T to, float duration, Read read, Write write) {
    // The closures keep this weak reference instead of the raw pointer and look the transform up
    // again on every call, since it may be destroyed between two frames.
    WeakRef<Transform> ref(target);
    return Start<T>(
        [ref, read, to]() -> T {
            Transform* t = ref.get();
            return t != nullptr ? read(*t) : to;
        },
        [ref, write](T value) {
            if (Transform* t = ref.get()) write(*t, value);
        },
        to, duration, target);
}

// Rotations go by slerp between the rotation at the start and the end one, driven by a progress value.
std::shared_ptr<Tweener<float>> Turn(Transform* target, Vector3 toEuler, float duration, bool local) {
    // The ends are shared because getter and setter are separate closures: the getter stores the
    // starting rotation and the setter reads it.
    struct Ends {
        Quaternion from;
        Quaternion to;
    };
    auto ends = std::make_shared<Ends>(Ends{Quaternion::identity(), Quaternion::Euler(toEuler)});
    WeakRef<Transform> ref(target);
    return Start<float>(
        [ref, ends, local]() {
            // Reading has a side effect: it records the current rotation as the start, then
            // answers progress 0. It must run before the first write, or the turn would begin from
            // the identity rotation.
            if (Transform* t = ref.get()) ends->from = local ? t->localRotation() : t->rotation();
            return 0.0f;
        },
        [ref, ends, local](float progress) {
            Transform* t = ref.get();
            if (t == nullptr) return;
            // Progress 0.25 shows a quarter of the turn. Unclamped, so an ease that overshoots to
            // 1.1 swings a tenth past the end before settling.
            const Quaternion q = Quaternion::SlerpUnclamped(ends->from, ends->to, progress);
            if (local)
                t->SetLocalRotation(q);
            else
                t->SetRotation(q);
        },
        1.0f, duration, target);
}

}  // namespace

std::shared_ptr<Tweener<Vector3>> ShortcutTweens::Move(Transform* target, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        target, to, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

namespace {
// The axis indexes the vector: 0 is x, 1 is y, 2 is z.
std::shared_ptr<Tweener<float>> WorldAxis(Transform* target, int axis, float to, float duration) {
    return OnTransform<float>(
        target, to, duration, [axis](Transform& t) { return t.position()[axis]; },
        [axis](Transform& t, float value) {
            // The position is read afresh at each step and only one component replaced: with x
            // driven to 5, (1, 2, 3) becomes (5, 2, 3). MoveX and MoveY can therefore run together
            // on one transform.
            Vector3 p = t.position();
            p[axis] = value;
            t.SetPosition(p);
        });
}
}  // namespace

std::shared_ptr<Tweener<float>> ShortcutTweens::MoveX(Transform* target, float to, float duration) {
    return WorldAxis(target, 0, to, duration);
}
std::shared_ptr<Tweener<float>> ShortcutTweens::MoveY(Transform* target, float to, float duration) {
    return WorldAxis(target, 1, to, duration);
}

std::shared_ptr<Tweener<Vector3>> ShortcutTweens::LocalMove(Transform* target, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        target, to, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

namespace {
std::shared_ptr<Tweener<float>> LocalAxis(Transform* target, int axis, float to, float duration) {
    return OnTransform<float>(
        target, to, duration, [axis](Transform& t) { return t.localPosition()[axis]; },
        [axis](Transform& t, float value) {
            // As with world axes, the other two components keep whatever value they have at this
            // moment.
            Vector3 p = t.localPosition();
            p[axis] = value;
            t.SetLocalPosition(p);
        });
}
}  // namespace

std::shared_ptr<Tweener<float>> ShortcutTweens::LocalMoveX(Transform* target, float to, float duration) {
    return LocalAxis(target, 0, to, duration);
}
std::shared_ptr<Tweener<float>> ShortcutTweens::LocalMoveY(Transform* target, float to, float duration) {
    return LocalAxis(target, 1, to, duration);
}
std::shared_ptr<Tweener<float>> ShortcutTweens::LocalMoveZ(Transform* target, float to, float duration) {
    return LocalAxis(target, 2, to, duration);
}

std::shared_ptr<Tweener<Vector3>> ShortcutTweens::Scale(Transform* target, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        target, to, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

std::shared_ptr<Tweener<float>> ShortcutTweens::Rotate(Transform* target, Vector3 toEuler, float duration) {
    return Turn(target, toEuler, duration, false);
}

std::shared_ptr<Tweener<float>> ShortcutTweens::LocalRotate(Transform* target, Vector3 toEuler,
                                                            float duration) {
    return Turn(target, toEuler, duration, true);
}

// Unlike the transform tweens, nothing here guards what the callback captures, so captured
// references must outlive the tween.
std::shared_ptr<Tweener<float>> ShortcutTweens::FloatValue(float from, float to, float duration,
                                                           std::function<void(float)> onValue) {
    return Start<float>([from] { return from; },
                        [onValue = std::move(onValue)](float v) {
                            // Calling an empty std::function throws, so a missing callback is
                            // skipped and the tween simply runs as a timer.
                            if (onValue) onValue(v);
                        },
                        to, duration, nullptr);
}

std::shared_ptr<Tweener<Color>> ShortcutTweens::ColorValue(Color from, Color to, float duration,
                                                           std::function<void(Color)> onValue) {
    return Start<Color>([from] { return from; },
                        [onValue = std::move(onValue)](Color c) {
                            if (onValue) onValue(c);
                        },
                        to, duration, nullptr);
}

}  // namespace engine
