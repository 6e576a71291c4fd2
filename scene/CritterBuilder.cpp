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

constexpr const char* kWing = "Body/Wing";
constexpr const char* kGlow = "Body/Glow";

// The drawn critter: its wing beats while it flies and rests on "Stop"; the glow-worm's glow
// pulses. Without the art, placeholder wings up and down in turn.
std::pair<Engine::ClipPtr, Engine::ClipPtr> Clips(const Critter& c, SpriteProvider& art, bool drawn) {
    const std::string n = c.name;
    if (!drawn) {
        const auto* up = &art.Get("critter." + n + ".up", c.color, c.label, {2.0f, 1.6f});
        const auto* down = &art.Get("critter." + n + ".down", c.color, c.label, {2.0f, 1.3f});
        return {Engine::ClipBuilder(n + "Fly", 0.3f, /*loop=*/true)
                    .Key("Body", 0.0f, up)
                    .Key("Body", 0.15f, down)
                    .Build(),
                Engine::ClipBuilder(n + "Stop", 0.2f).Key("Body", 0.0f, up).Build()};
    }
    const Engine::Vec3 open{1, 1, 1}, shut{1, 0.15f, 1};
    Engine::ClipBuilder fly(n + "Fly", 0.2f, /*loop=*/true);
    fly.Key(kWing, Engine::TrackProperty::Scale, 0.0f, open)
        .Key(kWing, Engine::TrackProperty::Scale, 0.05f, shut)
        .Key(kWing, Engine::TrackProperty::Scale, 0.1f, open)
        .Key(kWing, Engine::TrackProperty::Scale, 0.15f, shut)
        .Key(kWing, Engine::TrackProperty::Scale, 0.2f, open);
    Engine::ClipBuilder stop(n + "Stop", 0.2f);
    stop.Key(kWing, Engine::TrackProperty::Scale, 0.0f, open);
    if (art.Art("critter." + n + ".glow")) {
        fly.Key(kGlow, Engine::TrackProperty::Alpha, 0.0f, 0.35f)
            .Key(kGlow, Engine::TrackProperty::Alpha, 0.1f, 1.0f)
            .Key(kGlow, Engine::TrackProperty::Alpha, 0.2f, 0.35f);
        stop.Key(kGlow, Engine::TrackProperty::Alpha, 0.0f, 0.6f);
    }
    return {fly.Build(), stop.Build()};
}

Engine::ControllerPtr CritterController(const Critter& c, SpriteProvider& art, bool drawn) {
    auto [fly, stop] = Clips(c, art, drawn);
    auto ctl = std::make_shared<Engine::AnimatorController>();
    ctl->states = {{"Rest", nullptr, 1}, {"Fly", fly, 1}, {"Stop", stop, 1}};
    ctl->params = {{std::string(GameConstants::animFly), Engine::ParamKind::Trigger, false},
                   {std::string(GameConstants::animStop), Engine::ParamKind::Trigger, false}};
    ctl->transitions = {{-1, 1, std::string(GameConstants::animFly), {}, false},
                        {-1, 2, std::string(GameConstants::animStop), {}, false}};
    ctl->Validate(c.name);
    return ctl;
}

// A sprite on its own child node, placed so that `anchor` (sprite-local world units) sits
// on the parent's origin: a joint turns or scales the sprite about that point.
Engine::SpriteRenderer& Part(Engine::Node& joint, const Engine::Sprite* sprite, Engine::Vec2 anchor,
                             int order) {
    Engine::Node& n = joint.AddChild("Sprite");
    n.localPosition = {-anchor.x, -anchor.y, 0};
    auto& r = n.AddComponent<Engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
    return r;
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
        const std::string prefix = std::string("critter.") + c.name + ".";
        const Engine::Sprite* drawn = art.Art(prefix + "body");
        t->AddComponent<Engine::Animator>(CritterController(c, art, drawn != nullptr));
        t->AddComponent<Funny>();
        Engine::Node& bodyNode = t->AddChild("Body");
        auto& body = bodyNode.AddComponent<Engine::SpriteRenderer>();
        body.sortingOrder = -150;  // in front of the battleground, behind the play field
        if (!drawn) {
            body.sprite = &art.Get(prefix + "up", c.color, c.label, {2.0f, 1.6f});
        } else {
            body.sprite = drawn;
            if (const Engine::Sprite* glow = art.Art(prefix + "glow")) {
                Engine::Node& g = bodyNode.AddChild("Glow");
                g.localPosition = {-0.75f, 0.15f, 0};  // around the lit tail
                auto& r = g.AddComponent<Engine::SpriteRenderer>();
                r.sprite = glow;
                r.sortingOrder = -151;
            }
            // The wing's root is the bottom middle of its picture, set on the thorax and
            // tilted back.
            Engine::Node& wing = bodyNode.AddChild("Wing");
            wing.localPosition = {0.05f, 0.12f, 0};
            wing.localEuler = {0, 0, 30};
            if (const Engine::Sprite* w = art.Art(prefix + "wing")) Part(wing, w, {0, -0.875f}, -149);
        }
        t->SetActive(false);
        fm.*c.field = &templates.Add(std::move(t));
    }
    // One of each kind made now, not when a kind is first drawn mid-match: one critter flies
    // at a time, so one of each is all the pool ever holds.
    for (const Critter& c : kCritters) fm.CreatePool(*(fm.*c.field), 1);
    return fm;
}

}  // namespace Varnholt
