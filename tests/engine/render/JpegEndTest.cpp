#include "engine/render/JpegEnd.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A segment: its marker, then a two-byte length that counts itself, then the payload.
std::string Segment(unsigned char marker, const std::string& payload) {
    const std::size_t length = payload.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           payload;
}

const std::string kStart("\xFF\xD8", 2);
const std::string kEnd("\xFF\xD9", 2);
const std::string kHeaders = Segment(0xE0, "JFIF") + Segment(0xDB, std::string(65, '\x01')) +
                             Segment(0xC0, std::string("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9)) +
                             Segment(0xC4, std::string(20, '\x02'));
const std::string kScanHeader = Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6));
// Coded data holding a stuffed FF 00, a restart marker and an FF that looks like the end only
// when the stuffing before it is ignored.
const std::string kCoded("\x12\x34\xFF\x00\xD9\x56\xFF\xD0\x78\x9A\xFF\x00\xFF\x00\xBC", 15);

struct Case {
    const char* what;
    std::string file;
    bool reached;
};

TEST(JpegEndTest, FindsTheEndOnlyPastTheScans) {
    const std::string whole = kStart + kHeaders + kScanHeader + kCoded + kEnd;
    // A camera's thumbnail inside the metadata carries its own start and end markers.
    const std::string thumbnail = Segment(0xE1, std::string("Exif\0\0", 6) + kStart + "tiny" + kEnd);
    const Case cases[] = {
        {"a whole picture", whole, true},
        {"bytes after the end", whole + std::string("\x00\x00trailer", 9), true},
        {"fill bytes before the end", kStart + kHeaders + kScanHeader + kCoded + "\xFF\xFF\xFF\xD9", true},
        {"progressive: tables between scans",
         kStart + kHeaders + kScanHeader + kCoded + Segment(0xC4, std::string(8, '\x03')) + kScanHeader +
             kCoded + kEnd,
         true},
        {"cut inside the coded data", kStart + kHeaders + kScanHeader + kCoded.substr(0, 9), false},
        {"cut right after the scan header", kStart + kHeaders + kScanHeader, false},
        {"cut inside a segment", (kStart + kHeaders).substr(0, 40), false},
        {"cut before the second scan",
         kStart + kHeaders + kScanHeader + kCoded + Segment(0xC4, std::string(8, '\x03')), false},
        {"only a thumbnail's end", kStart + thumbnail + kHeaders + kScanHeader + kCoded, false},
        {"a thumbnail and a whole picture", kStart + thumbnail + kHeaders + kScanHeader + kCoded + kEnd,
         true},
        {"a segment claiming more than the file", kStart + std::string("\xFF\xE0\x40\x00JFIF", 8) + kEnd,
         false},
        {"not a JPEG", std::string("\x89PNG\r\n\x1A\n", 8) + kEnd, false},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(JpegEnd::Reached(c.file), c.reached) << c.what;
}

}  // namespace
}  // namespace engine
