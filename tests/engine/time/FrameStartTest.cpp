#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/support/SceneTest.h"

using namespace enginetest;

namespace {

class PollingBackend final : public engine::FrameBackend {
public:
    engine::FrameEvents PollEvents() override {
        Journal().push_back("poll");
        return {};
    }
    void Render() override {}
    void Present() override {}
};

using FrameStartTest = SceneTest;

TEST_F(FrameStartTest, FrameStartCallbacksRunAfterThePlatformEventsAndBeforeAnyScript) {
    auto token = engine::Application::onFrameStart().Add([] { Journal().push_back("frame start"); });
    engine::GameObject::Create("stage")->AddComponent<Recorder>("r");
    Take();  // Awake and OnEnable
    PollingBackend backend;
    engine::FrameLoop loop(backend);
    loop.Step();
    loop.Step();
    engine::Application::onFrameStart().Remove(token);
    EXPECT_EQ(Take(), (Lines{"poll", "frame start", "r:Start", "r:Update", "r:LateUpdate", "poll",
                             "frame start", "r:Update", "r:LateUpdate"}));
}

}  // namespace
