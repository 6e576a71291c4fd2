/*
 * Turns SIGTERM and SIGINT into an atomic flag that Application::QuitPending later folds into the
 * ordinary quit request.
 */
#include "engine/Application.h"

#include <csignal>

namespace Engine {

static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets the flag");

namespace {
extern "C" void RequestQuit(int) {
    // Does no more than one lock-free store, since the interrupted thread could already hold any
    // lock needed here.
    Application::terminateSignal.store(true);
}
}  // namespace

void Application::QuitOnTerminateSignals() {
    for (const int sig : {SIGTERM, SIGINT}) {
        struct sigaction old = {};
        if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction action = {};
        action.sa_handler = RequestQuit;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;  // the second one is the default: the end
        ::sigaction(sig, &action, nullptr);
    }
}

}  // namespace Engine
