/*
 * Draws a texture as a single quad over the rectangle, falling back to the base graphic's texture
 * when none is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

Texture2D* RawImage::mainTexture() const {
    return texture_ ? texture_.get() : Graphic::mainTexture();
}

Rect RawImage::EffectiveUvRect() const {
    if (!material) return uvRect;
    const Vector2 scale = material->mainTextureScale();
    const Vector2 offset = material->mainTextureOffset();
    // Scale 2 and offset 0.5 turn the rectangle 0, 0, 1, 1 into 0.5, 0.5, 2, 2; the offset moves
    // only the origin.
    return Rect(uvRect.x * scale.x + offset.x, uvRect.y * scale.y + offset.y, uvRect.width * scale.x,
                uvRect.height * scale.y);
}

void RawImage::PopulateMesh(UIMesh& mesh) {
    if (const RectTransform* rect = rectTransform())
        mesh.AddQuad(rect->rect(), EffectiveUvRect(), VertexColor());
}

}  // namespace engine::ui
