#include "services/ScoreUpdater.h"

#include <utility>

#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace jigsaw {

ScoreUpdater::ScoreUpdater(std::int32_t from, std::int32_t to, Callback onProgress, Callback onComplete)
    : fromValue(from),
      toValue(to),
      onProgress(std::move(onProgress)),
      onComplete(std::move(onComplete)),
      currentValue(from),
      lastTimeSinceStartup(engine::Time::realtimeSinceStartup()) {}

std::int32_t ScoreUpdater::StepFor(std::int64_t diff) {
    if (diff < 30) return static_cast<std::int32_t>(diff);
    // The step has one digit fewer than the rest (with the small and the huge rests shifted by a
    // digit), each digit a 3, the last one a 0: 30, 330, 3 330, ...
    std::int64_t basis = diff < 100 ? diff * 10 : diff > 1'000'000 ? diff / 10 : diff;
    int digits = 0;
    for (std::int64_t rest = basis; rest > 0; rest /= 10) ++digits;
    std::int64_t threes = 0;
    for (int i = 1; i < digits; ++i) threes = threes * 10 + 3;
    return static_cast<std::int32_t>(threes - threes % 10);
}

void ScoreUpdater::Update() {
    if (!isUpdatingScore) return;
    engine::FrameDemand::Request();
    if (currentValue >= toValue) {
        isUpdatingScore = false;
        if (onComplete) onComplete(toValue);
        return;
    }
    if (engine::Time::realtimeSinceStartup() - lastTimeSinceStartup < UpdateInterval) return;
    // One interval on, not to the present: a long frame still makes a single step.
    lastTimeSinceStartup += UpdateInterval;
    // In 64 bits: the distance between two 32-bit values can exceed the 32-bit range.
    std::int64_t diff = std::int64_t{toValue} - currentValue;
    currentValue = static_cast<std::int32_t>(currentValue + StepFor(diff));
    if (onProgress) onProgress(currentValue);
}

void ScoreUpdater::Complete(bool callsCompletion) {
    if (!isUpdatingScore) return;
    isUpdatingScore = false;
    if (callsCompletion && onComplete) onComplete(toValue);
}

}  // namespace jigsaw
