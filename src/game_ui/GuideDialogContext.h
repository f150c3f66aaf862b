#pragma once
// What the guide dialog is opened with: the lesson and the piece it concerns (or none).
#include "core/events/AppEventType.h"
#include "dialogs/DialogContext.h"

namespace engine {
class GameObject;
}

namespace jigsaw {

class GuideDialogContext : public DialogContext {
public:
    GuideDialogContext(Core::Events::EGuideType t, engine::GameObject* g) : t_(t), g_(g) {}

    Core::Events::EGuideType T() const { return t_; }
    engine::GameObject* G() const { return g_; }

private:
    Core::Events::EGuideType t_;
    engine::GameObject* g_;
};

}  // namespace jigsaw
