#pragma once
// The host a desktop player runs under: it answers the host classes and methods the game calls
// with what a desktop has (files in the data folder, the device clock, the default browser).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/HostMethodTable.h"
#include "platform/IHostBridge.h"

namespace jigsaw {

struct DesktopHostSettings {
    /// Links the share, feedback, rating and help buttons open; an empty link opens nothing.
    std::string shareUrl =
        "mailto:?subject=Quorvane%20Jigsaw&body=https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%"
        "3Dcom."
        "quorvane.app";
    std::string feedbackUrl = "mailto:feedback@quorvane.app?subject=Quorvane%20Jigsaw%20feedback";
    std::string rateUrl = "https://play.google.com/store/apps/details?id=com.quorvane.app";
    std::string faqUrl;
    /// The scene object that receives OnTimestampSynced.
    std::string timeReceiver = "SyncData";
    /// The scene object that receives the advert callbacks.
    std::string adReceiver = "AndroidAdBridge";
};

class DesktopHost : public IHostBridge {
public:
    explicit DesktopHost(DesktopHostSettings settings = {});

    std::shared_ptr<IHostClass> FindClass(std::string_view className) override;

private:
    std::shared_ptr<HostMethodTable> MakeActivity() const;
    static std::shared_ptr<HostMethodTable> MakeUtility();
    static std::shared_ptr<HostMethodTable> MakeAnalytics(const std::string& relativeName);
    static std::shared_ptr<HostMethodTable> MakeNotificationManager();
    static std::shared_ptr<HostMethodTable> MakeRemoteConfig();

    DesktopHostSettings settings_;
    std::map<std::string, std::shared_ptr<HostMethodTable>, std::less<>> classes_;
};

}  // namespace jigsaw
