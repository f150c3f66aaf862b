/*
 * Gives tests a running main controller whose frames they step by hand. SetUp resets the shared
 * engine state, builds the objects, wires them to the controller and runs one frame. Tests then
 * move time with Frames and PressKey and read the results from the controller, the panels, the
 * curtain or the host. TearDown undoes the shared state, since the engine and dialog state is
 * static and would reach the next test.
 */
#pragma once
// A small scene around the main controller: two screen roots, the fade curtain, the application
// start component, a recording host and a fresh data folder; frames at a fixed step with keys.
#include <functional>
#include <memory>
#include <vector>

#include "core/ApplicationStart.h"
#include "core/MainController.h"
#include "core/Reg.h"
#include "dialogs/Dialog.h"
#include "engine/app/Application.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/ActiveHost.h"
#include "support/DataFolderFixture.h"
#include "support/QueuedInputBackend.h"
#include "support/RecordingHost.h"

namespace spinetest {

using namespace engine;

class SpineScene : public testing_support::DataFolderFixture {
protected:
    // The base fixture comes first, and the host is set before the components are added, so the
    // start steps already meet the recording host.
    void SetUp() override {
        DataFolderFixture::SetUp();
        // At a sixtieth of a second per frame, Frames(60) moves the scene on by one second.
        Time::Reset(1.0f / 60.0f);
        Screen::SetResolution(1080, 1920);
        Application::ResetQuit();
        jigsaw::Dialog::ClearAllDialogs();
        host = std::make_shared<testing_support::RecordingHost>();
        jigsaw::ActiveHost::Set(host);
        home = GameObject::Create("Home");
        game = GameObject::Create("Game");
        GameObject* curtainObject = GameObject::Create("Curtain");
        curtainObject->AddComponent<ui::RectTransform>();
        curtain = curtainObject->AddComponent<ui::CanvasGroup>();
        curtain->SetAlpha(0);
        GameObject* controllerObject = GameObject::Create("MainController");
        start = controllerObject->AddComponent<jigsaw::ApplicationStart>();
        controller = controllerObject->AddComponent<jigsaw::MainController>();
        // The panels and the curtain are assigned after AddComponent but before the first frame,
        // because the start steps run in that frame and need them.
        controller->homePanel = home;
        controller->gamePanel = game;
        controller->transitionImage = curtain;
        Frames(1);  // the controller's first frame runs its start steps
    }
    // Tweens and dialogs go before the objects they may act on, and the base fixture is torn down
    // last, the reverse of SetUp.
    void TearDown() override {
        Tweens::KillAll();
        jigsaw::Dialog::ClearAllDialogs();
        Lifecycle::ProcessDestroyQueue();
        SceneManager::UnloadAll();
        jigsaw::ActiveHost::UseNoHost();
        Application::ResetQuit();
        Input::Reset();
        DataFolderFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step();
    }
    // The press is handled within the one frame stepped here. The release is only queued and
    // arrives with the next frame, so a test that needs the key up must step once more.
    void PressKey(KeyCode key) {
        backend.pending.push_back([key] { Input::OnKey(key, true); });
        Frames(1);
        backend.pending.push_back([key] { Input::OnKey(key, false); });
    }

    std::shared_ptr<testing_support::RecordingHost> host;
    testing_support::QueuedInputBackend backend;
    // The loop is built on the backend, so the backend must stay declared above it: members are
    // initialised in declaration order.
    FrameLoop loop{backend};
    GameObject* home = nullptr;
    GameObject* game = nullptr;
    ui::CanvasGroup* curtain = nullptr;
    jigsaw::ApplicationStart* start = nullptr;
    jigsaw::MainController* controller = nullptr;
};

}  // namespace spinetest
