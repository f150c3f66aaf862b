#pragma once
// Runs independent pieces of work on a few worker threads beside the calling one and returns when
// all are done: for pure work on plain data (baking pictures), never for anything of the scene.
#include <functional>

namespace engine {

class ParallelFor {
public:
    /// At most this many threads work at once, the caller included.
    static constexpr int kMaxThreads = 8;

    /// Calls `body(i)` once for every i in [0, count), in no particular order and on any thread.
    /// The first exception a call throws is thrown here once every thread has stopped.
    static void Run(int count, const std::function<void(int)>& body);
};

}  // namespace engine
