/*
 * Checks which clip a fighter plays for each sound id, skin, battleground and attract-mode flag,
 * what keeps it silent, which events its animation clips carry and that the clip lists are filled.
 * The audio rig logs device calls by source name, and the tests read that log back as text. Where
 * a test names an exact clip from a list, it scripts the random draw first, so the number at the
 * end of the clip name is known. GameState and SaveMan are globals shared with the tested code, so
 * a case writes the values it varies before the call.
 */
#include "match/PlayerCharacter.h"

#include <gtest/gtest.h>

#include "core/SaveMan.h"
#include "engine/Random.h"
#include "scene/FighterBuilder.h"
#include "tests/audio/AudioTestRig.h"

namespace Varnholt {
namespace {

using SoundId = GameConstants::SoundId;
using Skin = GameConstants::CharacterSkin;
using Engine::AudioCall;

// Puts one bare fighter into the rig's scene, with just an audio source and the character
// component. The rig has to exist before the constructor body runs, since the node is added to its
// scene. src and pc point at components of that node and are not deleted here.
class PlayerCharacterTest : public testing::Test {
protected:
    PlayerCharacterTest() {
        Engine::Node& n = rig.scene.Root().AddChild("Fighter");
        src = &n.AddComponent<Engine::AudioSource>();
        pc = &n.AddComponent<PlayerCharacter>();
        // The source is handed over directly, so the routines and the checks on src work with the
        // same object.
        pc->myAudioSource = src;
    }
    // The fighter's plays as "play:clip" or "oneshot:clip".
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        // Other sources and other kinds of device call are dropped. The text compared here must
        // match the node name given in the constructor, or the list stays empty.
        for (auto& c : rig.device.calls)
            if (c.source == "Fighter" && (c.call == AudioCall::Play || c.call == AudioCall::PlayOneShot))
                out.push_back(std::string(Engine::AudioCallName(c.call)) + ":" + c.clip);
        return out;
    }
    Testing::AudioRig rig;
    Engine::AudioSource* src = nullptr;
    PlayerCharacter* pc = nullptr;
};

TEST_F(PlayerCharacterTest, SoundChoiceBySkinBattlegroundAndAttractMode) {
    // A value that is neither knight nor skeleton. Sounds that look at the skin stay silent for
    // it, while footsteps and the defeated sounds still play, because the battleground or the id
    // alone picks them.
    const Skin other = static_cast<Skin>(2);
    const struct {
        SoundId id;
        Skin skin;
        // In this table it matters for footsteps: 5 selects the snow list, 4 and 0 the gravel
        // list.
        int battleground;
        // Silences the two win sounds; the two defeated sounds play even with it set.
        bool demo;
        int draw;           // -1: no draw
        const char* heard;  // empty: silent
    } cases[] = {
        {SoundId::PlayerDefendReady, Skin::knight, 0, false, -1, "play:fighter.readyDefendKnight"},
        {SoundId::PlayerDefendReady, Skin::skeleton, 0, false, -1, "play:fighter.readyDefendSkeleton"},
        {SoundId::PlayerDefendReady, other, 0, false, -1, ""},
        {SoundId::PlayerAttackReady, Skin::knight, 0, false, 1, "play:fighter.readyAttackKnight1"},
        {SoundId::PlayerAttackReady, Skin::skeleton, 0, false, 2, "play:fighter.readyAttackSkeleton2"},
        {SoundId::PlayerAttack, Skin::skeleton, 0, false, 2, "play:fighter.whoosh2"},
        {SoundId::PlayerAttack, other, 0, false, -1, ""},
        {SoundId::PlayerTakeDamage, Skin::knight, 0, false, 0, "oneshot:fighter.damageKnight0"},
        {SoundId::PlayerTakeDamage, Skin::skeleton, 0, false, 1, "oneshot:fighter.damageSkeleton1"},
        {SoundId::PlayerDefendFinished, Skin::skeleton, 0, false, 1, "play:fighter.defendFinishSkeleton1"},
        {SoundId::PlayerKnightWins, Skin::skeleton, 0, false, -1, "oneshot:fighter.winsKnight"},
        {SoundId::PlayerKnightWins, Skin::knight, 0, true, -1, ""},
        {SoundId::PlayerSkeletonWins, Skin::knight, 0, false, -1, "oneshot:fighter.winsSkeleton"},
        {SoundId::PlayerSkeletonWins, Skin::skeleton, 0, true, -1, ""},
        {SoundId::PlayerKnightDefeated, other, 0, true, -1, "oneshot:fighter.defeatedKnight"},
        {SoundId::PlayerSkeletonDefeated, Skin::skeleton, 0, true, -1, "oneshot:fighter.defeatedSkeleton"},
        {SoundId::PlayerShieldedAttack, Skin::knight, 0, false, 2, "play:fighter.shieldedKnight2"},
        {SoundId::PlayerTakeDamageArmor, Skin::skeleton, 0, false, 0, "play:fighter.armorSkeleton0"},
        {SoundId::PlayerTakeDamageArmor, other, 0, false, -1, ""},
        {SoundId::PlayerStandUp, Skin::skeleton, 0, false, -1, "play:fighter.standUpSkeleton"},
        {SoundId::PlayerStandUp, Skin::knight, 0, false, -1, "play:fighter.standUpKnight"},
        {SoundId::PlayerFootstepLeftLeg, Skin::knight, 5, false, 3, "play:fighter.footstepSnow3"},
        {SoundId::PlayerFootstepRightLeg, Skin::skeleton, 4, false, 1, "play:fighter.footstepGravel1"},
        {SoundId::PlayerFootstepRightLeg, other, 0, false, 0, "play:fighter.footstepGravel0"},
        {SoundId::UIClick, Skin::knight, 0, false, -1, ""},
        {SoundId::PlayerDefeated, Skin::knight, 0, false, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << ToInt(c.id) << " skin " << ToInt(c.skin) << " bg "
                                        << c.battleground << " demo " << c.demo);
        pc->playerSkin = c.skin;
        GameState.battleground = c.battleground;
        GameState.demoRunning = c.demo;
        // The scripted value becomes the index of the clip, so a draw of 3 on battleground 5 gives
        // footstepSnow3. Rows with -1 script nothing.
        if (c.draw >= 0) Engine::Random::ScriptInts({c.draw});
        rig.device.calls.clear();
        pc->PlayCharacterSound(c.id);
        // A value left over would mean that the routine chose without drawing, and it would also
        // spill into the next row's choice.
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
        // An empty text stands for silence: its first character is the terminator, so the other
        // branch is taken.
        if (*c.heard) {
            EXPECT_EQ(Heard(), (std::vector<std::string>{c.heard}));
        } else {
            EXPECT_TRUE(Heard().empty());
        }
    }
}

TEST_F(PlayerCharacterTest, SilentWithSoundOffOrSourceOffYetFlagsStillSet) {
    // The flags decide later behaviour, such as the shield or armour sound of a hit, so they must
    // not depend on the sound setting.
    SaveMan.soundEnabled = false;
    pc->DefenseReady();
    pc->AttackReady();
    pc->Defeated();
    EXPECT_TRUE(pc->shielded && pc->attackReady && pc->defeated);
    SaveMan.soundEnabled = true;
    // The second way to silence: the setting is on again, but the fighter's own source is
    // disabled.
    src->enabled = false;
    pc->StandUp();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(PlayerCharacterTest, FootstepRestartsTheSourceAndDamageOverlaysIt) {
    // One draw per call, in this order: left foot 0, right foot 1, damage 2. A routine that drew
    // twice would shift the numbers after it.
    Engine::Random::ScriptInts({0, 1, 2});
    pc->LeftFootGroundContact();
    pc->RightFootGroundContact();
    pc->TakeDamage();
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"play:fighter.footstepGravel0", "play:fighter.footstepGravel1",
                                        "oneshot:fighter.damageKnight2"}));
    // A play replaces the source's main clip, so the second footstep is the one left there. The
    // one-shot runs beside it and is counted separately.
    EXPECT_EQ(src->MainClip()->name, "fighter.footstepGravel1");
    EXPECT_EQ(src->OneShotCount(), 1u);
}

