#pragma once
// The lesson of one guide kind that needs nothing but the kind: opens the guide dialog when a
// trigger of its kind arrives.
#include "core/events/AppEventType.h"
#include "game_ui/GuideBase.h"

namespace jigsaw {

class GuideBasic : public GuideBase {
public:
    GuideBasic(GuideController* controller, Core::Events::EGuideType t) : GuideBase(controller), t(t) {}

    void OnGuide(Core::Events::AppEvent& evt) override;

    Core::Events::EGuideType t;
};

}  // namespace jigsaw
