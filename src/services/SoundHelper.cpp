/*
 * Forwards a button click to the audio controller, looked up on each call.
 */
#include "services/SoundHelper.h"

#include "services/AudioController.h"

namespace jigsaw {

void SoundHelper::Button() {
    if (AudioController* controller = AudioController::Instance()) controller->PlaySound("btn_click");
}

}  // namespace jigsaw
