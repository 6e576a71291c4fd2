/*
 * Runs a cycle of countdown, launch and flight for the critters. Arm starts the countdown; when
 * UpdateMe sees it run out, InsertFunny picks a kind for the battleground, AddFunny takes one from
 * the pool and LaunchFunny sends it off. The timer then stays off until Funny::FlyStep sees the
 * critter leave the view and calls NextFunny, which arms it again.
 */
#include "match/FunniesManager.h"

#include "core/GameState.h"
#include "engine/Random.h"
#include "match/Funny.h"

namespace Varnholt {

namespace {
using Row = std::array<std::string_view, 4>;
// InsertFunny draws a position from 0 to 3, so a row needs four names, each spelled as in
// TemplateFor's table; a name missing there launches nothing.
const Row kGreen{"FunBeetle", "FunBumblebee", "FunLadyBird", "FunMosquito"};
const Row kGrey{"FunCrane", "FunMoth", "FunGlowWorm", "FunRobber"};
const Row kRed{"FunBumblebee", "FunLadyBird", "FunWasp", "FunGadfly"};
const Row kViolet{"FunCrane", "FunGlowWorm", "FunMoth", "FunMosquito"};
}  // namespace

const std::array<std::string_view, 4>* FunniesManager::CrittersOf(int battleground) {
    switch (battleground) {
        case 1:
            return &kGreen;
        case 2:
            return &kGrey;
        case 3:
            return &kRed;
        case 4:
            return &kViolet;
        default:
            return nullptr;
    }
}

const Engine::Node* FunniesManager::TemplateFor(std::string_view name) const {
    const struct {
        std::string_view name;
        const Engine::Node* templ;
    } table[] = {
        {"FunBeetle", funBeetlePrefab},     {"FunBumblebee", funBumblebeePrefab},
        {"FunCrane", funCranePrefab},       {"FunGadfly", funGadflyPrefab},
        {"FunGlowWorm", funGlowWormPrefab}, {"FunLadyBird", funLadyBirdPrefab},
        {"FunMosquito", funMosquitoPrefab}, {"FunMoth", funMothPrefab},
        {"FunRobber", funRobberPrefab},     {"FunWasp", funWaspPrefab},
    };
    for (const auto& row : table)
        if (row.name == name) return row.templ;
    return nullptr;
}

void FunniesManager::Arm(float delay) {
    generateFunny = true;
    spawnTimer = 0;
    spawnDelay = delay;
}

void FunniesManager::RestartFunnies() {
    // Critters still flying are deactivated first, so none of them can end its flight later and
    // re-arm the timer. The new delay is 3 to 6 seconds.
    ResetPool();
    funnyInFlight = false;
    Arm(3.0f + static_cast<float>(Engine::Random::Range(0, 4)));
}

void FunniesManager::StartFunnies() {
    // A critter in flight arms the timer itself when it leaves, so arming here would bring a
    // second one alongside it.
    if (funnyInFlight) return;
    Arm(3.0f + static_cast<float>(Engine::Random::Range(0, 4)));
}

void FunniesManager::QuitFunnies() {
    generateFunny = false;
    funnyInFlight = false;
    spawnTimer = 0;
    CleanAllPools();
    // These point at critters of the pools just cleaned, so they must not be kept.
    newFunny = lastInstance = pooledFunny = nullptr;
}

void FunniesManager::NextFunny() {
    funnyInFlight = false;
    Arm(static_cast<float>(Engine::Random::Range(0, 4)));
}

void FunniesManager::PauseFunnies() {
    pool_.ForEach([](Engine::Node& n) {
        if (!n.ActiveSelf()) return;
        if (auto* f = n.GetComponent<Funny>()) f->PauseFunny();
    });
}

void FunniesManager::ResumeFunnies() {
    pool_.ForEach([](Engine::Node& n) {
        if (!n.ActiveSelf()) return;
        if (auto* f = n.GetComponent<Funny>()) f->ResumeFunny();
    });
}

void FunniesManager::UpdateMe() {
    if (!GameState.paused && generateFunny) {
        spawnTimer += GameState.frameTime;
        if (spawnTimer > spawnDelay) {
            spawnTimer = 0;
            // Off until Arm runs again. On a battleground without critters InsertFunny launches
            // nothing, so no end of flight follows to re-arm it.
            generateFunny = false;
            InsertFunny();
        }
    }
    // The flight steps come after the timer, so a critter launched above already moves in this
    // frame, while a timer re-armed by NextFunny inside this loop starts counting in the next one.
    pool_.ForEach([](Engine::Node& n) {
        if (!n.ActiveSelf()) return;
        if (auto* f = n.GetComponent<Funny>()) f->FlyStep();
    });
}

void FunniesManager::InsertFunny() {
    const auto* row = CrittersOf(GameState.battleground);
    if (!row) return;
    AddFunny((*row)[static_cast<std::size_t>(Engine::Random::Range(0, 4))]);
}

void FunniesManager::AddFunny(std::string_view name) {
    newFunny = nullptr;
    const Engine::Node* templ = TemplateFor(name);
    if (!templ) return;
    newFunny = GetPooledFunny(*templ);
    if (newFunny) LaunchFunny(*newFunny);
}

// The start lies inside the limit of 10 that FlyStep checks and the finish lies beyond it, so a
// flight ends before the finish is reached.
void FunniesManager::SetStartFinishPositionX() {
    if (Engine::Random::Range(0.0f, 1.0f) > 0.5f) {
        flightStart.x = -9;
        flightFinish.x = 11;
    } else {
        flightStart.x = 9;
        flightFinish.x = -11;
    }
}

void FunniesManager::LaunchFunny(Engine::Node& critter) {
    // Draws of 2, 3 and 4 give scales of 0.2, 0.3 and 0.4. The smallest critters fly at heights 0
    // to 2, the others at -1 to 1.
    const int a = Engine::Random::Range(2, 5);
    flightScale = a == 4 ? 0.4f : a == 3 ? 0.3f : 0.2f;
    SetStartFinishPositionX();
    const int y = a == 2 ? Engine::Random::Range(0, 3) : Engine::Random::Range(-1, 2);
    flightStart.y = flightFinish.y = static_cast<float>(y);
    flightStart.z = flightFinish.z = 0;

    // Scale and start position must be set before StartFunny, which takes the speed from the scale
    // and the path from the node's position: a critter at scale 0.2 covers 0.2 units a second.
    critter.localScale = {flightScale, flightScale, 1};
    Funny* f = critter.GetComponent<Funny>();
    if (f) {
        f->SetStartPosition(flightStart);
        f->SetFinishPosition(flightFinish);
        f->StartFunny();
    } else {
        critter.localPosition = flightStart;
        critter.SetActive(true);
    }
    funnyInFlight = true;
}

Engine::Node& FunniesManager::InstantObject(const Engine::Node& templ) {
    auto copy = templ.Clone();
    copy->SetName(templ.Name());
    copy->SetActive(false);
    Engine::Node& parent = funniesParent ? *funniesParent : GetNode();
    Engine::Node& made = parent.AddChild(std::move(copy));
    if (auto* f = made.GetComponent<Funny>()) f->Created();
    lastInstance = &made;
    return made;
}

Engine::Node* FunniesManager::GetPooledObject(const Engine::Node& templ) {
    return &pool_.Get(templ, [this](const Engine::Node& t) -> Engine::Node& { return InstantObject(t); });
}

Engine::Node* FunniesManager::GetPooledFunny(const Engine::Node& templ) {
    pooledFunny = GetPooledObject(templ);
    // FlyStep reaches NextFunny through this pointer; without it the timer would not be armed
    // after the flight.
    if (auto* f = pooledFunny->GetComponent<Funny>()) f->funniesManager = this;
    return pooledFunny;
}

void FunniesManager::CreatePool(const Engine::Node& templ, int count) {
    pool_.Fill(templ, count, [this](const Engine::Node& t) -> Engine::Node& { return InstantObject(t); });
}

void FunniesManager::PrepareFunnies() {
    const auto* row = CrittersOf(GameState.battleground);
    if (!row) return;
    for (std::string_view name : *row)
        if (const Engine::Node* t = TemplateFor(name)) GetPooledObject(*t);
}

}  // namespace Varnholt
