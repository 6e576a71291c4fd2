/*
 * Builds the battlegrounds up front under one root, which also carries the ParalaxManager and the
 * animator for the shake. Each battleground is a stack of sprite layers, taken from the art where
 * it exists, with coloured placeholders for the sky and the ground. They are all left inactive, so
 * the one to be shown has to be switched on later.
 */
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

// The row order becomes the order of pm.backgrounds, so moving a row changes the index of its
// battleground. The names are part of the art keys.
const Ground kGrounds[] = {
    {"brown", {0.55f, 0.45f, 0.35f, 1}, {0.40f, 0.28f, 0.18f, 1}},
    {"green", {0.55f, 0.75f, 0.90f, 1}, {0.25f, 0.55f, 0.25f, 1}},
    {"grey", {0.50f, 0.52f, 0.55f, 1}, {0.35f, 0.35f, 0.38f, 1}},
    {"red", {0.85f, 0.50f, 0.35f, 1}, {0.55f, 0.20f, 0.15f, 1}},
    {"violet", {0.45f, 0.35f, 0.60f, 1}, {0.30f, 0.20f, 0.40f, 1}},
    {"white", {0.80f, 0.85f, 0.92f, 1}, {0.95f, 0.96f, 0.98f, 1}},
};

struct Layer {
    const char* name;  // sprite name after "bg.<battleground>."
    const char* node;
    float y;            // centre in world units
    Engine::Vec2 size;  // of the placeholder
    int order;
    bool placeholder;  // drawn as a placeholder when the art lacks it
    bool sky;
};

// Higher orders draw in front. The ground placeholder is 5 high around -4.5, so it covers -7 to -2
// and hides the lower edge of the sky placeholder, which ends at -6.
const Layer kLayers[] = {
    {"sky", "Sky", 0, {20, 12}, -200, true, true},           {"far", "Far", 0.2f, {}, -198, false, false},
    {"mid", "Mid", -0.9f, {}, -196, false, false},           {"near", "Near", -2.1f, {}, -194, false, false},
    {"ground", "Ground", -4.5f, {20, 5}, -190, true, false},
};

Engine::ControllerPtr ShakeController() {
    auto c = std::make_shared<Engine::AnimatorController>();
    // The sideways swings shrink from 0.15 over -0.12 to 0.06, and both end keys are zero, so the
    // shake leaves no offset behind.
    auto shake = Engine::ClipBuilder("BattlegroundShake", 0.4f)
                     .Key("", Engine::TrackProperty::Position, 0.0f, Engine::Vec3{0, 0, 0})
                     .Key("", Engine::TrackProperty::Position, 0.1f, Engine::Vec3{0.15f, -0.1f, 0})
                     .Key("", Engine::TrackProperty::Position, 0.2f, Engine::Vec3{-0.12f, 0.08f, 0})
                     .Key("", Engine::TrackProperty::Position, 0.3f, Engine::Vec3{0.06f, -0.04f, 0})
                     .Key("", Engine::TrackProperty::Position, 0.4f, Engine::Vec3{0, 0, 0})
                     .Build();
    // The transitions refer to states by position: the Shake trigger leads to 1, and 1 leads back
    // to 0. Reordering the states would break them.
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
        // Back to front: the sky, three ridges, the ground the fighters stand on. Without the
        // art the sky and the ground stand alone, with a sign naming the battleground.
        const std::string prefix = std::string("bg.") + g.name + ".";
        for (const Layer& l : kLayers) {
            // A ridge without art, such as bg.red.far, gets no node at all.
            if (!l.placeholder && !art.Art(prefix + l.name)) continue;
            Engine::Node& n = bg.AddChild(l.node);
            n.localPosition = {0, l.y, 0};
            auto& r = n.AddComponent<Engine::SpriteRenderer>();
            r.sprite = &art.Get(prefix + l.name, l.sky ? g.sky : g.ground, "", l.size);
            r.sortingOrder = l.order;
        }
        // The sky's art alone decides on the sign. Order -195 puts it in front of the mid ridge at
        // -196 and behind the near one at -194.
        if (!art.Art(prefix + "sky")) {
            Engine::Node& sign = bg.AddChild("Sign");
            sign.localPosition = {0, 5.0f, 0};
            auto& signR = sign.AddComponent<Engine::SpriteRenderer>();
            signR.sprite = &art.Get(prefix + "sign", g.ground, g.name, {1.6f, 0.5f});
            signR.sortingOrder = -195;
        }
        bg.SetActive(false);
        pm.backgrounds.push_back(&bg);
    }
    return pm;
}

}  // namespace Varnholt
