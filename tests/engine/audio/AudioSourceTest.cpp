/*
 * Drives audio sources through a device that writes down each call, then checks both the source's
 * own state and the exact lines the device was given. Time moves either by Mix, which runs a
 * single audio pass with a chosen step, or by RunFrames, which runs whole frames with their
 * component hooks. Take empties the record, so a test that calls it just before a step checks only
 * what that step and later ones send. The voice numbers in the expected lines follow the order in
 * which that device first heard of each voice, so the order of the Play calls matters.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioTweens.h"
#include "engine/tween/Tweens.h"

namespace audiotest {
namespace {

using engine::AudioListener;
using engine::AudioMixer;

// The mixer's pass of one frame of `seconds` (the frame loop runs it after LateUpdate).
void Mix(float seconds) {
    // Tests usually run a pass of zero seconds after Play, because the pass a clip starts in does
    // not advance it; the passes after that count in full.
    AudioMixer::Update(seconds);
}

TEST_F(AudioTest, PlayStartsTheClipOnTheDeviceAtTheEffectiveVolume) {
    auto* source = NewSource();
    source->SetClip(Clip("tone", 0.5f));
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 0.5 of the source times 0.5 of the listener gives 0.25. The start is already written down
    // here although no audio pass has run, so Play reaches the device at once.
    EXPECT_EQ(device.Take(), Lines({"start v1 tone@0.00 vol=0.25"}));
    EXPECT_EQ(AudioMixer::activeSourceCount(), 1);
}

TEST_F(AudioTest, ThePositionFollowsRealTimeEvenWhenGameTimeStandsStill) {
    auto* source = NewSource();
    source->SetClip(Clip("tone", 2.0f));
    source->Play();
    engine::Time::SetTimeScale(0);
    // The frame the clip starts in does not count; each later one adds its real time.
    enginetest::RunFrames(31);
    // 31 frames less the starting one make 30 steps of 1/60 s, so 0.5 s, well inside the 2 s clip.
    EXPECT_NEAR(source->time(), 30 * kStep, 1e-4);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, AClipThatDoesNotLoopEndsAtItsEndAndAnotherWrapsAround) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        // Each round starts from an empty record, since the size checked below must count this
        // round's calls alone.
        device.Take();
        auto* source = NewSource();
        source->SetClip(Clip("tone", 0.5f));
        source->SetLoop(loop);
        source->Play();
        Mix(0);
        Mix(0.3f);
        EXPECT_NEAR(source->time(), 0.3f, 1e-5);
        // 0.3 + 0.3 overshoots the 0.5 s end by 0.1 s: the looping source wraps to 0.1 and plays
        // on, the other ends and its time goes back to 0.
        Mix(0.3f);
        if (loop) {
            EXPECT_TRUE(source->isPlaying());
            EXPECT_NEAR(source->time(), 0.1f, 1e-5);
            EXPECT_EQ(device.Take().size(), 1u) << "the device loops the clip by itself";
        } else {
            EXPECT_FALSE(source->isPlaying());
            EXPECT_EQ(source->time(), 0.0f);
            EXPECT_EQ(source->voiceCount(), 0);
            EXPECT_EQ(device.Take().back().substr(0, 4), "stop");
        }
        engine::Object::DestroyImmediate(source->gameObject());
    }
    // One source left the mixer's count by reaching its end, the other by being destroyed while
    // still playing.
    EXPECT_EQ(AudioMixer::activeSourceCount(), 0);
}

TEST_F(AudioTest, PauseHoldsThePlaceThatPlayContinuesFromAndAPlayingClipStartsAgain) {
    auto* source = NewSource();
    source->SetClip(Clip("tone", 1.0f));
    source->Play();
    Mix(0);
    Mix(0.2f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // This pass would carry the clip to 0.4 s if paused time counted.
    Mix(0.2f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-5) << "held while paused";
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Continuing has no free first pass as a fresh start has: 0.2 s held plus this 0.1 s gives 0.3
    // s.
    Mix(0.1f);
    EXPECT_NEAR(source->time(), 0.3f, 1e-5);
    // Play on a clip that is already playing ends its voice and starts another, which is why the
    // lines below go from v1 to v2. Continuing after a pause keeps v1.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f) << "playing again from the beginning";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.Take(), Lines({"start v1 tone@0.00 vol=1.00", "pause v1", "resume v1", "stop v1",
                                    "start v2 tone@0.00 vol=1.00", "stop v2"}));
}

TEST_F(AudioTest, UnPauseContinuesLikePlayAndPauseWithNothingPlayingLeavesPlayToStart) {
    auto* source = NewSource();
    source->SetClip(Clip("tone", 1.0f));
    // Nothing plays yet, so this must neither reach the device nor leave a paused state behind;
    // otherwise the next Play would resume instead of start.
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Mix(0);
    Mix(0.25f);
    source->Pause();
    source->UnPause();
    Mix(0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5);
    EXPECT_EQ(device.Take(), Lines({"start v1 tone@0.00 vol=1.00", "pause v1", "resume v1"}));
}

TEST_F(AudioTest, SetTimeMovesAWaitingClipAndRestartsAPlayingOneThereClamped) {
    auto* source = NewSource();
    source->SetClip(Clip("tone", 0.5f));
    // Before Play the place is only remembered; it shows up as the offset 0.30 of the first start.
    source->SetTime(0.3f);
    EXPECT_NEAR(source->time(), 0.3f, 1e-6);
    source->Play();
    // Moving a playing clip is a stop and a new start under the same voice, so the lines below all
    // say v1.
    source->SetTime(0.1f);
    // The clip is 0.5 s long, so 9 becomes 0.5, and -1 further down becomes 0. No audio pass runs
    // in this test, so the clip placed at its very end has no chance to finish before it is moved
    // again.
    source->SetTime(9.0f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-6);
    source->SetTime(-1.0f);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(device.Take(),
              Lines({"start v1 tone@0.30 vol=1.00", "stop v1", "start v1 tone@0.10 vol=1.00", "stop v1",
                     "start v1 tone@0.50 vol=1.00", "stop v1", "start v1 tone@0.00 vol=1.00"}));
}

TEST_F(AudioTest, TheListenersPauseHoldsEverySourceThatDoesNotIgnoreIt) {
    auto* held = NewSource("Held");
    auto* free = NewSource("Free");
    free->SetIgnoreListenerPause(true);
    // Held plays first and so is v1, Free is v2. The single pause and resume lines below therefore
    // prove that Free was left alone.
    for (auto* source : {held, free}) {
        source->SetClip(Clip(source->name(), 1.0f));
        source->Play();
    }
    Mix(0);
    device.Take();
    AudioListener::SetPause(true);
    Mix(0.2f);
    EXPECT_EQ(held->time(), 0.0f);
    EXPECT_NEAR(free->time(), 0.2f, 1e-5);
    EXPECT_TRUE(held->isPlaying()) << "held by the listener, still playing";
    EXPECT_TRUE(held->isHeld());
    EXPECT_EQ(device.Take(), Lines({"pause v1"}));
    AudioListener::SetPause(false);
    // The held source goes on from 0, where the pause caught it, and this pass counts in full.
    Mix(0.2f);
    EXPECT_NEAR(held->time(), 0.2f, 1e-5);
    EXPECT_EQ(device.Take(), Lines({"resume v1"}));
}

TEST_F(AudioTest, AClipStartedWhileHeldReachesTheDeviceOnlyWhenReleased) {
    AudioListener::SetPause(true);
    auto* source = NewSource();
    source->SetClip(Clip("tone", 1.0f));
    source->Play();
    Mix(0.2f);
    // Play was accepted and a pass has run, yet the device has heard nothing, because the listener
    // holds the source.
    EXPECT_TRUE(device.Take().empty());
    EXPECT_EQ(source->time(), 0.0f);
    AudioListener::SetPause(false);
    Mix(0.2f);
    // The offset is 0.00 since the 0.2 s spent held did not move the clip.
    EXPECT_EQ(device.Take(), Lines({"start v1 tone@0.00 vol=1.00"}));
}

TEST_F(AudioTest, TheDeviceVolumeCombinesMuteVolumeScaleAndListener) {
    struct Case {
        const char* name;
        float volume;
        bool mute;
        float listener;
        bool ignoreListener;
        float scale;
        float expected;
    };
    // The cap applies to volume times scale, before the listener: 0.6 * 3 = 1.8 is cut to 1, and
    // the listener's 0.5 makes it 0.5. Capping only the final product would give 0.9. In the
    // uncapped one-shot case 0.6 * 0.5 is simply 0.3.
    const Case cases[] = {
        {"full", 1, false, 1, false, 1, 1},
        {"own and listener multiply", 0.5f, false, 0.5f, false, 1, 0.25f},
        {"listener ignored", 0.5f, false, 0.5f, true, 1, 0.5f},
        {"muted", 0.8f, true, 1, false, 1, 0},
        {"one-shot scale", 0.6f, false, 1, false, 0.5f, 0.3f},
        {"scale capped at full", 0.6f, false, 0.5f, false, 3, 0.5f},
        {"listener at zero", 1, false, 0, false, 1, 0},
    };
    // One source serves all the cases, so every round sets each of the four inputs again and
    // nothing carries over from the case before.
    auto* source = NewSource();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        source->SetIgnoreListenerVolume(c.ignoreListener);
        AudioListener::SetVolume(c.listener);
        EXPECT_NEAR(source->EffectiveVolume(c.scale), c.expected, 1e-6);
    }
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    auto* source = NewSource();
    const std::pair<float, float> cases[] = {{1.7f, 1.0f}, {-0.5f, 0.0f}, {0.3f, 0.3f}};
    // One value lies above the range, one below and one inside, which must come back unchanged;
    // the source and the listener have to clamp alike.
    for (auto [given, kept] : cases) {
        source->SetVolume(given);
        EXPECT_EQ(source->volume(), kept) << given;
        AudioListener::SetVolume(given);
        EXPECT_EQ(AudioListener::volume(), kept) << given;
    }
}

TEST_F(AudioTest, VolumeChangesReachTheDeviceByTheEndOfTheFrameOnlyWhenTheyChange) {
    auto* source = NewSource();
    source->SetClip(Clip("tone", 5.0f));
    source->Play();
    device.Take();
    source->SetVolume(0.4f);
    EXPECT_TRUE(device.calls.empty()) << "not before the frame's audio pass";
    enginetest::RunFrames(1);
    EXPECT_EQ(device.Take(), Lines({"volume v1 0.40"}));
    // Frames without a change send nothing, so the device is not told the same volume again and
    // again.
    enginetest::RunFrames(2);
    EXPECT_TRUE(device.Take().empty());
    AudioListener::SetVolume(0.5f);
    // The source is not muted, so this changes nothing. The one line expected comes from the
    // listener: 0.4 * 0.5 = 0.20.
    source->SetMute(false);
    enginetest::RunFrames(1);
    EXPECT_EQ(device.Take(), Lines({"volume v1 0.20"}));
    source->SetMute(true);
    enginetest::RunFrames(1);
    EXPECT_EQ(device.Take(), Lines({"volume v1 0.00"}));
}

// Changes a source's volume from a chosen hook of every frame.
class VolumeWriter : public engine::MonoBehaviour {
public:
    // Must be set before the first frame runs, because Write uses it without a check.
    engine::AudioSource* source = nullptr;
    // Picks the one hook that writes, so there is a single change per frame either way.
    bool inLateUpdate = false;
    // Goes up by 0.1 with each write, so the volume the device receives tells which frame's write
    // it was: 0.1 for the first, 0.2 for the second.
    float next = 0.1f;

protected:
    void Update() override {
        if (!inLateUpdate) Write();
    }
    void LateUpdate() override {
        if (inLateUpdate) Write();
    }

private:
    void Write() {
        source->SetVolume(next);
        next += 0.1f;
    }
};

TEST_F(AudioTest, AChangeMadeInUpdateOrLateUpdateIsHeardInTheSameFrame) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "LateUpdate" : "Update");
        auto* source = NewSource();
        source->SetClip(Clip("tone", 5.0f));
        source->Play();
        auto* writer = source->gameObject()->AddComponent<VolumeWriter>();
        writer->source = source;
        writer->inLateUpdate = late;
        // Drops the start line and, in the second round, the stop sent when the first round's
        // source was destroyed.
        device.Take();
        enginetest::RunFrames(2);
        const Lines calls = device.Take();
        // Two frames must give two lines. If a write were heard one frame late, only the first
        // would have arrived by now. The check is fatal because the lines are indexed next.
        ASSERT_EQ(calls.size(), 2u);
        // Only the last four characters, the volume, are compared, as the voice number differs
        // between the rounds.
        EXPECT_EQ(calls[0].substr(calls[0].size() - 4), "0.10");
        EXPECT_EQ(calls[1].substr(calls[1].size() - 4), "0.20");
        engine::Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioTest, OneShotsOverlapWithoutTouchingTheMainClipAndEndOnTheirOwn) {
    auto* source = NewSource();
    auto music = Clip("music", 10.0f);
    auto click = Clip("click", 0.1f);
    source->SetClip(music);
    source->SetVolume(0.8f);
    source->Play();
    // The scale multiplies the source's volume: 0.8 * 0.5 = 0.40 for this one, and the full 0.80
    // for the next, which gives no scale.
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click);
    // A missing clip is ignored: the count below stays at the music and two clicks.
    source->PlayOneShot(nullptr);
    EXPECT_EQ(source->clip(), music);
    EXPECT_EQ(source->voiceCount(), 3);
    Mix(0);
    // 0.15 s is past the 0.1 s end of both clicks but early in the 10 s music, so only the music's
    // voice remains.
    Mix(0.15f);
    EXPECT_EQ(source->voiceCount(), 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device.Take(), Lines({"start v1 music@0.00 vol=0.80", "start v2 click@0.00 vol=0.40",
                                    "start v3 click@0.00 vol=0.80", "stop v2", "stop v3"}));
}

TEST_F(AudioTest, OneShotsAloneCountAsPlayingAndStopEndsThemWithTheMainClip) {
    auto* source = NewSource();
    source->PlayOneShot(Clip("click", 1.0f));
    EXPECT_TRUE(source->isPlaying());
    // Playing a one-shot does not make its clip the main one.
    EXPECT_EQ(source->clip(), nullptr);
    source->SetClip(Clip("tone", 1.0f));
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->voiceCount(), 0);
    EXPECT_EQ(AudioMixer::activeSourceCount(), 0);
}

TEST_F(AudioTest, SettingAClipEvenTheSameOneStopsTheMainClipButNotTheOneShots) {
    auto* source = NewSource();
    auto tone = Clip("tone", 1.0f);
    source->SetClip(tone);
    source->Play();
    source->PlayOneShot(Clip("click", 1.0f));
    Mix(0);
    Mix(0.5f);
    // Even the same clip counts as newly set: the main voice v1 stops and the time falls from 0.5
    // back to 0, while the click, with half of its 1 s left, keeps the source playing.
    source->SetClip(tone);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->voiceCount(), 1);
    EXPECT_TRUE(source->isPlaying()) << "the one-shot still plays";
    EXPECT_EQ(device.Take().back(), "stop v1");
}

TEST_F(AudioTest, ASourceThatIsNotLivePlaysNothingAndStopsWhenItStopsBeingLive) {
    struct Case {
        const char* name;
        // The way this case ends a source's life; a plain function pointer is enough because the
        // lambdas capture nothing.
        void (*turnOff)(engine::AudioSource*);
    };
    const Case cases[] = {
        {"disabled", [](engine::AudioSource* s) { s->SetEnabled(false); }},
        {"object inactive", [](engine::AudioSource* s) { s->gameObject()->SetActive(false); }},
        {"destroyed", [](engine::AudioSource* s) { engine::Object::DestroyImmediate(s->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* source = NewSource();
        source->SetClip(Clip("tone", 1.0f));
        source->Play();
        source->PlayOneShot(Clip("click", 1.0f));
        device.Take();
        // In the last case the source is gone after this, so the checks that follow ask the device
        // and the mixer and do not touch the pointer.
        c.turnOff(source);
        EXPECT_EQ(device.Take().size(), 2u) << "both voices stopped on the device";
        EXPECT_EQ(AudioMixer::activeSourceCount(), 0);
    }
    // The other half of the rule: on a source already disabled, neither Play nor a one-shot starts
    // a voice.
    auto* off = NewSource();
    off->SetClip(Clip("tone", 1.0f));
    off->SetEnabled(false);
    off->Play();
    off->PlayOneShot(Clip("click", 1.0f));
    EXPECT_FALSE(off->isPlaying());
    EXPECT_TRUE(device.Take().empty());
}

TEST_F(AudioTest, SwitchingLoopingWhilePlayingChangesWhatHappensAtTheEnd) {
    auto* on = NewSource("On");
    on->SetClip(Clip("on", 0.5f));
    on->Play();
    // The device was told to play this clip once and will not wrap it, so the source has to start
    // it again itself at the end.
    on->SetLoop(true);
    auto* off = NewSource("Off");
    off->SetClip(Clip("off", 0.5f));
    off->SetLoop(true);
    off->Play();
    // The opposite case: the device was started with looping on and would go on for good, so the
    // source must stop it at the end.
    off->SetLoop(false);
    Mix(0);
    device.Take();
    // 0.6 s passes the 0.5 s end of both clips by 0.1 s, which is the wrapped place expected for
    // the looping one.
    Mix(0.6f);
    EXPECT_TRUE(on->isPlaying());
    EXPECT_NEAR(on->time(), 0.1f, 1e-5);
    EXPECT_FALSE(off->isPlaying());
    auto calls = device.Take();
    // Sorted so that the test does not depend on the order in which the mixer visits the two
    // sources.
    std::sort(calls.begin(), calls.end());
    // The clip the device played once starts again, looping, at the wrapped place.
    EXPECT_EQ(calls, Lines({"start v1 on@0.10 loop vol=1.00", "stop v1", "stop v2"}));
}

TEST_F(AudioTest, AnotherDeviceTakesOverThePlayingVoicesWhereTheyAre) {
    auto* source = NewSource();
    source->SetClip(Clip("tone", 1.0f));
    source->SetLoop(true);
    source->Play();
    Mix(0);
    Mix(0.25f);
    RecordingAudioDevice next;
    // Switching is enough by itself, with no audio pass: the old device gets a stop, and the new
    // one a start at the 0.25 s reached so far. The new device numbers voices from v1 on its own.
    engine::AudioDevice::SetCurrent(&next);
    EXPECT_EQ(device.Take(), Lines({"start v1 tone@0.00 loop vol=1.00", "stop v1"}));
    EXPECT_EQ(next.Take(), Lines({"start v1 tone@0.25 loop vol=1.00"}));
    // The current device is held by a plain pointer and `next` is a local, so it must be replaced
    // before the test returns.
    engine::AudioDevice::SetCurrent(&device);
    EXPECT_EQ(next.Take(), Lines({"stop v1"}));
}

TEST_F(AudioTest, AnEmptyClipEndsInTheFrameItStarts) {
    auto* source = NewSource();
    source->SetClip(engine::AudioClip::Create("empty", 0, 1, 44100));
    // With a length of zero there is no place to wrap to, so even a looping clip has to end rather
    // than go round forever.
    source->SetLoop(true);
    source->Play();
    Mix(0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AFadeMovesTheVolumeWithTheFramesAndStopsWithItsSource) {
    auto* source = NewSource();
    source->SetClip(Clip("tone", 5.0f));
    source->Play();
    device.Take();
    auto fade = engine::AudioTweens::Fade(source, 0.2f, 1.0f)->SetEase(engine::Ease::Linear);
    enginetest::RunFrames(30);
    // From 1 to 0.2 in one second, half way is 0.6. One frame moves the volume by 0.8 / 60, about
    // 0.013, so the tolerance of 0.01 catches a fade that is a whole frame off.
    EXPECT_NEAR(source->volume(), 0.6f, 0.01f);
    EXPECT_EQ(device.Take().size(), 30u) << "one volume change per frame";
    // 70 frames in all, past the 60 that the fade lasts.
    enginetest::RunFrames(40);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    EXPECT_FALSE(fade->IsActive());

    engine::AudioTweens::Fade(source, 1.0f, 1.0f);
    enginetest::RunFrames(5);
    // The count is 1 because the first fade has already finished and only the second is still
    // running.
    EXPECT_EQ(engine::Tweens::Kill(source), 1) << "aimed at the source";
    // The handle is kept so that the fade can still be asked about once its source is gone.
    auto last = engine::AudioTweens::Fade(source, 0.0f, 1.0f);
    engine::Object::Destroy(source->gameObject());
    enginetest::RunFrames(70);  // must not touch the destroyed source
    EXPECT_FALSE(last->IsActive());
}

TEST_F(AudioTest, ClipsCheckTheirFormat) {
    struct Case {
        const char* name;
        int samples;
        int channels;
        int frequency;
        bool made;
    };
    // Zero samples make a valid, empty clip; a negative length, no channels or no frequency give
    // none.
    const Case cases[] = {
        {"stereo", 44100, 2, 44100, true},        {"empty", 0, 1, 22050, true},
        {"negative length", -1, 1, 44100, false}, {"no channels", 10, 0, 44100, false},
        {"no frequency", 10, 1, 0, false},
    };
    for (const Case& c : cases) {
        auto clip = engine::AudioClip::Create(c.name, c.samples, c.channels, c.frequency);
        EXPECT_EQ(clip != nullptr, c.made) << c.name;
    }
    // 4 frames of 2 channels need 8 values, so the 2 given are followed by 6 zeros. The length
    // counts frames, not values: 4 / 100 = 0.04 s.
    auto padded = engine::AudioClip::Create("padded", 4, 2, 100, {0.5f, -0.5f});
    ASSERT_NE(padded, nullptr);
    EXPECT_EQ(padded->data(), std::vector<float>({0.5f, -0.5f, 0, 0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(padded->length(), 0.04f);
}

}  // namespace
}  // namespace audiotest
