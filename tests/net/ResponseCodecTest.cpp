// The response scrambling: any 7-bit text survives scrambling and unscrambling; bytes of 128 and
// more come out reduced modulo 128; the shift is a setting.
#include "net/ResponseCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jigsaw::ResponseCodec;

// Checks the codec as addition modulo 128 on each byte: e shifts by a given amount, while eudd and
// eud apply the configured shift forwards and backwards. That shift is static state shared by all
// tests in the process, so the fixture puts the default back after each one.
class ResponseCodecTest : public ::testing::Test {
protected:
    void TearDown() override { ResponseCodec::SetShift(ResponseCodec::DEFAULT_SHIFT); }
};

TEST_F(ResponseCodecTest, UnscramblingAScrambledSevenBitTextGivesItBack) {
    std::string every;
    for (int b = 0; b < 128; ++b) every.push_back(static_cast<char>(b));
    // 1 and 127 are the ends of the accepted range.
    for (int shift : {1, ResponseCodec::DEFAULT_SHIFT, 64, 127}) {
        ASSERT_TRUE(ResponseCodec::SetShift(shift));
        for (const std::string& text :
             {every, std::string(R"({"code":0,"msg":"ok","data":{"ts":1}})"), std::string()}) {
            const std::string scrambled = ResponseCodec::eudd(text);
            EXPECT_EQ(scrambled.size(), text.size());
            // No accepted shift is a multiple of 128, so every byte has to change; only empty text
            // stays equal to itself.
            if (!text.empty()) EXPECT_NE(scrambled, text) << shift;
            EXPECT_EQ(ResponseCodec::eud(scrambled), text) << shift;
        }
    }
}

TEST_F(ResponseCodecTest, ShiftsEachByteWithinSevenBits) {
    struct Case {
        unsigned char in;
        int f;
        unsigned char out;
    };
    // Results wrap at both ends: 120 + 10 = 130 gives 2, and 5 - 10 = -5 gives 123, not a negative
    // remainder. High input is reduced as well: 255 + 23 = 278 gives 22.
    const Case cases[] = {
        {'a', 0, 'a'}, {120, 10, 2},  {5, -10, 123},   {0, -1, 127},
        {200, 0, 72},  {255, 23, 22}, {128, -23, 105}, {127, 1, 0},
    };
    for (const Case& c : cases) {
        const std::string out = ResponseCodec::e(std::string(1, static_cast<char>(c.in)), c.f);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(static_cast<unsigned char>(out[0]), c.out) << int(c.in) << " by " << c.f;
    }
    // Bytes of 128 and more lose their high bit through a round trip.
    EXPECT_EQ(ResponseCodec::eud(ResponseCodec::eudd("\xC3\xA9")), std::string("\x43\x29"));
}

TEST_F(ResponseCodecTest, TheShiftSettingRefusesValuesOutsideSevenBits) {
    for (int bad : {0, -5, 128, 1000}) EXPECT_FALSE(ResponseCodec::SetShift(bad)) << bad;
    // A refused value leaves the earlier setting in force.
    EXPECT_EQ(ResponseCodec::Shift(), ResponseCodec::DEFAULT_SHIFT);
    EXPECT_TRUE(ResponseCodec::SetShift(5));
    // 'a' is 97, and 97 + 5 = 102 is 'f'.
    EXPECT_EQ(ResponseCodec::eudd("a"), "f");
}

}  // namespace
