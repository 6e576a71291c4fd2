#pragma once
// Application-wide settings and requests that the game sets and the backend honours:
// frame rate, vertical sync, running in the background, screen orientation and quit.
#include <atomic>

namespace Engine {

struct Application {
    static inline int targetFrameRate = -1;  // -1: as fast as the backend goes
    static inline int vSyncCount = 1;
    static inline bool runInBackground = true;
    static inline int orientation = 0;  // the host engines' screen orientation number
    static inline bool quitRequested = false;
    static inline bool focused = true;
    // Set by a terminate signal's handler, hence atomic; read through QuitPending.
    static inline std::atomic<bool> terminateSignal = false;

    // The one quit request: the window's close button, --frames and the game's exit all
    // come through here; the loop ends after the frame in which it was made.
    static void Quit() { quitRequested = true; }
    // The quit request, with a terminate signal that came since folded into it.
    static bool QuitPending() {
        if (terminateSignal.exchange(false)) quitRequested = true;
        return quitRequested;
    }
    // SIGTERM and SIGINT become that quit request, in either backend, so the game ends its
    // frame and saves. A second one ends the process at once, for a game that is stuck. A
    // signal the caller had ignored (nohup, a background job) stays ignored.
    static void QuitOnTerminateSignals();

    static void Reset() {
        targetFrameRate = -1;
        vSyncCount = 1;
        runInBackground = true;
        orientation = 0;
        quitRequested = false;
        focused = true;
        terminateSignal = false;
    }
};

}  // namespace Engine
