// The scene's audio object as the game ships it: built from the generated sound list and decoded
// by the SDL output (on its dummy driver).
#include "content/audio/AudioControllerObject.h"

#include <gtest/gtest.h>

#include "AudioServicesFixture.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/core/AssetPath.h"
#include "support/TempFolder.h"

namespace services_test {
namespace {

using jigsaw::AudioController;
using jigsaw::AudioControllerObject;

class AudioContentTest : public AudioServicesFixture {
protected:
    // The device is made current after the base SetUp, so an object built in a test body plays
    // through SDL. If Open fails, the fatal check leaves SetUp early; gtest then skips the test
    // body but still runs TearDown, where resetting an empty pointer does nothing.
    void SetUp() override {
        AudioServicesFixture::SetUp();
        sdl = engine::SdlAudioDevice::Open(true);
        ASSERT_NE(sdl, nullptr);
        engine::AudioDevice::SetCurrent(sdl.get());
        engine::AssetPath::Set(JIGSAW_ASSET_DIR);
    }
    // SetCurrent was given a bare pointer, so sdl is freed last: freeing it earlier would leave a
    // dangling current device while the base TearDown cleans up. Clearing the asset path keeps it
    // from carrying over into later tests of the same process.
    void TearDown() override {
        engine::AssetPath::Set({});
        AudioServicesFixture::TearDown();
        sdl.reset();
    }
    std::unique_ptr<engine::SdlAudioDevice> sdl;
};

TEST_F(AudioContentTest, EveryNameTheGamePlaysHasAClip) {
    engine::GameObject* object = AudioControllerObject::Build();
    auto* controller = object->GetComponent<AudioController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(AudioController::Instance(), controller);
    for (const char* name :
         {"btn_click", "piece_down", "game_clear", "bkg_music", "GameBackground", "HomeBackground"}) {
        // An entry can exist with a null clip, as it does when its file fails to load, so finding
        // the name is not enough and the clip is checked separately.
        const auto info = controller->GetAudioClip(name);
        ASSERT_TRUE(info.has_value()) << name;
        ASSERT_NE(info->audioClip, nullptr) << name;
        EXPECT_GT(info->audioClip->length(), 0.0f) << name;
        EXPECT_GT(info->clipVolume, 0.0f) << name;
    }
    EXPECT_EQ(controller->GetAudioClip("bkg_music")->audioClip,
              controller->GetAudioClip("HomeBackground")->audioClip)
        << "one file, one clip";
    ASSERT_NE(controller->backgroundMusic.get(), nullptr);
    ASSERT_NE(controller->soundEffect.get(), nullptr);
    ASSERT_NE(controller->specialEffect.get(), nullptr);
    EXPECT_TRUE(controller->backgroundMusic->loop());
}

TEST_F(AudioContentTest, TheStartMusicFadesInAndEffectsPlayOnTheMixer) {
    engine::GameObject* object = AudioControllerObject::Build();
    auto* controller = object->GetComponent<AudioController>();
    controller->PlayBackgroundMusic("bkg_music", true);
    controller->PlaySound("piece_down");
    EXPECT_EQ(sdl->playingVoiceCount(), 2);
    // At 60 frames a second this is about 3.3 s, enough for the three-second fade to reach the
    // clip volume and for the effect to finish.
    enginetest::RunFrames(200);
    EXPECT_FLOAT_EQ(controller->backgroundMusic->volume(), controller->GetAudioClip("bkg_music")->clipVolume);
    EXPECT_EQ(sdl->playingVoiceCount(), 1) << "the effect ended, the music loops on";
}

// One file exists but is no readable WAV, the other is not written at all. Both entries stay in
// the list with a null clip, so the indices still match the input, and neither the effect path nor
// the music path starts a voice for them.
TEST_F(AudioContentTest, AMissingOrBrokenFileLeavesItsEntrySilent) {
    testing_support::TempFolder folder;
    testing_support::TempFolder::Write(folder / "broken.wav", "RIFF\x10\0\0\0WAVEfmt garbage");
    const std::vector<jigsaw::SoundEntry> sounds = {
        {"btn_click", "broken.wav", 0.8f, false},
        {"piece_down", "absent.wav", 1.0f, false},
    };
    engine::GameObject* object = AudioControllerObject::Build(sounds, folder.path());
    auto* controller = object->GetComponent<AudioController>();
    ASSERT_EQ(controller->soundInfos.size(), 2u);
    EXPECT_EQ(controller->soundInfos[0].audioClip, nullptr);
    EXPECT_EQ(controller->soundInfos[1].audioClip, nullptr);
    controller->PlaySound("btn_click");
    controller->PlayBackgroundMusic("piece_down", true);
    EXPECT_EQ(sdl->playingVoiceCount(), 0);
}

}  // namespace
}  // namespace services_test
