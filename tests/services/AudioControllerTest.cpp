/*
 * Drives the audio controller against a recording device and checks what reaches the sources, the
 * stored switches and the device log. A test usually sets the switches, builds a controller over a
 * short sound list, calls it by sound name and then runs frames so that fades and playback
 * advance. The fixture's music and effects pointers refer to the sources under the controller.
 * Taking the device log also empties it, so a later take shows what happened since. Tests that
 * loop over cases destroy the controller at the end of each pass, because a static instance refers
 * to the latest one.
 */
#include "services/AudioController.h"

#include <gtest/gtest.h>

#include "AudioServicesFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/SoundConstants.h"
#include "services/SoundExtensions.h"
#include "services/SoundHelper.h"

namespace services_test {
namespace {

using jigsaw::AudioController;

class AudioControllerTest : public AudioServicesFixture {};

TEST_F(AudioControllerTest, SoundEffectsPlayByExactNameOnlyWhileTheirSwitchIsOn) {
    struct Case {
        const char* name;
        bool effectsOn;
        const char* sound;
        // Log lines the device should record. Their number doubles as the expected voice count,
        // since one played effect gives one start line.
        Lines expected;
    };
    const Case cases[] = {
        {"on", true, "btn_click", {"start v1 click@0.00 vol=0.80"}},
        {"switched off", false, "btn_click", {}},
        {"unknown name", true, "no_such_sound", {}},
        {"names are case-sensitive", true, "Btn_Click", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSwitches(true, c.effectsOn);
        AudioController* controller = MakeController(GameSounds());
        // A recorder per case starts with an empty log and numbers its voices from v1, which the
        // expected lines rely on.
        audiotest::RecordingAudioDevice local;
        engine::AudioDevice::SetCurrent(&local);
        controller->PlaySound(c.sound);
        EXPECT_EQ(local.Take(), c.expected);
        EXPECT_EQ(effects->voiceCount(), static_cast<int>(c.expected.size()));
        // The controller goes while its recorder is still current. The fixture's device is then
        // put back before the local one leaves scope, so the current device does not dangle.
        engine::Object::DestroyImmediate(controller->gameObject());
        engine::AudioDevice::SetCurrent(&device);
    }
}

TEST_F(AudioControllerTest, EffectsOverlapAndLeaveTheEffectsSourcesClipAlone) {
    AudioController* controller = MakeController(GameSounds());
    controller->PlaySound("btn_click");
    controller->PlaySound("btn_click");
    controller->PlaySound("piece_down");
    EXPECT_EQ(effects->voiceCount(), 3);
    // Effects play as separate voices on one source, so its clip stays unset and three sounds can
    // run at once.
    EXPECT_EQ(effects->clip(), nullptr);
    controller->PlaySound(effects, nullptr, 1.0f);
    controller->PlaySound(nullptr, click, 1.0f);
    EXPECT_EQ(effects->voiceCount(), 3) << "no clip or no source plays nothing";
}

TEST_F(AudioControllerTest, OfTwoEntriesWithOneIdTheFirstWins) {
    auto first = Clip("first", 5.0f);
    auto second = Clip("second", 5.0f);
    AudioController* controller =
        MakeController({{"dup", first, 0.3f}, {"other", click, 1.0f}, {"dup", second, 0.9f}});
    ASSERT_TRUE(controller->GetAudioClip("dup").has_value());
    EXPECT_EQ(controller->GetAudioClip("dup")->audioClip, first);
    // In spite of its name this lookup answers from the sound list: nothing was recorded in the
    // cache here, and the first entry's 0.3 comes back.
    EXPECT_FLOAT_EQ(controller->TryGetCacheAudioClip("dup")->clipVolume, 0.3f);
    EXPECT_FALSE(controller->GetAudioClip("missing").has_value());
    controller->PlaySound("dup");
    controller->PlayBackgroundMusic("dup", false);
    EXPECT_EQ(music->clip(), first);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    // The same clip gets a voice for each use: the effect plays once, while the music line carries
    // the loop mark of its source.
    EXPECT_EQ(device.Take(), Lines({"start v1 first@0.00 vol=0.30", "start v2 first@0.00 loop vol=0.30"}));
}

TEST_F(AudioControllerTest, MusicStartsEvenWhenSwitchedOffButMutedSoSwitchingOnIsHeardAtOnce) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        SetSwitches(musicOn, true);
        AudioController* controller = MakeController(GameSounds());
        controller->PlayBackgroundMusic("bkg_music", true);
        EXPECT_TRUE(music->isPlaying());
        EXPECT_EQ(music->clip(), bkg);
        // The switch decides the mute flag, not whether playback starts. With music off the source
        // runs silently, so clearing the flag is enough to make it heard.
        EXPECT_EQ(music->mute(), !musicOn);
        // What the settings dialog does when the switch is turned on.
        controller->MuteBackgroundMusic(false);
        EXPECT_FALSE(music->mute());
        engine::Object::DestroyImmediate(controller->gameObject());
    }
}

TEST_F(AudioControllerTest, FadeInStartsFromTheBeginningAndRisesToTheClipVolumeOverThreeSeconds) {
    AudioController* controller = MakeController(GameSounds());
    controller->PlayBackgroundMusic("bkg_music", true);
    EXPECT_EQ(music->volume(), 0.0f);
    // A frame is 1/60 s and the first adds no time, so 90 frames give 89/60, about 1.48 s. That is
    // roughly half of the three-second fade, hence a volume between 0.2 and the final 0.5.
    enginetest::RunFrames(90);
    EXPECT_GT(music->volume(), 0.2f);
    EXPECT_LT(music->volume(), 0.5f);
    EXPECT_GT(music->time(), 1.4f);
    // The same clip again, with fade-in: back to the beginning, from silence.
    controller->PlayBackgroundMusic("bkg_music", true);
    EXPECT_EQ(music->time(), 0.0f);
    EXPECT_EQ(music->volume(), 0.0f);
    // 181 frames make 180 steps of 1/60 s, exactly the three seconds of the fade.
    enginetest::RunFrames(181);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioControllerTest, WithoutFadeTheSameClipOnlyChangesTheVolumeAndAnotherStartsAnew) {
    AudioController* controller = MakeController(GameSounds());
    controller->PlayBackgroundMusic(bkg, 0.7f, false);
    enginetest::RunFrames(61);
    // Drops the start line, so the next take shows just the effect of the second call.
    device.Take();
    controller->PlayBackgroundMusic(bkg, 0.2f, false);
    EXPECT_NEAR(music->time(), 1.0f, 1e-3) << "left playing";
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    // A volume change reaches the device on the next frame, so one frame must run before the log
    // is read. The change of clip further down is logged as stop and start without a frame in
    // between.
    enginetest::RunFrames(1);
    EXPECT_EQ(device.Take(), Lines({"volume v1 0.20"}));
    controller->PlayBackgroundMusic("GameBackground", false);
    EXPECT_EQ(music->clip(), game);
    EXPECT_EQ(music->time(), 0.0f);
    EXPECT_EQ(device.Take(), Lines({"stop v1", "start v2 game@0.00 loop vol=0.40"}));
    controller->PlayBackgroundMusic("not_in_the_list", false);
    EXPECT_EQ(music->clip(), game) << "an unknown name does nothing";
}

TEST_F(AudioControllerTest, AVideoAdvertPausesTheMusicAndItsCloseContinuesItUnlessMusicIsOff) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        SetSwitches(true, true);
        AudioController* controller = MakeController(GameSounds());
        controller->PlayBackgroundMusic("bkg_music", false);
        enginetest::RunFrames(31);
        // Stop holds the position instead of rewinding. After 31 frames it stands at 30/60 = 0.5
        // s, and the 30 frames that follow would bring it to 1.0 s if it ran on.
        controller->StopBackgroundMusic();
        EXPECT_FALSE(music->isPlaying());
        enginetest::RunFrames(30);
        // The option changes while the music is paused, which shows that resuming reads the switch
        // at the time of the call.
        jigsaw::GameOptions::Instance().SetIsMusicOn(musicOn);
        controller->ResumeBackgroundMusic();
        EXPECT_EQ(music->isPlaying(), musicOn);
        EXPECT_NEAR(music->time(), 0.5f, 1e-3) << "continues where it was paused";
        engine::Object::DestroyImmediate(controller->gameObject());
    }
}

