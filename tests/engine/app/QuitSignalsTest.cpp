// A termination signal ends the frame loop through its normal quit: the quit notification runs
// and the preference store is saved, as when the window is closed.
#include "engine/app/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace {

// Raises the signal from inside a frame, as one arriving while the game runs.
class RaisesInFrame : public engine::MonoBehaviour {
public:
    int signal = 0;
    int frame = 0;
    void Update() override {
        if (++frame == 3) std::raise(signal);
    }
    void OnApplicationQuit() override { engine::PlayerPrefs::SetInt("quitAtFrame", frame); }
};

TEST(QuitSignalsTest, EachSignalEndsTheLoopCleanlyWithTheQuitSave) {
    testing_support::TempFolder folder;
    engine::DataPath::Set(folder.path());
    engine::QuitSignals::Install();
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        engine::QuitSignals::Clear();
        engine::PlayerPrefs::Reload();
        auto* raiser = engine::GameObject::Create("raiser")->AddComponent<RaisesInFrame>();
        raiser->signal = signal;
        engine::NullBackend backend;
        engine::FrameLoop loop(backend);
        EXPECT_EQ(loop.Run(1000), 3);
        EXPECT_TRUE(engine::QuitSignals::Raised());
        engine::PlayerPrefs::Reload();  // what the next start finds
        EXPECT_EQ(engine::PlayerPrefs::GetInt("quitAtFrame", -1), 3);
        engine::SceneManager::UnloadAll();
    }
    engine::QuitSignals::Clear();
    engine::PlayerPrefs::Reload();
    engine::DataPath::Set({});
}

}  // namespace
