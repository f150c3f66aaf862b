#pragma once
// Everything the game asks of its host application. Without a host every operation does nothing
// and answers the default named on it.
#include <cstdint>
#include <optional>
#include <string>

namespace jigsaw {

class IPlatformAPI {
public:
    virtual ~IPlatformAPI() = default;

    /// Connects to the host; runs once, before any other operation.
    virtual void Initialize() = 0;

    virtual void HidePlatformSplash() = 0;
    /// The "Basic-Info" request header text (default: none).
    virtual std::optional<std::string> GetHttpHeader() = 0;
    /// The remote settings as JSON object text; `force` asks for a refresh (default: none).
    virtual std::optional<std::string> GetConfigString(bool force) = 0;
    /// Asks the host for the server time; it answers later through OnTimestampSynced.
    virtual void SyncTime() = 0;
    /// The host's decoding of a server envelope into JSON text (default: none).
    virtual std::optional<std::string> eud(const std::string& text) = 0;
    virtual void ReportEvent(const std::string& category, const std::string& action,
                             const std::string& label) = 0;
    virtual void ReportRealTimeEvent(const std::string& category, const std::string& action,
                                     const std::string& label) = 0;
    /// Whether the player allows notifications (default: true).
    virtual bool IsNotificationOn() = 0;
    virtual void SetIsNotificationOn(bool isOn) = 0;
    virtual void ShareGame() = 0;
    virtual void ContactUs() = 0;
    virtual void RateUs() = 0;
    virtual void HideBanner() = 0;

    // Offered by the host but not used by the game's screens.

    /// The keyword the app was launched with (default: none).
    virtual std::optional<std::string> GetReferKeyword() = 0;
    /// The host application's version text (default: none).
    virtual std::optional<std::string> GetVersionName() = 0;
    virtual void ShowToast(const std::string& message) = 0;
    virtual void PerformHapticFeedback() = 0;
    /// Layout settings of an advert view (default: none).
    virtual std::optional<std::string> GetViewConfig(std::int32_t viewId) = 0;
    /// Whether another application is installed (default: false).
    virtual bool IsAppInstalled(const std::string& packageName) = 0;
    virtual void OpenInMarket(const std::string& packageName) = 0;
    /// The link the app was opened with (default: none).
    virtual std::optional<std::string> GetLaunchUrlString() = 0;
    virtual void PrintLog(const std::string& message) = 0;
    virtual void ShowFAQ() = 0;
    /// The host's second envelope decoding (default: none).
    virtual std::optional<std::string> eudd(const std::string& text) = 0;
    virtual void ShowBanner() = 0;
    virtual void ReportEventWithValue(const std::string& category, const std::string& action,
                                      const std::string& label, std::int32_t value) = 0;
    /// An analytics event with its parameters as JSON object text.
    virtual void ReportFirebaseEvent(const std::string& eventName, const std::string& parametersJson) = 0;
    virtual void RecordUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void RecordScreen(const std::string& screenName) = 0;
    /// A remote setting as text (default: none).
    virtual std::optional<std::string> GetRemoteString(const std::string& key) = 0;
    /// A remote setting as an integer (default: `fallback`).
    virtual std::int32_t GetRemoteInt(const std::string& key, std::int32_t fallback) = 0;
    /// A remote setting as a flag (default: `fallback`).
    virtual bool GetRemoteBool(const std::string& key, bool fallback) = 0;
    /// The group this player is in for one experiment (default: none).
    virtual std::optional<std::string> GetTestGroup(const std::string& testName) = 0;
    /// Every experiment group as JSON object text (default: none).
    virtual std::optional<std::string> GetTestGroups() = 0;
    virtual void CancelAllNotifications() = 0;
};

}  // namespace jigsaw