TEST_F(AudioControllerTest, FadeDownTakesTheMusicToSilenceOverThreeSecondsAndKeepsItPlaying) {
    AudioController* controller = MakeController(GameSounds());
    controller->PlayBackgroundMusic("bkg_music", false);
    controller->BackgroundMusicFadeDown();
    enginetest::RunFrames(90);
    EXPECT_GT(music->volume(), 0.0f);
    EXPECT_LT(music->volume(), 0.5f);
    // Together with the first 90 this is 185 frames, about 3.07 s, just past the end of the fade.
    // The source goes on playing at zero volume, unlike after StopBackgroundMusic.
    enginetest::RunFrames(95);
    EXPECT_EQ(music->volume(), 0.0f);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioControllerTest, AFadeInDuringAFadeDownEndsAtTheClipVolume) {
    AudioController* controller = MakeController(GameSounds());
    controller->PlayBackgroundMusic("bkg_music", false);
    controller->BackgroundMusicFadeDown();
    // After half a second the fade down still has about 2.5 s to go. The 200 frames below, about
    // 3.3 s, outlast both fades, so a fade down left running would have had time to spoil the
    // final volume.
    enginetest::RunFrames(30);
    controller->PlayBackgroundMusic("bkg_music", true);
    enginetest::RunFrames(200);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(AudioControllerTest, StoppingEffectsWritesTheSwitchOffInTheStoreButNotInTheOptions) {
    AudioController* controller = MakeController(GameSounds());
    controller->PlaySound("game_clear");
    controller->StopSoundEffect();
    EXPECT_EQ(effects->voiceCount(), 0);
    // Despite its name, this key holds the effects switch. The default passed is 1, so a 0 can
    // only come from a stored value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("game_music_on", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("game_bgm_on", 1), 1) << "the music switch is another key";
    EXPECT_TRUE(jigsaw::GameOptions::Instance().IsSoundEffectsOn());
    controller->PlaySound("btn_click");
    EXPECT_EQ(effects->voiceCount(), 1) << "the options in memory still say on";
}

TEST_F(AudioControllerTest, PausingEffectsHoldsThemAndMutingSoundSilencesTheListener) {
    AudioController* controller = MakeController(GameSounds());
    controller->PlaySound("game_clear");
    controller->PauseSoundEffect();
    EXPECT_FALSE(effects->isPlaying());
    // A paused effect keeps its voice, whereas StopSoundEffect brings the count to zero.
    EXPECT_EQ(effects->voiceCount(), 1);
    // This mutes through the listener's static volume, not through a source, so it is set back to
    // 1 before the test ends.
    controller->MuteSound(true);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    controller->MuteSound(false);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(AudioControllerTest, WakingStartsTheMusicSourcesOwnClipOnlyWhenMusicIsOn) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        SetSwitches(musicOn, true);
        AudioController* controller = MakeController(GameSounds(), bkg);
        EXPECT_EQ(AudioController::Instance(), controller);
        // A clip already set on the music source starts on waking only with music on. Music
        // started by name differs: it plays muted when the switch is off.
        EXPECT_EQ(music->isPlaying(), musicOn);
        engine::Object::DestroyImmediate(controller->gameObject());
    }
}

