// A play script run against the headless display and the bare frame loop: what Input sees in
// each frame, and how the run ends.
#include "engine/app/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/ScriptInput.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Input, the quit flag, Time and Screen are static state that outlives a test, so the fixture
// resets them around each one. A quit left set would keep the loop in Run from taking a single
// step.
class ScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Application::ResetQuit();
        // A fixed step of 1/60 s makes a wait given in seconds come to a countable number of
        // frames.
        Time::Reset(1.0f / 60.0f);
    }
    void TearDown() override {
        Input::Reset();
        Application::ResetQuit();
        Screen::SetResolution(540, 960);
    }
    /// Runs the script and answers what `look` said after each frame, until the script quits or
    /// `frames` have run.
    std::vector<std::string> Run(const std::string& script, int frames,
                                 const std::function<std::string()>& look) {
        // The player lives in a member because the tests read exitStatus() after Run has returned.
        // A second Run in the same test replaces it.
        player = std::make_unique<ScriptPlayer>(display, ScriptInput::FromText(script),
                                                [this](const std::string& file) {
                                                    // Notes the name instead of writing a file, and
                                                    // answers false for one agreed name, which is how
                                                    // the failure test gets kExitFileFailed from a state
                                                    // line.
                                                    states.push_back(file);
                                                    return file != "unwritable";
                                                });
        FrameLoop loop(display);
        loop.AddInputSource(*player);
        std::vector<std::string> seen;
        // Quit is checked before a step, so the frame in which the script quits is still looked at
        // and recorded.
        for (int i = 0; i < frames && !Application::quitRequested(); ++i) {
            loop.Step();
            seen.push_back(look());
        }
        return seen;
    }
    // Gives one word per touch in Input's order, such as "began@20,200 began@180,200", and an
    // empty string when there are none. Coordinates are cut to whole pixels.
    static std::string Touches() {
        std::string out;
        for (const Touch& t : Input::touches()) {
            // The phase's number is the index here, so the order of these names has to follow the
            // TouchPhase enum.
            static const char* phases[] = {"began", "moved", "still", "ended", "cancelled"};
            out += std::string(out.empty() ? "" : " ") + phases[static_cast<int>(t.phase)] + "@" +
                   std::to_string(static_cast<int>(t.position.x)) + "," +
                   std::to_string(static_cast<int>(t.position.y));
        }
        return out;
    }

    // Declared before the player, which is given the display: members are destroyed in reverse
    // order, so the display goes last.
    HeadlessDisplay display{200, 400};
    std::unique_ptr<ScriptPlayer> player;
    std::vector<std::string> states;
};

// The drag covers (0,0) to (100,200) in 2 moves, so the first lands on (50,100), screen y 400 -
// 100 = 300, and the release takes a frame of its own. The pinch around (100,200) starts 80 pixels
// to each side, at 20 and 180; the factor 0.5 leaves 40, at 60 and 140.
TEST_F(ScriptPlayerTest, PointerLinesBecomeTouchesInScreenPixels) {
    struct Case {
        const char* script;
        std::vector<std::string> frames;
    };
    // Window y 30 is screen y 370 on a 400-pixel-high display.
    const Case cases[] = {
        {"tap 10 30\n", {"began@10,370", "ended@10,370", ""}},
        {"press 10 30\nmove 20 40\nrelease 30 50\n", {"began@10,370", "moved@20,360", "ended@30,350", ""}},
        {"drag 0 0 100 200 2\n", {"began@0,400", "moved@50,300", "moved@100,200", "ended@100,200", ""}},
        {"wait 2\ntap 1 1\n", {"", "", "began@1,399", "ended@1,399"}},
        {"# comment\n\ntap 5 5 # trailing\n", {"began@5,395", "ended@5,395"}},
        {"pinch 100 200 0.5 1\n",
         {"began@20,200 began@180,200", "moved@60,200 moved@140,200", "ended@60,200 ended@140,200", ""}},
    };
    for (const Case& c : cases) {
        Input::Reset();
        // The expected list also sets the number of frames. A trailing "" therefore checks that
        // the touch is gone in the frame after it ended.
        const std::vector<std::string> seen = Run(c.script, static_cast<int>(c.frames.size()), Touches);
        EXPECT_EQ(seen, c.frames) << c.script;
        EXPECT_EQ(player->exitStatus(), 0) << c.script;
    }
}

