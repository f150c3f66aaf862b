#include "engine/ui/LinearLayout.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

struct LinearCase {
    const char* name;
    LayoutAxis axis;
    std::vector<LayoutChild> children;
    std::vector<AxisSlot> expected;
};

LayoutChild Fixed(float size) {
    return {{size, size, 0}, size};
}
LayoutChild Sized(float min, float preferred, float flexible, float current = 0) {
    return {{min, preferred, flexible}, current};
}

LayoutAxis Stacked(float size, float lead, float trail, float spacing, float align, bool control,
                   bool expand) {
    return {size, lead, trail, spacing, align, true, control, expand};
}
LayoutAxis Across(float size, float lead, float trail, float align, bool control, bool expand) {
    return {size, lead, trail, 0, align, false, control, expand};
}

class LinearLayoutPlaces : public testing::TestWithParam<LinearCase> {};

TEST_P(LinearLayoutPlaces, ChildrenLandInTheirSlots) {
    const LinearCase& c = GetParam();
    const std::vector<AxisSlot> slots = LinearLayout::Place(c.axis, c.children);
    ASSERT_EQ(slots.size(), c.expected.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(slots[i].position, c.expected[i].position, 1e-3f) << "child " << i;
        EXPECT_NEAR(slots[i].size, c.expected[i].size, 1e-3f) << "child " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinearLayoutPlaces,
    testing::Values(
        // Children keep their own sizes and stack from the leading padding with the spacing between.
        LinearCase{"KeepSizes",
                   Stacked(1000, 10, 20, 5, 0, false, false),
                   {Fixed(100), Fixed(200), Fixed(50)},
                   {{10, 100}, {115, 200}, {320, 50}}},
        // Leftover room with nothing flexible is aligned: centred rows start half the surplus in.
        LinearCase{"CentredSurplus",
                   Stacked(400, 0, 0, 10, 0.5f, false, false),
                   {Fixed(100), Fixed(100)},
                   {{95, 100}, {205, 100}}},
        LinearCase{"TrailingSurplus",
                   Stacked(400, 0, 20, 0, 1, false, false),
                   {Fixed(100), Fixed(100)},
                   {{180, 100}, {280, 100}}},
        // Forced expansion shares the surplus equally, the controlled size grows with it.
        LinearCase{"ExpandControlled",
                   Stacked(330, 10, 10, 10, 0, true, true),
                   {Fixed(50), Fixed(100)},
                   {{10, 125}, {145, 175}}},
        // Forced expansion without size control widens the slots (150 each) and centres the unchanged child.
        LinearCase{"ExpandUncontrolledCentred",
                   Stacked(300, 0, 0, 0, 0.5f, false, true),
                   {Fixed(100), Fixed(100)},
                   {{25, 100}, {175, 100}}},
        // Flexible children take the surplus in proportion to their flexible weight.
        LinearCase{"FlexibleWeights",
                   Stacked(400, 0, 0, 0, 0, true, false),
                   {Sized(0, 100, 1), Sized(0, 100, 3)},
                   {{0, 150}, {150, 250}}},
        // Too little room: every child shrinks by the same fraction between its min and preferred.
        LinearCase{"ShrinkTowardMin",
                   Stacked(150, 0, 0, 0, 0, true, false),
                   {Sized(50, 100, 0), Sized(50, 100, 0)},
                   {{0, 75}, {75, 75}}},
        LinearCase{"NoRoomKeepsMin", Stacked(10, 0, 0, 0, 0, true, false), {Sized(50, 100, 0)}, {{0, 50}}},
        // Across the stack a controlled child fills the inner room unless its preferred size is smaller.
        LinearCase{"AcrossFillFlexible", Across(200, 10, 30, 0, true, true), {Fixed(50)}, {{10, 160}}},
        LinearCase{"AcrossPreferredCap", Across(200, 10, 30, 0.5f, true, false), {Fixed(50)}, {{65, 50}}},
        LinearCase{"AcrossUncontrolledBottom",
                   Across(200, 0, 0, 1, false, false),
                   {Fixed(50), Fixed(80)},
                   {{150, 50}, {120, 80}}},
        LinearCase{"Empty", Stacked(100, 5, 5, 5, 0, true, true), {}, {}}),
    [](const testing::TestParamInfo<LinearCase>& info) { return std::string(info.param.name); });

TEST(LinearLayoutTotals, StackSumsWithSpacingAcrossTakesTheLargest) {
    const std::vector<LayoutChild> children{Sized(10, 40, 0), Sized(20, 60, 2)};
    const LayoutSizes stacked = LinearLayout::Totals(Stacked(0, 3, 7, 5, 0, true, false), children);
    EXPECT_FLOAT_EQ(stacked.min, 10 + 20 + 5 + 10);
    EXPECT_FLOAT_EQ(stacked.preferred, 40 + 60 + 5 + 10);
    EXPECT_FLOAT_EQ(stacked.flexible, 2);
    const LayoutSizes across = LinearLayout::Totals(Across(0, 3, 7, 0, true, false), children);
    EXPECT_FLOAT_EQ(across.min, 30);
    EXPECT_FLOAT_EQ(across.preferred, 70);
    EXPECT_FLOAT_EQ(across.flexible, 2);
}

}  // namespace
}  // namespace engine::ui
