// The AI's choices pinned by scripted draws: memory use, the pair search, forgetting, the
// second card, and the seeding after a preview.
#include "match/AIOpponent.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Random.h"

namespace Varnholt {
namespace {

// Eight cards, pairs (0,1) (2,3) (4,5) (6,7); pairs 0 and 2 attack, 1 and 3 defend.
class AIOpponentTest : public testing::Test {
protected:
    // Both tables are indexed by card id. The value here is the pair id, so cards 4 and 5 both
    // hold 2.
    std::vector<int> pairIds{0, 0, 1, 1, 2, 2, 3, 3};
    std::vector<bool> isAttack{true, true, false, false, true, true, false, false};
    // Indexed by card id like the tables above: -1 is a card not remembered, anything else is the
    // pair id seen there.
    std::vector<int> memory = std::vector<int>(8, -1);
    // Descending on purpose: index i holds card 7 - i, so a scripted index is not mistaken for the
    // card id it picks.
    std::vector<int> faceDown{7, 6, 5, 4, 3, 2, 1, 0};
    AIOpponent ai;

    // The -1 stands for no first card yet. The decision on memory and the known pair stay in ai,
    // where Second relies on them.
    int First(int difficulty, int stale = 0, int mode = 0) {
        return ai.ChooseCard({pairIds, isAttack, memory, faceDown, true, -1, stale, difficulty, mode});
    }
    // What the turn machine does with the first card before asking for the second.
    int Second(int first, int difficulty, int mode = 0) {
        // Needs a card that First returned and that is still in faceDown: -1 would index outside
        // memory, and erasing at end() is undefined. With the first card's pair id now in memory,
        // a remembered partner can be matched to it.
        memory[first] = pairIds[first];
        faceDown.erase(std::find(faceDown.begin(), faceDown.end(), first));
        return ai.ChooseCard({pairIds, isAttack, memory, faceDown, false, first, 0, difficulty, mode});
    }
};

TEST_F(AIOpponentTest, KnownPairIsTakenInOnePick) {
    memory[4] = 2;
    memory[5] = 2;
    memory[1] = 0;  // a lone memory is no pair
    Engine::Random::ScriptFloats({0.9f});
    Engine::Random::ScriptInts({0});
    const int first = First(1);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(Second(first, 1), 5);
    // Both scripted draws are used up: the float let the memory be used, and the int chose among
    // the known pairs, here the only one.
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
}

TEST_F(AIOpponentTest, RandomKnownPairIsChosenByKeyInOrderFound) {
    // Three pairs are complete, found in the order (0,1), (4,5), (6,7), so the drawn index counts
    // found pairs and is not a pair id.
    memory = {0, 0, -1, -1, 2, 2, 3, 3};
    Engine::Random::ScriptFloats({0.9f});
    Engine::Random::ScriptInts({2});  // third pair found: (6, 7)
    const int first = First(2);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(Second(first, 2), 7);
}

TEST_F(AIOpponentTest, LoneMemoryFindsThePartnerOfARandomFirstCard) {
    // One remembered card makes no pair, so the first card is drawn from faceDown. Only when it
    // turns out to be card 4, of pair 2 like card 5, does the memory help.
    memory[5] = 2;
    Engine::Random::ScriptFloats({0.9f});
    Engine::Random::ScriptInts({3});  // faceDown[3] = card 4
    const int first = First(1);
    EXPECT_EQ(first, 4);
    EXPECT_TRUE(ai.aiUseMemory);
    EXPECT_FALSE(ai.hasKnownFirst);
    EXPECT_EQ(Second(first, 1), 5);
}

TEST_F(AIOpponentTest, KnownFirstNoLongerFaceDownFallsBackButSecondIsStillTried) {
    memory[2] = 1;
    memory[3] = 1;
    faceDown = {7, 6, 3, 1};  // card 2 is not face down
    Engine::Random::ScriptFloats({0.9f});
    Engine::Random::ScriptInts({0, 0});  // the pair, then faceDown[0] = 7
    const int first = First(2);
    EXPECT_EQ(first, 7);
    // Card 7 belongs to pair 3 and its partner 6 is not remembered, so the answer 3 can only come
    // from the known pair chosen in First.
    EXPECT_EQ(Second(first, 2), 3);
}

struct MemoryUseCase {
    int difficulty;
    float v;
    int stale;
    int faceDown;
    bool uses;
};

TEST_F(AIOpponentTest, MemoryUseByDifficultyDrawStaleTurnsAndCardsLeft) {
    // With eight cards and no stale turns the draw must pass a limit near 0.7, 0.5 or 0.3 for
    // difficulty 0, 1 or 2. Stale turns and a smaller field lower it: on difficulty 1, 0.49 fails
    // with eight cards but 0.45 passes with four. Other difficulties refuse even a draw of 1.0.
    const MemoryUseCase cases[] = {
        {0, 0.71f, 0, 8, true},  {0, 0.69f, 0, 8, false}, {0, 0.15f, 2, 8, true},  {0, 0.3f, 2, 4, true},
        {0, 0.3f, 1, 4, false},  {1, 0.51f, 0, 8, true},  {1, 0.49f, 0, 8, false}, {1, 0.3f, 1, 4, true},
        {1, 0.45f, 0, 4, true},  {1, 0.35f, 0, 4, false}, {2, 0.31f, 0, 8, true},  {2, 0.29f, 0, 8, false},
        {2, 0.25f, 1, 6, true},  {2, 0.25f, 0, 6, false}, {2, 0.05f, 1, 8, true},  {3, 1.0f, 9, 2, false},
        {-1, 1.0f, 9, 2, false},
    };
    for (const auto& c : cases) {
        // Growing back from 4 to 8 appends zeros, so card 0 may appear several times. That does no
        // harm, because only the size matters here and the returned card is ignored.
        faceDown.resize(c.faceDown);
        Engine::Random::ScriptFloats({c.v});
        First(c.difficulty, c.stale);
        EXPECT_EQ(ai.aiUseMemory, c.uses) << "difficulty " << c.difficulty << " v " << c.v << " stale "
                                          << c.stale << " faceDown " << c.faceDown;
    }
}

TEST_F(AIOpponentTest, BattleSecondCardWithoutMemoryKeepsTheFirstCardsKind) {
    Engine::Random::ScriptFloats({0.0f});  // no memory on normal with fresh field
    Engine::Random::ScriptInts({4, 1});    // faceDown[4] = card 3 (defend), then the 2nd defend candidate
    const int first = First(1, 0, 1);
    ASSERT_EQ(first, 3);
    // Card 2, the partner of card 3, is among the candidates but gets no preference, since without
    // memory only the kind counts.
    EXPECT_FALSE(ai.aiUseMemory);
    // Defend cards still face down, in faceDown order: 7, 6, 2 -> the second is 6.
    EXPECT_EQ(Second(first, 1, 1), 6);
}

TEST_F(AIOpponentTest, BattleSecondCardFallsBackWhenNoCardOfThatKindIsLeft) {
    // Once card 3 is taken only the attack cards 0 and 1 remain, so the second int indexes the
    // whole of faceDown: index 1 is card 1.
    faceDown = {3, 0, 1};
    Engine::Random::ScriptFloats({0.0f});
    Engine::Random::ScriptInts({0, 1});
    const int first = First(1, 0, 1);
    ASSERT_EQ(first, 3);
    EXPECT_EQ(Second(first, 1, 1), 1);
}

// The first card does not depend on the mode, but the second has a rule only for modes 0 and 1.
TEST_F(AIOpponentTest, UnknownModePicksNoSecondCard) {
    Engine::Random::ScriptFloats({0.0f});
    Engine::Random::ScriptInts({0});
    const int first = First(1, 0, 2);
    EXPECT_EQ(Second(first, 1, 2), -1);
}

TEST_F(AIOpponentTest, EmptyFieldGivesNoCard) {
    faceDown.clear();
    EXPECT_EQ(First(2), -1);
}

struct ForgetCase {
    int difficulty;
    int remembered;
    bool forgets;
};

TEST_F(AIOpponentTest, ForgetsOneRandomCardAboveTheLimit) {
    // The limits are 4, 8 and 12 remembered cards. One call drops a single card however far above
    // the limit it is, so 20 becomes 19.
    const ForgetCase cases[] = {
        {0, 4, false},  {0, 5, true},  {1, 8, false}, {1, 9, true},
        {2, 12, false}, {2, 13, true}, {2, 20, true},
    };
    for (const auto& c : cases) {
        std::vector<int> mem(20, -1);
        for (int i = 0; i < c.remembered; ++i) mem[19 - i] = i / 2;  // remembered ids from the top
        Engine::Random::ScriptInts({1});                             // second remembered id in id order
        ai.Forget(mem, c.difficulty);
        const int left =
            static_cast<int>(std::count_if(mem.begin(), mem.end(), [](int m) { return m != -1; }));
        EXPECT_EQ(left, c.remembered - (c.forgets ? 1 : 0)) << c.difficulty << "/" << c.remembered;
        if (c.forgets) {
            // The remembered ids start at 20 - remembered, so the second is one higher: with 5
            // remembered they are 15 to 19, and 16 is forgotten.
            EXPECT_EQ(mem[20 - c.remembered + 1], -1);
        } else {
            // At or below the limit no random number is drawn, which keeps the later draws of a
            // seeded match in step.
            EXPECT_EQ(Engine::Random::ScriptedLeft(), 1u);
        }
        Engine::Random::Reset();
    }
}

struct SeedCase {
    int difficulty;
    int preview;
    float value;
    bool remembers;
};

TEST_F(AIOpponentTest, PreviewSeedsMemoryAboveTheThreshold) {
    // The threshold falls with difficulty and with a longer preview. A draw equal to it does not
    // count: 0.25 fails on difficulty 2 with preview 4, and 0.26 passes.
    const SeedCase cases[] = {
        {0, 1, 0.81f, true},  {0, 1, 0.8f, false},  {0, 4, 0.66f, true}, {0, 4, 0.64f, false},
        {1, 2, 0.56f, true},  {1, 3, 0.5f, false},  {2, 3, 0.31f, true}, {2, 4, 0.26f, true},
        {2, 4, 0.25f, false}, {2, 1, 0.39f, false},
    };
    for (const auto& c : cases) {
        std::vector<int> mem(2, -1);
        const std::vector<int> ids{5, 5};
        // One float is drawn for each card, in id order.
        Engine::Random::ScriptFloats({0.0f, c.value});  // card 0 forgotten, card 1 decides
        AIOpponent::SeedFromPreview(mem, ids, c.difficulty, c.preview);
        EXPECT_EQ(mem[0], -1);
        EXPECT_EQ(mem[1], c.remembers ? 5 : -1) << c.difficulty << "/" << c.preview << "/" << c.value;
    }
}

TEST_F(AIOpponentTest, PreviewOutsideTheTableDrawsNothing) {
    // Each row is a difficulty outside 0 to 2 or a preview outside 1 to 4. The scripted 1.0 would
    // pass a threshold, so an unchanged memory shows that none was applied.
    const int outside[][2] = {{3, 2}, {-1, 2}, {1, 0}, {1, 5}};
    for (const auto& o : outside) {
        Engine::Random::ScriptFloats({1.0f});
        AIOpponent::SeedFromPreview(memory, pairIds, o[0], o[1]);
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 1u);
        EXPECT_EQ(std::count(memory.begin(), memory.end(), -1), 8);
        Engine::Random::Reset();
    }
}

}  // namespace
}  // namespace Varnholt
