#include "engine/app/Application.h"

namespace engine {

namespace {
bool quitting = false;
}  // namespace

void Application::Quit() { quitting = true; }
bool Application::quitRequested() { return quitting; }
void Application::ResetQuit() { quitting = false; }

}  // namespace engine
