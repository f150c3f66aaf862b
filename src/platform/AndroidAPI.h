#pragma once
// The host interface over the host bridge: each operation is a static call on a host class found
// by name. Classes that could not be found leave their operations answering the defaults.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IHostBridge.h"
#include "platform/IPlatformAPI.h"

namespace jigsaw {

class AndroidAPI final : public IPlatformAPI {
public:
    /// The frame rate the engine is set to when the host interface starts.
    static constexpr int kTargetFrameRate = 60;

    /// Host classes, relative to the package name, in the order Initialize finds them.
    enum HostClass {
        Activity,
        Utility,
        Analytics,
        FirebaseAnalytics,
        NotificationManager,
        RemoteConfig,
        AdBridge,
        NotificationUtil,
        HostClassCount
    };
    static constexpr std::array<std::string_view, HostClassCount> kHostClassNames{
        "ZelkorPlayerActivity",
        "util.Utility",
        "analytics.AnalyticsHelper",
        "analytics.FirebaseAnalyticsHelper",
        "notification.UserNotificationManager",
        "config.RemoteConfigHelper",
        "adbridge.ZelkorAdBridge",
        "notification.NotificationUtil"};

    /// Sets the engine's frame rate and finds the host classes of the active host, in order. The
    /// first class that cannot be found logs "API initialize failed!" and leaves it and the rest
    /// empty.
    void Initialize() override;

    void HidePlatformSplash() override;
    std::optional<std::string> GetHttpHeader() override;
    std::optional<std::string> GetConfigString(bool force) override;
    void SyncTime() override;
    std::optional<std::string> eud(const std::string& text) override;
    void ReportEvent(const std::string& category, const std::string& action,
                     const std::string& label) override;
    void ReportRealTimeEvent(const std::string& category, const std::string& action,
                             const std::string& label) override;
    bool IsNotificationOn() override;
    void SetIsNotificationOn(bool isOn) override;
    void ShareGame() override;
    void ContactUs() override;
    void RateUs() override;
    void HideBanner() override;

    std::optional<std::string> GetReferKeyword() override;
    std::optional<std::string> GetVersionName() override;
    void ShowToast(const std::string& message) override;
    void PerformHapticFeedback() override;
    std::optional<std::string> GetViewConfig(std::int32_t viewId) override;
    bool IsAppInstalled(const std::string& packageName) override;
    void OpenInMarket(const std::string& packageName) override;
    std::optional<std::string> GetLaunchUrlString() override;
    void PrintLog(const std::string& message) override;
    void ShowFAQ() override;
    std::optional<std::string> eudd(const std::string& text) override;
    void ShowBanner() override;
    void ReportEventWithValue(const std::string& category, const std::string& action,
                              const std::string& label, std::int32_t value) override;
    void ReportFirebaseEvent(const std::string& eventName, const std::string& parametersJson) override;
    void RecordUserProperty(const std::string& name, const std::string& value) override;
    void RecordScreen(const std::string& screenName) override;
    std::optional<std::string> GetRemoteString(const std::string& key) override;
    std::int32_t GetRemoteInt(const std::string& key, std::int32_t fallback) override;
    bool GetRemoteBool(const std::string& key, bool fallback) override;
    std::optional<std::string> GetTestGroup(const std::string& testName) override;
    std::optional<std::string> GetTestGroups() override;
    void CancelAllNotifications() override;

private:
    std::optional<std::string> Call(HostClass hostClass, std::string_view method, const HostArgs& args = {});
    bool CallFlag(HostClass hostClass, std::string_view method, const HostArgs& args, bool fallback);

    std::array<std::shared_ptr<IHostClass>, HostClassCount> handles_;
};

}  // namespace jigsaw
