#pragma once
// The arithmetic of a battle round: lives after the fight, each fighter's animation and how
// long it plays, and who won when lives run out. Pure functions over the scoreboard, so the
// turn machine only sequences them.
#include "core/GameState.h"

namespace Varnholt {

struct RoundEnd {
    int leftLivesAfterFight = 0;
    int rightLivesAfterFight = 0;
    int leftLivesDelta = 0;
    int rightLivesDelta = 0;
    bool endsMatch = false;  // a side is left with 0 lives or fewer
};

// Each side's lives plus its own defend points minus the opponent's attack points.
RoundEnd ComputeRoundEnd(const MatchScoreRecord& score);

enum class FighterAction { TakeDamage, Attack, Idle, Defend };

struct FighterMove {
    FighterAction action = FighterAction::Idle;
    float length = 0;
};

struct FightPlan {
    FighterMove left;
    FighterMove right;
    float length = 0;  // the longer of the two moves: the fight lasts that long
};

// A side that loses lives takes damage; else one with attack points attacks; one without
// defend points stands idle for the short think time; one with defend points but no attack
// to meet stands idle; else it defends.
FightPlan PlanFight(const MatchScoreRecord& score, int leftLivesAfterFight, int rightLivesAfterFight,
                    float fightDuration, float aiThinkDuration);

enum class BattleOutcome { None, LeftWins, RightWins, BothLose };
BattleOutcome DecideBattle(int leftLives, int rightLives);

enum class ClassicOutcome { LeftWins, RightWins, Tie };
ClassicOutcome DecideClassic(int leftCards, int rightCards);

}  // namespace Varnholt
