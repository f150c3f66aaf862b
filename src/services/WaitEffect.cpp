/*
 * Starts a wait: target and start callbacks first, then a time-only routine.
 */
#include "services/WaitEffect.h"

namespace jigsaw {

void WaitEffect::PlayEffect(VeltoTransformEffect* content, bool inverted) {
    Begin(content, inverted);
    ShowTarget();
    CallStartEvent();
    Launch(RunWait());
}

}  // namespace jigsaw
