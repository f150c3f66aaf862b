#include "content/dialogs/DialogFit.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace jigsaw::content {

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
    scaler->fitScale = 1;
    const float factor = scaler->ScaleFactorFor(screen);
    const float wanted = factor > 0 ? FitFor(frame->sizeDelta(), screen / factor, margin) : 1.0f;
    scaler->fitScale = wanted;
    if (wanted != fit) {
        if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->UpdatePlacement();
    }
}

void DialogFit::OnCloned(const engine::CloneMap& map) {
    frame = map.Map(frame);
}

}  // namespace jigsaw::content
