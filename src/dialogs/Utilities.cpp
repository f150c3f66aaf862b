#include "dialogs/Utilities.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace jigsaw {

engine::Canvas* Utilities::GetCanvas(const engine::Transform* node) {
    return node != nullptr ? node->GetComponentInParent<engine::Canvas>(true) : nullptr;
}

engine::Camera* Utilities::GetCanvasCamera(const engine::Transform* node) {
    const engine::Canvas* canvas = GetCanvas(node);
    if (canvas == nullptr || canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->worldCamera();
}

}  // namespace jigsaw
