/*
 * Walks up from a node to its canvas and from there to the camera; a null node, a missing canvas
 * or a screen overlay all give null.
 */
#include "dialogs/Utilities.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace jigsaw {

engine::ui::Canvas* Utilities::GetCanvas(const engine::Transform* node) {
    return node != nullptr ? node->GetComponentInParent<engine::ui::Canvas>(true) : nullptr;
}

engine::Camera* Utilities::GetCanvasCamera(const engine::Transform* node) {
    const engine::ui::Canvas* canvas = GetCanvas(node);
    if (canvas == nullptr || canvas->renderMode() == engine::ui::RenderMode::ScreenSpaceOverlay)
        return nullptr;
    return canvas->worldCamera();
}

}  // namespace jigsaw