TEST_F(PlayerCharacterTest, EmptyClipSetsPlayNothing) {
    // Two lists are emptied and one clip is set to null, since the stand-up has a single clip and
    // no list. Each routine has to check before it picks or plays, as an index into an empty list
    // would be out of range.
    rig.am->PlayerFootstepsGravelAClips.clear();
    rig.am->PlayerKnightTakeDamageAClips.clear();
    rig.am->PlayerKnightStandUpAClip = nullptr;
    pc->LeftFootGroundContact();
    pc->TakeDamage();
    pc->StandUp();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(PlayerCharacterTest, AnimationEventsReachTheRoutinesByName) {
    pc->OnAnimationEvent("DefenseReady");
    // The second event finds the flag already set and stays silent, which is why one sound is
    // expected below. The unknown name after it has no effect.
    pc->OnAnimationEvent("DefenseReady");
    pc->OnAnimationEvent("NoSuchEvent");
    EXPECT_TRUE(pc->shielded);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"play:fighter.readyDefendKnight"}));
}

// A hit taken through the fighter's own event: the shield's sound when it holds one up, the
// armour's otherwise.
TEST_F(PlayerCharacterTest, AHitTakenSoundsTheShieldOrTheArmour) {
    const struct {
        Skin skin;
        bool shielded;
        const char* heard;
    } cases[] = {
        {Skin::knight, true, "play:fighter.shieldedKnight1"},
        {Skin::knight, false, "play:fighter.armorKnight1"},
        {Skin::skeleton, true, "play:fighter.shieldedSkeleton1"},
        {Skin::skeleton, false, "play:fighter.armorSkeleton1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        pc->playerSkin = c.skin;
        // Written directly, so each row fixes the shield state whatever the row before left
        // behind.
        pc->shielded = c.shielded;
        Engine::Random::ScriptInts({1});
        rig.device.calls.clear();
        pc->OnAnimationEvent("TakeAttack");
        EXPECT_EQ(Heard(), (std::vector<std::string>{c.heard}));
    }
}

// The fighter clips as the scene builds them: events where a reader expects them and the
// fight clips inside the shortest fight timer.
TEST(FighterControllerTest, ClipsCarryTheirEventsAndFitTheFightTimer) {
    SpriteProvider art;
    for (Skin skin : {Skin::knight, Skin::skeleton}) {
        const auto ctl = FighterController(skin, art);
        // Looks a clip up by its state's name, so a state renamed in the controller has to be
        // renamed in the calls below too.
        auto clipOf = [&](const char* state) {
            return ctl->states[static_cast<std::size_t>(ctl->StateIndex(state))].clip;
        };
        auto eventsOf = [&](const char* state) {
            std::vector<std::string> names;
            for (auto& e : clipOf(state)->Events()) names.push_back(e.name);
            return names;
        };
        // Gives -1 when the event is absent, which equals no clip length, so the two equality
        // checks below fail for a lost event. For the attack the list of events is checked first,
        // because -1 would pass the less-than test.
        auto eventTime = [&](const char* state, const char* name) {
            for (auto& e : clipOf(state)->Events())
                if (e.name == name) return e.time;
            return -1.0f;
        };
        EXPECT_EQ(ctl->states[static_cast<std::size_t>(ctl->defaultState)].name, "Walk");
        EXPECT_EQ(eventsOf("Walk"),
                  (std::vector<std::string>{"LeftFootGroundContact", "RightFootGroundContact"}));
        // The ready events sit exactly on the end of their clips, so readiness is reported once
        // the whole prepare move has been shown.
        EXPECT_EQ(eventTime("Attack Prepare", "AttackReady"), clipOf("Attack Prepare")->Length());
        EXPECT_EQ(eventTime("Defend Prepare", "DefenseReady"), clipOf("Defend Prepare")->Length());
        EXPECT_EQ(eventsOf("Attack"), (std::vector<std::string>{"WeaponUseStart", "WeaponUseFinish"}));
        EXPECT_LT(eventTime("Attack", "WeaponUseStart"), eventTime("Attack", "WeaponUseFinish"));
        EXPECT_EQ(eventsOf("Defend"), (std::vector<std::string>{"DefendFinish"}));
        EXPECT_EQ(eventsOf("Take Damage"), (std::vector<std::string>{"TakeDamage"}));
        // The routines that start these three play their sounds; an event would double them.
        EXPECT_TRUE(eventsOf("StandUp").empty());
        EXPECT_TRUE(eventsOf("Death").empty());
        EXPECT_TRUE(eventsOf("Win").empty());
        for (const char* fight : {"Attack", "Defend", "Take Damage"})
            EXPECT_LE(clipOf(fight)->Length(), 0.8f) << fight;
    }
}

TEST(AudioClipSetsTest, EveryListIsFilledAndTheMissLadderIsOneLonger) {
    Testing::AudioRig rig;
    const AudioManager& am = *rig.am;
    // The lists are taken by pointer, so none is copied. A new clip list needs its own entry here
    // to be checked.
    for (const ClipList* l : {&am.cardTurnInAClips, &am.cardTurnBackAClips, &am.UIPlayerMatchedPickAClips,
                              &am.UIPlayerMissedPickAClips, &am.PlayerAttackWhooshAClips,
                              &am.PlayerKnightTakeDamageAClips, &am.PlayerSkeletonTakeDamageAClips,
                              &am.PlayerKnightShieldedAttackAClips, &am.PlayerSkeletonShieldedAttackAClips,
                              &am.PlayerKnightTakeDamageArmorAClips, &am.PlayerSkeletonTakeDamageArmorAClips,
                              &am.PlayerKnightAttackReadyAClips, &am.PlayerSkeletonAttackReadyAClips,
                              &am.PlayerKnightDefendFinishAClips, &am.PlayerSkeletonDefendFinishAClips,
                              &am.PlayerFootstepsSnowAClips, &am.PlayerFootstepsGravelAClips}) {
        // Stops the test at an empty list, because the loop after it would pass without checking
        // anything.
        ASSERT_FALSE(l->empty());
        for (ClipRef c : *l) EXPECT_GT(c->length, 0);
    }
    // With n matched clips the last missed index is n, not n - 1.
    EXPECT_EQ(am.UIPlayerMissedPickAClips.size(), am.UIPlayerMatchedPickAClips.size() + 1);
    for (int id = 1; id <= 10; ++id) {
        // Refills the playlist for this id, so playlistLength has to be read after the call.
        // Entries at or beyond that length are not looked at.
        rig.am->PrepareMusic(id);
        for (int i = 0; i < rig.am->playlistLength; ++i)
            EXPECT_GT(rig.am->playlist[static_cast<std::size_t>(i)].clip->length, 60) << id;
    }
}

}  // namespace
}  // namespace Varnholt
