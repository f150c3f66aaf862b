#pragma once
// A frame backend for tests with no window: each frame it starts Input's frame and feeds it the
// input queued since, as a platform's event poll would; it draws nothing.
#include <functional>
#include <utility>
#include <vector>

#include "engine/app/FrameBackend.h"
#include "engine/input/Input.h"

namespace testing_support {

class QueuedInputBackend final : public engine::FrameBackend {
public:
    /// Input to feed at the start of the next frame, in order.
    std::vector<std::function<void()>> pending;

    engine::FrameEvents PollEvents() override {
        engine::Input::BeginFrame();
        auto now = std::move(pending);
        pending.clear();
        for (auto& feed : now) feed();
        return {};
    }
    void Render() override {}
    void Present() override {}
};

}  // namespace testing_support
