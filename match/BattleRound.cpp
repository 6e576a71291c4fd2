/*
 * Works out a fight from the scoreboard: ComputeRoundEnd gives the lives left, PlanFight turns
 * those results into one move per side, and the two Decide functions name the winner from lives or
 * card counts. Nothing here writes to the scoreboard. PlanFight compares the record's lives with
 * the results passed in, so the record must still hold the values from before the fight.
 */
#include "match/BattleRound.h"

#include <algorithm>

namespace Varnholt {

RoundEnd ComputeRoundEnd(const MatchScoreRecord& s) {
    RoundEnd r;
    // Surplus defence adds lives: 5 lives with 3 defend points against 1 attack point give 7, a
    // delta of 2.
    r.rightLivesAfterFight = s.rightLives + s.rightDefend - s.leftAttack;
    r.leftLivesAfterFight = s.leftLives + s.leftDefend - s.rightAttack;
    r.rightLivesDelta = s.rightDefend - s.leftAttack;
    r.leftLivesDelta = s.leftDefend - s.rightAttack;
    r.endsMatch = r.leftLivesAfterFight <= 0 || r.rightLivesAfterFight <= 0;
    return r;
}

namespace {
FighterMove ChooseMove(int lives, int livesAfter, int ownAttack, int ownDefend, int otherAttack, float fight,
                       float think) {
    if (livesAfter < lives) return {FighterAction::TakeDamage, fight};
    if (ownAttack > 0) return {FighterAction::Attack, fight};
    if (ownDefend <= 0) return {FighterAction::Idle, think};
    if (otherAttack <= 0) return {FighterAction::Idle, fight};
    return {FighterAction::Defend, fight};
}
}  // namespace

FightPlan PlanFight(const MatchScoreRecord& s, int leftAfter, int rightAfter, float fight, float think) {
    FightPlan p;
    p.left = ChooseMove(s.leftLives, leftAfter, s.leftAttack, s.leftDefend, s.rightAttack, fight, think);
    p.right = ChooseMove(s.rightLives, rightAfter, s.rightAttack, s.rightDefend, s.leftAttack, fight, think);
    // With fight = 2 and think = 0.5 the plan lasts 2, or 0.5 when neither side has any points.
    p.length = std::max(p.left.length, p.right.length);
    return p;
}

BattleOutcome DecideBattle(int leftLives, int rightLives) {
    if (leftLives <= 0 && rightLives > 0) return BattleOutcome::RightWins;
    if (rightLives <= 0 && leftLives > 0) return BattleOutcome::LeftWins;
    if (leftLives <= 0 && rightLives <= 0) return BattleOutcome::BothLose;
    return BattleOutcome::None;
}

ClassicOutcome DecideClassic(int leftCards, int rightCards) {
    if (leftCards > rightCards) return ClassicOutcome::LeftWins;
    if (rightCards > leftCards) return ClassicOutcome::RightWins;
    return ClassicOutcome::Tie;
}

}  // namespace Varnholt
