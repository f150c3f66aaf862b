#pragma once
// Runs frames of the engine's frame loop with a fixed step, noting where rendering happens, and
// cleans the scene up afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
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

/// No platform; rendering is only noted.
class NotingBackend final : public engine::FrameBackend {
public:
    explicit NotingBackend(std::vector<std::string>& journal) : journal_(journal) {}
    engine::FrameEvents PollEvents() override { return {}; }
    void Render() override { journal_.push_back("Render"); }
    void Present() override {}

private:
    std::vector<std::string>& journal_;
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

    void Frame() { loop.Step(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    engine::GameObject* object = nullptr;
    Owner* owner = nullptr;
    std::vector<std::string> journal;
    NotingBackend backend{journal};
    engine::FrameLoop loop{backend};
};

}  // namespace services_test
