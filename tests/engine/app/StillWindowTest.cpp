// A window on the real clock in which nothing moves draws nothing and waits for input; what comes
// after the wait keeps its timing. The clock here is driven by hand: frames take 1/60 s, waits
// take what the platform lets pass.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/support/SceneTest.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Routine.h"

using engine::GameObject;
using engine::Time;
using namespace enginetest;

namespace {

double clockNow = 0;
double HandClock() {
    return clockNow;
}

constexpr double kFrame = 1.0 / 60.0;

// A platform on the hand clock: a frame lasts 1/60 s; a wait lets time pass until the player's next
// key press (when one is planned) and then reports it; after `quitAfter` seconds it asks to quit.
class HandPlatform final : public engine::FrameBackend {
public:
    std::optional<double> keyAt;
    double quitAfter = 10;
    int drawn = 0;
    double waited = 0;

    engine::FrameEvents PollEvents() override {
        engine::Input::BeginFrame();
        engine::FrameEvents events;
        if (keyAt && clockNow >= *keyAt) {
            keyAt.reset();
            engine::Input::OnKey(engine::KeyCode::Space, true);
            events.arrived = true;
        }
        return events;
    }
    void Render() override { ++drawn; }
    void Present() override {
        clockNow += kFrame;
        QuitWhenDone();
    }
    bool WaitForEvents(double seconds) override {
        double until = clockNow + seconds;
        const bool key = keyAt && *keyAt <= until;
        if (key) until = *keyAt;
        waited += until - clockNow;
        clockNow = until;
        QuitWhenDone();
        return key;
    }

private:
    void QuitWhenDone() {
        if (clockNow >= quitAfter) engine::Application::Quit();
    }
};

class StillWindowTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        clockNow = 0;
        Time::Reset(0);
        Time::SetClock(&HandClock);
    }
    void TearDown() override {
        engine::Input::Reset();
        SceneTest::TearDown();
    }
};

// Calls `once` in its first Update and `each` in every Update.
class EveryUpdate : public engine::MonoBehaviour {
public:
    std::function<void(EveryUpdate&)> once;
    std::function<void(EveryUpdate&)> each;

protected:
    void Update() override {
        if (once) std::exchange(once, nullptr)(*this);
        if (each) each(*this);
    }
};

EveryUpdate* Behaviour(std::function<void(EveryUpdate&)> once,
                       std::function<void(EveryUpdate&)> each = nullptr) {
    auto* b = GameObject::Create("b")->AddComponent<EveryUpdate>();
    b->once = std::move(once);
    b->each = std::move(each);
    return b;
}

}  // namespace

TEST_F(StillWindowTest, AStillSceneIsDrawnOnceAndThenWaits) {
    Behaviour(nullptr);
    HandPlatform platform;
    engine::FrameLoop loop(platform);
    const std::int64_t frames = loop.Run();
    // The first frame starts and updates the behaviour; after it there is nothing to do.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(platform.drawn, 1);
    EXPECT_EQ(loop.idleWaits(), 1);
    EXPECT_GE(platform.waited, 10 - kFrame - 1e-9);
}

TEST_F(StillWindowTest, WhatMovesOrIsHeldKeepsEveryFrameComing) {
    struct Case {
        const char* what;
        std::function<void(EveryUpdate&)> setUp;
    };
    const Case cases[] = {
        {"a tween plays",
         [](EveryUpdate& b) {
             engine::Tweens::LocalMove(b.transform(), {5, 0, 0}, 100)->SetTarget(&b);
         }},
        {"a tween waits out its delay",
         [](EveryUpdate& b) {
             engine::Tweens::LocalMove(b.transform(), {5, 0, 0}, 1)->SetDelay(50);
         }},
        {"a routine waits for the next frame",
         [](EveryUpdate& b) {
             b.StartRoutine([]() -> engine::Routine {
                 for (;;) co_await engine::NextFrame();
             }());
         }},
        {"an update asks for frames",
         [](EveryUpdate& b) {
             engine::FrameDemand::Request();
             b.each = [](EveryUpdate&) { engine::FrameDemand::Request(); };
         }},
        {"the mouse button is held", [](EveryUpdate&) { engine::Input::OnMouseButton(0, true); }},
    };
    for (const Case& c : cases) {
        clockNow = 0;
        Time::Reset(0);
        Time::SetClock(&HandClock);
        engine::Application::ResetQuit();
        Behaviour([&c](EveryUpdate& self) { c.setUp(self); });
        HandPlatform platform;
        platform.quitAfter = 1;
        engine::FrameLoop loop(platform);
        loop.Run();
        EXPECT_EQ(loop.idleWaits(), 0) << c.what;
        EXPECT_NEAR(platform.drawn, 60, 1) << c.what;
        engine::Tweens::KillAll();
        engine::SceneManager::UnloadAll();
        engine::Input::Reset();
    }
}

