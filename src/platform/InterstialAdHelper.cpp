/*
 * Answers false for any behaviour, null included, without reading it.
 */
#include "platform/InterstialAdHelper.h"

namespace jigsaw {

bool InterstialAdHelper::ShowAd(engine::MonoBehaviour* behaviour) {
    (void)behaviour;
    return false;
}

}  // namespace jigsaw
