/*
 * Checks the typed table behind the preferences and its JSON text form. Values are set by key and
 * kind, written with ToJsonText and read back with FromJsonText, which gives no table when the
 * text does not fit. The cases cover exact values, the 32-bit limits, mismatched kinds and strings
 * that are not valid UTF-8.
 */
#include "engine/storage/PrefsTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::PrefsTable;

TEST(PrefsTableTest, EveryKindSurvivesTheTextFormExactly) {
    PrefsTable table;
    table.Set("flag", true);
    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an
    // int before the minus sign applies.
    table.Set("count", std::int32_t{-2147483647 - 1});
    // 0.1 has no exact binary form, so equality holds only if the text keeps enough digits.
    table.Set("ratio", 0.1f);
    table.Set("name", std::string("Zoë \"quoted\"\n"));
    table.Set("nothing", std::numeric_limits<float>::infinity());

    auto back = PrefsTable::FromJsonText(table.ToJsonText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Get<bool>("flag"), true);
    EXPECT_EQ(back->Get<std::int32_t>("count"), -2147483647 - 1);
    EXPECT_EQ(back->Get<float>("ratio"), 0.1f);
    EXPECT_EQ(back->Get<std::string>("name"), "Zoë \"quoted\"\n");
    // JSON has no infinity; a non-finite float comes back as NaN rather than spoiling the file.
    ASSERT_TRUE(back->Get<float>("nothing"));
    // NaN is unequal even to itself, so EXPECT_EQ could not test for it.
    EXPECT_TRUE(std::isnan(*back->Get<float>("nothing")));
}

TEST(PrefsTableTest, AKeyHoldsOneKindAndOtherKindsReadAsAbsent) {
    PrefsTable table;
    table.Set("k", std::int32_t{7});
    // The second Set replaces the value and its kind, so no integer 7 stays hidden behind the
    // string.
    table.Set("k", std::string("seven"));
    EXPECT_FALSE(table.Get<std::int32_t>("k"));
    EXPECT_EQ(table.Get<std::string>("k"), "seven");
    EXPECT_FALSE(table.Get<float>("absent"));
}

TEST(PrefsTableTest, ReadsIntegralAndFractionalNumbersForFloats) {
    // JSON reads 2 as an integer and 1e2 as a fractional number; a float entry has to accept both.
    auto table = PrefsTable::FromJsonText(R"({"float":{"a":2,"b":2.5,"c":1e2}})");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Get<float>("a"), 2.0f);
    EXPECT_EQ(table->Get<float>("b"), 2.5f);
    EXPECT_EQ(table->Get<float>("c"), 100.0f);
}

// One wrong entry is enough to refuse the whole text. The two large integers each lie one step
// outside the 32-bit range of -2147483648 to 2147483647.
TEST(PrefsTableTest, RejectsTextOfAnyOtherShape) {
    const char* cases[] = {
        "",
        "[]",
        "null",
        R"({"int":{"a":1})",            // truncated
        R"({"int":{"a":1.5}})",         // fraction where an integer belongs
        R"({"int":{"a":2147483648}})",  // beyond 32 bits
        R"({"int":{"a":-2147483649}})",
        R"({"bool":{"a":1}})",
        R"({"string":{"a":3}})",
        R"({"int":[1,2]})",
        R"({"colours":{"a":"red"}})",  // a section this store never writes
    };
    for (const char* text : cases) {
        EXPECT_FALSE(PrefsTable::FromJsonText(text)) << text;
    }
}

TEST(PrefsTableTest, TextThatIsNotUtf8IsStillWritten) {
    PrefsTable table;
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one.
    table.Set("raw", std::string("a\xff"
                                 "b"));
    auto back = PrefsTable::FromJsonText(table.ToJsonText());
    ASSERT_TRUE(back);
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. The bad byte is lost, but its
    // neighbours and the rest of the table survive.
    EXPECT_EQ(back->Get<std::string>("raw"),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
