#pragma once
// Sampled sound being synthesised: float channels at a fixed rate, written out as 16-bit PCM WAV.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace mediagen {

class Wave {
public:
    static constexpr int kRate = 44100;

    Wave(int channels, size_t frames) : channels_(channels), data_(frames * channels, 0.0f) {}

    int channels() const { return channels_; }
    size_t frames() const { return data_.size() / channels_; }
    float& At(size_t frame, int channel) { return data_[frame * channels_ + channel]; }
    float At(size_t frame, int channel) const { return data_[frame * channels_ + channel]; }
    /// Adds a sample; when `wrap` is set, frames past the end continue at the start (loops).
    void Add(size_t frame, int channel, float value, bool wrap = false);

    /// Scales the whole wave so that its loudest sample reaches `peak`.
    void Normalize(float peak);
    /// 16-bit little-endian PCM WAV bytes.
    std::vector<uint8_t> ToWav() const;
    /// Writes the WAV file atomically; throws std::runtime_error on failure.
    void Save(const std::filesystem::path& file) const;

private:
    int channels_;
    std::vector<float> data_;
};

}  // namespace mediagen