TEST_F(AudioControllerTest, TheCacheTakesEachNameOnceAndLookupsDoNotReadIt) {
    AudioController* controller = MakeController(GameSounds());
    EXPECT_TRUE(controller->cacheAudioClips.empty());
    controller->RecordCacheAudioClip("cached_only", click);
    EXPECT_EQ(controller->cacheAudioClips.at("cached_only"), click);
    // Recording a name twice throws and keeps the first clip, so a caller must not record a name
    // again to replace it.
    EXPECT_THROW(controller->RecordCacheAudioClip("cached_only", bkg), std::invalid_argument);
    EXPECT_EQ(controller->cacheAudioClips.at("cached_only"), click);
    EXPECT_FALSE(controller->TryGetCacheAudioClip("cached_only").has_value());
    controller->PlaySound("cached_only");
    EXPECT_EQ(effects->voiceCount(), 0);
}

// The controller outlives its music and effects sources here, and each call must cope with their
// absence. Frames run afterwards because fades work over time: one that still reached for a
// destroyed source would show up there and not in the call itself.
TEST_F(AudioControllerTest, WithoutItsSourcesEveryOperationDoesNothing) {
    AudioController* controller = MakeController(GameSounds(), bkg);
    for (engine::GameObject* child : {music->gameObject(), effects->gameObject()})
        engine::Object::DestroyImmediate(child);
    controller->PlaySound("btn_click");
    controller->PlayBackgroundMusic("bkg_music", true);
    controller->PlayBackgroundMusic("bkg_music", false);
    controller->StopBackgroundMusic();
    controller->ResumeBackgroundMusic();
    controller->MuteBackgroundMusic(true);
    controller->BackgroundMusicFadeDown();
    controller->StopSoundEffect();
    controller->PauseSoundEffect();
    enginetest::RunFrames(5);
    EXPECT_EQ(engine::AudioMixer::activeSourceCount(), 0);
}

