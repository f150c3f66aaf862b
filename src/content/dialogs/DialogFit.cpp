/*
 * Shrinks an oversized dialog through its canvas scaler. Each pass measures the canvas at fit 1,
 * adds any overhang to the frame's size and derives the scale from the tighter axis. The canvas is
 * placed again only when that scale changes.
 */
#include "content/dialogs/DialogFit.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace jigsaw::content {

// The tighter axis decides: 1000 by 1720 on 1920 by 1080 with margin 36 gives min(1.848, 0.586) =
// 0.586. A frame is never enlarged, and the lower bound keeps the scale positive when the margins
// exceed the canvas.
float DialogFit::FitFor(engine::Vector2 size, engine::Vector2 canvas, float margin) {
    if (size.x <= 0 || size.y <= 0) return 1;
    const float room = std::min((canvas.x - 2 * margin) / size.x, (canvas.y - 2 * margin) / size.y);
    return std::clamp(room, 0.05f, 1.0f);
}

void DialogFit::Fit() {
    auto* scaler = GetComponent<engine::ui::CanvasScaler>();
    if (scaler == nullptr || frame == nullptr) return;
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    const float fit = scaler->fitScale;
    // Reset first, so that the previous fit does not feed into the new one.
    scaler->fitScale = 1;
    const float factor = scaler->ScaleFactorFor(screen);
    // The frame is centred: a part reaching over one edge needs as much room at the other.
    const engine::Vector2 reach = frame->sizeDelta() + engine::Vector2(0, 2 * Overhang());
    const float wanted = factor > 0 ? FitFor(reach, screen / factor, margin) : 1.0f;
    scaler->fitScale = wanted;
    if (wanted != fit) {
        if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->UpdatePlacement();
    }
}

float DialogFit::Overhang() const {
    if (overhanging == nullptr) return 0;
    // The part's authored rectangle, whatever scale an animation gives it now.
    const engine::Rect part = overhanging->rect();
    const float y = overhanging->localPosition().y;
    const engine::Rect edges = frame->rect();
    return std::max({0.0f, y + part.yMax() - edges.yMax(), edges.yMin() - (y + part.yMin())});
}

void DialogFit::OnCloned(const engine::CloneMap& map) {
    // The copied pointers still name the source's nodes until they are mapped to the clone's.
    frame = map.Map(frame);
    overhanging = map.Map(overhanging);
}

}  // namespace jigsaw::content
