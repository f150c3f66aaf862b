#pragma once
// A sound ready to play: its length and format, and either its samples (made in code) or the form
// the audio device decoded it into (loaded from a WAV or OGG file).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// What a device keeps with a clip it decoded or prepared (its own sample format). Only the
    /// device that made it reads it.
    class DeviceData {
    public:
        virtual ~DeviceData() = default;
    };

    /// A clip of `lengthSamples` frames of `channels` interleaved channels at `frequency` Hz.
    /// `data` holds lengthSamples * channels samples in -1..1; an empty one is silence, a shorter
    /// one is padded with silence and a longer one cut. Invalid sizes answer nullptr.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                             std::vector<float> data = {});
    /// Decodes a WAV or OGG file through the current audio device. A missing, empty or damaged
    /// file (or a device that decodes nothing) answers nullptr and logs a warning.
    /// Without `preloadAudioData` a WAV file's header alone is read now (its format and length)
    /// and the device that first plays the clip decodes it then, so that clips can be set up
    /// before any device is open; other files are decoded now all the same.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, bool preloadAudioData = true);
    /// A clip a device decoded: the format it reports and its decoded form.
    static std::shared_ptr<AudioClip> FromDevice(std::string name, int lengthSamples, int channels,
                                                 int frequency, std::shared_ptr<DeviceData> deviceData);

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0;
    }
    /// Frames (one sample per channel each).
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    /// The samples of a clip made with Create; empty for a decoded one.
    const std::vector<float>& data() const { return data_; }

    DeviceData* deviceData() const { return deviceData_.get(); }
    const std::shared_ptr<DeviceData>& sharedDeviceData() const { return deviceData_; }
    /// A device keeps the form it prepared for playing.
    void SetDeviceData(std::shared_ptr<DeviceData> data) { deviceData_ = std::move(data); }
    /// The file whose samples are still to be decoded (loaded without preloading); empty for a
    /// clip made in code or decoded, and once a device has tried.
    const std::filesystem::path& pendingFile() const { return pendingFile_; }
    /// A device has decoded the pending file (or could not): it is not tried again.
    void ClearPendingFile() { pendingFile_.clear(); }

private:
    AudioClip(std::string name, int samples, int channels, int frequency)
        : name_(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {}

    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
    std::shared_ptr<DeviceData> deviceData_;
    std::filesystem::path pendingFile_;
};

}  // namespace engine
