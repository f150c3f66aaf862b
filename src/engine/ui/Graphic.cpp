/*
 * Supplies the defaults for a drawn interface element: one quad over its whole rectangle, texture
 * and blend mode from an optional material, and a hit test that accepts each point it is given.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() {
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        // A disabled canvas is passed over, and the search goes on to the next one above it.
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled())
            return canvas;
    }
    return nullptr;
}

Texture2D* Graphic::mainTexture() const {
    return material ? material->mainTexture().get() : nullptr;
}

BlendMode Graphic::blendMode() const {
    return material ? material->blendMode() : BlendMode::Alpha;
}

void Graphic::PopulateMesh(UIMesh& mesh) {
    if (const RectTransform* rect = rectTransform())
        mesh.AddQuad(rect->rect(), Rect(0, 0, 1, 1), VertexColor());
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

float Graphic::ScreenPixelsPerUnit() const {
    const Canvas* c = canvas();
    if (c == nullptr) return 1.0f;
    // Projecting two points one unit apart takes in the scale and rotation of the parents. Without
    // a canvas, or when the unit shrinks to nothing (scale 0), the answer is 1, so a caller can
    // divide by it.
    const Vector2 a = c->WorldToScreen(transform()->TransformPoint({0, 0, 0}));
    const Vector2 b = c->WorldToScreen(transform()->TransformPoint({1, 0, 0}));
    const float ppu = (b - a).magnitude();
    return ppu > 1e-6f ? ppu : 1.0f;
}

}  // namespace engine::ui
