// The SDL2_mixer output, opened on SDL's dummy driver as every test run does: files decode into
// clips of the right length, damaged ones load as none, and voices start, pause and stop.
#include "engine/backend/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "AudioTestSupport.h"
#include "support/TempFolder.h"

namespace audiotest {
namespace {

void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A 16-bit PCM WAV file of a sine tone.
std::string Wav(int frames, int channels, int frequency) {
    std::string samples;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            Put16(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(f * 0.05))));
    std::string wav = "RIFF";
    Put32(wav, static_cast<std::uint32_t>(36 + samples.size()));
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1);
    Put16(wav, static_cast<std::uint16_t>(channels));
    Put32(wav, static_cast<std::uint32_t>(frequency));
    Put32(wav, static_cast<std::uint32_t>(frequency * channels * 2));
    Put16(wav, static_cast<std::uint16_t>(channels * 2));
    Put16(wav, 16);
    wav += "data";
    Put32(wav, static_cast<std::uint32_t>(samples.size()));
    return wav + samples;
}

class SdlAudioDeviceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        sdl = engine::SdlAudioDevice::Open(true);
        ASSERT_NE(sdl, nullptr);
        engine::AudioDevice::SetCurrent(sdl.get());
    }
    void TearDown() override {
        AudioTest::TearDown();
        sdl.reset();
    }
    std::filesystem::path Plant(const std::string& name, const std::string& bytes) {
        testing_support::TempFolder::Write(folder / name, bytes);
        return folder / name;
    }

    testing_support::TempFolder folder;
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
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_NEAR(clip->length(), static_cast<float>(c.frames) / c.frequency, 0.002f);
        EXPECT_EQ(clip->frequency(), sdl->frequency());
    }
}

TEST_F(SdlAudioDeviceTest, AMissingOrDamagedFileLoadsAsNone) {
    const std::string good = Wav(1000, 1, 22050);
    const std::pair<const char*, std::string> cases[] = {
        {"empty.wav", ""},
        {"text.wav", "this is not a sound"},
        {"header-only.wav", good.substr(0, 12)},
        {"bad-format.wav", good.substr(0, 20) + std::string(24, '\xff')},
        {"noise.ogg", "OggS" + std::string(300, '\x7f')},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(engine::AudioClip::Load(Plant(name, bytes)), nullptr) << name;
    EXPECT_EQ(engine::AudioClip::Load(folder / "absent.wav"), nullptr);
    EXPECT_EQ(engine::AudioClip::Load(folder.path()), nullptr) << "a folder";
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
    for (int i = 0; i < 40; ++i) source->PlayOneShot(click);
    EXPECT_EQ(sdl->playingVoiceCount(), 40);
}

TEST_F(SdlAudioDeviceTest, AClipOutlivingItsDeviceIsSafeAndPlaysOnTheNextOne) {
    auto clip = engine::AudioClip::Load(Plant("tone.wav", Wav(22050, 1, 22050)));
    ASSERT_NE(clip, nullptr);
    auto* source = NewSource();
    source->SetClip(clip);
    source->Play();
    engine::AudioDevice::SetCurrent(nullptr);
    sdl.reset();
    sdl = engine::SdlAudioDevice::Open(true);
    ASSERT_NE(sdl, nullptr);
    engine::AudioDevice::SetCurrent(sdl.get());
    EXPECT_EQ(sdl->playingVoiceCount(), 1);
}

}  // namespace
}  // namespace audiotest
