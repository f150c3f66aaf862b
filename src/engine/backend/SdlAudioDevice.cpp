/*
 * Plays the engine's voices on SDL_mixer channels, with samples brought into the output's format
 * first. Start asks Prepare for the clip's chunk, cuts or turns it to the wanted offset, takes a
 * channel from FreeChannel and records the pair in two tables: mixerChannels_ by channel and
 * voices_ by voice. The other voice calls find their channel through ChannelOf, which trusts a
 * pair only when both tables agree. A channel must be silent before Release drops its samples,
 * because the mixer reads them in place.
 */
#include "engine/backend/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannelCount = 32;
constexpr int kMostChannels = 256;

// Tries one driver (nullptr: SDL's own choice). The hint is put back afterwards: it is only read
// while the subsystem starts.
bool OpenOutput(const char* driver) {
    // The hint is copied, because the text SDL returns belongs to SDL and may go away once the
    // hint is changed.
    std::string previous;
    const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (hint != nullptr) previous = hint;
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (opened && Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) {
        // Undoes the subsystem start just above, so a failed try leaves nothing open before the
        // next driver is tried.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened = false;
    }
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (driver != nullptr && !previous.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.c_str());
    return opened;
}

}  // namespace

// Samples in one output format, as the mixer plays them.
struct SdlAudioDevice::ChunkData final : AudioClip::DeviceData {
    Mix_Chunk* chunk = nullptr;
    Uint8* owned = nullptr;  // samples this holds itself (converted or rearranged ones)
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::shared_ptr<ChunkData> base;  // the chunk whose samples this one views, kept alive

    ~ChunkData() override {
        // A chunk of our own buffer is not marked as allocated: the mixer frees only the header.
        if (chunk != nullptr) Mix_FreeChunk(chunk);
        if (owned != nullptr) SDL_free(owned);
    }
};

// Without a sound card, Open(false) fails on SDL's own choice, logs a warning, opens the dummy
// driver and reports silent() as true. Open(true) goes straight to the dummy driver.
std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(bool silent) {
    bool isSilent = silent;
    bool opened = !silent && OpenOutput(nullptr);
    if (!opened) {
        if (!silent)
            Debug::LogWarning(std::string("No sound output (") + SDL_GetError() + "); playing silently");
        opened = OpenOutput("dummy");
        isSilent = true;
    }
    if (!opened) {
        Debug::LogWarning(std::string("Audio could not be opened: ") + Mix_GetError());
        return nullptr;
    }
    // OGG is decoded by a library the mixer loads on demand; WAV needs none.
    Mix_Init(MIX_INIT_OGG);
    // The output may have settled on other values than those asked for, so the real ones are read
    // back. A frame is one sample for each channel: 16 bits in stereo make 16 / 8 * 2 = 4 bytes.
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(isSilent, frequency, channels, frameBytes));
    device->format_ = format;
    return device;
}

SdlAudioDevice::SdlAudioDevice(bool silent, int frequency, int channels, int frameBytes)
    : silent_(silent), frequency_(frequency), channels_(channels), frameBytes_(frameBytes) {
    // The table takes its size from the mixer's answer, so an index into it is also a mixer
    // channel number.
    mixerChannels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannelCount)));
}

