/*
 * Runs a text parser over a table of marked-up strings and compares the full list of styled runs
 * it returns. Each run holds its text, size, boldness and an optional colour.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct RichCase {
    const char* text;
    std::vector<TextRun> expected;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    // The 20 is the size for text outside any size tag, which is why it recurs in the expected
    // runs.
    EXPECT_EQ(RichText::Parse(GetParam().text, 20), GetParam().expected) << GetParam().text;
}

constexpr Color32 kRed{255, 0, 0, 255};

// Six colour digits mean full alpha, and eight give it last: 80 is 128. In the mismatched case
// </b> is dropped while size is innermost, so y stays bold at 9 and joins x in one run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        RichCase{"plain", {{"plain", 20, false, {}}}},
        RichCase{"<size=160>17</size>  December", {{"17", 160, false, {}}, {"  December", 20, false, {}}}},
        RichCase{"a<b>b<size=30>c</size></b>d",
                 {{"a", 20, false, {}}, {"b", 20, true, {}}, {"c", 30, true, {}}, {"d", 20, false, {}}}},
        RichCase{"<color=#ff0000>r</color>", {{"r", 20, false, kRed}}},
        RichCase{"<color=#FF000080>r</color>", {{"r", 20, false, Color32{255, 0, 0, 128}}}},
        // Malformed or unknown tags are text; stray closing tags vanish.
        RichCase{"<size=abc>x", {{"<size=abc>x", 20, false, {}}}},
        RichCase{"<i>x</i>", {{"<i>x</i>", 20, false, {}}}}, RichCase{"1 < 2", {{"1 < 2", 20, false, {}}}},
        RichCase{"x</size>y", {{"xy", 20, false, {}}}},
        // A closing tag must match the innermost open one.
        RichCase{"<b><size=9>x</b>y", {{"xy", 9, true, {}}}}, RichCase{"", {}}));

}  // namespace
}  // namespace engine
