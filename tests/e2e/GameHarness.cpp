/*
 * Runs the game inside the test process, with a headless display in place of a window. The
 * constructor puts the process-wide engine and game state back to a fresh start, installs a host
 * and loads the main scene; the destructor takes it all down again. Because that state is global,
 * only one harness may live at a time. Input calls hand an event to the display and then step the
 * frame loop, so the game meets it on its normal path. Paths are resolved through the interface
 * tree into screen points, and pixels are read back from the display.
 */
#include "GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/scene/MainScene.h"
#include "core/ApplicationStart.h"
#include "core/DontDestroyLoader.h"
#include "dialogs/Dialog.h"
#include "dialogs/ScreenHelper.h"
#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPath.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTree.h"
#include "game_ui/GuideController.h"
#include "platform/ActiveHost.h"
#include "platform/HostCallbackQueue.h"
#include "storage/CGamePrefs.h"
#include "storage/GameStores.h"
#include "support/TestDialog.h"

namespace e2e {

using engine::GameObject;
using engine::Vector2;

namespace {

// Used both for the engine's clock and for turning seconds into frames, so the two agree.
constexpr float kStep = 1.0f / 60.0f;
// The finger the harness uses; the display turns it into the first touch.
constexpr std::int64_t kFinger = 1;

}  // namespace

// The empty folder makes the other constructor use the temporary one.
GameHarness::GameHarness(int width, int height, Host hostKind)
    : GameHarness(width, height, Player::Returning, {}, hostKind) {}

// `dataPath_` may be taken from `data_`, so `data_` must stay declared before it in the class.
GameHarness::GameHarness(int width, int height, Player player, std::filesystem::path dataFolder,
                         Host hostKind)
    : dataPath_(dataFolder.empty() ? data_.path() : std::move(dataFolder)) {
    // A fresh process, as far as the game can tell.
    engine::SceneManager::UnloadAll();
    // Nothing an earlier game's host sent reaches this one.
    jigsaw::HostCallbackQueue::Instance().Clear();
    engine::Tweens::KillAll();
    engine::Time::Reset(kStep);
    engine::Input::Reset();
    engine::Application::ResetQuit();
    // The path is set before the stores are forgotten and the preferences are read, so what is
    // loaded next comes from this harness's folder.
    engine::DataPath::Set(dataPath_);
    jigsaw::GameStores::ForgetAll();
    // Written only when the key is absent, so a second harness on the same folder keeps what the
    // first game stored.
    if (player == Player::Returning && !jigsaw::CGamePrefs::HasKey(jigsaw::GuideController::DATA_KEY)) {
        jigsaw::CGamePrefs::SetString(jigsaw::GuideController::DATA_KEY, "[0,1]");
        jigsaw::CGamePrefs::Save();
    }
    jigsaw::DontDestroyLoader::isLoaded = false;
    jigsaw::ScreenHelper::isPad.reset();
    jigsaw::Dialog::ClearAllDialogs();
    jigsaw::ApplicationStart::keepLogOutput = false;
    // Made for every kind of host, so host() is valid even when the game does not use it.
    host_ = std::make_shared<testing_support::RecordingHost>();
    switch (hostKind) {
        case Host::Recording:
            jigsaw::ActiveHost::Set(host_);
            break;
        // Made afresh, over this harness's data folder.
        case Host::Desktop:
            jigsaw::ActiveHost::UseDesktopHost();
            break;
        case Host::None:
            jigsaw::ActiveHost::UseNoHost();
            break;
    }

    display_ = std::make_unique<engine::HeadlessDisplay>(width, height);
    // The loop works on the display, so it is made after it and released before it in the
    // destructor.
    loop_ = std::make_unique<engine::FrameLoop>(*display_);
    jigsaw::content::MainScene::Register();
    // The shipped game has no test dialog; the roads that need a plain one open it.
    testing_support::TestDialog::Register();
    engine::SceneManager::LoadScene(jigsaw::content::MainScene::kName);
    // LoadScene only asks for the scene; applying it here means that it is in place before the
    // first frame runs.
    engine::SceneManager::ApplyPendingLoad();
    Frames(1);
}

// Tweens and dialogs go first and the destroy queue is emptied while the scene, display and host
// still exist. The data path is cleared before the members, and with them the temporary folder,
// are destroyed.
GameHarness::~GameHarness() {
    engine::Tweens::KillAll();
    jigsaw::Dialog::ClearAllDialogs();
    engine::Lifecycle::ProcessDestroyQueue();
    engine::SceneManager::UnloadAll();
    loop_.reset();
    display_.reset();
    jigsaw::ActiveHost::UseNoHost();
    jigsaw::GameStores::ForgetAll();
    jigsaw::DontDestroyLoader::isLoaded = false;
    jigsaw::ScreenHelper::isPad.reset();
    engine::DataPath::Set({});
    engine::Input::Reset();
    engine::Application::ResetQuit();
}

int GameHarness::width() const {
    return display_->width();
}
int GameHarness::height() const {
    return display_->height();
}

GameObject* GameHarness::Find(std::string_view path) const {
    return engine::ui::UiTree::Find(path);
}

// Records the failure with the tree, then throws, since a reference cannot stand for a missing
// node. The test body ends there.
GameObject& GameHarness::Get(std::string_view path) const {
    GameObject* go = Find(path);
    if (go == nullptr) {
        ADD_FAILURE() << "no node at " << path << "\n" << DumpUiTree();
        throw std::runtime_error("missing node " + std::string(path));
    }
    return *go;
}

bool GameHarness::IsShown(std::string_view path) const {
    return engine::ui::UiTree::IsShown(path);
}

Vector2 GameHarness::ScreenPoint(std::string_view path, Vector2 at) const {
    // A node without a rectangle fails the test but does not stop it; the default point is
    // answered instead.
    const std::optional<Vector2> point = engine::ui::UiTree::ScreenPoint(Get(path), at);
    if (!point) ADD_FAILURE() << path << " is not an interface node";
    return point.value_or(Vector2{});
}

// Press and release get a frame each, so the game sees both phases. It uses the same finger as
// FingerDown, so do not tap while that one is down.
void GameHarness::Tap(Vector2 screen) {
    display_->Finger(kFinger, engine::TouchPhase::Began, screen);
    Frames(1);
    display_->Finger(kFinger, engine::TouchPhase::Ended, screen);
    Frames(1);
}

void GameHarness::Drag(Vector2 from, Vector2 to, int steps) {
    DragThrough({from, to}, steps);
}

void GameHarness::DragThrough(std::initializer_list<Vector2> points, int steps) {
    // With a single point the loop below does not run: the finger is pressed and lifted in place.
    // Three points at 10 steps take 1 + 20 + 1 = 22 frames.
    if (points.size() == 0) return;
    FingerDown(*points.begin());
    for (const Vector2* to = points.begin() + 1; to != points.end(); ++to) FingerMove(*to, steps);
    FingerUp();
}

void GameHarness::FingerDown(Vector2 screen) {
    finger_ = screen;
    display_->Finger(kFinger, engine::TouchPhase::Began, screen);
    Frames(1);
}

void GameHarness::FingerMove(Vector2 to, int steps) {
    // The start is copied because `finger_` changes in the loop. From x = 100 to 200 in 4 steps
    // the finger visits 125, 150, 175 and 200.
    const Vector2 from = finger_;
    for (int i = 1; i <= steps; ++i) {
        finger_ = from + (to - from) * (static_cast<float>(i) / steps);
        display_->Finger(kFinger, engine::TouchPhase::Moved, finger_);
        Frames(1);
    }
    // Ends exactly on the target despite rounding; with 0 steps no move is sent, and the lift
    // happens at `to`.
    finger_ = to;
}

void GameHarness::FingerUp() {
    display_->Finger(kFinger, engine::TouchPhase::Ended, finger_);
    Frames(1);
}

void GameHarness::Drag(std::string_view path, Vector2 by, int steps) {
    const Vector2 from = ScreenPoint(path);
    Drag(from, from + by, steps);
}

void GameHarness::MouseMove(Vector2 screen) {
    display_->MouseMove(screen);
    Frames(1);
}

void GameHarness::Wheel(Vector2 screen, Vector2 delta) {
    // The wheel event carries no position, so the mouse has to be there first.
    MouseMove(screen);
    display_->MouseWheel(delta);
    Frames(1);
}

void GameHarness::PressKey(engine::KeyCode key) {
    display_->Key(key, true);
    Frames(1);
    display_->Key(key, false);
    Frames(1);
}

void GameHarness::DropFile(const std::filesystem::path& file) {
    display_->DropFile(file.string());
    Frames(1);
}

// Runs no frame itself, unlike the input calls; the caller steps one to see the effect.
void GameHarness::Resize(int width, int height) {
    display_->Resize(width, height);
}

void GameHarness::LoseFocus() {
    display_->Focus(false);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) loop_->Step();
}

