#pragma once
// A counter that moves a displayed number from a start value up to a target in growing steps, at
// most one step per update and one update per UpdateInterval of real time, for counting-up effects.
#include <cstdint>
#include <functional>

#include "services/IUpdater.h"

namespace jigsaw {

class ScoreUpdater : public IUpdater {
public:
    using Callback = std::function<void(std::int32_t value)>;

    /// Seconds of real time between two steps.
    static inline float UpdateInterval = 0.0333f;

    /// Starts at `from`, aiming at `to`; either callback may be empty. The interval is measured from
    /// the real time of construction.
    ScoreUpdater(std::int32_t from, std::int32_t to, Callback onProgress, Callback onComplete);

    bool IsCompleted() const override { return !isUpdatingScore; }
    /// Makes one step when one is due and reports the new value to onProgress; once the target has
    /// been shown, the next update completes with onComplete(target).
    void Update() override;
    void Complete(bool callsCompletion) override;

    std::int32_t CurrentValue() const { return currentValue; }
    std::int32_t ToValue() const { return toValue; }

    /// How far one step moves with `diff` still to go (diff > 0): small rests are taken whole,
    /// larger ones in steps of 30, 330, 3 330 ... that grow with the rest's number of digits.
    static std::int32_t StepFor(std::int64_t diff);

private:
    std::int32_t fromValue;
    std::int32_t toValue;
    Callback onProgress;
    Callback onComplete;
    bool isUpdatingScore = true;
    std::int32_t currentValue;
    /// The real time at which the last step was due.
    double lastTimeSinceStartup;
};

}  // namespace jigsaw
