/*
 * Carries advert traffic both ways between the game and the host. Outgoing calls go through Call
 * to a static method of one host class and do nothing when it was not found. Incoming callbacks
 * arrive by object and method name through HostCallbackQueue; those with a view id end in Run,
 * which looks up the action registered for that id in the table of that event. Awake finds the
 * class, sets up the reward advert and registers the callbacks, and OnDestroy withdraws them
 * unless a newer bridge has taken over.
 */
#include "platform/AndroidAdBridge.h"

#include <stdexcept>
#include <utility>

#include "core/Reg.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/Time.h"
#include "platform/ActiveHost.h"
#include "platform/AppRewardAd.h"
#include "platform/HostAnswer.h"
#include "platform/HostCallbackQueue.h"
#include "services/AudioController.h"
#include "storage/CGamePrefs.h"

namespace jigsaw {

void AndroidAdBridge::Awake() {
    MonoSingleton::Awake();
    // Only a running host has the class; without one every call is skipped.
    if (std::shared_ptr<IHostBridge> host = ActiveHost::Get()) {
        adBridgeClass = host->FindClass(Core::Reg::GetJavaClassName(kHostClassName));
    }
    // Comes after the class lookup, so that a host call made during the setup would not be
    // skipped.
    AppRewardAd::setup(*this);
    // Remembered so that OnDestroy can tell whether the hint advert is still the one made here.
    madeHint_ = AppRewardAd::Hint.get();
    ListenToHost();
}

void AndroidAdBridge::OnDestroy() {
    // A newer bridge may have put its own hint advert in place by now; resetting that one would
    // leave the game without it.
    if (madeHint_ != nullptr && AppRewardAd::Hint.get() == madeHint_) AppRewardAd::Hint.reset();
    // A newer bridge on an object of the same name has taken the callbacks over.
    if (Instance() == this || Instance() == nullptr) {
        HostCallbackQueue::Instance().UnregisterObject(receiverName_);
    }
}

void AndroidAdBridge::ListenToHost() {
    // The name is stored because it is the key of the registrations: OnDestroy must use the same
    // one even if the object has been renamed since.
    receiverName_ = gameObject()->name();
    using ViewIdCallback = void (AndroidAdBridge::*)(const std::string&);
    using PlainCallback = void (AndroidAdBridge::*)();
    // The texts are the names the callbacks are registered under and must match the host's letter
    // for letter, including the small first letter of onBannerImpression. A new callback that
    // carries an argument needs a row here.
    const std::pair<const char*, ViewIdCallback> withText[] = {
        {"OnAdLoaded", &AndroidAdBridge::OnAdLoaded},
        {"OnAdRewarded", &AndroidAdBridge::OnAdRewarded},
        {"OnAdClicked", &AndroidAdBridge::OnAdClicked},
        {"OnAdClosed", &AndroidAdBridge::OnAdClosed},
        {"OnAdFailure", &AndroidAdBridge::OnAdFailure},
        {"OnBannerLoaded", &AndroidAdBridge::OnBannerLoaded},
        {"onBannerImpression", &AndroidAdBridge::onBannerImpression},
        {"OnKeywordCallback", &AndroidAdBridge::OnKeywordCallback},
    };
    // These take no argument; whatever text comes with the call is ignored.
    const std::pair<const char*, PlainCallback> withoutText[] = {
        {"OnVideoShown", &AndroidAdBridge::OnVideoShown},
        {"OnVideoClosed", &AndroidAdBridge::OnVideoClosed},
        {"OnReUpdate", &AndroidAdBridge::OnReUpdate},
    };
    HostCallbackQueue& queue = HostCallbackQueue::Instance();
    // A callback may still come after the bridge is destroyed; the weak reference then gives null
    // and the call does nothing, where a plain this would dangle.
    engine::WeakRef<AndroidAdBridge> self(this);
    for (const auto& [method, callback] : withText) {
        // The member pointer is copied into the lambda, since the table it comes from is a local
        // array that is gone once this method returns.
        queue.Register(receiverName_, method, [self, callback = callback](const std::string& argument) {
            if (AndroidAdBridge* bridge = self.get()) (bridge->*callback)(argument);
        });
    }
    for (const auto& [method, callback] : withoutText) {
        queue.Register(receiverName_, method, [self, callback = callback](const std::string&) {
            if (AndroidAdBridge* bridge = self.get()) (bridge->*callback)();
        });
    }
}

// ---- Calls to the host ----------------------------------------------------------------------

std::optional<std::string> AndroidAdBridge::Call(std::string_view method, const HostArgs& args) {
    // The normal case when running without a host: callers get none and carry on.
    if (!adBridgeClass) return std::nullopt;
    return adBridgeClass->CallStatic(method, args);
}

bool AndroidAdBridge::Ask(std::string_view method, std::int32_t viewId) {
    std::optional<std::string> answer = Call(method, {viewId});
    // No class, no answer and an unreadable answer all count as no, so without a host an advert
    // never appears to be loaded.
    return answer && HostAnswer::Flag(*answer).value_or(false);
}

void AndroidAdBridge::LoadAd(std::int32_t viewId) {
    // No result comes back from here; what the host reports later arrives through the callbacks
    // further down.
    Call("loadAd", {viewId});
}

void AndroidAdBridge::ShowAd(std::int32_t viewId) {
    Call("showAd", {viewId});
}

bool AndroidAdBridge::IsAdLoaded(std::int32_t viewId) {
    return Ask("isAdLoaded", viewId);
}

bool AndroidAdBridge::IsAdLoadedWhenShow(std::int32_t viewId) {
    return Ask("isAdLoadedWhenShow", viewId);
}

bool AndroidAdBridge::IsShowLoading(std::int32_t viewId) {
    return Ask("isShowLoading", viewId);
}

bool AndroidAdBridge::IsLoadAdOnVideoClose(std::int32_t viewId) {
    return Ask("isLoadAdOnVideoClose", viewId);
}

std::optional<std::string> AndroidAdBridge::GetTransferFlowAds() {
    // The host's text is handed on unread; none means that there was no class or no answer.
    return Call("getTransferFlowAds", {});
}

// ---- Registration ---------------------------------------------------------------------------

void AndroidAdBridge::RegisterAdLoaded(std::int32_t viewId, Action callback) {
    // One action per view id and event: a second registration replaces the first. Registering an
    // empty action switches the callback off, since Run skips empty ones. The other Register
    // methods work the same way on their own tables.
    adLoadedActions[viewId] = std::move(callback);
}
void AndroidAdBridge::RegisterAdRewarded(std::int32_t viewId, Action callback) {
    adRewardedActions[viewId] = std::move(callback);
}
void AndroidAdBridge::RegisterAdClicked(std::int32_t viewId, Action callback) {
    adClickedActions[viewId] = std::move(callback);
}
void AndroidAdBridge::RegisterAdClosed(std::int32_t viewId, Action callback) {
    adClosedActions[viewId] = std::move(callback);
}
void AndroidAdBridge::RegisterAdFailure(std::int32_t viewId, Action callback) {
    adFailureActions[viewId] = std::move(callback);
}
void AndroidAdBridge::RegisterBannerLoaded(std::int32_t viewId, Action callback) {
    bannerLoadedActions[viewId] = std::move(callback);
}
void AndroidAdBridge::RegisterBannerImpression(std::int32_t viewId, Action callback) {
    bannerImpressionActions[viewId] = std::move(callback);
}

// ---- Host callbacks -------------------------------------------------------------------------

void AndroidAdBridge::Run(const ActionTable& table, const std::string& viewIdString) {
    std::optional<std::int32_t> viewId = HostAnswer::Integer(viewIdString);
    // The text "1" leads to the action registered for view id 1. Text that is not a number throws,
    // and the exception passes through the callback to whoever delivers it.
    if (!viewId) throw std::invalid_argument("view id \"" + viewIdString + "\" is not a number");
    auto found = table.find(*viewId);
    // An id without an action is no error: the host may report on adverts that the game did not
    // register for.
    if (found == table.end() || !found->second) return;
    // A copy: the action may register a new one for the same id while it runs.
    Action action = found->second;
    // Called through the copy, because replacing the table entry would otherwise destroy the
    // function while it is still running.
    action();
}

void AndroidAdBridge::OnAdLoaded(const std::string& viewIdString) {
    Run(adLoadedActions, viewIdString);
}
void AndroidAdBridge::OnAdRewarded(const std::string& viewIdString) {
    // Being rewarded and being closed are separate events with separate tables, and nothing here
    // relies on which comes first.
    Run(adRewardedActions, viewIdString);
}
void AndroidAdBridge::OnAdClicked(const std::string& viewIdString) {
    Run(adClickedActions, viewIdString);
}
void AndroidAdBridge::OnAdClosed(const std::string& viewIdString) {
    Run(adClosedActions, viewIdString);
}
void AndroidAdBridge::OnAdFailure(const std::string& viewIdString) {
    // The action learns just that this view id failed; no reason is passed along.
    Run(adFailureActions, viewIdString);
}
void AndroidAdBridge::OnBannerLoaded(const std::string& viewIdString) {
    Run(bannerLoadedActions, viewIdString);
}
void AndroidAdBridge::onBannerImpression(const std::string& viewIdString) {
    Run(bannerImpressionActions, viewIdString);
}

void AndroidAdBridge::OnVideoShown() {
    // Scaled game time stands still from here until OnVideoClosed arrives; nothing else in this
    // class starts it again.
    engine::Time::SetTimeScale(0);
    if (AudioController* audio = AudioController::Instance()) audio->StopBackgroundMusic();
}

void AndroidAdBridge::OnVideoClosed() {
    // Sets the normal speed outright and does not restore an earlier scale, so a slowed or paused
    // game resumes at 1.
    engine::Time::SetTimeScale(1);
    // The audio controller may not exist, in which case just the time scale changes.
    if (AudioController* audio = AudioController::Instance()) audio->ResumeBackgroundMusic();
}

void AndroidAdBridge::OnReUpdate() {
    // Asks for the configuration with force set; the answer is dropped, so the call is made for
    // its effect on the host.
    Core::Reg::PlatformAPI().GetConfigString(true);
}

void AndroidAdBridge::OnKeywordCallback(const std::string& keyword) {
    // The argument is the keyword itself and not a view id, so it does not go through Run. A later
    // keyword overwrites the stored one, and saving at once keeps it even if the game is closed
    // soon after.
    CGamePrefs::SetString(kKeywordKey, keyword);
    CGamePrefs::Save();
}

}  // namespace jigsaw
