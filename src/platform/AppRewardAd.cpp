/*
 * Ties one view id's video to the advert bridge in both directions: requests go out through
 * AndroidAdBridge::Instance(), and reports come back through actions held in the bridge's tables,
 * which invoke the placement's event lists.
 */
#include "platform/AppRewardAd.h"

#include "engine/scene/WeakRef.h"
#include "platform/AdViewIDConstants.h"
#include "platform/AndroidAdBridge.h"

namespace jigsaw {

void AppRewardAd::setup(AndroidAdBridge& bridge) {
    auto hint = std::make_shared<AppRewardAd>(AdViewIDConstants::Hint);
    // Must follow make_shared: in the constructor weak_from_this() would still be empty and the
    // registered actions would do nothing.
    hint->RegisterCallbacks(bridge);
    Hint = std::move(hint);
}

void AppRewardAd::RegisterCallbacks(AndroidAdBridge& adBridge) {
    // Weak both ways: the bridge's tables must not keep a replaced placement alive, and the
    // placement must not outlive the bridge it asks.
    std::weak_ptr<AppRewardAd> weak = weak_from_this();
    // A pointer to member lets one lambda serve four lists. The locked pointer keeps the placement
    // alive through Invoke, even if a listener replaces Hint.
    auto raise = [weak](engine::Event<> AppRewardAd::*list) {
        return [weak, list] {
            if (std::shared_ptr<AppRewardAd> self = weak.lock()) ((*self).*list).Invoke();
        };
    };
    adBridge.RegisterAdLoaded(ViewId, raise(&AppRewardAd::OnVideoLoaded));
    adBridge.RegisterAdRewarded(ViewId, raise(&AppRewardAd::OnVideoRewarded));
    adBridge.RegisterAdClicked(ViewId, raise(&AppRewardAd::OnVideoClicked));
    adBridge.RegisterAdFailure(ViewId, raise(&AppRewardAd::OnVideoFailure));
    engine::WeakRef<AndroidAdBridge> bridge(&adBridge);
    adBridge.RegisterAdClosed(ViewId, [weak, bridge] {
        std::shared_ptr<AppRewardAd> self = weak.lock();
        if (!self) return;
        self->OnVideoClosed.Invoke();
        // Looked up only after the listeners have run, since one of them may have ended the
        // bridge.
        AndroidAdBridge* b = bridge.get();
        if (b != nullptr && b->IsLoadAdOnVideoClose(self->ViewId)) b->LoadAd(self->ViewId);
    });
}

void AppRewardAd::LoadAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(ViewId);
}

bool AppRewardAd::IsLoaded() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge != nullptr && bridge->IsAdLoaded(ViewId);
}

bool AppRewardAd::IsLoadedWhenShow() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge != nullptr && bridge->IsAdLoadedWhenShow(ViewId);
}

void AppRewardAd::ShowAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(ViewId);
}

}  // namespace jigsaw
