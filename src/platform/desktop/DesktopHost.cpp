/*
 * Answers the game's host calls on a desktop from a map of class name to method table, filled once
 * in the constructor. The game looks a class up with FindClass and calls methods on it by name;
 * each handler takes text arguments and gives back optional text, with kNoAnswer where there is
 * nothing to tell. Links and receiver names are copied into the handlers while the host is built.
 * The files behind the remote settings and the notification switch are read again at each call, so
 * edits to them show without a restart.
 */
#include "platform/desktop/DesktopHost.h"

#include <utility>

#include "core/Reg.h"
#include "core/TimeUtil.h"
#include "engine/core/Base64.h"
#include "engine/core/Debug.h"
#include "engine/core/UrlOpener.h"
#include "net/SyncData.h"
#include "platform/AndroidAPI.h"
#include "platform/HostCallbackQueue.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DesktopAdBridge.h"
#include "platform/desktop/NotificationSwitch.h"
#include "platform/desktop/RemoteSettingsFile.h"

namespace jigsaw {
namespace {

// A lambda returning this has the return type std::optional<std::string> without spelling it out;
// those that return Flag or a plain string have to name the type.
const std::optional<std::string> kNoAnswer;

HostMethodTable::Method Nothing() {
    return [](const HostArgs&) { return kNoAnswer; };
}

// Both strings are moved into the closure, so the handler owns its link and needs no DesktopHost.
// With the default settings faqUrl is empty, so showFAQ only logs "No link is set for help".
HostMethodTable::Method OpenLink(std::string url, std::string what) {
    return [url = std::move(url), what = std::move(what)](const HostArgs&) {
        if (url.empty()) {
            engine::Debug::Log("No link is set for " + what);
        } else {
            engine::UrlOpener::Open(url);
        }
        return kNoAnswer;
    };
}

// Answers travel as text; these are the same words RemoteSettingsFile::Member gives for a JSON
// flag.
std::string Flag(bool value) {
    return value ? "true" : "false";
}

// The enum value is the index into kHostClassNames, so the two must keep the same order. FindClass
// matches the name Reg returns, not the entry in kHostClassNames.
std::string ClassName(AndroidAPI::HostClass hostClass) {
    return Core::Reg::GetJavaClassName(AndroidAPI::kHostClassNames[static_cast<size_t>(hostClass)]);
}

}  // namespace

// The body must read settings_, since the parameter has been moved from by then.
DesktopHost::DesktopHost(DesktopHostSettings settings) : settings_(std::move(settings)) {
    using API = AndroidAPI;
    classes_[ClassName(API::Activity)] = MakeActivity();
    classes_[ClassName(API::Utility)] = MakeUtility();
    // The two analytics classes take the same methods but get a table each, because the handlers
    // pass their own class name on to the log.
    for (auto analytics : {API::Analytics, API::FirebaseAnalytics}) {
        classes_[ClassName(analytics)] = MakeAnalytics(std::string(API::kHostClassNames[analytics]));
    }
    classes_[ClassName(API::NotificationManager)] = MakeNotificationManager();
    classes_[ClassName(API::RemoteConfig)] = MakeRemoteConfig();
    classes_[ClassName(API::AdBridge)] = std::make_shared<DesktopAdBridge>(settings_.adReceiver);
    classes_[ClassName(API::NotificationUtil)] = std::make_shared<HostMethodTable>();
    // Relies on the entry made just above: operator[] on a missing name would insert a null
    // pointer and this call would go through it.
    classes_[ClassName(API::NotificationUtil)]->Define("cancelAllNotifications", Nothing());
}

// The map's std::less<> lets a string_view be looked up without building a string. An unknown
// class gives null, which the caller must expect.
std::shared_ptr<IHostClass> DesktopHost::FindClass(std::string_view className) {
    auto found = classes_.find(className);
    return found == classes_.end() ? nullptr : found->second;
}

std::shared_ptr<HostMethodTable> DesktopHost::MakeActivity() const {
    auto activity = std::make_shared<HostMethodTable>();
    // A copy for the lambda to capture instead of `this`: the table is handed out as a shared_ptr
    // and may outlive the host.
    std::string receiver = settings_.timeReceiver;
    activity->Define("hideAndroidSplash", Nothing())
        .Define("hideBanner", Nothing())
        .Define("showBanner", Nothing())
        .Define("getConfigString", [](const HostArgs&) { return RemoteSettingsFile::ConfigText(); })
        .Define("syncTimestamp",
                [receiver](const HostArgs&) {
                    // With an API server the clock fetches the server's time itself; without one the
                    // device clock is the server time. Either way the answer arrives later.
                    SyncData* clock = SyncData::Instance();
                    // Both conditions are needed: with a domain set but no SyncData instance yet,
                    // the device time is posted instead, so the game still gets its callback.
                    if (!Core::Reg::Domain().empty() && clock != nullptr) {
                        clock->Request();
                    } else {
                        HostCallbackQueue::Instance().Post(
                            receiver, "OnTimestampSynced",
                            std::to_string(Foundation::TimeUtil::GetCurrentUnixTimeStamp()));
                    }
                    return kNoAnswer;
                })
        .Define("EUD",
                [](const HostArgs& args) { return engine::Base64::Decode(HostMethodTable::Text(args, 0)); })
        .Define("shareApp", OpenLink(settings_.shareUrl, "sharing"))
        .Define("sendFeedback", OpenLink(settings_.feedbackUrl, "feedback"))
        .Define("rateUs", OpenLink(settings_.rateUrl, "rating"))
        .Define("showFAQ", OpenLink(settings_.faqUrl, "help"));
    return activity;
}

std::shared_ptr<HostMethodTable> DesktopHost::MakeUtility() {
    auto utility = std::make_shared<HostMethodTable>();
    utility
        ->Define("getHttpHeader",
                 [](const HostArgs&) -> std::optional<std::string> {
                     // The JSON is joined by hand with no escaping, so the id and package name
                     // must hold no quotes or backslashes. An id of a and a package of b give
                     // {"app_id":"a","package":"b","platform":"desktop"}.
                     return R"({"app_id":")" + std::string(Core::Reg::AppId) + R"(","package":")" +
                            std::string(Core::Reg::PackageName) + R"(","platform":"desktop"})";
                 })
        .Define("isAppInstalled", [](const HostArgs&) -> std::optional<std::string> { return Flag(false); })
        .Define("showToast",
                [](const HostArgs& args) {
                    engine::Debug::Log("Toast: " + HostMethodTable::Text(args, 0));
                    return kNoAnswer;
                })
        .Define("printLog",
                [](const HostArgs& args) {
                    engine::Debug::Log(HostMethodTable::Text(args, 0));
                    return kNoAnswer;
                })
        .Define("performHapticFeedback", Nothing())
        .Define("openInMarket", Nothing());
    return utility;
}

