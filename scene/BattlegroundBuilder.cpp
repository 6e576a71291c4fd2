#include "scene/BattlegroundBuilder.h"

#include <string>

#include "engine/Animator.h"

namespace Varnholt {

namespace {

struct Ground {
    const char* name;
    Engine::Color sky;
    Engine::Color ground;
};

const Ground kGrounds[] = {
    {"brown", {0.55f, 0.45f, 0.35f, 1}, {0.40f, 0.28f, 0.18f, 1}},
    {"green", {0.55f, 0.75f, 0.90f, 1}, {0.25f, 0.55f, 0.25f, 1}},
    {"grey", {0.50f, 0.52f, 0.55f, 1}, {0.35f, 0.35f, 0.38f, 1}},
    {"red", {0.85f, 0.50f, 0.35f, 1}, {0.55f, 0.20f, 0.15f, 1}},
    {"violet", {0.45f, 0.35f, 0.60f, 1}, {0.30f, 0.20f, 0.40f, 1}},
    {"white", {0.80f, 0.85f, 0.92f, 1}, {0.95f, 0.96f, 0.98f, 1}},
};

Engine::ControllerPtr ShakeController() {
    auto c = std::make_shared<Engine::AnimatorController>();
    auto shake = Engine::ClipBuilder("BattlegroundShake", 0.4f)
                     .Key("", Engine::TrackProperty::Position, 0.0f, Engine::Vec3{0, 0, 0})
                     .Key("", Engine::TrackProperty::Position, 0.1f, Engine::Vec3{0.15f, -0.1f, 0})
                     .Key("", Engine::TrackProperty::Position, 0.2f, Engine::Vec3{-0.12f, 0.08f, 0})
                     .Key("", Engine::TrackProperty::Position, 0.3f, Engine::Vec3{0.06f, -0.04f, 0})
                     .Key("", Engine::TrackProperty::Position, 0.4f, Engine::Vec3{0, 0, 0})
                     .Build();
    c->states = {{"Still", nullptr, 1}, {"Shake", shake, 1}};
    c->params = {{"Shake", Engine::ParamKind::Trigger, false}};
    c->transitions = {{-1, 1, "Shake", {}, false}, {1, 0, "", {}, true}};
    c->Validate("Battleground");
    return c;
}

}  // namespace

ParalaxManager& BuildBattlegrounds(Engine::Node& parent, SpriteProvider& art) {
    Engine::Node& root = parent.AddChild("Battleground");
    auto& animator = root.AddComponent<Engine::Animator>(ShakeController());
    auto& pm = root.AddComponent<ParalaxManager>();
    pm.myAnimator = &animator;
    for (const Ground& g : kGrounds) {
        Engine::Node& bg = root.AddChild(std::string("BG_") + g.name);
        // Two layers: the sky far behind, the ground the fighters stand on.
        Engine::Node& sky = bg.AddChild("Sky");
        auto& skyR = sky.AddComponent<Engine::SpriteRenderer>();
        skyR.sprite = &art.Get(std::string("bg.") + g.name + ".sky", g.sky, "", {20, 12});
        skyR.sortingOrder = -200;
        // A small sign with the battleground's name, until the real art says it by itself.
        Engine::Node& sign = bg.AddChild("Sign");
        sign.localPosition = {0, 5.0f, 0};
        auto& signR = sign.AddComponent<Engine::SpriteRenderer>();
        signR.sprite = &art.Get(std::string("bg.") + g.name + ".sign", g.ground, g.name, {1.6f, 0.5f});
        signR.sortingOrder = -195;
        Engine::Node& ground = bg.AddChild("Ground");
        ground.localPosition = {0, -3.5f, 0};
        auto& groundR = ground.AddComponent<Engine::SpriteRenderer>();
        groundR.sprite = &art.Get(std::string("bg.") + g.name + ".ground", g.ground, "", {20, 5});
        groundR.sortingOrder = -190;
        bg.SetActive(false);
        pm.backgrounds.push_back(&bg);
    }
    return pm;
}

}  // namespace Varnholt
