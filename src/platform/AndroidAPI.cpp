/*
 * Turns the game's platform operations into static calls on host classes. Initialize looks the
 * classes up and fills handles_, indexed by HostClass; the operations go through Call, which
 * answers none for an empty handle, and CallFlag and GetRemoteInt read a text answer or use a
 * fallback. The active host has to be chosen before Initialize, which is the one place that asks
 * for it, and until Initialize has run nothing reaches a host. Method names, argument order and
 * argument types must match what the host class offers.
 */
#include "platform/AndroidAPI.h"

#include "core/Reg.h"
#include "engine/app/Application.h"
#include "engine/core/Base64.h"
#include "engine/core/Debug.h"
#include "platform/ActiveHost.h"
#include "platform/HostAnswer.h"

namespace jigsaw {

void AndroidAPI::Initialize() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // Clears handles of an earlier start, so that a failed second search leaves no class of the
    // previous host in use.
    handles_ = {};
    std::shared_ptr<IHostBridge> host = ActiveHost::Get();
    for (int i = 0; i < HostClassCount; ++i) {
        // The index serves both the enum and the name table, so the two must keep the same order.
        // Having no host is treated like a class that is not found: one log line, and every handle
        // stays empty.
        std::shared_ptr<IHostClass> handle =
            host ? host->FindClass(Core::Reg::GetJavaClassName(kHostClassNames[static_cast<size_t>(i)]))
                 : nullptr;
        if (!handle) {
            engine::Debug::Log("API initialize failed!");
            // If Analytics (index 2) is missing, Activity and Utility still work while everything
            // from Analytics on answers defaults, even classes the host does have. The order of
            // the enum therefore decides what survives a miss.
            return;
        }
        handles_[static_cast<size_t>(i)] = std::move(handle);
    }
}

std::optional<std::string> AndroidAPI::Call(HostClass hostClass, std::string_view method,
                                            const HostArgs& args) {
    const auto& handle = handles_[static_cast<size_t>(hostClass)];
    // None here cannot be told apart from none answered by the host call itself.
    if (!handle) return std::nullopt;
    return handle->CallStatic(method, args);
}

bool AndroidAPI::CallFlag(HostClass hostClass, std::string_view method, const HostArgs& args, bool fallback) {
    std::optional<std::string> answer = Call(hostClass, method, args);
    if (!answer) return fallback;
    // The fallback covers two cases: no answer at all, and an answer that does not read as a flag.
    return HostAnswer::Flag(*answer).value_or(fallback);
}

void AndroidAPI::HidePlatformSplash() {
    Call(Activity, "hideAndroidSplash");
}

std::optional<std::string> AndroidAPI::GetHttpHeader() {
    return Call(Utility, "getHttpHeader");
}

std::optional<std::string> AndroidAPI::GetConfigString(bool force) {
    // The flag travels as the text True or False, not as a number as in SetIsNotificationOn.
    return Call(Activity, "getConfigString", {force ? "True" : "False"});
}

void AndroidAPI::SyncTime() {
    Call(Activity, "syncTimestamp");
}

std::optional<std::string> AndroidAPI::eud(const std::string& text) {
    // Base64 turns any bytes, line breaks and non-ASCII text included, into plain ASCII for the
    // crossing. The answer is passed back as the host gave it, without decoding.
    return Call(Activity, "EUD", {engine::Base64::Encode(text)});
}

void AndroidAPI::ReportEvent(const std::string& category, const std::string& action,
                             const std::string& label) {
    // The answer is dropped and nothing is queued: an event reported while the class has no handle
    // is lost.
    Call(Analytics, "sendEvents", {category, action, label});
}

void AndroidAPI::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                     const std::string& label) {
    Call(Analytics, "sendRealTimeEvents", {category, action, label});
}

bool AndroidAPI::IsNotificationOn() {
    // Without a usable answer, notifications count as on.
    return CallFlag(NotificationManager, "isNotificationOn", {}, true);
}

void AndroidAPI::SetIsNotificationOn(bool isOn) {
    // Sent as a 32-bit 1 or 0, so the argument is an integer and not a bool.
    Call(NotificationManager, "setIsNotificationOn", {std::int32_t{isOn ? 1 : 0}});
}

