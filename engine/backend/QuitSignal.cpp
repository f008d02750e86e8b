/*
 * Records the latest quit signal in a flag for the frame loop to poll; the handler does nothing
 * else.
 */
#include "engine/backend/QuitSignal.h"

#include <csignal>

namespace engine {
namespace {

// The type the C and C++ standards let a signal handler write while the interrupted code reads it.
volatile std::sig_atomic_t received = 0;

#ifndef __EMSCRIPTEN__  // a page gets no signals
void Remember(int signal) {
    received = signal;
}
#endif

}  // namespace

void QuitSignal::Install() {
#ifndef __EMSCRIPTEN__
    struct sigaction action {};
    action.sa_handler = Remember;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART
    for (int signal : {SIGTERM, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
#endif
}

int QuitSignal::Received() {
    return received;
}

}  // namespace engine
