#pragma once
// Tweens of interface values: fade groups, graphics' colour and alpha, rectangles' anchored
// position and size, sliders and scroll views. Each tween targets its object (Tweens::Kill(object)
// stops it) and does nothing once the object is gone.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Slider;

class UITweens {
public:
    static std::shared_ptr<Tweener<float>> Fade(CanvasGroup* target, float to, float duration);
    /// The graphic's colour alpha.
    static std::shared_ptr<Tweener<float>> Fade(Graphic* target, float to, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(Graphic* target, Color to, float duration);
    static std::shared_ptr<Tweener<Vector2>> AnchorPos(RectTransform* target, Vector2 to, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosX(RectTransform* target, float to, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosY(RectTransform* target, float to, float duration);
    static std::shared_ptr<Tweener<Vector2>> SizeDelta(RectTransform* target, Vector2 to, float duration);
    static std::shared_ptr<Tweener<float>> Value(Slider* target, float to, float duration);
    static std::shared_ptr<Tweener<Vector2>> NormalizedPos(ScrollRect* target, Vector2 to, float duration);
};

}  // namespace engine::ui
