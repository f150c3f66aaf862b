// When a changed store is written: within the delay of its first unsaved change on either clock,
// and once for a whole burst.
#include "engine/storage/SaveSchedule.h"

#include <gtest/gtest.h>

namespace {

using engine::SaveSchedule;
constexpr double kDelay = SaveSchedule::kDelaySeconds;

TEST(SaveScheduleTest, DueOnceTheDelayHasPassedOnEitherClock) {
    struct Case {
        const char* name;
        double frameLater;
        double realLater;
        bool due;
    };
    const Case cases[] = {
        {"neither clock has run long enough", kDelay * 0.9, kDelay * 0.9, false},
        {"stepped frames ran ahead of the real clock", kDelay, 0.01, true},
        {"the real clock ran ahead of slow frames", 0.01, kDelay, true},
        {"both ran", kDelay * 3, kDelay * 3, true},
    };
    for (const Case& c : cases) {
        SaveSchedule schedule;
        schedule.Changed(100, 5000);
        EXPECT_EQ(schedule.Due(100 + c.frameLater, 5000 + c.realLater), c.due) << c.name;
    }
}

TEST(SaveScheduleTest, ABurstOfChangesDoesNotPushTheSaveBack) {
    SaveSchedule schedule;
    schedule.Changed(0, 0);
    // A change every tenth of a second for longer than the delay: the first one sets the time.
    for (double t = 0.1; t < kDelay; t += 0.1) {
        schedule.Changed(t, t);
        EXPECT_FALSE(schedule.Due(t, t)) << t;
    }
    EXPECT_TRUE(schedule.Due(kDelay, kDelay));
}

TEST(SaveScheduleTest, NothingIsDueWithoutChangesOrAfterTheSave) {
    SaveSchedule schedule;
    EXPECT_FALSE(schedule.Due(1e9, 1e9));
    schedule.Changed(0, 0);
    EXPECT_TRUE(schedule.pending());
    schedule.Saved();
    EXPECT_FALSE(schedule.Due(1e9, 1e9));
    // The next change starts a new wait from its own time.
    schedule.Changed(50, 50);
    EXPECT_FALSE(schedule.Due(50 + kDelay / 2, 50 + kDelay / 2));
    EXPECT_TRUE(schedule.Due(50 + kDelay, 50));
}

}  // namespace
