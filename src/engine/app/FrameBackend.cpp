/*
 * Sleeps for the whole time given and answers false; zero or less returns at once.
 */
#include "engine/app/FrameBackend.h"

#include <chrono>
#include <thread>

namespace engine {

bool FrameBackend::WaitForEvents(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return false;
}

}  // namespace engine
