// How the stored list of completed lessons is read, including lists damaged or edited by hand.
#include "game_ui/GuideController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jigsaw {
namespace {

TEST(GuideControllerTest, TheStoredListKeepsKnownLessonsOnceInStoredOrder) {
    struct Case {
        std::string stored;
        std::vector<std::int32_t> completed;
    };
    const Case cases[] = {
        {"", {}},
        {"[]", {}},
        {"[0]", {0}},
        {"[0,1]", {0, 1}},
        {"[1,0]", {1, 0}},
        {"[0,0,1,1]", {0, 1}},        // repeats
        {"[7,1,-1]", {1}},            // strangers
        {"[4294967296,0]", {0}},      // past 32 bits, not a wrapped 0
        {"[\"0\",1.5,null,1]", {1}},  // not whole numbers
        {"{\"0\":1}", {}},            // not a list
        {"[0,", {}},                  // cut short
        {"not json", {}},
        {"0", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GuideController::ParseCompleted(c.stored), c.completed) << c.stored;
}

}  // namespace
}  // namespace jigsaw
