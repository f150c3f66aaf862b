/*
 * Builds clips from samples made in code, from a device's decoded form, or from a file. Load
 * either has the current audio device decode the file now, or reads just a header and leaves the
 * path in pendingFile_ for later decoding.
 */
#include "engine/audio/AudioClip.h"

#include <optional>
#include <system_error>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WaveFormat.h"
#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                             std::vector<float> data) {
    if (lengthSamples < 0 || channels < 1 || channels > 8 || frequency <= 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), lengthSamples, channels, frequency));
    // An empty list stays empty and stands for silence. Otherwise 4 frames of 2 channels need 8
    // samples, so 6 gain two zeros and 10 lose two. The factors are widened before multiplying so
    // that int cannot overflow.
    if (!data.empty())
        data.resize(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
    clip->data_ = std::move(data);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromDevice(std::string name, int lengthSamples, int channels,
                                                 int frequency, std::shared_ptr<DeviceData> deviceData) {
    if (lengthSamples < 0 || channels < 1 || frequency <= 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), lengthSamples, channels, frequency));
    clip->deviceData_ = std::move(deviceData);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, bool preloadAudioData) {
    std::error_code error;
    // The error_code form reports a missing or unreachable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) {
        Debug::LogWarning("Audio clip not found: " + file.string());
        return nullptr;
    }
    if (!preloadAudioData) {
        // A file whose header cannot be read this way falls through and is decoded at once.
        if (const std::optional<WaveFormat> format = WaveFormat::Read(file)) {
            std::shared_ptr<AudioClip> clip(
                new AudioClip(file.stem().string(), format->frames, format->channels, format->frequency));
            clip->pendingFile_ = file;
            return clip;
        }
    }
    std::shared_ptr<AudioClip> clip = AudioDevice::Current().LoadClip(file);
    if (!clip) Debug::LogWarning("Audio clip could not be decoded: " + file.string());
    return clip;
}

}  // namespace engine
