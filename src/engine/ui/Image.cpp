/*
 * Builds the triangles that show a sprite in a rectangle and tells the layout how much room the
 * sprite wants. PopulateMesh chooses by type between a single quad, the nine parts of AddSliced,
 * and a quad cut down to the fill amount. Native size, layout size and borders share one
 * conversion from sprite pixels to canvas units, 100 divided by the sprite's pixels per unit; the
 * borders are further divided by the multiplier.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Canvas units per sprite pixel are 100 / pixelsPerUnit, as a reference canvas expects.
constexpr float kReferencePixelsPerUnit = 100;
}  // namespace

// The limits keep a filled part from growing beyond the rectangle and beyond the sprite's region
// of its texture.
void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

// The sprite's texture comes first here; the material's serves only when there is no sprite or the
// sprite has no texture.
Texture2D* Image::mainTexture() const {
    if (sprite_ && sprite_->texture()) return sprite_->texture().get();
    return Graphic::mainTexture();
}

Vector2 Image::NativeSize() const {
    if (!sprite_) return Vector2::zero();
    // A sprite 64 pixels wide at 50 pixels per unit comes out at 64 * 100 / 50 = 128 canvas units.
    const float scale = kReferencePixelsPerUnit / sprite_->pixelsPerUnit();
    return sprite_->rect().size() * scale;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || !sprite_) return;
    const Vector2 size = NativeSize();
    // Both anchors go to the same point first, so that the rectangle stops stretching with its
    // parent and the size delta alone gives its size.
    rect->SetAnchors(rect->anchorMin(), rect->anchorMin());
    rect->SetSizeDelta(size);
}

LayoutSizes Image::LayoutSizesAlong(int axis) const {
    if (!sprite_) return {0, 0, -1};
    // The middle can stretch, so a sliced image prefers just the room of its two borders: 12 and
    // 12 pixels at 100 pixels per unit and multiplier 1 ask for 24.
    if (type == Type::Sliced) {
        const Vector4 b = sprite_->border();
        const float scale = kReferencePixelsPerUnit / sprite_->pixelsPerUnit() / pixelsPerUnitMultiplier;
        return {0, (axis == 0 ? b.x + b.z : b.y + b.w) * scale, -1};
    }
    return {0, NativeSize()[axis], -1};
}

void Image::PopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    Rect rect = rt->rect();
    const Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
    switch (type) {
        case Type::Simple: {
            // The height checks protect the two divisions below; if either fails, the sprite is
            // simply stretched.
            if (preserveAspect && sprite_ && sprite_->rect().height > 0 && rect.height > 0) {
                const float spriteAspect = sprite_->rect().width / sprite_->rect().height;
                const float rectAspect = rect.width / rect.height;
                const Vector2 center = rect.center();
                // The side that runs out first sets the size: a 2:1 sprite in a 100 x 100
                // rectangle becomes 100 x 50 and is moved back around the same centre.
                if (spriteAspect > rectAspect)
                    rect.height = rect.width / spriteAspect;
                else
                    rect.width = rect.height * spriteAspect;
                rect.x = center.x - rect.width * 0.5f;
                rect.y = center.y - rect.height * 0.5f;
            }
            mesh.AddQuad(rect, uv, VertexColor());
            return;
        }
        case Type::Sliced:
            AddSliced(mesh, rect);
            return;
        case Type::Filled: {
            if (fillAmount_ <= 0) return;
            // Rectangle and texture region are cut by the same share, so the picture is uncovered
            // rather than squeezed. At 0.25 a bar 200 wide draws 50 units with the sprite's first
            // quarter, or, from the far end, its last quarter starting 150 units in.
            Rect part = rect, partUv = uv;
            const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
            const bool fromEnd = fillOrigin == 1;
            if (axis == 0) {
                part.width *= fillAmount_;
                partUv.width *= fillAmount_;
                if (fromEnd) {
                    part.x = rect.xMax() - part.width;
                    partUv.x = uv.xMax() - partUv.width;
                }
            } else {
                part.height *= fillAmount_;
                partUv.height *= fillAmount_;
                if (fromEnd) {
                    part.y = rect.yMax() - part.height;
                    partUv.y = uv.yMax() - partUv.height;
                }
            }
            mesh.AddQuad(part, partUv, VertexColor());
            return;
        }
    }
}

void Image::AddSliced(UIMesh& mesh, Rect rect) const {
    // With no texture there are no borders to keep, so one plain quad covers the rectangle and
    // fillCenter is not consulted.
    if (!sprite_ || !sprite_->texture()) {
        mesh.AddQuad(rect, Rect(0, 0, 1, 1), VertexColor());
        return;
    }
    const Vector4 border = sprite_->border();
    const float texW = static_cast<float>(sprite_->texture()->width());
    const float texH = static_cast<float>(sprite_->texture()->height());
    const Rect uv = sprite_->uvRect();
    const float scale = kReferencePixelsPerUnit / sprite_->pixelsPerUnit() / pixelsPerUnitMultiplier;
    float left = border.x * scale, bottom = border.y * scale, right = border.z * scale,
          top = border.w * scale;
    // A rectangle smaller than its borders shrinks them proportionally rather than overlapping.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and meet,
        // leaving no middle column.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Texture cuts use the unshrunk border, so a corner made smaller on screen still shows its
    // whole picture.
    const float us[4] = {uv.xMin(), uv.xMin() + border.x / texW, uv.xMax() - border.z / texW, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + border.y / texH, uv.yMax() - border.w / texH, uv.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            const Rect cell(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            // A border of 0 or a squeezed middle leaves empty cells, which add no triangles.
            if (cell.width <= 0 || cell.height <= 0) continue;
            mesh.AddQuad(cell, Rect(us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]),
                         VertexColor());
        }
    }
}

}  // namespace engine::ui
