/*
 * Checks the plane arithmetic behind turning a piece: the shift of its origin for a change of
 * angle, the offset from origin to body centre, and the slot offset for the way its up side
 * points. One rule ties the first two together: origin plus centre offset must come out the same
 * before and after a turn. Everything here is a plain function on numbers, so no board is built.
 * Angles that have no answer give an empty optional.
 */
#include "puzzle/PieceTurns.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using jigsaw::PieceTurns;
using jigsaw::PlaneShift;

TEST(PieceTurnsTest, ShiftOfEveryTurnInTheTable) {
    const float a = 2;
    struct Case {
        int before, after;
        std::optional<PlaneShift> shift;
    };
    // From 0 to 90 the centre offset goes from (1, -1) to (-1, -1) for a = 2, so the origin must
    // move by (2, 0), which is (a, 0). The same angle twice, other than 0, gives the shift back to
    // upright: 90 to 90 equals 90 to 0. Before angles of 360, -180 and -90 act as 0, 180 and 270,
    // but -90 as the after angle has rows of its own.
    const Case cases[] = {
        {0, 90, PlaneShift{a, 0}},     {0, 180, PlaneShift{a, -a}},    {0, 270, PlaneShift{0, -a}},
        {0, 0, std::nullopt},          {360, 90, PlaneShift{a, 0}},    {0, -90, std::nullopt},
        {90, 90, PlaneShift{-a, 0}},   {90, 180, PlaneShift{0, -a}},   {90, 270, PlaneShift{-a, -a}},
        {90, -90, PlaneShift{-a, 0}},  {90, 0, PlaneShift{-a, 0}},     {180, 90, PlaneShift{0, a}},
        {180, 180, PlaneShift{-a, a}}, {180, 270, PlaneShift{-a, 0}},  {180, -90, PlaneShift{-a, 0}},
        {180, 0, PlaneShift{-a, a}},   {-180, 270, PlaneShift{-a, 0}}, {270, 90, PlaneShift{a, a}},
        {270, 180, PlaneShift{a, 0}},  {270, 270, PlaneShift{0, a}},   {270, 0, PlaneShift{0, a}},
        {-90, 0, PlaneShift{0, a}},    {45, 90, std::nullopt},         {89, 180, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieceTurns::TurnShift(c.before, c.after, a), c.shift) << c.before << " -> " << c.after;
}

TEST(PieceTurnsTest, FourQuarterTurnsKeepTheBodyCentreAndComeHome) {
    const float a = 1.5f;
    float ox = 3, oy = -1;
    // Captures the origin by reference, so each call uses it as moved so far. CentreOffset takes
    // half the side, hence a / 2.
    const auto centre = [&](int angle) {
        const PlaneShift c = *PieceTurns::CentreOffset(angle, a / 2);
        return PlaneShift{ox + c.x, oy + c.y};
    };
    const PlaneShift start = centre(0);
    int angle = 0;
    for (int turn = 0; turn < 4; ++turn) {
        const int next = (angle + 90) % 360;
        // A missing shift counts as no movement, so the centre checks below report it. For the
        // first turn the origin goes from (3, -1) to (4.5, -1), and the centre stays at (3.75,
        // -1.75).
        const PlaneShift s = PieceTurns::TurnShift(angle, next, a).value_or(PlaneShift{});
        ox += s.x;
        oy += s.y;
        angle = next;
        const PlaneShift now = centre(angle);
        EXPECT_FLOAT_EQ(now.x, start.x) << "after turn " << turn + 1;
        EXPECT_FLOAT_EQ(now.y, start.y) << "after turn " << turn + 1;
    }
    EXPECT_FLOAT_EQ(ox, 3);
    EXPECT_FLOAT_EQ(oy, -1);
}

TEST(PieceTurnsTest, TurningBackUprightKeepsTheCentre) {
    const float a = 1;
    for (int from : {90, 180, 270}) {
        const PlaneShift before = *PieceTurns::CentreOffset(from, a / 2);
        const PlaneShift s = *PieceTurns::TurnShift(from, 0, a);
        const PlaneShift after = *PieceTurns::CentreOffset(0, a / 2);
        // From 270, for example, 0.5 = 0 + 0.5 in x and 0.5 = 1 - 0.5 in y.
        EXPECT_FLOAT_EQ(before.x, s.x + after.x) << from;
        EXPECT_FLOAT_EQ(before.y, s.y + after.y) << from;
    }
    EXPECT_EQ(PieceTurns::TurnShift(270, 0, a), (PlaneShift{0, a}));
}

TEST(PieceTurnsTest, CentreOffsetOnlyForQuarterTurns) {
    struct Case {
        int angle;
        std::optional<PlaneShift> offset;
    };
    const Case cases[] = {{0, PlaneShift{1, -1}},   {360, PlaneShift{1, -1}},  {90, PlaneShift{-1, -1}},
                          {180, PlaneShift{-1, 1}}, {-180, PlaneShift{-1, 1}}, {270, PlaneShift{1, 1}},
                          {-90, PlaneShift{1, 1}},  {45, std::nullopt},        {1, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(PieceTurns::CentreOffset(c.angle, 1), c.offset) << c.angle;
}

TEST(PieceTurnsTest, SlotOffsetFollowsWhereThePieceUpPoints) {
    struct Case {
        const char* what;
        float upX, upY, v;
        PlaneShift offset;
    };
    // The up direction need not be exact: the nearest quarter turn decides, so (0.05, -0.999) is
    // upside down and (0.3, 0.95) upright. The result grows with v, which is 125 in the tray and 1
    // on the board.
    const Case cases[] = {
        {"upright", 0, 1, 125, {0, 0}},
        {"upside down in the tray", 0, -1, 125, {125, -125}},
        {"upside down leaving the tray", 0, -1, 1, {1, -1}},
        {"up points right", 1, 0, 125, {125, 0}},
        {"up points left", -1, 0, 125, {0, -125}},
        {"nearly upside down", 0.05f, -0.999f, 1, {1, -1}},
        {"tilted a little is upright", 0.3f, 0.95f, 1, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(PieceTurns::SlotOffset(c.upX, c.upY, c.v), c.offset) << c.what;
}

}  // namespace
