#include "engine/app/FrameTimeLog.h"

namespace engine {

std::unique_ptr<FrameTimeLog> FrameTimeLog::Open(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return nullptr;
    std::fputs("# frame update_ms draw_ms present_ms\n", file);
    return std::unique_ptr<FrameTimeLog>(new FrameTimeLog(file));
}

FrameTimeLog::~FrameTimeLog() {
    std::fclose(file_);
}

void FrameTimeLog::Record(std::int64_t frame, double updateMs, double drawMs, double presentMs) {
    // Buffered by stdio: a frame costs a formatted line in memory, not a write to the disk.
    std::fprintf(file_, "%lld %.3f %.3f %.3f\n", static_cast<long long>(frame), updateMs, drawMs, presentMs);
}

}  // namespace engine
