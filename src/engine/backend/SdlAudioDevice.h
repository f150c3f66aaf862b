#pragma once
// The sound output through SDL2_mixer: decodes WAV and OGG files into the output's format and
// mixes the engine's voices on mixer channels. When the system has no sound output (or a silent
// one is asked for) it runs on SDL's dummy driver, so clips still decode and voices still play,
// unheard; headless runs and tests behave like a real one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    /// Opens the output (the dummy one when `silent`, or when no real one opens). nullptr when not
    /// even that opens. It is not installed: see AudioDevice::SetCurrent.
    static std::unique_ptr<SdlAudioDevice> Open(bool silent = false);
    /// Stops every voice and closes the output; uninstalls itself if it is current.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// True when the output is SDL's dummy driver.
    bool silent() const { return silent_; }
    /// Output format.
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    /// Voices the mixer is playing now (those that ran out on their own no longer count).
    int playingVoiceCount() const;

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) override;
    void Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, double offset, bool loop,
               float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;

private:
    struct ChunkData;
    struct Channel {
        VoiceId voice = 0;
        std::shared_ptr<ChunkData> data;  // keeps the samples alive while the mixer reads them
    };

    SdlAudioDevice(bool silent, int frequency, int channels, int frameBytes);
    // A WAV or OGG file in this output's format; nullptr when it cannot be read.
    std::shared_ptr<ChunkData> Decode(const std::filesystem::path& file) const;
    // The clip in this output's format, made and kept with the clip on first use (a clip loaded
    // without its samples is decoded then).
    std::shared_ptr<ChunkData> Prepare(AudioClip& clip);
    std::shared_ptr<ChunkData> Convert(std::uint16_t format, int channels, int frequency,
                                       const std::uint8_t* samples, std::uint32_t bytes) const;
    // Takes `buffer` (SDL_malloc'ed) as the samples of a new chunk in this output's format.
    std::shared_ptr<ChunkData> WrapOwned(std::uint8_t* buffer, std::uint32_t bytes) const;
    int FreeChannel();
    void Release(int channel);
    int ChannelOf(VoiceId voice) const;

    bool silent_;
    int frequency_;
    int channels_;
    int frameBytes_;
    std::uint16_t format_ = 0;
    std::vector<Channel> mixerChannels_;
    std::unordered_map<VoiceId, int> voices_;
};

}  // namespace engine
