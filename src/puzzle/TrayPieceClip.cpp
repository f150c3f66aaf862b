#include "puzzle/TrayPieceClip.h"

#include <unordered_set>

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

void TrayPieceClip::Release(const Renderers& renderers) {
    for (const auto& weak : renderers)
        if (engine::Renderer* renderer = weak.get()) renderer->SetClipRect(std::nullopt);
}

void TrayPieceClip::LateUpdate() {
    if (viewport == nullptr || content == nullptr) return;
    const auto* canvas = viewport->GetComponentInParent<engine::ui::Canvas>(true);
    if (canvas == nullptr) return;
    const engine::Rect clip = canvas->ScreenRectOf(*viewport);
    const bool moved = !clip_ || !(clip == *clip_);
    if (!moved && content->childrenVersion() == slotsVersion_) return;
    slotsVersion_ = content->childrenVersion();
    clip_ = clip;
    if (moved) {
        // Every piece is clipped anew to the viewport's new place.
        for (const auto& [slot, renderers] : clipped_) Release(renderers);
        clipped_.clear();
    }
    const int slots = content->childCount();
    std::unordered_set<std::int64_t> present;
    present.reserve(static_cast<size_t>(slots));
    for (int i = 0; i < slots; ++i) present.insert(content->GetChild(i)->GetInstanceID());
    // Pieces that left the tray (their slots are gone) are drawn whole again on the board; a
    // piece put back in the same frame sits in a new slot and is clipped again below.
    std::erase_if(clipped_, [&present](const auto& entry) {
        if (present.count(entry.first) != 0) return false;
        Release(entry.second);
        return true;
    });
    for (int i = 0; i < slots; ++i) {
        engine::Transform* slot = content->GetChild(i);
        auto [entry, added] = clipped_.try_emplace(slot->GetInstanceID());
        if (!added) continue;
        for (engine::Renderer* renderer :
             slot->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->SetClipRect(clip);
            entry->second.emplace_back(renderer);
        }
    }
}

}  // namespace jigsaw
