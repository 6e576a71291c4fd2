#pragma once
// Builds the game's scene and owns it. The one place that knows every manager and wires
// their references.
#include <memory>

#include "engine/Preferences.h"
#include "engine/Scene.h"

namespace Varnholt {

class Game {
public:
    explicit Game(Engine::Preferences& prefs);
    ~Game();
    Engine::Scene& GetScene() { return scene_; }
    Engine::Preferences& Prefs() { return prefs_; }
    // The confirmed-exit writes: counters, their version, settings, their version, flush.
    void SaveOnExit();

    // Every static record back to its start values (tests call this before each case).
    static void ResetStaticRecords();

private:
    Engine::Preferences& prefs_;
    Engine::Scene scene_;
};

}  // namespace Varnholt
