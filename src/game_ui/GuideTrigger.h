#pragma once
// Reads a GUIDE_TRIGGER payload: element 0 the guide kind, element 1 (optional) the piece.
#include <optional>

#include "core/events/AppEvent.h"
#include "core/events/AppEventType.h"

namespace engine {
class GameObject;
}

namespace jigsaw {

struct GuideTrigger {
    Core::Events::EGuideType type;
    engine::GameObject* piece = nullptr;

    /// None when the payload is not a list whose first element is a guide kind.
    static std::optional<GuideTrigger> Read(const Core::Events::AppEvent& evt);
};

}  // namespace jigsaw
