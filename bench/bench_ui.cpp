// One frame of the interface while a finger drags a long list: event processing, layout checks,
// the scroll view's motion, and (in the drawn case) drawing the canvas on the software renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Layer 5 matches the camera mask 1 << 5 set in DragAList; a node on another layer would fall
// outside what that camera draws. The size is a size delta, so it equals the node's real size only
// while its anchors coincide.
RectTransform* Node(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(5);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// The same frame without drawing: what the interface itself costs (events, layout, scrolling,
// collecting what to draw is left to the drawing pass).
class InputOnly final : public FrameBackend {
public:
    Vector2 finger;
    TouchPhase phase = TouchPhase::Began;
    // Room for one event only: a second Finger call before the next poll would overwrite the
    // first, so DragAList steps the loop after each call.
    bool pending = false;
    // The input frame begins on every poll, even without a finger event. Clearing pending
    // afterwards delivers each event once.
    FrameEvents PollEvents() override {
        Input::BeginFrame();
        if (pending) Input::OnFinger(1, phase, finger);
        pending = false;
        return {};
    }
    void Render() override {}
    void Present() override {}
    // Mirrors the call DragAList makes on the headless display. The id is dropped because
    // PollEvents reports finger 1, the only one used here.
    void Finger(std::int64_t, TouchPhase p, Vector2 at) {
        phase = p;
        finger = at;
        pending = true;
    }
};

// Finger is not an override of FrameBackend, so a template lets both backends be driven by the
// same code. Setup and settling stay outside the timed loop; one iteration is one frame.
template <typename Display>
void DragAList(benchmark::State& state, Display& display) {
    const int items = static_cast<int>(state.range(0));
    Time::Reset(1.0f / 60.0f);
    // Set here because InputOnly has no size of its own; both cases then lay out and drag in the
    // same 540 x 960 space.
    Screen::SetResolution(540, 960);
    FrameLoop loop(display);
    GameObject* cameraObject = GameObject::Create("UICamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetCullingMask(1 << 5);
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->SetLayer(5);
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>()->SetWorldCamera(cameraObject->GetComponent<Camera>());
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    RectTransform* view = Node("View", canvasObject->transform(), {1000, 1600});
    view->gameObject()->AddComponent<ui::Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = Node("Content", view, {1000, 100});
    // Anchors and pivot all sit at the top centre, so the content grows downwards from the view's
    // top edge when its height changes.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 20;
    column->childForceExpandHeight = false;
    // The fitter replaces the initial height of 100. With 50 items the rows and gaps need 50 * 180
    // + 49 * 20 = 9980 units, far more than the view's 1600, so there is something to scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(content);
    for (int i = 0; i < items; ++i) {
        RectTransform* item = Node("Item", content, {1000, 180});
        item->gameObject()->AddComponent<ui::Image>();
        item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 180;
        RectTransform* label = Node("Label", item, {900, 100});
        label->gameObject()->AddComponent<Text>()->SetText("Picture " + std::to_string(i));
    }
    // Untimed frames let the scripts start and the first layout settle before anything is
    // measured.
    for (int i = 0; i < 5; ++i) loop.Step();

    Vector2 finger{270, 300};
    display.Finger(1, TouchPhase::Began, finger);
    loop.Step();
    float direction = 1;
    for (auto _ : state) {
        // The finger goes from 300 up to 804, turns, comes down to 198 and turns again. Each turn
        // happens just past a limit, and the next step of 6 is back inside it (804 to 798), so the
        // direction does not flip twice.
        finger.y += 6 * direction;
        if (finger.y > 800 || finger.y < 200) direction = -direction;
        display.Finger(1, TouchPhase::Moved, finger);
        loop.Step();
    }
    // The release needs its own step to reach the interface. Unloading then leaves no scene behind
    // for the next run in this process.
    display.Finger(1, TouchPhase::Ended, finger);
    loop.Step();
    Lifecycle::ProcessDestroyQueue();
    SceneManager::UnloadAll();
}

}  // namespace

void DragAListDrawn(benchmark::State& state) {
    HeadlessDisplay display(540, 960);
    DragAList(state, display);
}
void DragAListNotDrawn(benchmark::State& state) {
    InputOnly backend;
    DragAList(state, backend);
}

// The argument is the number of list items. For the same length, the gap between the two cases is
// roughly the cost of drawing.
BENCHMARK(DragAListDrawn)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragAListNotDrawn)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
