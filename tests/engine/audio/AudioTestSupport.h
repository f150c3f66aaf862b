#pragma once
// What the audio tests share: a device that writes down what it is told, a fixture that installs it
// and puts the listener back, and small clips made in code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/support/SceneTest.h"

namespace audiotest {

/// Notes every call as a line ("start v1 tone@0.50 loop vol=1.00"), voices numbered v1, v2... in
/// the order the device first hears of them; it decodes nothing.
class RecordingAudioDevice final : public engine::AudioDevice {
public:
    std::vector<std::string> calls;

    std::shared_ptr<engine::AudioClip> LoadClip(const std::filesystem::path&) override { return nullptr; }
    void Start(VoiceId voice, const std::shared_ptr<engine::AudioClip>& clip, double offset, bool loop,
               float volume) override {
        char line[160];
        std::snprintf(line, sizeof line, "start %s %s@%.2f%s vol=%.2f", Name(voice).c_str(),
                      clip ? clip->name().c_str() : "?", offset, loop ? " loop" : "", volume);
        calls.emplace_back(line);
    }
    void SetVolume(VoiceId voice, float volume) override {
        char line[64];
        std::snprintf(line, sizeof line, "volume %s %.2f", Name(voice).c_str(), volume);
        calls.emplace_back(line);
    }
    void SetPaused(VoiceId voice, bool paused) override {
        calls.push_back((paused ? "pause " : "resume ") + Name(voice));
    }
    void Stop(VoiceId voice) override { calls.push_back("stop " + Name(voice)); }

    /// The calls so far, and forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

private:
    std::string Name(VoiceId voice) {
        auto [it, added] = names_.try_emplace(voice, static_cast<int>(names_.size()) + 1);
        return "v" + std::to_string(it->second);
    }
    std::map<VoiceId, int> names_;
};

class AudioTest : public enginetest::SceneTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        SceneTest::SetUp();
        engine::AudioListener::Reset();
        engine::AudioDevice::SetCurrent(&device);
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::AudioDevice::SetCurrent(nullptr);
        engine::AudioListener::Reset();
    }

    /// A silent mono clip of `seconds` at 1000 Hz, so that lengths are exact in frames.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
        return engine::AudioClip::Create(name, static_cast<int>(seconds * 1000.0f + 0.5f), 1, 1000);
    }
    /// A live source on its own object.
    static engine::AudioSource* NewSource(const std::string& name = "Speaker") {
        return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }

    RecordingAudioDevice device;
};

using Lines = std::vector<std::string>;

inline void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
inline void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

/// The header of a WAV file up to its data chunk's size: `tag` 1 is PCM, 3 float.
inline std::string WavHeader(int channels, int frequency, int bits, std::uint32_t dataBytes,
                             std::uint16_t tag = 1) {
    const int block = channels * bits / 8;
    std::string wav = "RIFF";
    Put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, tag);
    Put16(wav, static_cast<std::uint16_t>(channels));
    Put32(wav, static_cast<std::uint32_t>(frequency));
    Put32(wav, static_cast<std::uint32_t>(frequency * block));
    Put16(wav, static_cast<std::uint16_t>(block));
    Put16(wav, static_cast<std::uint16_t>(bits));
    wav += "data";
    Put32(wav, dataBytes);
    return wav;
}

/// A 16-bit PCM WAV file of a sine tone.
inline std::string Wav(int frames, int channels, int frequency) {
    std::string samples;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            Put16(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(f * 0.05))));
    return WavHeader(channels, frequency, 16, static_cast<std::uint32_t>(samples.size())) + samples;
}

}  // namespace audiotest
