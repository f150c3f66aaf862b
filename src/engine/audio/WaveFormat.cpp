/*
 * Walks the RIFF chunks from byte 12, takes the format from "fmt " and works out the frame count
 * on reaching "data", which must come later. Read hands Parse at most the first 64 KiB together
 * with the size of the whole file, because the samples usually run past the bytes that were
 * loaded.
 */
#include "engine/audio/WaveFormat.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

namespace {

// The chunks before the samples are small; a header that needs more than this is not one we read.
constexpr std::size_t kMostHeaderBytes = 64 * 1024;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Reads `size` bytes, at most 4, as a little-endian number, from the last byte down: 44 AC in hex
// gives 0xAC44, or 44100. The caller must have checked that the bytes exist.
std::uint32_t Le(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace

std::optional<WaveFormat> WaveFormat::Parse(std::string_view bytes, std::uintmax_t fileBytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveFormat> format;
    std::uint32_t blockAlign = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "data") {
            // Nothing to play is left to the decoder to judge, as any other odd file.
            if (!format || size == 0) return std::nullopt;
            // If "data" claims 4000 bytes but starts at byte 44 of a 1044-byte file, 1000 are
            // held; with a blockAlign of 4 that makes 250 frames.
            const std::uintmax_t held =
                fileBytes > body ? std::min<std::uintmax_t>(size, fileBytes - body) : 0;
            format->frames = static_cast<int>(std::min<std::uintmax_t>(held / blockAlign, INT_MAX));
            if (format->frames == 0) return std::nullopt;
            return format;
        }
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            const auto tag = static_cast<std::uint16_t>(Le(bytes, body, 2));
            const auto channels = static_cast<int>(Le(bytes, body + 2, 2));
            const std::uint32_t frequency = Le(bytes, body + 4, 4);
            blockAlign = Le(bytes, body + 12, 2);
            const std::uint32_t bits = Le(bytes, body + 14, 2);
            const bool known = tag == kPcm || tag == kFloat || tag == kExtensible;
            // Requiring blockAlign to match, such as 4 for 16-bit stereo, also keeps it above
            // zero, which the division in the "data" branch depends on.
            if (!known || channels < 1 || channels > 8 || frequency == 0 || frequency > 384000 ||
                (bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
                blockAlign != static_cast<std::uint32_t>(channels) * (bits / 8))
                return std::nullopt;
            format = WaveFormat{channels, static_cast<int>(frequency), 0};
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    // No "data" chunk began within the bytes given, even if one lies further on in the file.
    return std::nullopt;
}

std::optional<WaveFormat> WaveFormat::Read(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(kMostHeaderBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer leaves zeros at its end; cutting them off keeps Parse from
    // reading them as chunks.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(bytes, fileBytes);
}

}  // namespace engine
