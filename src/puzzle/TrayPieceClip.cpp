#include "puzzle/TrayPieceClip.h"

#include "engine/render/Renderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace jigsaw {

void TrayPieceClip::OnCloned(const engine::CloneMap& map) {
    viewport = map.Map(viewport);
    content = map.Map(content);
}

void TrayPieceClip::LateUpdate() {
    if (viewport == nullptr || content == nullptr) return;
    const auto* canvas = viewport->GetComponentInParent<engine::ui::Canvas>(true);
    if (canvas == nullptr) return;
    const engine::Rect clip = canvas->ScreenRectOf(*viewport);
    const int slots = content->childCount();
    if (slots == slots_ && clip_ && clip == *clip_) return;
    slots_ = slots;
    clip_ = clip;
    // Pieces that left the tray are drawn whole again on the board.
    for (const auto& weak : clipped_)
        if (engine::Renderer* renderer = weak.get()) renderer->SetClipRect(std::nullopt);
    clipped_.clear();
    for (int i = 0; i < slots; ++i) {
        for (engine::Renderer* renderer :
             content->GetChild(i)->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->SetClipRect(clip);
            clipped_.emplace_back(renderer);
        }
    }
}

}  // namespace jigsaw
