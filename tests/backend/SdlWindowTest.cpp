// The window backend on SDL's dummy video driver: a real window object and renderer without a screen.
#include "engine/backend/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/ScriptInput.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/support/SceneTest.h"

namespace engine {
namespace {

// Opens a small 120 x 200 window for each test and feeds it through SDL's own event queue, so that
// events take the same route as real ones: pushed, polled by the window, then seen in Input. Input
// and Screen are global, so both are put back afterwards.
class SdlWindowTest : public enginetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Input::Reset();
        SdlWindow::Settings settings;
        settings.width = 120;
        settings.height = 200;
        // Without vsync, presenting does not wait for a display refresh.
        settings.vsync = false;
        window = SdlWindow::Open(settings);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The scene is torn down while the window and its renderer still exist, so its objects do
        // not outlive them.
        SceneTest::TearDown();
        window.reset();
        Input::Reset();
        // Opening the window set Screen to 120 x 200; later tests get the usual size back.
        Screen::SetResolution(540, 960);
    }
    // SDL copies the event into its queue, so the address of this by-value parameter is enough.
    // ASSERT_EQ returns only from Push: a failed push marks the test as failed, but its body
    // carries on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, OpensAtTheAskedSizeAndReportsItToScreen) {
    EXPECT_EQ(Screen::width(), 120);
    EXPECT_EQ(Screen::height(), 200);
    EXPECT_FALSE(window->rendererName().empty());
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(SdlWindowTest, CloseButtonAsksTheLoopToQuitAndInputArrives) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 30;
    press.button.y = 50;
    Push(press);
    FrameEvents events = window->PollEvents();
    EXPECT_FALSE(events.quit);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y down from the top and Input counts it up from the bottom: 200 - 50 = 150.
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 150, 0));

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(close);
    events = window->PollEvents();
    EXPECT_TRUE(events.quit);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a new frame began";
}

TEST_F(SdlWindowTest, F11TogglesFullScreen) {
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    Push(f11);
    window->PollEvents();
    EXPECT_TRUE(window->fullscreen());
    EXPECT_TRUE(Screen::fullScreen());
    // The same key-down is sent again with no key-up between, and it must still switch back.
    Push(f11);
    window->PollEvents();
    EXPECT_FALSE(window->fullscreen());
    EXPECT_FALSE(Screen::fullScreen());
}

TEST_F(SdlWindowTest, ScreenshotNeedsAKeptFrame) {
    GameObject* go = GameObject::Create("camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->SetBackgroundColor(Color(0, 1, 0, 1));
    const std::string path = std::string(JIGSAW_TEST_OUTPUT_DIR) + "/window_shot.png";
    std::filesystem::create_directories(JIGSAW_TEST_OUTPUT_DIR);
    // A picture left by an earlier run could otherwise be decoded below as if it were new.
    std::filesystem::remove(path);

    window->Render();
    window->Present();
    EXPECT_FALSE(window->SaveScreenshot(path)) << "nothing was kept";

    // Keeping applies to frames presented from now on, so another Render and Present must follow
    // before saving.
    window->SetKeepLastFrame(true);
    window->Render();
    window->Present();
    ASSERT_TRUE(window->SaveScreenshot(path));
    const auto shot = ImageDecoder::Current()->Decode(path);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 120);
    // The scene holds nothing but the camera, so the middle pixel shows its green background.
    EXPECT_EQ(shot->At(60, 100), Color32(0, 255, 0, 255));
}

TEST_F(SdlWindowTest, AScriptTapsDropsAndTakesAScreenshotThroughTheWindowsEvents) {
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / "jigsaw-window-script-shot.png";
    std::filesystem::remove(shot);
    ScriptPlayer player(
        *window,
        ScriptInput::FromText("tap 30 50\ndrop /tmp/a.png\nscreenshot " + shot.string() + "\nquit\n"),
        nullptr);
    FrameLoop loop(*window);
    loop.AddInputSource(player);
    std::vector<std::string> seen;
    // The quit request is global; one left over from another test would end the loop before its
    // first step.
    Application::ResetQuit();
    // The limit of 20 steps ends the test even if the script never asks to quit.
    for (int i = 0; i < 20 && !Application::quitRequested(); ++i) {
        loop.Step();
        std::string frame;
        // Each step is written down as one string of its touches and drops. Two events landing in
        // the same frame would be joined and match none of the expected strings, so the comparison
        // also checks that press, release and drop come one per frame.
        for (const Touch& t : Input::touches())
            frame += (t.phase == TouchPhase::Began   ? "began@"
                      : t.phase == TouchPhase::Ended ? "ended@"
                                                     : "other@") +
                     std::to_string(static_cast<int>(t.position.x)) + "," +
                     std::to_string(static_cast<int>(t.position.y));
        for (const std::string& file : Input::droppedFiles()) frame += "drop:" + file;
        seen.push_back(frame);
    }
    // Cleared before the checks, because a failing ASSERT returns at once and would leave the
    // request set for the next test.
    Application::ResetQuit();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "began@30,150") << "window y 50 is screen y 150 in a 200-pixel-high window";
    EXPECT_EQ(seen[1], "ended@30,150");
    EXPECT_EQ(seen[2], "drop:/tmp/a.png");
    EXPECT_EQ(player.exitStatus(), 0);
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the window kept one frame for the screenshot";
    EXPECT_FALSE(window->keepLastFrame()) << "and stopped keeping them afterwards";
    std::filesystem::remove(shot);
}

}  // namespace
}  // namespace engine