std::shared_ptr<HostMethodTable> DesktopHost::MakeAnalytics(const std::string& relativeName) {
    auto analytics = std::make_shared<HostMethodTable>();
    for (const char* method : {"sendEvents", "sendRealTimeEvents", "sendEventsWithValue", "logEvent",
                               "setUserProperty", "setCurrentScreen"}) {
        // Each handler carries its own class and method name, so one body serves the whole list
        // and the log entry still tells which call it was.
        analytics->Define(method, [relativeName, method = std::string(method)](const HostArgs& args) {
            // A failed write only warns; the game gets the same empty answer either way.
            if (!AnalyticsLog::Append(relativeName, method, args)) {
                engine::Debug::LogWarning("Could not write the analytics log " +
                                          AnalyticsLog::Path().string());
            }
            return kNoAnswer;
        });
    }
    return analytics;
}

std::shared_ptr<HostMethodTable> DesktopHost::MakeNotificationManager() {
    auto notifications = std::make_shared<HostMethodTable>();
    notifications
        ->Define(
            "isNotificationOn",
            [](const HostArgs&) -> std::optional<std::string> { return Flag(NotificationSwitch::IsOn()); })
        .Define("setIsNotificationOn", [](const HostArgs& args) {
            // The argument "0" means off and other text means on. After a failed write
            // isNotificationOn goes on answering from the file, not from the value asked for here.
            if (!NotificationSwitch::Set(HostMethodTable::Text(args, 0) != "0")) {
                engine::Debug::LogWarning("Could not store the notification switch");
            }
            return kNoAnswer;
        });
    return notifications;
}

std::shared_ptr<HostMethodTable> DesktopHost::MakeRemoteConfig() {
    auto config = std::make_shared<HostMethodTable>();
    // One lambda serves the three typed getters, since the answer is text whatever the type: 3
    // comes back as "3" and true as "true". The stored type isn't checked against the getter used.
    auto member = [](const HostArgs& args) {
        return RemoteSettingsFile::Member(HostMethodTable::Text(args, 0));
    };
    config->Define("getString", member)
        .Define("getInt", member)
        .Define("getBoolean", member)
        .Define("getTestGroup",
                [](const HostArgs& args) {
                    return RemoteSettingsFile::TestGroup(HostMethodTable::Text(args, 0));
                })
        .Define("getTestGroups", [](const HostArgs&) { return RemoteSettingsFile::TestGroups(); });
    return config;
}

}  // namespace jigsaw
