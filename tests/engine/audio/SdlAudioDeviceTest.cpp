// The SDL2_mixer output, opened on SDL's dummy driver as every test run does: files decode into
// clips of the right length, damaged ones load as none, and voices start, pause and stop.
#include "engine/backend/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/core/Debug.h"
#include "support/TempFolder.h"

namespace audiotest {
namespace {

// Runs the shared audio fixture on a real SDL output in place of the recorder. The base SetUp goes
// first, as it makes the recorder current and would otherwise undo the switch to SDL.
class SdlAudioDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        sdl = engine::SdlAudioDevice::Open(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // output without checking it.
        ASSERT_NE(sdl, nullptr);
        engine::AudioDevice::SetCurrent(sdl.get());
    }
    void TearDown() override {
        // The base class has to go first: it clears the current device, and only then may the
        // output that pointer refers to be freed.
        AudioTest::TearDown();
        sdl.reset();
    }
    // Writes the bytes as a file in the test's own folder and returns its path, ready to be
    // loaded.
    std::filesystem::path Plant(const std::string& name, const std::string& bytes) {
        testing_support::TempFolder::Write(folder / name, bytes);
        return folder / name;
    }

    testing_support::TempFolder folder;
    // Owns the output; the current device is only a raw pointer to it, so it must be unset before
    // this is reset.
    std::unique_ptr<engine::SdlAudioDevice> sdl;
};

TEST_F(SdlAudioDeviceTest, AWavFileDecodesIntoAClipOfItsLength) {
    struct Case {
        const char* name;
        int frames;
        int channels;
        int frequency;
    };
    // The output resamples to its own rate; the length in seconds survives.
    const Case cases[] = {
        {"mono22k", 11025, 1, 22050}, {"stereo44k", 22050, 2, 44100}, {"mono8k", 4000, 1, 8000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = engine::AudioClip::Load(
            Plant(std::string(c.name) + ".wav", Wav(c.frames, c.channels, c.frequency)));
        ASSERT_NE(clip, nullptr);
        // The clip is named after the file without its extension, so mono22k.wav gives mono22k.
        EXPECT_EQ(clip->name(), c.name);
        // Each case lasts half a second, for example 11025 / 22050. The 2 ms of tolerance leave
        // room for rounding when the samples are converted.
        EXPECT_NEAR(clip->length(), static_cast<float>(c.frames) / c.frequency, 0.002f);
        EXPECT_EQ(clip->frequency(), sdl->frequency());
    }
}

TEST_F(SdlAudioDeviceTest, AMissingOrDamagedFileLoadsAsNone) {
    // The damaged files are cut from this good one. Its first 12 bytes end before the format
    // chunk; its first 20 end just after that chunk's size, so the 24 bytes of 0xff replace the 16
    // bytes of format fields and the 8 of the data chunk's header.
    const std::string good = Wav(1000, 1, 22050);
    const std::pair<const char*, std::string> cases[] = {
        {"empty.wav", ""},
        {"text.wav", "this is not a sound"},
        {"header-only.wav", good.substr(0, 12)},
        {"bad-format.wav", good.substr(0, 20) + std::string(24, '\xff')},
        {"noise.ogg", "OggS" + std::string(300, '\x7f')},
    };
    // Loaded with or without their samples.
    for (const bool preload : {true, false}) {
        for (const auto& [name, bytes] : cases)
            EXPECT_EQ(engine::AudioClip::Load(Plant(name, bytes), preload), nullptr) << name;
        EXPECT_EQ(engine::AudioClip::Load(folder / "absent.wav", preload), nullptr);
        EXPECT_EQ(engine::AudioClip::Load(folder.path(), preload), nullptr) << "a folder";
    }
}

TEST_F(SdlAudioDeviceTest, AClipLoadedBeforeAnyOutputOpensIsTimedAtOnceAndHeardOnceOneDoes) {
    engine::AudioDevice::SetCurrent(nullptr);
    std::vector<std::string> log;
    // Collects whatever is logged, to show that loading and playing without an output raises no
    // message. The listener refers to the local log, so it is taken off again before the test
    // ends.
    engine::Debug::SetListener([&log](std::string_view line) { log.emplace_back(line); });
    // Loaded without its samples. The length must still be known at once: 22050 frames at 22050 Hz
    // are 1 s, whatever the number of channels.
    auto music = engine::AudioClip::Load(Plant("music.wav", Wav(22050, 2, 22050)), false);
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->length(), 1.0f);
    auto* source = NewSource();
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    engine::AudioMixer::Update(kStep);  // the frame it started in
    engine::AudioMixer::Update(0.25f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f) << "it plays on, unheard, before there is an output";

    engine::AudioDevice::SetCurrent(sdl.get());
    EXPECT_EQ(sdl->playingVoiceCount(), 1) << "and goes on on the output once it opens";
    EXPECT_TRUE(music->pendingFile().empty()) << "decoded by the output that played it";
    // A second voice of the same clip, which by now is decoded and no longer waits for its file.
    source->PlayOneShot(music);
    EXPECT_EQ(sdl->playingVoiceCount(), 2);
    engine::Debug::SetListener({});
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(SdlAudioDeviceTest, AClipWhoseFileWentAwayBeforeItsFirstPlayStaysSilent) {
    const std::filesystem::path file = Plant("click.wav", Wav(2205, 1, 22050));
    auto click = engine::AudioClip::Load(file, false);
    ASSERT_NE(click, nullptr);
    // The load above did not decode the samples, so the first play still needs the file that is
    // removed here.
    std::filesystem::remove(file);
    int warnings = 0;
    engine::Debug::SetListener([&warnings](std::string_view line) {
        // Counts only the lines about decoding, so other log messages do not upset the result.
        warnings += line.find("could not be decoded") != std::string_view::npos ? 1 : 0;
    });
    auto* source = NewSource();
    source->PlayOneShot(click);
    // The second play must not try the file again, which would warn a second time.
    source->PlayOneShot(click);
    engine::Debug::SetListener({});
    EXPECT_EQ(sdl->playingVoiceCount(), 0);
    EXPECT_EQ(warnings, 1) << "tried once";
}

TEST_F(SdlAudioDeviceTest, LoadedAndMadeClipsPlayPauseAndStopOnTheMixer) {
    auto loaded = engine::AudioClip::Load(Plant("tone.wav", Wav(44100, 1, 44100)));
    ASSERT_NE(loaded, nullptr);
    std::vector<float> wave(22050);
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
    auto made = engine::AudioClip::Create("made", 22050, 1, 22050, wave);

    auto* source = NewSource();
    source->SetClip(loaded);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(made);
    EXPECT_EQ(sdl->playingVoiceCount(), 2);
    // The restart replaces the main clip's voice rather than adding one, so the count stays at
    // two.
    source->SetTime(0.5f);  // a loop restarted from its middle
    EXPECT_EQ(sdl->playingVoiceCount(), 2);
    source->Pause();
    EXPECT_EQ(sdl->playingVoiceCount(), 2) << "paused channels are held, not freed";
    source->Stop();
    EXPECT_EQ(sdl->playingVoiceCount(), 0);
}

TEST_F(SdlAudioDeviceTest, ManyOverlappingVoicesGetChannels) {
    auto click = engine::AudioClip::Create("click", 4410, 1, 44100);
    auto* source = NewSource();
    // SDL2_mixer starts out with 8 mixing channels, so 40 voices at once are only possible if more
    // are allocated on demand.
    for (int i = 0; i < 40; ++i) source->PlayOneShot(click);
    EXPECT_EQ(sdl->playingVoiceCount(), 40);
}

TEST_F(SdlAudioDeviceTest, AClipOutlivingItsDeviceIsSafeAndPlaysOnTheNextOne) {
    auto clip = engine::AudioClip::Load(Plant("tone.wav", Wav(22050, 1, 22050)));
    ASSERT_NE(clip, nullptr);
    auto* source = NewSource();
    source->SetClip(clip);
    source->Play();
    // Unset before the output is freed, so that nothing reaches it through the current pointer.
    // The source stays in its playing state meanwhile.
    engine::AudioDevice::SetCurrent(nullptr);
    sdl.reset();
    sdl = engine::SdlAudioDevice::Open(true);
    ASSERT_NE(sdl, nullptr);
    engine::AudioDevice::SetCurrent(sdl.get());
    // The clip was loaded under the first output, yet it is heard on the second without another
    // Play, because the source was still playing.
    EXPECT_EQ(sdl->playingVoiceCount(), 1);
}

}  // namespace
}  // namespace audiotest
