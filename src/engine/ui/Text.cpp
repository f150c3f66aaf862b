/*
 * Shows a string as one textured quad, rasterised in screen pixels and measured back into canvas
 * units. PopulateMesh keeps its raster until the string or style changes, and mainTexture stays
 * null until it has made one. LayoutSizesAlong measures through the same Rasterize path without
 * replacing the kept raster.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/TextCache.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

TextStyle Text::StyleFor(float pixelsPerUnit, float wrapWidth) const {
    TextStyle style;
    // A size of 40 at 1.5 pixels per unit gives 60; the floor of 1 keeps tiny scales from asking
    // for size 0.
    style.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    style.bold = bold;
    const float h = AlignmentOnAxis(alignment, 0);
    style.alignment = h == 0 ? TextAlignment::Left : (h == 1 ? TextAlignment::Right : TextAlignment::Center);
    // 0 stands for no wrapping, so a positive width under one pixel is raised to 1 rather than
    // turning wrapping off.
    style.wrapWidth =
        wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth * pixelsPerUnit))) : 0;
    style.outlineWidth = static_cast<int>(std::lround(outlineWidth * pixelsPerUnit));
    style.color = Color32(color());
    style.outlineColor = Color32(outlineColor);
    style.lineSpacing = lineSpacing;
    return style;
}

std::shared_ptr<Texture2D> Text::Rasterize(float pixelsPerUnit, float wrapWidth) const {
    if (text_.empty()) return nullptr;
    TextStyle style = StyleFor(pixelsPerUnit, wrapWidth);
    // Colour is applied through the vertices, so that a fading text needs no new raster.
    style.color = Color32(255, 255, 255, 255);
    return TextCache::Shared().Get(text_, style);
}

void Text::PopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect rect = rt->rect();
    const float ppu = ScreenPixelsPerUnit();
    const float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : 0;
    TextStyle style = StyleFor(ppu, wrap);
    // Must match the white set in Rasterize: with the real colour here, each step of a fade would
    // count as a new style.
    style.color = Color32(255, 255, 255, 255);
    if (!texture_ || !(style == rasterStyle_) || rasterText_ != text_) {
        texture_ = Rasterize(ppu, wrap);
        rasterStyle_ = style;
        rasterText_ = text_;
    }
    if (!texture_) return;
    const float w = static_cast<float>(texture_->width()) / ppu;
    const float h = static_cast<float>(texture_->height()) / ppu;
    const float ax = AlignmentOnAxis(alignment, 0);
    const float ay = AlignmentOnAxis(alignment, 1);
    // Snap to whole screen pixels so that the glyphs are not resampled.
    const float x = std::round((rect.xMin() + (rect.width - w) * ax) * ppu) / ppu;
    // y runs upwards, so an ay of 0 puts the text at the top: in a rectangle from 0 to 100, a text
    // 20 high starts at 80, and at 0 when ay is 1.
    const float y = std::round((rect.yMax() - h - (rect.height - h) * ay) * ppu) / ppu;
    mesh.AddQuad(Rect(x, y, w, h), Rect(0, 0, 1, 1), VertexColor());
}

LayoutSizes Text::LayoutSizesAlong(int axis) const {
    const float ppu = ScreenPixelsPerUnit();
    const RectTransform* rt = rectTransform();
    // The height depends on the rectangle's present width, so the width must be settled before
    // axis 1 is asked for.
    const float wrap =
        axis == 1 && rt != nullptr && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : 0;
    const std::shared_ptr<Texture2D> raster = Rasterize(ppu, wrap);
    if (!raster) return {0, 0, -1};
    return {0, static_cast<float>(axis == 0 ? raster->width() : raster->height()) / ppu, -1};
}

}  // namespace engine::ui
