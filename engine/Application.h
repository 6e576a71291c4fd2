#pragma once
// Application-wide settings and requests that the game sets and the backend honours:
// frame rate, vertical sync, running in the background, screen orientation and quit.
namespace Engine {

struct Application {
    static inline int targetFrameRate = -1;  // -1: as fast as the backend goes
    static inline int vSyncCount = 1;
    static inline bool runInBackground = true;
    static inline int orientation = 0;  // the host engines' screen orientation number
    static inline bool quitRequested = false;
    static inline bool focused = true;

    // The one quit request: the window's close button, --frames and the game's exit all
    // come through here; the loop ends after the frame in which it was made.
    static void Quit() { quitRequested = true; }

    static void Reset() {
        targetFrameRate = -1;
        vSyncCount = 1;
        runInBackground = true;
        orientation = 0;
        quitRequested = false;
        focused = true;
    }
};

}  // namespace Engine
