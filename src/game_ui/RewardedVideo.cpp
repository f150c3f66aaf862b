/*
 * Holds the one shared hint placement, created on demand, so after SetHint with null the next Hint
 * call makes a default one.
 */
#include "game_ui/RewardedVideo.h"

namespace jigsaw {

std::shared_ptr<RewardedVideo>& RewardedVideo::Slot() {
    static std::shared_ptr<RewardedVideo> slot;
    return slot;
}

std::shared_ptr<RewardedVideo> RewardedVideo::Hint() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<RewardedVideo>();
    return slot;
}

void RewardedVideo::SetHint(std::shared_ptr<RewardedVideo> placement) {
    Slot() = std::move(placement);
}

}  // namespace jigsaw
