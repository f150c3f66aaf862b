#pragma once
// Scales a canvas with the screen: the canvas is laid out at a reference resolution and scaled
// by a blend (in log space) of the width ratio and the height ratio, so that a phone and a
// tablet show the same layout, matched to the width, the height, or in between.
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine::ui {

class CanvasScaler : public MonoBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float weight);
    /// The factor used in ConstantPixelSize mode.
    float scaleFactor = 1;
    /// Sprite pixels per canvas unit at scale 1.
    float referencePixelsPerUnit = 100;
    /// When above 0, the blended factor is kept so that the screen's shorter side holds at least
    /// this many units (a layout made for that side never overflows a turned screen), and raised
    /// toward `preferredMinFactor` within that bound (a wide screen matched by its height does not
    /// shrink the interface below what a finger can use).
    float minShortSide = 0;
    float preferredMinFactor = 0;
    /// Multiplies the factor last: content that fits itself into the screen shrinks through it.
    float fitScale = 1;

    /// Canvas units per screen pixel, inverted: the factor for a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;
    /// The blend for ScaleWithScreenSize, before bounds and fit.
    static float ScaleWithScreenSizeFactor(Vector2 screenSize, Vector2 reference, float match);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }

protected:
    void OnEnable() override;

private:
    float matchWidthOrHeight_ = 0;
};

}  // namespace engine::ui
