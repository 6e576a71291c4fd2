#pragma once
// The two fighters of a battle-mode match, the knight and the skeleton. Takes them from a
// small pool of two templates, places the right one facing left, walks both in to their
// stand positions, drives their animators only through named triggers (each action routine
// resets the other action triggers before setting its own), shows the banners of the sides
// the fighters stand on, pauses, resumes and silences them, and lays out the two fighter
// parents for the screen orientation. In classic mode no fighter is made; only the banners
// are set. Every side operation skips what is missing (no fighter yet, no animator).
#include <string>

#include "core/IPlayersEvents.h"
#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Pool.h"

namespace Varnholt {

class PlayerCharacter;

class PlayersManager : public Engine::Cloneable<PlayersManager> {
public:
    // ---- Scene references ----
    IPlayersEvents* events = nullptr;
    const Engine::Node* playerKnightCharacter = nullptr;
    const Engine::Node* playerSkeletonCharacter = nullptr;
    Engine::Node* playerLeftCharacterParrent = nullptr;
    Engine::Node* playerRightCharacterParrent = nullptr;
    Engine::Node* leftPlayerFlagKnightGO = nullptr;
    Engine::Node* rightPlayerFlagKnightGO = nullptr;
    Engine::Node* leftPlayerFlagSkeletonGO = nullptr;
    Engine::Node* rightPlayerFlagSkeletonGO = nullptr;

    // ---- Preparing and layout ----
    void PreparePlayers(bool demo);
    void SetPlayersParrentPosition(bool landscape);
    void SetPlayersParrentScale(bool landscape);
    // The walk-in, once per frame (from the level's per-frame step).
    void UpdateMe();
    void PlayerBannersDisabler(int side);
    void SetPlayerBanners(bool knightOnLeft);
    std::string GetLeftPlayerName() const;
    std::string GetRightPlayerName() const;

    // ---- Fighter actions ----
    void LeftPlayerWalk();
    void RightPlayerWalk();
    void LeftPlayerIdle();
    void RightPlayerIdle();
    void LeftPlayerPrepareAttack();
    void RightPlayerPrepareAttack();
    void LeftPlayerPrepareDefend();
    void RightPlayerPrepareDefend();
    void LeftPlayerAttack();
    void RightPlayerAttack();
    void LeftPlayerDefend();
    void RightPlayerDefend();
    void LeftPlayerTakeDamage();
    void RightPlayerTakeDamage();
    void LeftPlayerDefeat();
    void RightPlayerDefeat();
    void LeftPlayerWin();
    void RightPlayerWin();
    void StandUpPlayers();
    void ResetShieldedAndAttackReadyState();
    void PausePlayers();
    void ResumePlayers();
    void QuitPlayers();
    void RestartPlayers();
    void StopPlayerSounds();

    // A fighter's weapon hit (its animation event): the other fighter hears it.
    void DealAttackToOtherCharacter(bool fromLeft);

    // ---- Pool ----
    Engine::Node* GetPooledObject(const Engine::Node& templ);
    void DeactivateAllPooled() { pool_.DeactivateAll(); }
    const Engine::NodePool& Pool() const { return pool_; }

    // ---- Run-time state ----
    Engine::Node* playerLeftCharacterGO = nullptr;
    Engine::Node* playerRightCharacterGO = nullptr;
    PlayerCharacter* playerLeftCharacter = nullptr;
    PlayerCharacter* playerRightCharacter = nullptr;
    Engine::Animator* playerLeftAnimator = nullptr;
    Engine::Animator* playerRightAnimator = nullptr;
    static constexpr bool poolCanGrow = true;
    bool leftPlayerWalking = false;
    bool rightPlayerWalking = false;
    float leftWalkSpeed = 0.9f;
    float rightWalkSpeed = 0.9f;
    Engine::Vec3 leftPlayerPosition{};
    Engine::Vec3 rightPlayerPosition{};

private:
    struct Side {
        Engine::Node*& go;
        PlayerCharacter*& character;
        Engine::Animator*& animator;
        bool left;
    };
    Side LeftSide() { return {playerLeftCharacterGO, playerLeftCharacter, playerLeftAnimator, true}; }
    Side RightSide() { return {playerRightCharacterGO, playerRightCharacter, playerRightAnimator, false}; }
    void SpawnCharacter(const Engine::Node& templ, bool left);
    void Idle(Side s);
    // Resets "Idle", "Defend Prepare", "Attack Prepare", "Attack", "Take Damage", then sets trigger.
    void Action(Side s, const char* trigger);
    void PrepareDefend(Side s);
    void PrepareAttack(Side s);
    void Defeat(Side s);
    void Win(Side s);
    void StandUp(Side s);

    Engine::NodePool pool_;
};

}  // namespace Varnholt
