/*
 * Unpacks an event's untyped value list into a typed kind and piece. The casts match exact types,
 * so a wrongly typed kind rejects the payload, while a wrongly typed piece merely stays null.
 */
#include "game_ui/GuideTrigger.h"

#include <any>
#include <vector>

#include "engine/scene/GameObject.h"

namespace jigsaw {

std::optional<GuideTrigger> GuideTrigger::Read(const Core::Events::AppEvent& evt) {
    const auto* list = std::any_cast<std::vector<std::any>>(&evt.value);
    if (list == nullptr || list->empty()) return std::nullopt;
    const auto* type = std::any_cast<Core::Events::EGuideType>(&list->front());
    if (type == nullptr) return std::nullopt;
    GuideTrigger trigger{*type};
    if (list->size() > 1) {
        if (const auto* piece = std::any_cast<engine::GameObject*>(&(*list)[1])) trigger.piece = *piece;
    }
    return trigger;
}

}  // namespace jigsaw
