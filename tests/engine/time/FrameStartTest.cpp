/*
 * Pins down the order of the stages inside a frame. A fake backend, a frame-start callback and a
 * recording component write to one shared journal while FrameLoop::Step drives them. The whole
 * sequence is compared at the end, so an extra, lost or swapped entry fails the test.
 */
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
    void Render() override { Journal().push_back("render"); }
    void Present() override { Journal().push_back("present"); }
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
    // The callback list is reached through a static function, so a callback left in it would
    // outlast this test.
    engine::Application::onFrameStart().Remove(token);
    EXPECT_EQ(Take(),
              (Lines{"poll", "frame start", "r:Start", "r:Update", "r:LateUpdate", "render", "present",
                     "poll", "frame start", "r:Update", "r:LateUpdate", "render", "present"}));
}

TEST_F(FrameStartTest, WorkLeftForAfterAFrameRunsOnceThatFrameIsPresented) {
    PollingBackend backend;
    engine::FrameLoop loop(backend);
    loop.AfterNextFrame([] { Journal().push_back("after 1"); });
    loop.Step();
    // Work left by such work waits for the frame after.
    loop.AfterNextFrame([&loop] {
        Journal().push_back("after 2");
        // Queued while the second frame's work is being run, so it must show up after the third
        // present. The fourth frame then adds no such entry, as each piece of work runs once.
        loop.AfterNextFrame([] { Journal().push_back("after 3"); });
    });
    loop.Step();
    loop.Step();
    loop.Step();
    EXPECT_EQ(Take(), (Lines{"poll", "render", "present", "after 1", "poll", "render", "present", "after 2",
                             "poll", "render", "present", "after 3", "poll", "render", "present"}));
}

}  // namespace
