#include "game_ui/GuideBase.h"

#include "core/Reg.h"

namespace jigsaw {

using Core::Events::AppEventType;

GuideBase::GuideBase(GuideController* controller) : controller(controller) {
    Core::Reg::EventDispatcher().AddEventListener(AppEventType::GUIDE_TRIGGER, {this, &GuideBase::OnGuide},
                                                  0);
    listening_ = true;
}

GuideBase::~GuideBase() {
    // A guide dropped without Close (its controller destroyed) must not stay on the bus.
    Close();
}

void GuideBase::Close() {
    if (!listening_) return;
    listening_ = false;
    Core::Reg::EventDispatcher().RemoveEventListener(AppEventType::GUIDE_TRIGGER,
                                                     {this, &GuideBase::OnGuide});
}

}  // namespace jigsaw
