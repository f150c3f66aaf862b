/*
 * Builds tweens that each read and write one property of an interface object. The public functions
 * supply a getter and a setter to On, which guards them with a weak reference, ties the tween to
 * its target and adds it to the main TweenManager. A returned tween is therefore already
 * registered, and callers must not add it again.
 */
#include "engine/ui/UITweens.h"

#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine::ui {

namespace {

// Once the object is gone the getter answers the end value and the setter does nothing.
template <typename T, typename Target, typename Read, typename Write>
std::shared_ptr<Tweener<T>> On(Target* target, T to, float duration, Read read, Write write) {
    // Both lambdas hold this weak reference instead of the raw pointer, which would dangle if the
    // object were destroyed while the tween runs.
    WeakRef<Target> ref(target);
    auto tween = std::make_shared<Tweener<T>>(
        [ref, read, to]() -> T {
            Target* t = ref.get();
            return t != nullptr ? read(*t) : to;
        },
        [ref, write](T value) {
            if (Target* t = ref.get()) write(*t, value);
        },
        to, duration);
    tween->SetTarget(target);
    TweenManager::Main().Add(tween);
    return tween;
}

}  // namespace

std::shared_ptr<Tweener<float>> UITweens::Fade(CanvasGroup* target, float to, float duration) {
    return On<float>(
        target, to, duration, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

std::shared_ptr<Tweener<float>> UITweens::Fade(Graphic* target, float to, float duration) {
    return On<float>(
        target, to, duration, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            // The colour is read again at each step and only its alpha replaced, so changes made
            // to red, green and blue meanwhile survive.
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        });
}

// Writes all four channels, alpha included, so it competes with a Fade on the same graphic: the
// later write wins.
std::shared_ptr<Tweener<Color>> UITweens::ColorTo(Graphic* target, Color to, float duration) {
    return On<Color>(
        target, to, duration, [](Graphic& g) { return g.color(); },
        [](Graphic& g, Color c) { g.SetColor(c); });
}

std::shared_ptr<Tweener<Vector2>> UITweens::AnchorPos(RectTransform* target, Vector2 to, float duration) {
    return On<Vector2>(
        target, to, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); });
}

std::shared_ptr<Tweener<float>> UITweens::AnchorPosX(RectTransform* target, float to, float duration) {
    return On<float>(
        target, to, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) {
            // The present y is read at each step, so this can run beside AnchorPosY. AnchorPos
            // writes both coordinates and would override it.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        });
}

std::shared_ptr<Tweener<float>> UITweens::AnchorPosY(RectTransform* target, float to, float duration) {
    return On<float>(
        target, to, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) {
            // Keeps the present x: from (30, 80), a step to 100 writes (30, 100).
            r.SetAnchoredPosition({r.anchoredPosition().x, y});
        });
}

std::shared_ptr<Tweener<Vector2>> UITweens::SizeDelta(RectTransform* target, Vector2 to, float duration) {
    return On<Vector2>(
        target, to, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 s) { r.SetSizeDelta(s); });
}

// Each step goes through SetValue, so it is clamped and may call onValueChanged. With whole
// numbers a step to 2.4 is stored as 2, and listeners hear only when the stored number changes.
std::shared_ptr<Tweener<float>> UITweens::Value(Slider* target, float to, float duration) {
    return On<float>(
        target, to, duration, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

// Both axes are driven together; to move along one, pass the present position of the other in
// `to`.
std::shared_ptr<Tweener<Vector2>> UITweens::NormalizedPos(ScrollRect* target, Vector2 to, float duration) {
    return On<Vector2>(
        target, to, duration, [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, Vector2 p) { s.SetNormalizedPosition(p); });
}

}  // namespace engine::ui
