#include "scene/FighterBuilder.h"

#include <array>
#include <string>
#include <string_view>

#include "match/PlayerCharacter.h"

namespace Varnholt {

namespace {

using Engine::ClipBuilder;
using Engine::TrackProperty;
using Engine::Vec3;
using Skin = GameConstants::CharacterSkin;

struct Look {
    const char* prefix;
    const char* label;
    Engine::Color body;
};

Look LookOf(Skin skin) {
    return skin == Skin::knight ? Look{"knight", "Knight", {0.55f, 0.62f, 0.78f, 1}}
                                : Look{"skeleton", "Skeleton", {0.90f, 0.88f, 0.80f, 1}};
}

// The cut-out rig under "Body", facing right: each joint a node, its part's sprite on a
// child placed so the joint sits where the art draws it (limbs hang from their top, head
// and torso stand on their bottom, the weapon is gripped a fifth of the way up). Joint
// positions are in the parent joint's frame, in world units.
struct Joint {
    const char* path;
    const char* part;  // sprite "<fighter>.<part>"
    Vec3 at;
    Engine::Vec2 size;    // of the part, as drawn
    Engine::Vec2 offset;  // of the sprite from its joint
    int order;
};
enum { LegBack, LegFront, Torso, Head, ArmBack, Weapon, ArmFront, Shield, kJoints };
const Joint kRig[kJoints] = {
    {"Body/LegBack", "leg", {-0.1f, -0.15f, 0}, {0.38f, 1.05f}, {0, -0.5f}, 7},
    {"Body/LegFront", "leg", {0.1f, -0.15f, 0}, {0.38f, 1.05f}, {0, -0.5f}, 12},
    {"Body/Torso", "torso", {0, -0.15f, 0}, {0.9f, 1.0f}, {0, 0.5f}, 10},
    {"Body/Torso/Head", "head", {0.03f, 0.92f, 0}, {0.8f, 0.8f}, {0, 0.36f}, 11},
    {"Body/Torso/ArmBack", "arm", {-0.12f, 0.78f, 0}, {0.3f, 0.85f}, {0, -0.4f}, 6},
    {"Body/Torso/ArmBack/Weapon", "weapon", {0, -0.72f, 0}, {0.55f, 1.6f}, {0, 0.48f}, 7},
    {"Body/Torso/ArmFront", "arm", {0.12f, 0.78f, 0}, {0.3f, 0.85f}, {0, -0.4f}, 13},
    {"Body/Torso/ArmFront/Shield", "shield", {0.05f, -0.72f, 0}, {0.85f, 0.95f}, {0.12f, 0}, 14},
};

// Joint angles in degrees, counter-clockwise: a hanging limb swings forward as it grows.
using Pose = std::array<float, kJoints>;
//                       legB  legF  torso head armB  weapon armF shield
constexpr Pose kStand = {0, 0, 0, 0, 10, -45, 20, -20};
constexpr Pose kBreathe = {0, 0, -2, 3, 13, -48, 23, -23};
constexpr Pose kStep1 = {22, -22, -3, 3, -12, -25, 25, -25};
constexpr Pose kStep2 = {-22, 22, -3, 3, 25, -60, -10, 10};
constexpr Pose kReady = {-15, 15, 8, -4, 200, -148, 40, -40};
constexpr Pose kSwing = {-20, 25, -12, 6, 95, -178, 10, -10};
constexpr Pose kGuard = {-12, 18, -5, 3, 5, -40, 95, -90};
constexpr Pose kHurt = {10, -8, 14, 12, -20, -20, -25, 25};
constexpr Pose kCheer = {-6, 6, 4, 10, 175, -175, 30, -30};
constexpr Vec3 kLying{0, -0.9f, 0};  // where the body lies, below its standing middle

struct PoseKey {
    float time;
    const Pose& pose;
};

// A clip whose joints move through the poses at their times.
ClipBuilder Posed(std::string name, float length, std::initializer_list<PoseKey> keys, bool loop = false) {
    ClipBuilder b(std::move(name), length, loop);
    for (const PoseKey& k : keys)
        for (int j = 0; j < kJoints; ++j)
            b.Key(kRig[j].path, TrackProperty::Rotation, k.time, Vec3{0, 0, k.pose[j]});
    return b;
}

// Tints every part: the damage flash.
void Tint(ClipBuilder& b, float time, Engine::Color c) {
    for (const Joint& j : kRig) b.Key(std::string(j.path) + "/Sprite", TrackProperty::Color, time, c);
}

// The parts under body; without the art each part is a placeholder rectangle.
void BuildRig(Engine::Node& fighter, const Look& look, SpriteProvider& art) {
    for (const Joint& j : kRig) {
        const std::string path = j.path;
        const std::size_t slash = path.rfind('/');
        Engine::Node* parent = fighter.Find(path.substr(0, slash));
        Engine::Node& joint = parent->AddChild(path.substr(slash + 1));
        joint.localPosition = j.at;
        Engine::Node& sprite = joint.AddChild("Sprite");
        sprite.localPosition = {j.offset.x, j.offset.y, 0};
        auto& r = sprite.AddComponent<Engine::SpriteRenderer>();
        const std::string name = std::string(look.prefix) + "." + j.part;
        const bool label = std::string_view(j.part) == "torso";
        r.sprite = &art.Get(name, look.body, label ? look.label : "", j.size);
        r.sortingOrder = j.order;
    }
}

}  // namespace

Engine::ControllerPtr FighterController(Skin skin, SpriteProvider& /*art*/) {
    const Look look = LookOf(skin);
    const std::string n = look.prefix;
    const Vec3 up{0, 0, 0}, lying{0, 0, 90};

    auto walk = Posed(n + "Walk", 0.8f, {{0.0f, kStep1}, {0.4f, kStep2}, {0.8f, kStep1}}, true)
                    .Key("Body", TrackProperty::Rotation, 0.0f, up)
                    .Event(0.2f, "LeftFootGroundContact")
                    .Event(0.6f, "RightFootGroundContact")
                    .Build();
    auto idle = Posed(n + "Idle", 1.2f, {{0.0f, kStand}, {0.6f, kBreathe}, {1.2f, kStand}}, true)
                    .Key("Body", TrackProperty::Rotation, 0.0f, up)
                    .Key("Body", TrackProperty::Position, 0.0f, Vec3{0, 0, 0})
                    .Key("Body", TrackProperty::Position, 0.6f, Vec3{0, 0.05f, 0})
                    .Key("Body", TrackProperty::Position, 1.2f, Vec3{0, 0, 0})
                    .Build();
    auto defendPrepare = Posed(n + "DefendPrepare", 0.4f, {{0.0f, kStand}, {0.3f, kGuard}})
                             .Event(0.4f, "DefenseReady")
                             .Build();
    auto attackPrepare =
        Posed(n + "AttackPrepare", 0.4f, {{0.0f, kStand}, {0.3f, kReady}}).Event(0.4f, "AttackReady").Build();
    // The swing, the hit and back: all three fight clips fit the shortest fight timer (0.8 s).
    auto attack =
        Posed(n + "Attack", 0.7f, {{0.0f, kReady}, {0.25f, kSwing}, {0.45f, kSwing}, {0.7f, kStand}})
            .Key("Body", TrackProperty::Position, 0.0f, Vec3{0, 0, 0})
            .Key("Body", TrackProperty::Position, 0.35f, Vec3{0.6f, 0, 0})
            .Key("Body", TrackProperty::Position, 0.7f, Vec3{0, 0, 0})
            .Event(0.15f, "WeaponUseStart")
            .Event(0.35f, "WeaponUseFinish")
            .Build();
    auto defend = Posed(n + "Defend", 0.6f, {{0.0f, kGuard}, {0.45f, kGuard}, {0.6f, kStand}})
                      .Event(0.5f, "DefendFinish")
                      .Build();
    ClipBuilder takeDamageB = Posed(n + "TakeDamage", 0.6f, {{0.0f, kStand}, {0.1f, kHurt}, {0.6f, kStand}});
    Tint(takeDamageB, 0.0f, Engine::Color{1, 0.4f, 0.4f, 1});
    Tint(takeDamageB, 0.6f, Engine::Color{1, 1, 1, 1});
    auto takeDamage = takeDamageB.Event(0.05f, "TakeDamage").Build();
    // Death, Win and StandUp raise no sound events: the fighters' routines that start them
    // play those sounds already. The body turns about its middle, so it also sinks to lie on
    // the ground.
    auto death = Posed(n + "Death", 1.0f, {{0.0f, kStand}, {0.2f, kHurt}})
                     .Key("Body", TrackProperty::Rotation, 0.0f, up)
                     .Key("Body", TrackProperty::Position, 0.0f, Vec3{0, 0, 0})
                     .Key("Body", TrackProperty::Position, 0.8f, kLying)
                     .Key("Body", TrackProperty::Rotation, 0.8f, lying)
                     .Build();
    auto win = Posed(n + "Win", 1.5f, {{0.0f, kStand}, {0.25f, kCheer}})
                   .Key("Body", TrackProperty::Position, 0.0f, Vec3{0, 0, 0})
                   .Key("Body", TrackProperty::Position, 0.3f, Vec3{0, 0.4f, 0})
                   .Key("Body", TrackProperty::Position, 0.6f, Vec3{0, 0, 0})
                   .Build();
    auto standUp = Posed(n + "StandUp", 0.8f, {{0.0f, kHurt}, {0.7f, kStand}})
                       .Key("Body", TrackProperty::Rotation, 0.0f, lying)
                       .Key("Body", TrackProperty::Position, 0.0f, kLying)
                       .Key("Body", TrackProperty::Position, 0.7f, Vec3{0, 0, 0})
                       .Key("Body", TrackProperty::Rotation, 0.7f, up)
                       .Build();

    auto c = std::make_shared<Engine::AnimatorController>();
    c->states = {{"Walk", walk, 1},
                 {"Idle", idle, 1},
                 {"Defend Prepare", defendPrepare, 1},
                 {"Attack Prepare", attackPrepare, 1},
                 {"Attack", attack, 1},
                 {"Defend", defend, 1},
                 {"Take Damage", takeDamage, 1},
                 {"Death", death, 1},
                 {"Win", win, 1},
                 {"StandUp", standUp, 1}};
    enum { Walk, Idle, DefendPrepare, AttackPrepare, Attack, Defend, TakeDamage, Death, Win, StandUp };
    for (const auto& s : c->states) c->params.push_back({s.name, Engine::ParamKind::Trigger, false});
    // "Idle" out of the death pose goes through the stand-up clip; from-any transitions are
    // checked first, so the idle is reached by one transition from each other state.
    c->transitions = {
        {Death, StandUp, "Idle", {}, false},
        {Death, StandUp, "StandUp", {}, false},
        {Walk, Idle, "Idle", {}, false},
        {DefendPrepare, Idle, "Idle", {}, false},
        {AttackPrepare, Idle, "Idle", {}, false},
        {Attack, Idle, "Idle", {}, false},
        {Defend, Idle, "Idle", {}, false},
        {TakeDamage, Idle, "Idle", {}, false},
        {Win, Idle, "Idle", {}, false},
        {StandUp, Idle, "Idle", {}, false},
        {-1, Walk, "Walk", {}, false},
        {-1, DefendPrepare, "Defend Prepare", {}, false},
        {-1, AttackPrepare, "Attack Prepare", {}, false},
        {-1, Attack, "Attack", {}, false},
        {-1, Defend, "Defend", {}, false},
        {-1, TakeDamage, "Take Damage", {}, false},
        {-1, Death, "Death", {}, false},
        {-1, Win, "Win", {}, false},
        {Attack, Idle, "", {}, true},
        {Defend, Idle, "", {}, true},
        {TakeDamage, Idle, "", {}, true},
        {StandUp, Idle, "", {}, true},
    };
    c->defaultState = Walk;
    c->Validate(std::string(look.prefix) + "Controller");
    return c;
}

PlayersManager& BuildFighters(Engine::Node& parent, SpriteProvider& art, TemplateStore& templates,
                              Engine::AudioMixerGroup* group) {
    Engine::Node& root = parent.AddChild("Players");
    auto& pm = root.AddComponent<PlayersManager>();
    pm.playerLeftCharacterParrent = &root.AddChild("PlayerLeftParent");
    pm.playerRightCharacterParrent = &root.AddChild("PlayerRightParent");

    for (Skin skin : {Skin::knight, Skin::skeleton}) {
        const Look look = LookOf(skin);
        auto t = std::make_unique<Engine::Node>(skin == Skin::knight ? "PlayerKnight" : "PlayerSkeleton");
        t->AddComponent<Engine::Animator>(FighterController(skin, art));
        auto& src = t->AddComponent<Engine::AudioSource>();
        src.outputAudioMixerGroup = group;
        auto& pc = t->AddComponent<PlayerCharacter>();
        pc.playerSkin = skin;
        pc.myAudioSource = &src;
        t->AddChild("Body");
        BuildRig(*t, look, art);
        t->SetActive(false);
        (skin == Skin::knight ? pm.playerKnightCharacter : pm.playerSkeletonCharacter) =
            &templates.Add(std::move(t));
    }

    // Left banners are blue, right ones red.
    auto banner = [&](const char* name, float x, Skin skin) {
        const Look look = LookOf(skin);
        Engine::Node& b = root.AddChild(name);
        b.localPosition = {x, 3.2f, 0};
        auto& r = b.AddComponent<Engine::SpriteRenderer>();
        const std::string sprite = std::string("banner") + (skin == Skin::knight ? "Knight" : "Skeleton") +
                                   (x < 0 ? "Blue" : "Red") + "Sprite";
        r.sprite = &art.Get(sprite, look.body, look.label, {1.2f, 2.0f});
        r.sortingOrder = 5;
        b.SetActive(false);
        return &b;
    };
    pm.leftPlayerFlagKnightGO = banner("LeftFlagKnight", -6.5f, Skin::knight);
    pm.rightPlayerFlagKnightGO = banner("RightFlagKnight", 6.5f, Skin::knight);
    pm.leftPlayerFlagSkeletonGO = banner("LeftFlagSkeleton", -6.5f, Skin::skeleton);
    pm.rightPlayerFlagSkeletonGO = banner("RightFlagSkeleton", 6.5f, Skin::skeleton);
    return pm;
}

}  // namespace Varnholt
