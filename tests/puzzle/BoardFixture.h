#pragma once
// A real puzzle screen, headless, with a fixed frame step, a hand-wound clock and seeded
// randomness, and pointer helpers that press, move and release at world points of the board.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/puzzle/BoardScene.h"
#include "core/Reg.h"
#include "core/events/AppEvent.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "puzzle/BoardFrame.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/LevelData.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"

namespace puzzletest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using jigsaw::GridPosition;

/// The platform side of a test frame: the events a test scripts for the frame; frames are drawn
/// only when a headless display is given.
class ScriptedBackend final : public engine::FrameBackend {
public:
    std::function<void()> next;
    engine::HeadlessDisplay* display = nullptr;
    /// Frames are drawn only while this is set (drawing is slow under the sanitizers).
    bool drawing = true;
    engine::FrameEvents PollEvents() override {
        if (display != nullptr) {
            display->PollEvents();
        } else {
            engine::Input::BeginFrame();
        }
        if (next) next();
        next = nullptr;
        return {};
    }
    void Render() override {
        if (display != nullptr && drawing) display->Render();
    }
    void Present() override {
        if (display != nullptr) display->Present();
    }
};

/// Records every event of one kind on the global bus.
class BusRecorder {
public:
    explicit BusRecorder(Core::Events::AppEventType type) : type_(type) {
        Core::Reg::EventDispatcher().AddEventListener(type_,
                                                      Core::Events::EventListener(this, &BusRecorder::On));
    }
    ~BusRecorder() {
        Core::Reg::EventDispatcher().RemoveEventListener(type_,
                                                         Core::Events::EventListener(this, &BusRecorder::On));
    }
    void On(Core::Events::AppEvent& evt) { events.push_back(evt.value); }
    std::vector<std::any> events;

private:
    Core::Events::AppEventType type_;
};

class BoardFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Time::Reset(kFrame);
        if (Draws()) {
            display = std::make_unique<engine::HeadlessDisplay>(540, 960);
            backend.display = display.get();
        }
        engine::Screen::SetResolution(540, 960);
        engine::Input::Reset();
        engine::Random::InitState(20261223);
        scene = jigsaw::BoardScene::Build();
        // The drag and tray rules are measured on the authored board; the game's framing to the
        // free screen is tested on its own.
        scene.frame->minSize = scene.frame->maxSize;
        scene.op->clock = [this] { return nowMs; };
        scene.puzzle->ticks = [this] { return ticksMs; };
        scene.puzzle->playSound = [this](std::string_view name) { sounds.emplace_back(name); };
    }

    void TearDown() override {
        engine::TweenManager::Main().KillAll();
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
        engine::Input::Reset();
        backend.display = nullptr;
        display.reset();
    }
    /// Whether frames are drawn (into a headless display); off for logic tests.
    virtual bool Draws() const { return false; }

    /// Hands a record over and builds it: the first time on the first frame, later as the main
    /// controller does after the player went home.
    void Begin(int n, bool rotate = false, std::vector<GridPosition> placed = {}, int cate = 1) {
        const bool built = scene.puzzle->checkSize != Vector2(0, 0);
        if (built) scene.puzzle->Reset();
        record = std::make_shared<jigsaw::LevelData>(3, cate, n, rotate);
        record->placedPieces = std::move(placed);
        engine::Image pixels(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.Set(x, y,
                           {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 128, 255});
        picture = std::make_shared<engine::Texture2D>(std::move(pixels));
        scene.puzzle->image = picture;
        scene.puzzle->levelData = record;
        if (built) {
            scene.gameCamera->Reset();
            scene.puzzle->Restart();
        }
        Step();
    }

    /// One frame of the engine's loop: `events` play the part of the platform's event poll.
    void Step(const std::function<void()>& events = {}) {
        backend.next = events;
        loop.Step();
        nowMs += 1000.0 / 60.0;
        ticksMs += 17;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = scene.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(Vector2 screen) {
        Step([screen] {
            engine::Input::OnMouseMove(screen);
            engine::Input::OnMouseButton(0, true);
        });
    }
    void MoveTo(Vector2 screen) {
        Step([screen] { engine::Input::OnMouseMove(screen); });
    }
    void Release() {
        Step([] { engine::Input::OnMouseButton(0, false); });
    }
    /// Presses on a piece's body, drags it so its origin ends at `origin`, and lets go after
    /// `holdFrames` frames in all (a short hold is a tap).
    void Drag(GameObject* piece, Vector3 origin, int holdFrames = 20) {
        const Vector3 grip = Centre(piece);
        const Vector3 delta = origin - piece->transform()->position();
        Press(ScreenOf(grip));
        const int moves = std::max(1, holdFrames - 1);
        for (int i = 1; i <= moves; ++i) MoveTo(ScreenOf(grip + delta * (static_cast<float>(i) / moves)));
        Release();
    }

    GameObject* At(int x, int y) const { return scene.container->neighborGrid[x][y]; }
    Vector3 Target(GameObject* piece) const {
        const GridPosition cell = scene.container->piecePositions.at(piece->name());
        return scene.container->PiecePosition({cell.x, cell.y, 0});
    }
    Vector3 Centre(GameObject* piece) const {
        return piece->GetComponent<jigsaw::Piece>()->GetCenterPosition();
    }
    bool IsPlaced(GameObject* piece) const {
        return piece->transform()->parent() == scene.puzzle->puzzleContainer->transform();
    }
    bool IsLoose(GameObject* piece) const {
        return piece->transform()->parent() == scene.container->transform();
    }
    int TraySlots() const { return scene.tray->slotCount(); }
    float CellDiagonal() const {
        const float cell = scene.puzzle->transform()->localScale().x / static_cast<float>(record->size);
        return std::sqrt(2.0f) * cell;
    }
    /// Pours the tray onto the board, lets the scatter finish, and moves every loose piece far
    /// off to the side, so a test meets only the pieces it puts in view.
    void PourOut() {
        scene.puzzle->OnOutsidePiece();
        Steps(40);
        engine::Transform* loose = scene.container->transform();
        for (int i = 0; i < loose->childCount(); ++i)
            loose->GetChild(i)->SetPosition({30.0f + 2.0f * static_cast<float>(i), 30.0f, 0});
    }
    /// A loose piece moved to a clear spot of the board, away from its own cell.
    void Park(GameObject* piece, Vector3 origin) {
        engine::TweenManager::Main().Kill(piece->transform());
        piece->transform()->SetPosition(origin);
    }

    std::unique_ptr<engine::HeadlessDisplay> display;
    ScriptedBackend backend;
    engine::FrameLoop loop{backend};
    jigsaw::BoardScene scene;
    std::shared_ptr<jigsaw::LevelData> record;
    std::shared_ptr<engine::Texture2D> picture;
    std::vector<std::string> sounds;
    double nowMs = 1.0e12;
    std::int64_t ticksMs = 5000;
};

}  // namespace puzzletest
