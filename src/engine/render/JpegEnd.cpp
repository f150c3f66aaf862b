#include "engine/render/JpegEnd.h"

#include <cstddef>

namespace engine {

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

unsigned char At(std::string_view file, std::size_t i) {
    return static_cast<unsigned char>(file[i]);
}

// Markers that stand alone, without a length and payload.
bool StandsAlone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The index just past a scan's coded data: the 0xFF of the first marker that is neither a stuffed
// byte (FF 00) nor a restart marker; file.size() when the data runs to the end of the file.
std::size_t SkipCodedData(std::string_view file, std::size_t i) {
    for (; i + 1 < file.size(); ++i) {
        if (At(file, i) != kMarker) continue;
        const unsigned char next = At(file, i + 1);
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == kMarker) continue;
        return i;
    }
    return file.size();
}

}  // namespace

bool JpegEnd::Reached(std::string_view file) {
    if (file.size() < 4 || At(file, 0) != kMarker || At(file, 1) != kStartOfImage) return false;
    std::size_t i = 2;
    while (i < file.size()) {
        if (At(file, i) != kMarker) return false;               // not a segment where one must start
        while (i < file.size() && At(file, i) == kMarker) ++i;  // fill bytes
        if (i >= file.size()) return false;
        const unsigned char marker = At(file, i++);
        if (marker == kEndOfImage) return true;
        if (StandsAlone(marker)) continue;
        if (i + 2 > file.size()) return false;
        const std::size_t length = (static_cast<std::size_t>(At(file, i)) << 8) | At(file, i + 1);
        if (length < 2 || i + length > file.size()) return false;
        i += length;
        if (marker == kStartOfScan) i = SkipCodedData(file, i);
    }
    return false;
}

}  // namespace engine
