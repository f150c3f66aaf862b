#pragma once
// The format and length of a WAV file read from its header alone, so that a clip can be known
// (and its voices timed) long before its samples are decoded.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct WaveFormat {
    int channels = 0;
    int frequency = 0;
    /// Frames (one sample per channel each) in the data chunk.
    int frames = 0;

    /// The header of a PCM or float WAV file; none for another kind of file, a damaged header or
    /// an unreadable file.
    static std::optional<WaveFormat> Read(const std::filesystem::path& file);
    /// The same for the first bytes of a file of `fileBytes` bytes (the samples need not follow):
    /// a data chunk that claims more than the file holds counts the frames the file holds.
    static std::optional<WaveFormat> Parse(std::string_view bytes, std::uintmax_t fileBytes);
};

}  // namespace engine
