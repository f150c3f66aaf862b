#pragma once
// What keeps a still window drawing. A frame loop on the real clock draws nothing while no input
// comes and nothing moves; tweens, routines and new objects are seen by the loop itself, but work
// that moves on its own in an Update (scroll inertia, particles, a countdown) says so here, every
// frame it still moves, and a timer that needs a frame at a later moment asks for that moment.
#include <optional>

namespace engine {

class FrameDemand {
public:
    /// The next frame is needed: something is still moving.
    static void Request();
    /// A frame is needed once the unscaled clock (Time::unscaledTime) reaches `unscaledTime`.
    static void RequestAt(double unscaledTime);

    /// Whether Request was called since the last Clear.
    static bool requested();
    /// The earliest moment asked for since the last Clear; none when no moment was asked for.
    static std::optional<double> earliest();
    /// Forgets the requests; the frame loop does it at the start of every frame.
    static void Clear();
};

}  // namespace engine
