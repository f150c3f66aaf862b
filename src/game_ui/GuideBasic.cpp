/*
 * Opens the guide dialog when an event reads as a trigger of the guide's own type, and otherwise
 * does nothing.
 */
#include "game_ui/GuideBasic.h"

#include "game_ui/GuideDialog.h"
#include "game_ui/GuideTrigger.h"

namespace jigsaw {

void GuideBasic::OnGuide(Core::Events::AppEvent& evt) {
    const std::optional<GuideTrigger> trigger = GuideTrigger::Read(evt);
    if (trigger && trigger->type == t) GuideDialog::ShowDialog(trigger->type, nullptr);
}

}  // namespace jigsaw
