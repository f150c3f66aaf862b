/*
 * Gathers the wishes for further frames in one shared state until Clear wipes them, keeping a flag
 * for the next frame and a single moment for timers.
 */
#include "engine/time/FrameDemand.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
    bool requested = false;
    std::optional<double> earliest;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void FrameDemand::Request() {
    S().requested = true;
}

void FrameDemand::RequestAt(double unscaledTime) {
    State& s = S();
    // Asking for 5.0 and then 3.0 leaves 3.0.
    s.earliest = s.earliest ? std::min(*s.earliest, unscaledTime) : unscaledTime;
}

bool FrameDemand::requested() {
    return S().requested;
}

std::optional<double> FrameDemand::earliest() {
    return S().earliest;
}

void FrameDemand::Clear() {
    S() = State{};
}

}  // namespace engine
