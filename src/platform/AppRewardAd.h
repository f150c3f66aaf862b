#pragma once
// A rewarded video placement: asks the advert bridge for its view id's video and raises its event
// lists when the host reports on it. The game has one, Hint, which pays for hints.
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"

namespace jigsaw {

class AndroidAdBridge;

class AppRewardAd : public std::enable_shared_from_this<AppRewardAd> {
public:
    /// The hint video (view id 1), made with the advert bridge; none before there is a bridge.
    static inline std::shared_ptr<AppRewardAd> Hint;

    explicit AppRewardAd(std::int32_t viewId) : ViewId(viewId) {}

    const std::int32_t ViewId;

    engine::Event<> OnVideoLoaded;
    engine::Event<> OnVideoRewarded;
    engine::Event<> OnVideoClosed;
    engine::Event<> OnVideoClicked;
    engine::Event<> OnVideoFailure;

    /// Makes the hint placement with its callbacks registered on `bridge`, as Hint.
    static void setup(AndroidAdBridge& bridge);
    /// Raises the event lists from `adBridge`'s callbacks for ViewId. When the host wants it, a
    /// close asks at once for the next video. The placement must be held by a shared pointer; the
    /// bridge's actions do nothing once it is gone.
    void RegisterCallbacks(AndroidAdBridge& adBridge);

    // Through AndroidAdBridge::Instance(); without a bridge they do nothing and answer false.
    void LoadAd();
    bool IsLoaded();
    bool IsLoadedWhenShow();
    void ShowAd();
};

}  // namespace jigsaw
