/*
 * Compares the window size with the last one seen on each Update and, when it has changed, gives
 * the canvas scaler on the same object a new match weight.
 */
#include "content/home/ScreenShapeMatch.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace jigsaw::content {

// 1080 by 1920 is 0.5625 and gives 0; 1536 by 2048 is 0.75 and gives 1. A height of 0 gives 0
// without dividing.
float ScreenShapeMatch::MatchFor(int width, int height) {
    // The same line the dialogs draw between phones and tablets.
    return height > 0 && static_cast<float>(width) / static_cast<float>(height) > 0.6f ? 1.0f : 0.0f;
}

void ScreenShapeMatch::Update() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // The stored sizes start at -1, so the first Update applies the weight.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (auto* scaler = GetComponent<engine::ui::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(MatchFor(width, height));
}

}  // namespace jigsaw::content
