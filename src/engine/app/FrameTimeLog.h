#pragma once
// Writes how long each frame took, one line per frame, for measuring the real game under a
// script: "frame update_ms draw_ms present_ms". Update runs from the platform's events to the
// audio; draw is the rendering of every camera; present is showing the frame (which waits for the
// display when vsync is on).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {

class FrameTimeLog {
public:
    /// None when the file cannot be written.
    static std::unique_ptr<FrameTimeLog> Open(const std::string& path);
    ~FrameTimeLog();
    FrameTimeLog(const FrameTimeLog&) = delete;
    FrameTimeLog& operator=(const FrameTimeLog&) = delete;

    void Record(std::int64_t frame, double updateMs, double drawMs, double presentMs);

private:
    explicit FrameTimeLog(std::FILE* file) : file_(file) {}
    std::FILE* file_;
};

}  // namespace engine
