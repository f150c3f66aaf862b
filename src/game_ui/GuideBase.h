#pragma once
// One pending lesson: listens for GUIDE_TRIGGER from its creation until Close, and decides in
// OnGuide whether a trigger is its own.
#include "core/events/AppEvent.h"

namespace jigsaw {

class GuideController;

class GuideBase {
public:
    /// Registers OnGuide as a GUIDE_TRIGGER listener of priority 0 on the global bus.
    explicit GuideBase(GuideController* controller);
    virtual ~GuideBase();
    GuideBase(const GuideBase&) = delete;
    GuideBase& operator=(const GuideBase&) = delete;

    /// Called for every GUIDE_TRIGGER while the guide is pending.
    virtual void OnGuide(Core::Events::AppEvent& evt) = 0;
    /// Removes the trigger listener; safe to call more than once.
    void Close();

protected:
    GuideController* controller;

private:
    bool listening_ = false;
};

}  // namespace jigsaw
