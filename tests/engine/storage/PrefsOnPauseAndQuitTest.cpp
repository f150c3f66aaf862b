// The engine's preference store reaches its file when the application pauses or quits, with what
// the pause and quit handlers stored themselves.
#include <gtest/gtest.h>

#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace {

using testing_support::TempFolder;

class ScriptedBackend final : public engine::FrameBackend {
public:
    std::vector<engine::FrameEvents> frames;
    engine::FrameEvents PollEvents() override {
        if (next_ >= frames.size()) return {};
        return frames[next_++];
    }
    void Render() override {}
    void Present() override {}

private:
    std::size_t next_ = 0;
};

// Stores a mark of its own in each notification, as the game's pause and quit handlers do.
class MarksPauseAndQuit : public engine::MonoBehaviour {
public:
    void OnApplicationFocus(bool focused) override {
        if (!focused) engine::PlayerPrefs::SetInt("left", engine::PlayerPrefs::GetInt("left") + 1);
    }
    void OnApplicationPause(bool paused) override {
        if (paused) engine::PlayerPrefs::SetInt("paused", engine::PlayerPrefs::GetInt("paused") + 1);
    }
    void OnApplicationQuit() override { engine::PlayerPrefs::SetInt("quit", 1); }
};

class PrefsOnPauseAndQuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataPath::Set(folder.path());
        engine::PlayerPrefs::Reload();
    }
    void TearDown() override {
        engine::SceneManager::UnloadAll();
        engine::PlayerPrefs::Reload();
        engine::DataPath::Set({});
    }
    // What the next start finds in the file.
    static int Saved(const std::string& key) {
        engine::PlayerPrefs::Reload();
        return engine::PlayerPrefs::GetInt(key, -1);
    }
    TempFolder folder;
};

TEST_F(PrefsOnPauseAndQuitTest, PausingAndQuittingSaveThePreferences) {
    engine::GameObject::Create("marks")->AddComponent<MarksPauseAndQuit>();
    ScriptedBackend backend;
    backend.frames = {{}, {.paused = true}, {.resumed = true}, {}, {.quit = true}};
    engine::FrameLoop loop(backend);

    engine::PlayerPrefs::SetInt("hints", 4);
    loop.Step();
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerPrefs.json"));  // nothing asked for a save yet
    loop.Step();                                                         // paused
    EXPECT_EQ(Saved("hints"), 4);
    EXPECT_EQ(Saved("paused"), 1);

    engine::PlayerPrefs::SetInt("hints", 2);
    loop.Step();  // resumed: nothing saved
    EXPECT_EQ(Saved("hints"), 4);
    engine::PlayerPrefs::SetInt("hints", 2);
    loop.Run();  // runs until the platform's quit
    EXPECT_EQ(Saved("hints"), 2);
    EXPECT_EQ(Saved("quit"), 1);
}

TEST_F(PrefsOnPauseAndQuitTest, LosingTheFocusSavesWhatTheHandlersStored) {
    engine::GameObject::Create("marks")->AddComponent<MarksPauseAndQuit>();
    ScriptedBackend backend;
    backend.frames = {{.focusGained = true}, {.focusLost = true}};
    engine::FrameLoop loop(backend);

    engine::PlayerPrefs::SetInt("hints", 7);
    loop.Step();  // gaining the focus saves nothing
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerPrefs.json"));
    loop.Step();
    EXPECT_EQ(Saved("hints"), 7);
    EXPECT_EQ(Saved("left"), 1);
}

}  // namespace