SdlAudioDevice::~SdlAudioDevice() {
    if (&AudioDevice::Current() == this) AudioDevice::SetCurrent(nullptr);
    // Every channel is halted before the loop lets go of the samples, and the output is closed
    // only after that.
    Mix_HaltChannel(-1);
    for (std::size_t c = 0; c < mixerChannels_.size(); ++c) Release(static_cast<int>(c));
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A paused voice still counts, since Mix_Playing does not look at the pause state.
int SdlAudioDevice::playingVoiceCount() const {
    int count = 0;
    for (std::size_t c = 0; c < mixerChannels_.size(); ++c)
        if (mixerChannels_[c].voice != 0 && Mix_Playing(static_cast<int>(c)) != 0) ++count;
    return count;
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(const std::filesystem::path& file) {
    std::shared_ptr<ChunkData> data = Decode(file);
    if (!data) return nullptr;
    // With 4-byte frames, 176400 bytes are 44100 frames. The clip gets the output's rate and
    // channel count, not the file's, because the samples are already converted.
    const int frames = static_cast<int>(data->chunk->alen / static_cast<Uint32>(frameBytes_));
    return AudioClip::FromDevice(file.stem().string(), frames, channels_, frequency_, std::move(data));
}

// Mix_LoadWAV converts to the output's format while loading, which is why the chunk is marked with
// this device's values. The samples belong to the chunk here, so `owned` stays null.
std::shared_ptr<SdlAudioDevice::ChunkData> SdlAudioDevice::Decode(const std::filesystem::path& file) const {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) return nullptr;
    auto data = std::make_shared<ChunkData>();
    data->chunk = chunk;
    data->frequency = frequency_;
    data->format = format_;
    data->channels = channels_;
    return data;
}

// Tries the sources in order: data that already fits, the pending file, data in another output's
// format, then the clip's own float samples. A null result means that the clip is not heard.
std::shared_ptr<SdlAudioDevice::ChunkData> SdlAudioDevice::Prepare(AudioClip& clip) {
    auto mine = std::dynamic_pointer_cast<ChunkData>(clip.sharedDeviceData());
    const bool fits =
        mine && mine->frequency == frequency_ && mine->format == format_ && mine->channels == channels_;
    if (fits) return mine;
    // A file that could not be decoded stays silent on every output.
    if (mine && mine->chunk == nullptr) return nullptr;
    std::shared_ptr<ChunkData> prepared;
    if (!clip.pendingFile().empty()) {
        // Loaded without its samples: decoded by the first output that plays it, once.
        prepared = Decode(clip.pendingFile());
        if (!prepared) {
            Debug::LogWarning("Audio clip could not be decoded: " + clip.pendingFile().string());
            // An empty ChunkData marks the failure: the next call finds its null chunk and returns
            // at once, without reading the file or warning again.
            clip.SetDeviceData(std::make_shared<ChunkData>());
        }
        clip.ClearPendingFile();
    } else if (mine) {
        // Decoded by an output of another format: brought over to this one.
        prepared =
            Convert(mine->format, mine->channels, mine->frequency, mine->chunk->abuf, mine->chunk->alen);
    } else if (clip.deviceData() == nullptr) {
        std::vector<float> samples = clip.data();
        // Convert reads exactly this many values, so a short clip is filled up with silence: 100
        // stereo frames with 150 values stored grow to 200.
        samples.resize(static_cast<std::size_t>(clip.samples()) * static_cast<std::size_t>(clip.channels()),
                       0.0f);
        prepared = Convert(AUDIO_F32SYS, clip.channels(), clip.frequency(),
                           reinterpret_cast<const Uint8*>(samples.data()),
                           static_cast<Uint32>(samples.size() * sizeof(float)));
    }
    // Voices still playing the former data hold their own pointer to it, so replacing it here does
    // not cut them off.
    if (prepared) clip.SetDeviceData(prepared);
    return prepared;
}

std::shared_ptr<SdlAudioDevice::ChunkData> SdlAudioDevice::Convert(Uint16 format, int channels, int frequency,
                                                                   const Uint8* samples, Uint32 bytes) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), frequency, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0)
        return nullptr;
    // The conversion works in place, so the buffer must hold the samples at their largest: 1000
    // bytes with a len_mult of 2 need 2000.
    const std::size_t capacity =
        static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(std::max<std::size_t>(capacity, 1)));
    if (buffer == nullptr) return nullptr;
    if (bytes > 0) std::memcpy(buffer, samples, bytes);
    cvt.buf = buffer;
    cvt.len = static_cast<int>(bytes);
    Uint32 converted = bytes;
    // When the formats already match, the plain copy is used as it is.
    if (cvt.needed != 0 && bytes > 0) {
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_free(buffer);
            return nullptr;
        }
        converted = static_cast<Uint32>(cvt.len_cvt);
    }
    return WrapOwned(buffer, converted);
}

// The buffer is handed to `data` before the chunk is made, so it is freed even when
// Mix_QuickLoad_RAW fails and the caller must not free it. The chunk points at the buffer and
// copies nothing.
std::shared_ptr<SdlAudioDevice::ChunkData> SdlAudioDevice::WrapOwned(Uint8* buffer, Uint32 bytes) const {
    auto data = std::make_shared<ChunkData>();
    data->owned = buffer;
    data->frequency = frequency_;
    data->format = format_;
    data->channels = channels_;
    data->chunk = Mix_QuickLoad_RAW(buffer, bytes);
    if (data->chunk == nullptr) return nullptr;
    return data;
}