void AndroidAPI::ShareGame() {
    Call(Activity, "shareApp");
}
void AndroidAPI::ContactUs() {
    Call(Activity, "sendFeedback");
}
void AndroidAPI::RateUs() {
    Call(Activity, "rateUs");
}
void AndroidAPI::HideBanner() {
    Call(Activity, "hideBanner");
}

std::optional<std::string> AndroidAPI::GetReferKeyword() {
    return Call(Activity, "getReferKeyword");
}
std::optional<std::string> AndroidAPI::GetVersionName() {
    return Call(Utility, "getVersionName");
}
void AndroidAPI::ShowToast(const std::string& message) {
    Call(Utility, "showToast", {message});
}
void AndroidAPI::PerformHapticFeedback() {
    Call(Utility, "performHapticFeedback");
}

std::optional<std::string> AndroidAPI::GetViewConfig(std::int32_t viewId) {
    return Call(Activity, "getViewConfig", {viewId});
}

bool AndroidAPI::IsAppInstalled(const std::string& packageName) {
    // Without a usable answer, the app counts as not installed.
    return CallFlag(Utility, "isAppInstalled", {packageName}, false);
}

void AndroidAPI::OpenInMarket(const std::string& packageName) {
    Call(Utility, "openInMarket", {packageName});
}
std::optional<std::string> AndroidAPI::GetLaunchUrlString() {
    return Call(Activity, "getLaunchUrlString");
}
void AndroidAPI::PrintLog(const std::string& message) {
    Call(Utility, "printLog", {message});
}
void AndroidAPI::ShowFAQ() {
    Call(Activity, "showFAQ");
}

std::optional<std::string> AndroidAPI::eudd(const std::string& text) {
    // Encoded for the crossing in the same way as in eud, but handled by another host method.
    return Call(Activity, "EUDD", {engine::Base64::Encode(text)});
}

void AndroidAPI::ShowBanner() {
    Call(Activity, "showBanner");
}

void AndroidAPI::ReportEventWithValue(const std::string& category, const std::string& action,
                                      const std::string& label, std::int32_t value) {
    // The value crosses as an integer, unlike the three texts before it.
    Call(Analytics, "sendEventsWithValue", {category, action, label, value});
}

void AndroidAPI::ReportFirebaseEvent(const std::string& eventName, const std::string& parametersJson) {
    // The parameters pass through as one text; whether they are well-formed JSON is not checked
    // here.
    Call(FirebaseAnalytics, "logEvent", {eventName, parametersJson});
}

void AndroidAPI::RecordUserProperty(const std::string& name, const std::string& value) {
    Call(FirebaseAnalytics, "setUserProperty", {name, value});
}

void AndroidAPI::RecordScreen(const std::string& screenName) {
    Call(FirebaseAnalytics, "setCurrentScreen", {screenName});
}

std::optional<std::string> AndroidAPI::GetRemoteString(const std::string& key) {
    // There is no fallback here, unlike the integer and flag versions, so the caller has to handle
    // none.
    return Call(RemoteConfig, "getString", {key});
}

std::int32_t AndroidAPI::GetRemoteInt(const std::string& key, std::int32_t fallback) {
    std::optional<std::string> answer = Call(RemoteConfig, "getInt", {key});
    if (!answer) return fallback;
    // An answer that is not a number gives the fallback, not 0. The fallback itself is never sent
    // to the host.
    return HostAnswer::Integer(*answer).value_or(fallback);
}

bool AndroidAPI::GetRemoteBool(const std::string& key, bool fallback) {
    return CallFlag(RemoteConfig, "getBoolean", {key}, fallback);
}

std::optional<std::string> AndroidAPI::GetTestGroup(const std::string& testName) {
    return Call(RemoteConfig, "getTestGroup", {testName});
}

std::optional<std::string> AndroidAPI::GetTestGroups() {
    return Call(RemoteConfig, "getTestGroups");
}

void AndroidAPI::CancelAllNotifications() {
    // This class is the last one searched for, so the call gets through only when every class
    // before it was found too.
    Call(NotificationUtil, "cancelAllNotifications");
}

}  // namespace jigsaw
