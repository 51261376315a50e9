/*
 * The handler does no more than set a volatile sig_atomic_t, a write that signal handlers are
 * allowed; Received reads it, and nothing here clears it.
 */
#include "host/shared/QuitSignal.h"

#include <csignal>

namespace mw {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnSignal(int) { received = 1; }

}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignal::Received() { return received != 0; }

}  // namespace mw
