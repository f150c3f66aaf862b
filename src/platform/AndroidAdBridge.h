#pragma once
// The game's end of the advert channel: asks the host's advert bridge class for adverts by view
// id, and hears the host's advert callbacks, which arrive by name (one text argument each) at the
// scene object that carries this component. One instance, reached as Instance().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "platform/IHostBridge.h"

namespace jigsaw {

class AndroidAdBridge : public Core::MonoSingleton<AndroidAdBridge> {
public:
    using Action = std::function<void()>;
    using ActionTable = std::map<std::int32_t, Action>;

    /// The name of the scene object the host sends its advert callbacks to.
    static constexpr const char* kObjectName = "AndroidAdBridge";
    /// The host's advert bridge class, relative to the package name.
    static constexpr std::string_view kHostClassName = "adbridge.ZelkorAdBridge";

    /// The host's advert bridge class; empty without a host (every call is then skipped).
    std::shared_ptr<IHostClass> adBridgeClass;
    /// What runs when the host reports that event for a view id; one action per id and kind.
    ActionTable adLoadedActions;
    ActionTable adRewardedActions;
    ActionTable adClickedActions;
    ActionTable adClosedActions;
    ActionTable adFailureActions;
    ActionTable bannerLoadedActions;
    ActionTable bannerImpressionActions;

    // Calls to the host. Without the host class they do nothing and the queries answer false.
    void LoadAd(std::int32_t viewId);
    void ShowAd(std::int32_t viewId);
    bool IsAdLoaded(std::int32_t viewId);
    /// Whether an advert can be shown now.
    bool IsAdLoadedWhenShow(std::int32_t viewId);
    bool IsShowLoading(std::int32_t viewId);
    /// Whether the game should ask for a new advert when this one closes.
    bool IsLoadAdOnVideoClose(std::int32_t viewId);
    std::optional<std::string> GetTransferFlowAds();

    // Registration: the action for that view id, replacing an earlier one of the same kind.
    void RegisterAdLoaded(std::int32_t viewId, Action callback);
    void RegisterAdRewarded(std::int32_t viewId, Action callback);
    void RegisterAdClicked(std::int32_t viewId, Action callback);
    void RegisterAdClosed(std::int32_t viewId, Action callback);
    void RegisterAdFailure(std::int32_t viewId, Action callback);
    void RegisterBannerLoaded(std::int32_t viewId, Action callback);
    void RegisterBannerImpression(std::int32_t viewId, Action callback);

    // Host callbacks. Those with a view id run the registered action for it, if any; a view id
    // that is not a decimal integer throws std::invalid_argument and runs nothing.
    void OnAdLoaded(const std::string& viewIdString);
    void OnAdRewarded(const std::string& viewIdString);
    void OnAdClicked(const std::string& viewIdString);
    void OnAdClosed(const std::string& viewIdString);
    void OnAdFailure(const std::string& viewIdString);
    void OnBannerLoaded(const std::string& viewIdString);
    void onBannerImpression(const std::string& viewIdString);
    /// A video covers the game: game time stops and the background music pauses.
    void OnVideoShown();
    /// The video is gone: game time runs again and the music resumes.
    void OnVideoClosed();
    /// The host's settings changed: asks for them with a refresh (the answer is not used).
    void OnReUpdate();
    /// Stores the launch keyword under "LAUNCHER_KEYWORD" and saves the preference store.
    void OnKeywordCallback(const std::string& keyword);

    static constexpr const char* kKeywordKey = "LAUNCHER_KEYWORD";

protected:
    /// Becomes the instance, finds the host class, sets up the hint placement and starts hearing
    /// the host's callbacks.
    void Awake() override;
    void OnDestroy() override;

private:
    static void Run(const ActionTable& table, const std::string& viewIdString);
    std::optional<std::string> Call(std::string_view method, const HostArgs& args);
    bool Ask(std::string_view method, std::int32_t viewId);
    void ListenToHost();

    std::string receiverName_;
    // The hint placement this bridge made, forgotten with it.
    const void* madeHint_ = nullptr;
};

}  // namespace jigsaw
