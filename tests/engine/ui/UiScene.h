#pragma once
// A small interface scene for the toolkit's tests: an interface camera, a canvas scaled from the
// 1080 x 1920 reference at a chosen screen size, an event system, and frames stepped at a fixed
// step with fingers put down, moved and lifted between them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/QueuedInputBackend.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiScene : public ::testing::Test {
protected:
    static constexpr int kUiLayer = 5;

    void SetUp() override { Build(1080, 1920); }

    void TearDown() override {
        Tweens::KillAll();
        Lifecycle::ProcessDestroyQueue();
        SceneManager::UnloadAll();
        Input::Reset();
    }

    /// Camera, canvas and event system for a screen of width x height pixels.
    void Build(int width, int height) {
        Time::Reset(1.0f / 60.0f);
        Input::Reset();
        Screen::SetResolution(width, height);
        GameObject* cameraObject = GameObject::Create("UICamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetCullingMask(1 << kUiLayer);
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->SetLayer(kUiLayer);
        canvasObject->AddComponent<RectTransform>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
        canvas = canvasObject->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas::ForceUpdateCanvases();
    }

    /// A rectangle under `parent` (the canvas by default), anchored at the centre.
    RectTransform* Node(const std::string& name, Vector2 size, Vector2 position = {},
                        Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent != nullptr ? parent : canvas->transform());
        go->SetLayer(kUiLayer);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    /// A button with an image, counting its clicks into `clicks`.
    Button* MakeButton(const std::string& name, Vector2 size, Vector2 position, int& clicks,
                       Transform* parent = nullptr) {
        RectTransform* rect = Node(name, size, position, parent);
        rect->gameObject()->AddComponent<ui::Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        button->onClick.Add([&clicks] { ++clicks; });
        return button;
    }

    /// The screen position (pixels, origin bottom-left) of a point of `rect` given as fractions
    /// of its rectangle (0.5, 0.5 is its centre).
    Vector2 ScreenOf(const RectTransform* rect, Vector2 at = {0.5f, 0.5f}) {
        Canvas::ForceUpdateCanvases();
        const Rect r = rect->rect();
        const Vector3 world = rect->TransformPoint({r.x + r.width * at.x, r.y + r.height * at.y, 0});
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) loop.Step();
    }
    void Down(Vector2 at, std::int64_t finger = 1) {
        backend.pending.push_back([=] { Input::OnFinger(finger, TouchPhase::Began, at); });
        Frames();
    }
    void MoveTo(Vector2 at, std::int64_t finger = 1) {
        backend.pending.push_back([=] { Input::OnFinger(finger, TouchPhase::Moved, at); });
        Frames();
    }
    void Up(Vector2 at, std::int64_t finger = 1) {
        backend.pending.push_back([=] { Input::OnFinger(finger, TouchPhase::Ended, at); });
        Frames();
    }
    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }
    /// Press at `from`, move to `to` in `steps` frames, and optionally lift there.
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        if (release) Up(to);
    }

    testing_support::QueuedInputBackend backend;
    FrameLoop loop{backend};
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    EventSystem* eventSystem = nullptr;
};

}  // namespace uitest
