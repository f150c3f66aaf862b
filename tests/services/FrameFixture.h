#pragma once
// Runs the engine's frame passes that timers depend on, in the frame loop's order, with a fixed
// step, and cleans the scene up afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace services_test {

/// A behaviour that only owns routines and notes its Update and LateUpdate.
class Owner : public engine::MonoBehaviour {
public:
    std::vector<std::string>* journal = nullptr;
    /// Runs at the end of every Update.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (journal) journal->push_back("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (journal) journal->push_back("LateUpdate");
    }
};

class FrameFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        engine::Time::Reset(kStep);
        object = engine::GameObject::Create("TimerOwner");
        owner = object->AddComponent<Owner>();
        owner->journal = &journal;
    }
    void TearDown() override {
        engine::RoutineScheduler::Clear();
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
        engine::Time::Reset(kStep);
    }

    /// One frame: time, starts, updates, due routines, late updates, (rendering,) end-of-frame
    /// routines, destruction.
    void Frame() {
        engine::Time::BeginFrame();
        engine::Lifecycle::RunStarts();
        engine::Lifecycle::RunUpdates();
        engine::RoutineScheduler::RunDue();
        engine::Lifecycle::RunLateUpdates();
        journal.push_back("Render");
        engine::RoutineScheduler::RunEndOfFrame();
        engine::Lifecycle::ProcessDestroyQueue();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    engine::GameObject* object = nullptr;
    Owner* owner = nullptr;
    std::vector<std::string> journal;
};

}  // namespace services_test
