/*
 * Static forwards that hold no state: the bridge is looked up afresh on each call, so a request
 * made while there is none is dropped, not kept for later.
 */
#include "platform/AppInterstialAd.h"

#include "platform/AndroidAdBridge.h"

namespace jigsaw {

void AppInterstialAd::LoadAd(std::int32_t viewId) {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(viewId);
}

void AppInterstialAd::ShowAd(std::int32_t viewId) {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(viewId);
}

bool AppInterstialAd::isAdLoaded(std::int32_t viewId) {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    // The null test comes first and && stops there, so a missing bridge reads as not loaded.
    return bridge != nullptr && bridge->IsAdLoaded(viewId);
}

bool AppInterstialAd::IsAdLoadedWhenShow(std::int32_t viewId) {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge != nullptr && bridge->IsAdLoadedWhenShow(viewId);
}

bool AppInterstialAd::IsShowLoading(std::int32_t viewId) {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge != nullptr && bridge->IsShowLoading(viewId);
}

}  // namespace jigsaw
