// The round table: scoreboard in, lives after the fight, each fighter's move, the fight's
// length and the decision out.
#include "match/BattleRound.h"

#include <gtest/gtest.h>

namespace Varnholt {
namespace {

// The two durations differ so that the expected length shows which one was used.
constexpr float kFight = 2.0f;
constexpr float kThink = 1.0f;
using A = FighterAction;

struct RoundCase {
    const char* name;
    // The row's order is left lives, attack, defend, then the same for the right.
    int lL, lA, lD, rL, rA, rD;  // lives, attack, defend per side
    int leftAfter, rightAfter;
    A left, right;
    float length;
    BattleOutcome outcome;
};

// Lives after the fight are lives plus own defend minus the other side's attack, with no cap at
// the start value and no floor at zero. In "right falls below zero" the right ends at 1 + 1 - 4 =
// -2. A side at exactly 0 has lost.
const RoundCase kRounds[] = {
    {"nobody scored", 10, 0, 0, 10, 0, 0, 10, 10, A::Idle, A::Idle, kThink, BattleOutcome::None},
    {"left attacks", 10, 2, 0, 10, 0, 0, 10, 8, A::Attack, A::TakeDamage, kFight, BattleOutcome::None},
    {"right attacks into a shield", 10, 0, 1, 10, 1, 0, 10, 10, A::Defend, A::Attack, kFight,
     BattleOutcome::None},
    {"defend above the start", 3, 0, 2, 3, 1, 0, 4, 3, A::Defend, A::Attack, kFight, BattleOutcome::None},
    {"shield with nothing to meet", 5, 0, 2, 5, 0, 0, 7, 5, A::Idle, A::Idle, kFight, BattleOutcome::None},
    {"both attack", 5, 1, 0, 5, 2, 0, 3, 4, A::TakeDamage, A::TakeDamage, kFight, BattleOutcome::None},
    {"left falls", 2, 0, 0, 5, 2, 0, 0, 5, A::TakeDamage, A::Attack, kFight, BattleOutcome::RightWins},
    {"right falls below zero", 5, 4, 0, 1, 0, 1, 5, -2, A::Attack, A::TakeDamage, kFight,
     BattleOutcome::LeftWins},
    {"both at zero or below", 1, 3, 0, 2, 2, 0, -1, -1, A::TakeDamage, A::TakeDamage, kFight,
     BattleOutcome::BothLose},
};

TEST(BattleRoundTest, RoundTable) {
    for (const auto& c : kRounds) {
        SCOPED_TRACE(c.name);
        MatchScoreRecord s;
        s.leftLives = c.lL;
        s.leftAttack = c.lA;
        s.leftDefend = c.lD;
        s.rightLives = c.rL;
        s.rightAttack = c.rA;
        s.rightDefend = c.rD;
        // The scoreboard keeps the lives from before the fight. PlanFight and DecideBattle get the
        // new ones from this result.
        const RoundEnd r = ComputeRoundEnd(s);
        EXPECT_EQ(r.leftLivesAfterFight, c.leftAfter);
        EXPECT_EQ(r.rightLivesAfterFight, c.rightAfter);
        EXPECT_EQ(r.leftLivesDelta, c.leftAfter - c.lL);
        EXPECT_EQ(r.rightLivesDelta, c.rightAfter - c.rL);
        // The flag must agree with DecideBattle below, which works out the outcome separately from
        // the same lives.
        EXPECT_EQ(r.endsMatch, c.outcome != BattleOutcome::None);

        const FightPlan p = PlanFight(s, r.leftLivesAfterFight, r.rightLivesAfterFight, kFight, kThink);
        EXPECT_EQ(p.left.action, c.left);
        EXPECT_EQ(p.right.action, c.right);
        EXPECT_FLOAT_EQ(p.length, c.length);
        EXPECT_EQ(DecideBattle(r.leftLivesAfterFight, r.rightLivesAfterFight), c.outcome);
    }
}

TEST(BattleRoundTest, IdleWithoutDefendIsShortButTheFightLastsTheLongerMove) {
    MatchScoreRecord s;
    s.leftAttack = 1;  // left attacks (fight), right stands idle without defend (think)
    const RoundEnd r = ComputeRoundEnd(s);
    // Think is longer than fight here, the reverse of the table, so a length that was always the
    // fight duration would show up.
    const FightPlan p = PlanFight(s, r.leftLivesAfterFight, r.rightLivesAfterFight, 0.8f, 1.5f);
    EXPECT_EQ(p.right.action, A::TakeDamage);
    s.leftAttack = 0;
    s.leftDefend = 1;
    // The lives are given directly, because r was computed before the scoreboard changed.
    const FightPlan q = PlanFight(s, 10, 10, 0.8f, 1.5f);
    EXPECT_EQ(q.left.action, A::Idle);  // shield but no attack to meet: fight duration
    EXPECT_FLOAT_EQ(q.left.length, 0.8f);
    EXPECT_EQ(q.right.action, A::Idle);  // no defend: think duration
    EXPECT_FLOAT_EQ(q.right.length, 1.5f);
    // The longer of the two moves counts: the left's 0.8 against the right's 1.5 gives 1.5.
    EXPECT_FLOAT_EQ(q.length, 1.5f);
}

// Only the two pair counts are compared, and equal counts have an outcome of their own instead of
// favouring a side.
TEST(BattleRoundTest, ClassicDecisionByPairs) {
    EXPECT_EQ(DecideClassic(5, 3), ClassicOutcome::LeftWins);
    EXPECT_EQ(DecideClassic(3, 5), ClassicOutcome::RightWins);
    EXPECT_EQ(DecideClassic(4, 4), ClassicOutcome::Tie);
}

}  // namespace
}  // namespace Varnholt