void SdlAudioDevice::Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, double offset, bool loop,
                           float volume) {
    // Comes before the checks, so a voice restarted with no clip or an unreadable one ends up
    // silent instead of playing on.
    Stop(voice);
    if (!clip) return;
    std::shared_ptr<ChunkData> data = Prepare(*clip);
    if (!data) return;
    // Drops a trailing partial frame: 10 bytes with 4-byte frames count as 8.
    const Uint32 length = data->chunk->alen - data->chunk->alen % static_cast<Uint32>(frameBytes_);
    // Half a second at 44100 Hz is frame 22050, or byte 88200 with 4-byte frames. The limit of
    // 4.0e9 bytes is applied before the cast, so that the product fits in 32 bits.
    const double frame = std::floor(std::max(offset, 0.0) * frequency_);
    const Uint32 start = std::min(
        static_cast<Uint32>(std::min(frame, 4.0e9 / frameBytes_)) * static_cast<Uint32>(frameBytes_), length);
    // An offset at or past the end plays nothing, and a looping voice does not wrap round: 3
    // seconds into a 2-second clip is silence.
    if (length - start < static_cast<Uint32>(frameBytes_)) return;

    std::shared_ptr<ChunkData> playing = data;
    if (start > 0) {
        if (loop) {
            // A loop from the middle is the clip turned round: the rest of it, then its start.
            auto* buffer = static_cast<Uint8*>(SDL_malloc(length));
            if (buffer == nullptr) return;
            // With 8 frames and a start at frame 3, the buffer holds frames 3 to 7 and then 0 to
            // 2, so each pass joins up as in the clip.
            std::memcpy(buffer, data->chunk->abuf + start, length - start);
            std::memcpy(buffer + (length - start), data->chunk->abuf, start);
            playing = WrapOwned(buffer, length);
        } else {
            // A view into the clip's samples, which `base` keeps alive.
            auto view = std::make_shared<ChunkData>();
            view->chunk = Mix_QuickLoad_RAW(data->chunk->abuf + start, length - start);
            view->frequency = frequency_;
            view->format = format_;
            view->channels = channels_;
            view->base = data;
            playing = view;
        }
        if (!playing || playing->chunk == nullptr) return;
    }

    const int channel = FreeChannel();
    if (channel < 0) return;
    // The channel's last voice may have run out on its own, leaving its entry and samples in the
    // tables until now.
    Release(channel);
    // The volume is set before the channel starts, so that no sample goes out at the last voice's volume.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, playing->chunk, loop ? -1 : 0) < 0) return;
    // Recorded only once the channel plays, so a failed start leaves no voice behind. Until this
    // line the local pointer keeps the samples alive.
    mixerChannels_[static_cast<std::size_t>(channel)] = Channel{voice, std::move(playing)};
    voices_[voice] = channel;
}

// Volumes outside 0 to 1 are clamped, so 0.5 gives 64 of the mixer's 128 and 1.5 gives 128. A
// voice without a channel is ignored.
void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// A paused voice keeps its channel, as FreeChannel still sees it as playing.
void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void SdlAudioDevice::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        // Halted first, since Release may drop the last hold on samples the mixer is reading.
        Mix_HaltChannel(channel);
        Release(channel);
    }
    voices_.erase(voice);
}

// Reuses the first channel that is not playing. When all are busy the count doubles, 32 to 64 to
// 128 to 256, and at the limit the result is -1 and Start gives up on the new voice.
int SdlAudioDevice::FreeChannel() {
    for (;;) {
        for (std::size_t c = 0; c < mixerChannels_.size(); ++c)
            if (Mix_Playing(static_cast<int>(c)) == 0) return static_cast<int>(c);
        if (mixerChannels_.size() >= static_cast<std::size_t>(kMostChannels)) return -1;
        mixerChannels_.resize(
            static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(mixerChannels_.size()) * 2)));
    }
}

// Clears the slot without halting the channel, which is up to the caller. The voice's entry goes
// only if it still points at this channel; voice 0 marks an empty slot.
void SdlAudioDevice::Release(int channel) {
    Channel& slot = mixerChannels_[static_cast<std::size_t>(channel)];
    if (slot.voice != 0) {
        const auto found = voices_.find(slot.voice);
        if (found != voices_.end() && found->second == channel) voices_.erase(found);
    }
    slot = Channel{};
}

// A voice that ran out on its own still gives its old channel until it is stopped or the channel
// is reused.
int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return -1;
    const Channel& slot = mixerChannels_[static_cast<std::size_t>(found->second)];
    return slot.voice == voice ? found->second : -1;
}

}  // namespace engine
