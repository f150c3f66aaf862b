/*
 * Checks the order of work inside a frame, the ways a run ends and what a time scale of zero holds
 * back. A recording platform and test behaviours write to the shared Journal, and the tests
 * compare the names taken from it. The last test instead runs frames with no platform and measures
 * positions and finished waits. The SceneTest fixture clears the journal, the scene, the tweens
 * and the clock between tests.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/support/SceneTest.h"
#include "engine/time/Routine.h"

using engine::GameObject;
using engine::Object;
using engine::Routine;
using engine::Time;
using namespace enginetest;

using FrameLoopTest = SceneTest;

namespace {

// A platform that notes when the loop calls it and can report events.
class RecordingBackend final : public engine::FrameBackend {
public:
    engine::FrameEvents next;
    engine::FrameEvents PollEvents() override {
        Journal().push_back("poll");
        // Hands over the events and leaves an empty set, so each event set by a test is reported
        // in one frame only.
        return std::exchange(next, {});
    }
    void Render() override { Journal().push_back("render"); }
    void Present() override { Journal().push_back("present"); }
};

// Puts one entry in the journal for each stage of a frame: hooks, both kinds of routine and a
// tween.
class Stage : public engine::MonoBehaviour {
protected:
    void Start() override {
        Journal().push_back("Start");
        StartRoutine(Due());
        StartRoutine(AtTheEnd());
        // The tween is still running when the stage is destroyed. Naming the stage as its target
        // is what lets OnDestroy end it.
        engine::Tweens::FloatValue(0, 1, 10, [](float) { Journal().push_back("tween"); })->SetTarget(this);
    }
    void Update() override { Journal().push_back("Update"); }
    void LateUpdate() override { Journal().push_back("LateUpdate"); }
    void OnDestroy() override {
        Journal().push_back("OnDestroy");
        engine::Tweens::Kill(this);
    }
    void OnApplicationPause(bool paused) override { Journal().push_back(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Journal().push_back("Quit"); }

private:
    static Routine Due() {
        for (;;) {
            // Waiting comes before the first entry, so nothing is noted in the frame that starts
            // the routine.
            co_await engine::NextFrame();
            Journal().push_back("routine");
        }
    }
    static Routine AtTheEnd() {
        for (;;) {
            co_await engine::WaitForEndOfFrame();
            Journal().push_back("end of frame");
        }
    }
};

}  // namespace

TEST_F(FrameLoopTest, EveryFrameRunsInTheFixedOrder) {
    RecordingBackend backend;
    engine::FrameLoop loop(backend);
    GameObject* go = GameObject::Create("stage");
    go->AddComponent<Stage>();
    loop.Step();
    // The routines start in Start, so the first frame has no due routine yet; its end-of-frame one runs.
    EXPECT_EQ(Take(),
              (Lines{"poll", "Start", "Update", "tween", "LateUpdate", "render", "end of frame", "present"}));
    // Destroy only queues the object. It still takes part in the next frame, and OnDestroy comes
    // after the end-of-frame routines and before present.
    Object::Destroy(go);
    backend.next.paused = true;
    loop.Step();
    EXPECT_EQ(Take(), (Lines{"poll", "Pause", "Update", "routine", "tween", "LateUpdate", "render",
                             "end of frame", "OnDestroy", "present"}));
    loop.Step();
    EXPECT_EQ(Take(), (Lines{"poll", "render", "present"})) << "nothing of the stage is left";
}

TEST_F(FrameLoopTest, RunStopsOnRequestAndSaysGoodbye) {
    struct Case {
        const char* what;
        std::int64_t maxFrames;
        int quitInFrame;  // 0: never asked
        bool platformQuits;
        std::int64_t frames;
    };
    // A limit of 0 means no limit, as the last case shows: the run ends through the platform after
    // one frame. The frame in which the quit is asked for is counted, so quitting in frame 4
    // returns 4.
    const Case cases[] = {
        {"frame limit", 10, 0, false, 10},
        {"the game quits in frame 4", 10, 4, false, 4},
        {"the window closes in frame 1", 0, 0, true, 1},
    };
    class Quitter : public engine::MonoBehaviour {
    public:
        int quitInFrame = 0;

    protected:
        void Update() override {
            // frameCount is 1 in the first frame, so a quitInFrame of 0 never matches.
            if (Time::frameCount() == quitInFrame) engine::Application::Quit();
        }
        void OnApplicationQuit() override { Journal().push_back("Quit"); }
    };
    for (const Case& c : cases) {
        // The frame count has to start over and the last quit request has to be cleared, or the
        // next case would not begin like a new run.
        Time::Reset(1.0f / 60.0f);
        engine::Application::ResetQuit();
        RecordingBackend backend;
        backend.next.quit = c.platformQuits;
        GameObject::Create("quitter")->AddComponent<Quitter>()->quitInFrame = c.quitInFrame;
        engine::FrameLoop loop(backend);
        EXPECT_EQ(loop.Run(c.maxFrames), c.frames) << c.what;
        const Lines lines = Take();
        EXPECT_EQ(lines.back(), "Quit") << c.what;
        // Removes this case's quitter, which would otherwise act and note its own "Quit" in the
        // next one.
        engine::SceneManager::UnloadAll();
    }
}

TEST_F(FrameLoopTest, TimeScaleZeroHoldsScaledWorkAndLetsRealTimeWorkRun) {
    // An empty behaviour, needed only to start the routines on.
    class Host : public engine::MonoBehaviour {};
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    engine::Transform* scaled = GameObject::Create("scaled")->transform();
    engine::Transform* real = GameObject::Create("real")->transform();
    engine::Tweens::LocalMove(scaled, {10, 0, 0}, 1)->SetEase(engine::Ease::Linear);
    // SetUpdate(true) makes this tween follow unscaled time; it is otherwise the same as the one
    // above.
    engine::Tweens::LocalMove(real, {10, 0, 0}, 1)->SetEase(engine::Ease::Linear)->SetUpdate(true);
    struct Waits {
        // The pointer is passed by value, so the suspended coroutine holds its own share of the
        // flag.
        static Routine Scaled(std::shared_ptr<bool> done) {
            co_await engine::WaitForSeconds(0.5f);
            *done = true;
        }
        static Routine Real(std::shared_ptr<bool> done) {
            co_await engine::WaitForSecondsRealtime(0.5f);
            *done = true;
        }
    };
    auto scaledDone = std::make_shared<bool>(false);
    auto realDone = std::make_shared<bool>(false);
    host->StartRoutine(Waits::Scaled(scaledDone));
    host->StartRoutine(Waits::Real(realDone));
    Time::SetTimeScale(0);
    // 30 frames of 1/60 second make half a second: the real-time wait of 0.5 ends, and the linear
    // one-second move over 10 units stands at 5.
    RunFrames(30);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(scaled->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(real->localPosition().x, 5.0f, 1e-3f);
    EXPECT_FALSE(*scaledDone);
    EXPECT_TRUE(*realDone);
    Time::SetTimeScale(1);
    // Scaled work now gets its first half second. It reaches 5 and not 10, which shows that the
    // held frames were not made up for.
    RunFrames(30);
    EXPECT_TRUE(*scaledDone);
    EXPECT_NEAR(scaled->localPosition().x, 5.0f, 1e-3f);
}
