/*
 * Drives the fader over real audio sources and tweens, with frames of 1/60 s from the base
 * fixture, so a one-second fade needs about 60 frames. MakeFade builds a wired fader and keeps its
 * two sources at hand; a test then calls the fader, runs frames where time matters, and reads
 * volume, clip and the fading flag back from the sources. Checks made straight after a call, with
 * no frame run, pin down what the fader does at once rather than through its tween.
 */
#include "services/AudioFade.h"

#include <gtest/gtest.h>

#include "AudioServicesFixture.h"

namespace services_test {
namespace {

using jigsaw::AudioFade;

class AudioFadeTest : public AudioServicesFixture {
protected:
    // The fader with its two sources, woken once wired; `mainClip` is the main source's clip.
    AudioFade* MakeFade(std::shared_ptr<engine::AudioClip> mainClip) {
        // The hold lasts until the return, so the fader wakes only after the clip and both source
        // fields are set.
        engine::Lifecycle::Hold hold;
        engine::GameObject* root = engine::GameObject::Create("Fader");
        main = engine::GameObject::Create("Main", root->transform())->AddComponent<engine::AudioSource>();
        auxiliary = engine::GameObject::Create("Aux", root->transform())->AddComponent<engine::AudioSource>();
        main->SetClip(std::move(mainClip));
        auto* fade = root->AddComponent<AudioFade>();
        fade->mainAudio = main;
        fade->auxiliaryAudio = auxiliary;
        return fade;
    }

