// A WAV file's format and length read from its header, as clips loaded without their samples are:
// the length must match what decoding gives, and anything odd is left to the decoder.
#include "engine/audio/WaveFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "AudioTestSupport.h"

namespace audiotest {
namespace {

using engine::WaveFormat;

std::optional<WaveFormat> ParseWhole(const std::string& bytes) {
    return WaveFormat::Parse(bytes, bytes.size());
}

TEST(WaveFormatTest, ReadsChannelsRateAndFramesOfPcmAndFloatFiles) {
    struct Case {
        const char* name;
        int channels;
        int frequency;
        int bits;
        std::uint16_t tag;
        int frames;
    };
    const Case cases[] = {
        {"mono 16-bit", 1, 22050, 16, 1, 11025},     {"stereo 16-bit", 2, 44100, 16, 1, 4410},
        {"mono 8-bit", 1, 8000, 8, 1, 800},          {"stereo float", 2, 48000, 32, 3, 480},
        {"6 channels 24-bit", 6, 44100, 24, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dataBytes = static_cast<std::uint32_t>(c.frames * c.channels * c.bits / 8);
        const std::string file =
            WavHeader(c.channels, c.frequency, c.bits, dataBytes, c.tag) + std::string(dataBytes, '\0');
        const auto format = ParseWhole(file);
        ASSERT_TRUE(format.has_value());
        EXPECT_EQ(format->channels, c.channels);
        EXPECT_EQ(format->frequency, c.frequency);
        EXPECT_EQ(format->frames, c.frames);
    }
}

TEST(WaveFormatTest, SkipsOtherChunksAndTheirPadding) {
    // A LIST chunk of odd length (padded by one byte) between the format and the samples.
    std::string header = WavHeader(1, 1000, 16, 20);
    const std::string data = header.substr(36);
    header.resize(36);
    header += "LIST";
    Put32(header, 5);
    header += "INFOx";
    header += '\0';
    const auto format = ParseWhole(header + data + std::string(20, '\0'));
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->frames, 10);
}

TEST(WaveFormatTest, ATruncatedFileCountsOnlyTheFramesItHolds) {
    const std::string header = WavHeader(2, 44100, 16, 4000);
    // 4000 bytes promised, 400 there (100 stereo frames).
    EXPECT_EQ(WaveFormat::Parse(header, header.size() + 400)->frames, 100);
    // A stream's header that never got its size filled in.
    EXPECT_EQ(WaveFormat::Parse(WavHeader(1, 8000, 8, 0xFFFFFFFFu), 44 + 80)->frames, 80);
}

TEST(WaveFormatTest, AnythingOddIsNotReadAsAHeader) {
    const std::string good = WavHeader(1, 22050, 16, 200) + std::string(200, '\0');
    std::string dataFirst = good.substr(0, 12) + good.substr(36);
    std::string badAlign = good;
    badAlign[32] = 7;  // block align of 7 bytes for mono 16-bit
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "this is not a sound at all, not even close"},
        {"RIFF but not WAVE", "RIFF\x10\0\0\0AVI fmt "},
        {"header only", good.substr(0, 12)},
        {"format chunk cut short", good.substr(0, 30)},
        {"no data chunk", good.substr(0, 36)},
        {"data before format", dataFirst},
        {"no channels", WavHeader(0, 22050, 16, 200)},
        {"no rate", WavHeader(1, 0, 16, 200)},
        {"12-bit samples", WavHeader(1, 22050, 12, 200)},
        {"ADPCM", WavHeader(1, 22050, 16, 200, 2)},
        {"block align mismatch", badAlign},
        {"no samples", WavHeader(1, 22050, 16, 0)},
        {"garbage format size", std::string("RIFF\x10\0\0\0WAVEfmt garbage")},
        {"Ogg", "OggS" + std::string(300, '\x7f')},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(ParseWhole(bytes).has_value()) << name;
}

}  // namespace
}  // namespace audiotest