TEST_F(ScriptPlayerTest, KeysWheelRightClickAndDrops) {
    // Each command starts in a later frame than the one before, and a key or button goes down and
    // up in separate frames. Window y 30 and 60 read as 370 and 340. The file name keeps its
    // space, so drop takes the rest of the line as one path.
    const auto seen = Run("key Escape\nwheel 10 30 -3\nrightclick 50 60\ndrop a picture.png\n", 7, [] {
        std::string out;
        if (Input::GetKeyDown(KeyCode::Escape)) out += "escape-down ";
        if (Input::GetKeyUp(KeyCode::Escape)) out += "escape-up ";
        if (Input::mouseScrollDelta().y != 0)
            out += "wheel" + std::to_string(static_cast<int>(Input::mouseScrollDelta().y)) + "@" +
                   std::to_string(static_cast<int>(Input::mousePosition().y)) + " ";
        if (Input::GetMouseButtonDown(1))
            out += "right-down@" + std::to_string(static_cast<int>(Input::mousePosition().y)) + " ";
        if (Input::GetMouseButtonUp(1)) out += "right-up ";
        // Only the last part of the path is compared, so the test does not depend on the folder in
        // front of it.
        for (const std::string& file : Input::droppedFiles())
            out += "drop:" + std::filesystem::path(file).filename().string();
        return out;
    });
    const std::vector<std::string> expected{"escape-down ",      "escape-up ",      "",
                                            "wheel-3@370 ",      "right-down@340 ", "right-up ",
                                            "drop:a picture.png"};
    EXPECT_EQ(seen, expected);
}

TEST_F(ScriptPlayerTest, WaitsCountFramesOrSecondsAndQuitEndsTheRun) {
    // 0.5 s at 60 frames a second is 30 frames; the state is written once they have run.
    const auto seen =
        Run("wait 0.5s\nstate after.json\nquit\n", 100, [this] { return std::to_string(states.size()); });
    EXPECT_TRUE(Application::quitRequested());
    ASSERT_EQ(states, std::vector<std::string>{"after.json"});
    // The range leaves up to two frames beyond the wait for the state and quit lines.
    EXPECT_GE(seen.size(), 30u);
    EXPECT_LE(seen.size(), 32u);
    // Index 28 is the 29th frame, still inside the wait, so nothing may have been written yet.
    EXPECT_EQ(seen[28], "0");
    EXPECT_EQ(seen.back(), "1");
    EXPECT_EQ(player->exitStatus(), 0);
}

TEST_F(ScriptPlayerTest, FailuresEndTheRunWithTheirStatus) {
    struct Case {
        const char* script;
        int status;
    };
    const Case cases[] = {
        {"tap 1 2\nfly away\ntap 3 4\n", ScriptPlayer::kExitBadLine},
        {"waitfor Nowhere/Node 3\n", ScriptPlayer::kExitNotShown},
        {"tap Nowhere/Node\n", ScriptPlayer::kExitNotShown},
        {"drag Nowhere/Node 1 2\n", ScriptPlayer::kExitNotShown},
        {"state unwritable\n", ScriptPlayer::kExitFileFailed},
        {"screenshot /no/such/folder/shot.png\n", ScriptPlayer::kExitFileFailed},
    };
    for (const Case& c : cases) {
        // The case before ended by requesting quit; without this reset Run would return before its
        // first step.
        Application::ResetQuit();
        testing::internal::CaptureStderr();
        // The quit check below also shows that each script gave up within these ten frames.
        Run(c.script, 10, [] { return std::string(); });
        // This ends the capture as well as reading it, and gtest allows only one stderr capture at
        // a time, so it has to come before the next case.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(player->exitStatus(), c.status) << c.script << said;
        EXPECT_TRUE(Application::quitRequested()) << c.script;
        EXPECT_NE(said.find("script line "), std::string::npos) << said;
    }
    // The bad line is named by its number, and nothing after it ran.
    Application::ResetQuit();
    testing::internal::CaptureStderr();
    const auto seen = Run("tap 1 2\n\nfly away\n", 5, Touches);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("script line 3: unknown command fly"),
              std::string::npos);
    EXPECT_TRUE(seen.empty() || seen[0].empty()) << "a script with a bad line does nothing";
}

}  // namespace
}  // namespace engine