    // Not owned, and replaced by every MakeFade call. They keep naming the original objects, so
    // after a cross-fade `main` is the fader's auxiliary source.
    engine::AudioSource* main = nullptr;
    engine::AudioSource* auxiliary = nullptr;
};

TEST_F(AudioFadeTest, TheMainSourceIgnoresTheListenerAndLoopsAsSet) {
    AudioFade* fade = MakeFade(bkg);
    EXPECT_TRUE(main->ignoreListenerPause());
    EXPECT_TRUE(main->ignoreListenerVolume());
    EXPECT_TRUE(main->loop());
    EXPECT_FALSE(auxiliary->ignoreListenerPause()) << "only the main source";
    ASSERT_NE(fade->fadeSeq, nullptr);
    ASSERT_NE(fade->crossFadeSeq, nullptr);
}

TEST_F(AudioFadeTest, FadeByClipStartsTheNewClipFromSilenceOnlyWhenTheMainSourceHadAClip) {
    for (bool hadClip : {true, false}) {
        SCOPED_TRACE(hadClip ? "had a clip" : "had none");
        AudioFade* fade = MakeFade(hadClip ? bkg : nullptr);
        fade->soundVolume = 0.8f;
        fade->FadeByClip(game, 1.0f, engine::Ease::Linear);
        if (!hadClip) {
            // With no clip to fade from, the call does nothing: the new clip is not even assigned.
            EXPECT_EQ(main->clip(), nullptr);
            EXPECT_FALSE(fade->isFading);
            engine::Object::DestroyImmediate(fade->gameObject());
            continue;
        }
        EXPECT_EQ(main->clip(), game);
        EXPECT_TRUE(main->isPlaying());
        EXPECT_EQ(main->volume(), 0.0f);
        EXPECT_TRUE(fade->isFading);
        // Half of the one-second fade, so the volume is near 0.4. The next 32 frames bring the
        // total to 62, two more than the fade needs.
        enginetest::RunFrames(30);
        EXPECT_GT(main->volume(), 0.0f);
        EXPECT_LT(main->volume(), 0.8f);
        enginetest::RunFrames(32);
        EXPECT_FLOAT_EQ(main->volume(), 0.8f);
        EXPECT_FALSE(fade->isFading);
        engine::Object::DestroyImmediate(fade->gameObject());
    }
}

TEST_F(AudioFadeTest, FadeTargetsAreKeptWithinTheUnitRange) {
    AudioFade* fade = MakeFade(bkg);
    main->SetVolume(0.5f);
    fade->soundVolume = 1.5f;
    auto volumeAt = [&](int frames) {
        enginetest::RunFrames(frames);
        return main->volume();
    };
    fade->FadeOnly(1.0f, engine::Ease::Linear);
    // Towards 1, not 1.5: a fade aimed past 1 would reach full volume well before its end.
    const float halfway = volumeAt(30);
    // From 0.5 towards 1, half a second gives about 0.75. Aimed at 1.5 it would already be near
    // 1.0 and break the upper bound.
    EXPECT_GT(halfway, 0.6f);
    EXPECT_LT(halfway, 0.95f);
    EXPECT_FLOAT_EQ(volumeAt(32), 1.0f);
}

TEST_F(AudioFadeTest, CrossFadeSwapsTheSourcesAndFadesBothWays) {
    AudioFade* fade = MakeFade(bkg);
    fade->soundVolume = 0.9f;
    fade->auxiliaryAudioVolume = 0.0f;
    main->SetVolume(0.7f);
    main->Play();
    fade->CrossFade(game, 1.0f, 0.5f, engine::Ease::Linear, engine::Ease::Linear);
    // The roles swap inside the call, before any frame runs.
    EXPECT_EQ(fade->mainAudio.get(), auxiliary);
    EXPECT_EQ(fade->auxiliaryAudio.get(), main);
    EXPECT_EQ(auxiliary->clip(), game);
    EXPECT_TRUE(auxiliary->isPlaying());
    EXPECT_EQ(auxiliary->volume(), 0.0f);
    EXPECT_TRUE(fade->isFading);
    enginetest::RunFrames(62);
    EXPECT_FLOAT_EQ(auxiliary->volume(), 0.9f) << "the new main source rose";
    EXPECT_FLOAT_EQ(main->volume(), 0.0f) << "the old one fell";
    EXPECT_TRUE(main->isPlaying()) << "only faded, not stopped";
    EXPECT_FALSE(fade->isFading);
    fade->StopAuxiliaryAudio();
    EXPECT_FALSE(main->isPlaying());
}

TEST_F(AudioFadeTest, StopEndsARunningFadeAndPutsTheVolumeBack) {
    AudioFade* fade = MakeFade(bkg);
    fade->soundVolume = 0.6f;
    fade->FadeByClip(game, 1.0f, engine::Ease::Linear);
    enginetest::RunFrames(10);
    fade->Stop();
    EXPECT_FALSE(fade->isFading);
    EXPECT_FALSE(main->isPlaying());
    // Ten frames in, the fade had reached only about 0.1, so 0.6 shows that Stop restored
    // `soundVolume`.
    EXPECT_FLOAT_EQ(main->volume(), 0.6f);
    main->SetVolume(0.1f);
    // Longer than the 50 frames the fade had left, so a surviving tween would have overwritten the
    // 0.1.
    enginetest::RunFrames(70);
    EXPECT_FLOAT_EQ(main->volume(), 0.1f) << "the killed fade no longer moves it";
}

TEST_F(AudioFadeTest, PlainPlayPauseResumeAndMute) {
    AudioFade* fade = MakeFade(nullptr);
    fade->soundVolume = 0.4f;
    fade->PlayWithoutFade(game);
    EXPECT_TRUE(main->isPlaying());
    EXPECT_FLOAT_EQ(main->volume(), 0.4f);
    fade->Pause();
    EXPECT_FALSE(main->isPlaying());
    fade->Resume();
    EXPECT_TRUE(main->isPlaying());
    EXPECT_FALSE(fade->IsMute());
    main->SetMute(true);
    EXPECT_TRUE(fade->IsMute());
}

TEST_F(AudioFadeTest, ADestroyedFaderLeavesNoFadeBehind) {
    AudioFade* fade = MakeFade(bkg);
    fade->FadeByClip(game, 1.0f, engine::Ease::Linear);
    // Only the component goes; its object and sources live on, so `main` can still be read. No
    // frame ran since the fade began, hence the volume stays at its starting 0.
    engine::Object::DestroyImmediate(fade);
    enginetest::RunFrames(70);
    EXPECT_EQ(main->volume(), 0.0f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace services_test
