#include "app/QuitSignals.h"

#include <SDL_hints.h>

#include <csignal>

namespace hl {
namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void OnQuitSignal(int signal) {
    g_received = signal;
}

}  // namespace

void QuitSignals::Install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: the handler goes back to the default after the first signal.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaction(s, &action, nullptr);
}

int QuitSignals::Received() {
    return g_received;
}

void QuitSignals::Raise(int signal) {
    g_received = signal;
}

}  // namespace hl