void GameHarness::Seconds(float seconds) {
    // The small subtraction keeps float error from adding a frame: 0.6 s is 36 frames even if the
    // division gives slightly more, while 0.01 s still rounds up to 1.
    Frames(static_cast<int>(std::ceil(seconds / kStep - 1e-3f)));
}

std::filesystem::path GameHarness::Screenshot(const std::string& name) {
    // All tests share this folder, so names must differ between them.
    const std::filesystem::path folder = std::filesystem::path(JIGSAW_TEST_OUTPUT_DIR) / "e2e";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(display_->SaveScreenshot(file.string())) << "screenshot " << file;
    return file;
}

engine::Color32 GameHarness::PixelAt(Vector2 screen) const {
    return PixelsAt({screen}).front();
}

// Reads the whole frame once, so prefer it to repeated PixelAt calls. Fractions are cut off, and
// points must lie inside the frame: at height 960, y = 4 reads row 955.
std::vector<engine::Color32> GameHarness::PixelsAt(const std::vector<Vector2>& screen) const {
    const engine::Image frame = display_->ReadPixels();
    std::vector<engine::Color32> seen;
    seen.reserve(screen.size());
    // The frame's rows run from the top.
    for (const Vector2 p : screen)
        seen.push_back(frame.At(static_cast<int>(p.x), frame.height - 1 - static_cast<int>(p.y)));
    return seen;
}

std::string GameHarness::DumpUiTree() const {
    return engine::ui::UiTree::Dump();
}

}  // namespace e2e
