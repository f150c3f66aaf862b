/*
 * Remembers only the first change of a burst: with changes at 10.0 and 10.8 on one clock, both are
 * due at 11.0.
 */
#include "engine/storage/SaveSchedule.h"

namespace engine {

void SaveSchedule::Changed(double frameSeconds, double realSeconds) {
    if (pending_) return;
    pending_ = true;
    firstFrame_ = frameSeconds;
    firstReal_ = realSeconds;
}

bool SaveSchedule::Due(double frameSeconds, double realSeconds) const {
    return pending_ &&
           (frameSeconds - firstFrame_ >= kDelaySeconds || realSeconds - firstReal_ >= kDelaySeconds);
}

}  // namespace engine
