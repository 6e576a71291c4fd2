#pragma once
// Critters flying slowly across four of the six battlegrounds, one at a time, while a
// match or the attract mode runs. Decides when the next comes and which kind, takes it
// from a pool of critter objects, gives it a size, a row and a direction, and launches it.
//
// UpdateMe (called once per frame by the level) runs the spawn timer, then the flight step
// of every active critter in pool order: the one place of the frame where critters move.
#include <array>
#include <string_view>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Pool.h"

namespace Varnholt {

class Funny;

class FunniesManager : public Engine::Cloneable<FunniesManager> {
public:
    // ---- Scene references: the ten templates and the critters' parent ----
    const Engine::Node* funBeetlePrefab = nullptr;
    const Engine::Node* funBumblebeePrefab = nullptr;
    const Engine::Node* funCranePrefab = nullptr;
    const Engine::Node* funGadflyPrefab = nullptr;
    const Engine::Node* funGlowWormPrefab = nullptr;
    const Engine::Node* funLadyBirdPrefab = nullptr;
    const Engine::Node* funMosquitoPrefab = nullptr;
    const Engine::Node* funMothPrefab = nullptr;
    const Engine::Node* funRobberPrefab = nullptr;
    const Engine::Node* funWaspPrefab = nullptr;
    Engine::Node* funniesParent = nullptr;

    // The template named so ("FunBeetle" .. "FunWasp"), or null.
    const Engine::Node* TemplateFor(std::string_view name) const;
    // The four critters of battleground index b (1..4), or null for the others.
    static const std::array<std::string_view, 4>* CrittersOf(int battleground);

    // ---- Match flow ----
    void RestartFunnies();
    void StartFunnies();
    void QuitFunnies();
    void PauseFunnies();
    void ResumeFunnies();
    void UpdateMe();
    void InsertFunny();
    void AddFunny(std::string_view name);
    void LaunchFunny(Engine::Node& critter);
    // Re-arms the timer when a flight has ended (0..3 s).
    void NextFunny();

    // ---- Pool ----
    Engine::Node* GetPooledObject(const Engine::Node& templ);
    Engine::Node* GetPooledFunny(const Engine::Node& templ);
    Engine::Node& InstantObject(const Engine::Node& templ);
    void CreatePool(const Engine::Node& templ, int count);
    void ResetPool() { pool_.DeactivateAll(); }
    void TrimPool(const Engine::Node& templ, int keep) { pool_.Trim(templ, keep); }
    void CleanPool(const Engine::Node& templ) { pool_.Clean(templ); }
    void CleanAllPools() { pool_.CleanAll(); }
    void PrepareFunnies();
    void SetStartFinishPositionX();
    const Engine::NodePool& Pool() const { return pool_; }
    static constexpr bool poolCanGrow = true;

    // ---- State ----
    bool generateFunny = false;
    bool funnyInFlight = false;
    float spawnTimer = 0;
    float spawnDelay = 0;
    Engine::Vec3 flightStart{};
    Engine::Vec3 flightFinish{};
    float flightScale = 0;
    Engine::Node* newFunny = nullptr;
    Engine::Node* lastInstance = nullptr;
    Engine::Node* pooledFunny = nullptr;

private:
    void Arm(float delay);
    Engine::NodePool pool_;
};

}  // namespace Varnholt
