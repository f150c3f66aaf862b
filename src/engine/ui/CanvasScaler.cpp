/*
 * Computes how many screen pixels a canvas unit takes, from the screen size and the scaler's
 * settings, and has the canvas on the same object place itself again when the scaler is enabled or
 * its match weight changes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

float CanvasScaler::ScaleWithScreenSizeFactor(Vector2 screenSize, Vector2 reference, float match) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    // Screen 2160x1920 against 1080x1920 at match 0.5: the logs are 1 and 0, the blend 0.5, the
    // factor about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor * fitScale;
    float factor = ScaleWithScreenSizeFactor(screenSize, referenceResolution, matchWidthOrHeight_);
    const float shortSide = std::min(screenSize.x, screenSize.y);
    if (minShortSide > 0 && shortSide > 0) {
        const float most = shortSide / minShortSide;
        // The lower bound is capped at `most` because std::clamp needs its bounds in order.
        factor = std::clamp(factor, std::min(preferredMinFactor, most), most);
    }
    return factor * fitScale;
}

void CanvasScaler::SetMatchWidthOrHeight(float weight) {
    matchWidthOrHeight_ = std::clamp(weight, 0.0f, 1.0f);
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

void CanvasScaler::OnEnable() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

}  // namespace engine::ui
