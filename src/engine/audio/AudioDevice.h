#pragma once
// What the engine's audio needs of a sound output: decoding files into clips, and playing voices
// (one playing instance of a clip each) at the volume and pause state the engine tells it. The
// engine keeps what plays, where and how loud; a device only mixes, so the state is the same with
// or without one. The SDL backend implements it; NullAudioDevice plays nothing.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    using VoiceId = std::uint32_t;

    virtual ~AudioDevice() = default;

    /// The device in use: the one installed last, or a null device.
    static AudioDevice& Current();
    /// Installs `device` (nullptr: the null device). Voices playing on the previous device stop
    /// there and go on, at their current positions, on the new one.
    static void SetCurrent(AudioDevice* device);

    /// Decodes a WAV or OGG file; nullptr when it cannot.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) = 0;
    /// Starts `voice` playing `clip` from `offset` seconds, once or looping from the clip's start.
    virtual void Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, double offset, bool loop,
                       float volume) = 0;
    /// Volume 0..1 of a started voice.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    /// Ends a voice; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
};

/// Hears nothing and decodes nothing.
class NullAudioDevice final : public AudioDevice {
public:
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path&) override { return nullptr; }
    void Start(VoiceId, const std::shared_ptr<AudioClip>&, double, bool, float) override {}
    void SetVolume(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void Stop(VoiceId) override {}
};

}  // namespace engine
