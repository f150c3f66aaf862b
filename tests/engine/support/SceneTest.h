#pragma once
// Shared pieces of the scene tests: a fixture that leaves no object behind, a behaviour that
// records its hooks, and a way to run the engine's frame passes without an application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"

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

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    void TearDown() override {
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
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
