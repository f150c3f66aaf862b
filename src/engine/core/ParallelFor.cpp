/*
 * Shares the indices 0 to count - 1 among the calling thread and up to seven workers through an
 * atomic counter. The first exception is kept, stops further indices from being handed out, and is
 * rethrown after the workers are joined.
 */
#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor::Run(int count, const std::function<void(int)>& body) {
    if (count <= 0) return;
    // hardware_concurrency may answer 0 when the number is unknown.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // With 16 cores, 100 items use 8 threads and 3 items use 3; a single item starts no worker and
    // runs on the caller alone.
    const int threads = std::min({kMaxThreads, cores, count});
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorLock;
    // Each thread takes the next index until none is left, so uneven pieces of work even out.
    auto work = [&] {
        for (int i = next.fetch_add(1); i < count && !failed.load(); i = next.fetch_add(1)) {
            try {
                body(i);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(errorLock);
                if (!error) error = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(threads - 1));
    for (int t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    // Workers use this call's locals by reference, so they must end before it returns or throws.
    // Joining also makes their writes to error visible here without the lock.
    for (std::thread& worker : workers) worker.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace engine
