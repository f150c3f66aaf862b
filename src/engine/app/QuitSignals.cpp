#include "engine/app/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t raised = 0;

void OnQuitSignal(int) {
    raised = 1;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART a blocking wait returns at once, so the flag is seen promptly.
    action.sa_flags = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Raised() {
    return raised != 0;
}

void QuitSignals::Clear() {
    raised = 0;
}

}  // namespace engine
