#include "scene/FighterBuilder.h"

#include <string>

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

}  // namespace

Engine::ControllerPtr FighterController(Skin skin, SpriteProvider& art) {
    const Look look = LookOf(skin);
    auto pose = [&](const char* p) {
        return &art.Get(std::string(look.prefix) + "." + p, look.body, std::string(look.label) + " " + p,
                        {1.6f, 2.4f});
    };
    const std::string n = look.prefix;
    const Vec3 up{0, 0, 0}, lying{0, 0, 90};

    auto walk = ClipBuilder(n + "Walk", 0.8f, true)
                    .Key("Body", 0.0f, pose("walk1"))
                    .Key("Body", 0.4f, pose("walk2"))
                    .Key("Body", TrackProperty::Rotation, 0.0f, up)
                    .Event(0.2f, "LeftFootGroundContact")
                    .Event(0.6f, "RightFootGroundContact")
                    .Build();
    auto idle = ClipBuilder(n + "Idle", 1.2f, true)
                    .Key("Body", 0.0f, pose("idle"))
                    .Key("Body", TrackProperty::Rotation, 0.0f, up)
                    .Key("Body", TrackProperty::Position, 0.0f, Vec3{0, 0, 0})
                    .Key("Body", TrackProperty::Position, 0.6f, Vec3{0, 0.05f, 0})
                    .Key("Body", TrackProperty::Position, 1.2f, Vec3{0, 0, 0})
                    .Build();
    auto defendPrepare = ClipBuilder(n + "DefendPrepare", 0.4f)
                             .Key("Body", 0.0f, pose("shield"))
                             .Event(0.4f, "DefenseReady")
                             .Build();
    auto attackPrepare = ClipBuilder(n + "AttackPrepare", 0.4f)
                             .Key("Body", 0.0f, pose("ready"))
                             .Event(0.4f, "AttackReady")
                             .Build();
    // The swing, the hit and back: all three fight clips fit the shortest fight timer (0.8 s).
    auto attack = ClipBuilder(n + "Attack", 0.7f)
                      .Key("Body", 0.0f, pose("swing"))
                      .Key("Body", 0.35f, pose("hit"))
                      .Key("Body", TrackProperty::Position, 0.0f, Vec3{0, 0, 0})
                      .Key("Body", TrackProperty::Position, 0.35f, Vec3{0.6f, 0, 0})
                      .Key("Body", TrackProperty::Position, 0.7f, Vec3{0, 0, 0})
                      .Event(0.15f, "WeaponUseStart")
                      .Event(0.35f, "WeaponUseFinish")
                      .Build();
    auto defend =
        ClipBuilder(n + "Defend", 0.6f).Key("Body", 0.0f, pose("shield")).Event(0.5f, "DefendFinish").Build();
    auto takeDamage = ClipBuilder(n + "TakeDamage", 0.6f)
                          .Key("Body", 0.0f, pose("hurt"))
                          .Key("Body", TrackProperty::Color, 0.0f, Engine::Color{1, 0.4f, 0.4f, 1})
                          .Key("Body", TrackProperty::Color, 0.6f, Engine::Color{1, 1, 1, 1})
                          .Event(0.05f, "TakeDamage")
                          .Build();
    // Death, Win and StandUp raise no sound events: the fighters' routines that start them
    // play those sounds already.
    auto death = ClipBuilder(n + "Death", 1.0f)
                     .Key("Body", 0.0f, pose("hurt"))
                     .Key("Body", TrackProperty::Rotation, 0.0f, up)
                     .Key("Body", TrackProperty::Rotation, 0.8f, lying)
                     .Build();
    auto win = ClipBuilder(n + "Win", 1.5f)
                   .Key("Body", 0.0f, pose("cheer"))
                   .Key("Body", TrackProperty::Position, 0.0f, Vec3{0, 0, 0})
                   .Key("Body", TrackProperty::Position, 0.3f, Vec3{0, 0.4f, 0})
                   .Key("Body", TrackProperty::Position, 0.6f, Vec3{0, 0, 0})
                   .Build();
    auto standUp = ClipBuilder(n + "StandUp", 0.8f)
                       .Key("Body", 0.0f, pose("hurt"))
                       .Key("Body", TrackProperty::Rotation, 0.0f, lying)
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
        auto& body = t->AddChild("Body").AddComponent<Engine::SpriteRenderer>();
        body.sprite = &art.Get(std::string(look.prefix) + ".walk1", look.body,
                               std::string(look.label) + " walk1", {1.6f, 2.4f});
        body.sortingOrder = 10;
        t->SetActive(false);
        (skin == Skin::knight ? pm.playerKnightCharacter : pm.playerSkeletonCharacter) =
            &templates.Add(std::move(t));
    }

    auto banner = [&](const char* name, float x, Skin skin) {
        const Look look = LookOf(skin);
        Engine::Node& b = root.AddChild(name);
        b.localPosition = {x, 3.2f, 0};
        auto& r = b.AddComponent<Engine::SpriteRenderer>();
        r.sprite = &art.Get(std::string("banner.") + look.prefix, look.body, look.label, {1.2f, 2.0f});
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
