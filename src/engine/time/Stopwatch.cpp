/*
 * Adds up running stretches: finished ones are banked, and the current one is measured from its
 * start on each query.
 */
#include "engine/time/Stopwatch.h"

#include <utility>

namespace engine {

Stopwatch::Stopwatch(Source source) : source_(std::move(source)) {}

std::chrono::nanoseconds Stopwatch::Now() const {
    if (source_) return source_();
    return std::chrono::steady_clock::now().time_since_epoch();
}

void Stopwatch::Start() {
    // Starting twice keeps the first start time.
    if (running_) return;
    running_ = true;
    startedAt_ = Now();
}

void Stopwatch::Stop() {
    if (!running_) return;
    banked_ += Now() - startedAt_;
    running_ = false;
}

void Stopwatch::Restart() {
    banked_ = std::chrono::nanoseconds{0};
    running_ = true;
    startedAt_ = Now();
}

double Stopwatch::ElapsedSeconds() const {
    // With 2 s banked, started at 10 s and now 13 s, this gives 5 s.
    const std::chrono::nanoseconds total = running_ ? banked_ + (Now() - startedAt_) : banked_;
    return std::chrono::duration<double>(total).count();
}

}  // namespace engine
