// The game's start: the main scene makes the audio object once, as a persistent object, and the
// main controller's first frame starts "bkg_music" with its fade-in.
#include <gtest/gtest.h>

#include "AudioServicesFixture.h"
#include "content/audio/AudioControllerObject.h"
#include "content/scene/MainScene.h"
#include "core/DontDestroyLoader.h"
#include "core/MainController.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/core/AssetPath.h"
#include "platform/ActiveHost.h"
#include "support/RecordingHost.h"

namespace services_test {
namespace {

using jigsaw::AudioController;

class AudioStartTest : public AudioServicesFixture {
protected:
    // `isLoaded` is static and outlives a test, so it is cleared here to let the scene make its
    // persistent objects afresh.
    void SetUp() override {
        AudioServicesFixture::SetUp();
        host = testing_support::RecordingHost::Install();
        jigsaw::DontDestroyLoader::isLoaded = false;
    }
    // The base goes first, so scene objects are torn down while the host is still installed.
    void TearDown() override {
        AudioServicesFixture::TearDown();
        jigsaw::DontDestroyLoader::isLoaded = false;
        jigsaw::ActiveHost::UseNoHost();
    }
    std::shared_ptr<testing_support::RecordingHost> host;
};

TEST_F(AudioStartTest, TheMainControllersFirstFrameFadesTheBackgroundMusicIn) {
    AudioController* audio = MakeController(GameSounds());
    engine::GameObject::Create("MainController")->AddComponent<jigsaw::MainController>();
    enginetest::RunFrames(1);
    EXPECT_EQ(music->clip(), bkg);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->volume(), 0.05f) << "rising from silence";
    // With the first frame this makes 186 frames, or 3.1 s, by which time the fade-in must have
    // ended at the listed volume, 0.5 for "bkg_music".
    enginetest::RunFrames(185);
    EXPECT_FLOAT_EQ(music->volume(), audio->GetAudioClip("bkg_music")->clipVolume);
}

TEST_F(AudioStartTest, TheMainSceneKeepsOneAudioObjectAcrossLoads) {
    auto sdl = engine::SdlAudioDevice::Open(true);
    ASSERT_NE(sdl, nullptr);
    engine::AudioDevice::SetCurrent(sdl.get());
    engine::AssetPath::Set(JIGSAW_ASSET_DIR);
    jigsaw::content::MainScene::Register();
    // LoadScene only requests the load and ApplyPendingLoad carries it out. The second round is
    // the one that would add a duplicate audio object.
    for (int load = 0; load < 2; ++load) {
        engine::SceneManager::LoadScene(jigsaw::content::MainScene::kName);
        engine::SceneManager::ApplyPendingLoad();
        enginetest::RunFrames(2);
    }
    const auto persistent = engine::SceneManager::GetPersistentScene().GetRootGameObjects();
    int audioObjects = 0;
    for (engine::GameObject* root : persistent)
        if (root->name() == jigsaw::AudioControllerObject::kName) ++audioObjects;
    EXPECT_EQ(audioObjects, 1);
    AudioController* audio = AudioController::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->backgroundMusic.get(), nullptr);
    EXPECT_TRUE(audio->backgroundMusic->isPlaying());
    EXPECT_EQ(audio->backgroundMusic->clip(), audio->GetAudioClip("bkg_music")->audioClip);
    // `sdl` is a local and dies before TearDown runs, so the scenes are unloaded while it still
    // exists and the fixture's device is made current again. Otherwise the teardown would work
    // with a destroyed device.
    engine::SceneManager::UnloadAll();
    engine::AudioDevice::SetCurrent(&device);
    engine::AssetPath::Set({});
}

}  // namespace
}  // namespace services_test