TEST_F(AudioControllerTest, TheButtonSoundGoesThroughTheInstance) {
    jigsaw::SoundHelper::Button();  // no controller yet: nothing, no crash
    MakeController(GameSounds());
    jigsaw::SoundHelper::Button();
    // Two button calls leave one line, so the call made before the controller existed was dropped,
    // not queued.
    EXPECT_EQ(device.Take(), Lines({"start v1 click@0.00 vol=0.80"}));
}

TEST_F(AudioControllerTest, ACopyOfTheAudioObjectPlaysOnItsOwnSources) {
    AudioController* original = MakeController(GameSounds());
    AudioController* copy = engine::Object::Instantiate(original);
    ASSERT_NE(copy, original);
    // The copy becomes the instance as it wakes, so calls through the instance now go to it.
    EXPECT_EQ(AudioController::Instance(), copy);
    ASSERT_NE(copy->backgroundMusic.get(), nullptr);
    // The copied references must point at the copy's own child sources. If they still led to the
    // original's, the sound played below would be counted on effects.
    EXPECT_NE(copy->backgroundMusic.get(), music);
    EXPECT_EQ(copy->backgroundMusic->gameObject()->transform()->parent(), copy->transform());
    EXPECT_TRUE(copy->backgroundMusic->loop());
    EXPECT_EQ(copy->soundInfos.size(), original->soundInfos.size());
    copy->PlaySound("btn_click");
    EXPECT_EQ(effects->voiceCount(), 0);
    EXPECT_EQ(copy->soundEffect->voiceCount(), 1);
}

TEST_F(AudioControllerTest, SoundExtensionsFadeInFromSilenceAndFadeOutWithoutStopping) {
    engine::AudioSource* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
    source->SetVolume(0.9f);
    jigsaw::SoundExtensions::PlayWithFadeIn(source, bkg, 0.6f, 1.0f);
    EXPECT_EQ(source->clip(), bkg);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.0f);
    enginetest::RunFrames(61);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    // The fade ends at the volume given, here 0.1 after 0.5 s, and the source keeps playing; a
    // caller that wants it stopped must do so separately.
    jigsaw::SoundExtensions::StopWithFadeOut(source, 0.1f, 0.5f);
    enginetest::RunFrames(31);
    EXPECT_FLOAT_EQ(source->volume(), 0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(jigsaw::SoundExtensions::PlayWithFadeIn(nullptr, 1.0f, 1.0f), nullptr);
}

}  // namespace
}  // namespace services_test
