#include "platform/desktop/AnalyticsLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/TimeUtil.h"
#include "engine/storage/DataPath.h"

namespace jigsaw {

std::filesystem::path AnalyticsLog::Path() {
    return engine::DataPath::Get() / kFileName;
}

bool AnalyticsLog::Append(std::string_view hostClass, std::string_view method, const HostArgs& args) {
    nlohmann::json arguments = nlohmann::json::array();
    for (const HostArg& arg : args) {
        std::visit([&](const auto& value) { arguments.push_back(value); }, arg);
    }
    nlohmann::json entry = {{"time", Foundation::TimeUtil::GetCurrentUnixTimeStamp()},
                            {"class", hostClass},
                            {"method", method},
                            {"args", std::move(arguments)}};
    // Invalid UTF-8 from a caller is replaced rather than failing the whole report.
    std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // One append per line: the file only ever grows by whole lines, so there is nothing to
    // rewrite atomically.
    int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::string_view rest = line;
    bool ok = true;
    while (ok && !rest.empty()) {
        ssize_t n = ::write(fd, rest.data(), rest.size());
        ok = n > 0;
        if (ok) rest.remove_prefix(static_cast<size_t>(n));
    }
    return ::close(fd) == 0 && ok;
}

}  // namespace jigsaw
