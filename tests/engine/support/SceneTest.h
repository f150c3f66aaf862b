#pragma once
// Shared pieces of the scene tests: a fixture that leaves no object behind, a behaviour that
// records its hooks, and a way to run the engine's frame passes without an application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace enginetest {

/// Hook names in call order, as "label:Hook".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::MonoBehaviour {
public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Recorder>(*this); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { Journal().push_back(label_ + ":" + hook); }
    std::string label_;
};

/// Start, Update, LateUpdate and destruction, as one frame runs them.
inline void RunFramePasses() {
    engine::Lifecycle::RunStarts();
    engine::Lifecycle::RunUpdates();
    engine::Lifecycle::RunLateUpdates();
    engine::Lifecycle::ProcessDestroyQueue();
}

/// Whole frames of the real frame loop, with no platform behind it.
inline void RunFrames(int frames = 1) {
    static engine::NullBackend backend;
    engine::FrameLoop loop(backend);
    for (int i = 0; i < frames; ++i) loop.Step();
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        engine::Time::Reset(1.0f / 60.0f);
    }
    void TearDown() override {
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
        engine::Tweens::KillAll();
        engine::TweenManager::Main().Update(0, 0);
        engine::Time::Reset(1.0f / 60.0f);
        engine::Application::ResetQuit();
        Journal().clear();
    }
    /// The journal so far, and empties it.
    static std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(Journal());
        return taken;
    }
};

using Lines = std::vector<std::string>;

}  // namespace enginetest
