/*
 * Holds the quit request and target frame rate as plain process-wide values; setting them does
 * nothing more by itself.
 */
#include "engine/app/Application.h"

namespace engine {

namespace {
bool quitting = false;
int frameRate = 0;
}  // namespace

void Application::Quit() {
    quitting = true;
}
bool Application::quitRequested() {
    return quitting;
}
void Application::ResetQuit() {
    quitting = false;
}

int Application::targetFrameRate() {
    return frameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Negative rates become 0: -5 reads back as 0.
    frameRate = framesPerSecond > 0 ? framesPerSecond : 0;
}

Event<>& Application::onFrameStart() {
    static Event<> event;
    return event;
}

}  // namespace engine
