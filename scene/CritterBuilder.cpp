#include "scene/CritterBuilder.h"

#include <string>

#include "core/GameConstants.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "match/Funny.h"
#include "scene/HitOrders.h"

namespace Varnholt {

namespace {

struct Critter {
    const char* name;
    const Engine::Node* FunniesManager::*field;
    Engine::Color color;
    const char* label;
};

const Critter kCritters[] = {
    {"FunBeetle", &FunniesManager::funBeetlePrefab, {0.20f, 0.35f, 0.20f, 1}, "beetle"},
    {"FunBumblebee", &FunniesManager::funBumblebeePrefab, {0.95f, 0.80f, 0.15f, 1}, "bee"},
    {"FunCrane", &FunniesManager::funCranePrefab, {0.60f, 0.55f, 0.45f, 1}, "crane"},
    {"FunGadfly", &FunniesManager::funGadflyPrefab, {0.45f, 0.40f, 0.30f, 1}, "gadfly"},
    {"FunGlowWorm", &FunniesManager::funGlowWormPrefab, {0.80f, 1.00f, 0.40f, 1}, "glow"},
    {"FunLadyBird", &FunniesManager::funLadyBirdPrefab, {0.90f, 0.15f, 0.10f, 1}, "lady"},
    {"FunMosquito", &FunniesManager::funMosquitoPrefab, {0.35f, 0.35f, 0.40f, 1}, "mosq"},
    {"FunMoth", &FunniesManager::funMothPrefab, {0.75f, 0.70f, 0.60f, 1}, "moth"},
    {"FunRobber", &FunniesManager::funRobberPrefab, {0.30f, 0.25f, 0.20f, 1}, "robber"},
    {"FunWasp", &FunniesManager::funWaspPrefab, {1.00f, 0.65f, 0.05f, 1}, "wasp"},
};

// Wings up and down while flying; the rest pose on "Stop".
Engine::ControllerPtr CritterController(const Critter& c, SpriteProvider& art) {
    const auto* up = &art.Get(std::string("critter.") + c.name + ".up", c.color, c.label, {2.0f, 1.6f});
    const auto* down = &art.Get(std::string("critter.") + c.name + ".down", c.color, c.label, {2.0f, 1.3f});
    auto fly = Engine::ClipBuilder(std::string(c.name) + "Fly", 0.3f, /*loop=*/true)
                   .Key("Body", 0.0f, up)
                   .Key("Body", 0.15f, down)
                   .Build();
    auto stop = Engine::ClipBuilder(std::string(c.name) + "Stop", 0.2f).Key("Body", 0.0f, up).Build();
    auto ctl = std::make_shared<Engine::AnimatorController>();
    ctl->states = {{"Rest", nullptr, 1}, {"Fly", fly, 1}, {"Stop", stop, 1}};
    ctl->params = {{std::string(GameConstants::animFly), Engine::ParamKind::Trigger, false},
                   {std::string(GameConstants::animStop), Engine::ParamKind::Trigger, false}};
    ctl->transitions = {{-1, 1, std::string(GameConstants::animFly), {}, false},
                        {-1, 2, std::string(GameConstants::animStop), {}, false}};
    ctl->Validate(c.name);
    return ctl;
}

}  // namespace

FunniesManager& BuildCritters(Engine::Node& parent, SpriteProvider& art, TemplateStore& templates) {
    Engine::Node& root = parent.AddChild("Funnies");
    auto& fm = root.AddComponent<FunniesManager>();
    fm.funniesParent = &root.AddChild("FunniesParent");
    for (const Critter& c : kCritters) {
        auto t = std::make_unique<Engine::Node>(c.name);
        t->SetTag(std::string(GameConstants::tagFunny));
        auto& hit = t->AddComponent<Engine::HitBox>();
        hit.size = {2.0f, 1.6f};
        hit.order = kHitOrderCritter;
        t->AddComponent<Engine::Animator>(CritterController(c, art));
        t->AddComponent<Funny>();
        auto& body = t->AddChild("Body").AddComponent<Engine::SpriteRenderer>();
        body.sprite = &art.Get(std::string("critter.") + c.name + ".up", c.color, c.label, {2.0f, 1.6f});
        body.sortingOrder = -150;  // in front of the battleground, behind the play field
        t->SetActive(false);
        fm.*c.field = &templates.Add(std::move(t));
    }
    return fm;
}

}  // namespace Varnholt
