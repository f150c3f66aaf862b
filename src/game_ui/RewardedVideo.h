#pragma once
// The rewarded video that pays for a hint, as the game panel sees it. Adverts are not part of
// this build, so the placement here never has a video ready and showing one does nothing; the
// advert bridge replaces it (SetHint) with a placement that talks to the host.
#include <memory>

#include "engine/core/Event.h"

namespace jigsaw {

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    /// Whether a video can be shown now; always false here.
    virtual bool IsLoadedWhenShow() { return false; }
    /// Starts the video; nothing to start here.
    virtual void ShowAd() {}

    engine::Event<> OnVideoLoaded;
    engine::Event<> OnVideoRewarded;
    engine::Event<> OnVideoClosed;

    /// The hint placement; made on first use.
    static std::shared_ptr<RewardedVideo> Hint();
    /// Replaces the hint placement (listeners of the old one stay with it).
    static void SetHint(std::shared_ptr<RewardedVideo> placement);

private:
    static std::shared_ptr<RewardedVideo>& Slot();
};

}  // namespace jigsaw