TEST_F(StillWindowTest, InputIsFollowedByOneMoreFrameAndThenAWait) {
    Behaviour(nullptr);
    HandPlatform platform;
    platform.keyAt = 3;
    engine::FrameLoop loop(platform);
    loop.Run();
    // The first frame, the key's frame and the one after it.
    EXPECT_EQ(platform.drawn, 3);
    EXPECT_EQ(loop.idleWaits(), 2);
}

TEST_F(StillWindowTest, TimersEndTheWaitWhenTheyAreDue) {
    // Each notes the hand clock's time when its timer has fired.
    struct Case {
        const char* what;
        std::function<void(EveryUpdate&, double& firedAt)> start;
    };
    const Case cases[] = {{"scaled seconds",
                           [](EveryUpdate& b, double& firedAt) {
                               b.StartRoutine([](double& at) -> engine::Routine {
                                   co_await engine::WaitForSeconds(4);
                                   at = clockNow;
                               }(firedAt));
                           }},
                          {"real seconds at half speed",
                           [](EveryUpdate& b, double& firedAt) {
                               Time::SetTimeScale(0.5f);
                               b.StartRoutine([](double& at) -> engine::Routine {
                                   co_await engine::WaitForSecondsRealtime(4);
                                   at = clockNow;
                               }(firedAt));
                           }},
                          {"a moment asked for", [](EveryUpdate& b, double& firedAt) {
                               const double due = Time::unscaledTime() + 4;
                               engine::FrameDemand::RequestAt(due);
                               b.each = [due, &firedAt](EveryUpdate&) {
                                   if (firedAt >= 0) return;
                                   if (Time::unscaledTime() >= due)
                                       firedAt = clockNow;
                                   else
                                       engine::FrameDemand::RequestAt(due);
                               };
                           }}};
    for (const Case& c : cases) {
        clockNow = 0;
        Time::Reset(0);
        Time::SetClock(&HandClock);
        engine::Application::ResetQuit();
        double firedAt = -1;
        Behaviour([&c, &firedAt](EveryUpdate& self) { c.start(self, firedAt); });
        HandPlatform platform;
        engine::FrameLoop loop(platform);
        loop.Run();
        // Due four seconds into the first frame and seen in the frame that follows the wait.
        EXPECT_GE(firedAt, 4 - 1e-6) << c.what;
        EXPECT_LE(firedAt, 4 + 2 * kFrame) << c.what;
        EXPECT_LT(platform.drawn, 5) << c.what;
        Time::SetTimeScale(1);
        engine::SceneManager::UnloadAll();
    }
}

TEST_F(StillWindowTest, ATweenStartedByInputAfterAWaitPlaysItsWholeLength) {
    engine::Transform* moved = GameObject::Create("moved")->transform();
    double finishedAt = -1;
    Behaviour(nullptr, [moved, &finishedAt](EveryUpdate&) {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
            engine::Tweens::LocalMove(moved, {10, 0, 0}, 1)
                ->SetEase(engine::Ease::Linear)
                ->OnComplete([&finishedAt] { finishedAt = clockNow; });
        }
    });
    HandPlatform platform;
    platform.keyAt = 5;
    platform.quitAfter = 8;
    engine::FrameLoop loop(platform);
    loop.Run();
    ASSERT_GT(finishedAt, 0) << "the tween ran to its end";
    // Pressed at 5 s: a second of frames later it ends, not in the frame of the press.
    EXPECT_NEAR(finishedAt, 6, 3 * kFrame);
    EXPECT_EQ(moved->localPosition(), engine::Vector3(10, 0, 0));
}
