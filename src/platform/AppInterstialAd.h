#pragma once
// Interstitial advert entry points by view id, forwarded to the advert bridge. No screen shows
// interstitials; the host may still be asked.
#include <cstdint>

namespace jigsaw {

class AppInterstialAd {
public:
    // Without a bridge they do nothing and answer false.
    static void LoadAd(std::int32_t viewId);
    static void ShowAd(std::int32_t viewId);
    static bool isAdLoaded(std::int32_t viewId);
    static bool IsAdLoadedWhenShow(std::int32_t viewId);
    static bool IsShowLoading(std::int32_t viewId);
};

}  // namespace jigsaw
