#pragma once
// The desktop host's analytics: every report is appended as one JSON line to a file in the data
// folder, for the player or a developer to read. Nothing is sent anywhere.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/IHostBridge.h"

namespace jigsaw {

class AnalyticsLog {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    /// Appends {"time", "class", "method", "args"}; false when the file cannot be written.
    static bool Append(std::string_view hostClass, std::string_view method, const HostArgs& args);
    static std::filesystem::path Path();
};

}  // namespace jigsaw
