#pragma once
// The computer player. It plays by the human's rules, one card at a time through the turn
// machine; its strength is a memory of the cards it has seen (one entry per card id, the pair
// id it remembers or -1), how much of that memory survives each pick and how often it chooses
// to use it, all by the difficulty (0 easy, 1 normal, 2 hard). Every draw goes through the
// shared generator in a fixed order, so scripted draws pin its choices in tests.
//
// The lists are reserved for the largest field once, so picking never allocates.
#include <utility>
#include <vector>

namespace Varnholt {

// What the AI may read of the field, and the memory it writes. Indexed by card id.
struct AIView {
    const std::vector<int>& cardPairIds;
    const std::vector<bool>& cardIsAttack;
    std::vector<int>& aiMemory;
    const std::vector<int>& faceDownCards;
    bool awaitingFirstCard;
    int firstCard;  // the pick's first card; read for the second card only
    int staleTurns;
    int difficulty;
    int gameMode;
};

class AIOpponent {
public:
    static constexpr int kMaxCards = 64;

    AIOpponent();

    // The card to turn next (first or second of the pick, by awaitingFirstCard); -1 when
    // there is none to pick, which the caller never passes on.
    int ChooseCard(const AIView& view);

    // At the end of a preview: remember each card with a chance given by the difficulty and
    // the preview length (previewTime index 1..4). One draw per card, in id order.
    static void SeedFromPreview(std::vector<int>& aiMemory, const std::vector<int>& cardPairIds,
                                int difficulty, int previewTime);
    // After a completed pick: above the difficulty's limit of remembered cards, one random
    // remembered card is forgotten.
    void Forget(std::vector<int>& aiMemory, int difficulty);

    // Chance thresholds and limits, exposed for the tests' tables.
    static float SeedThreshold(int difficulty, int previewTime);  // > 1 when nothing is remembered
    static int MemoryLimit(int difficulty);                       // -1: no limit

    // State of the current pick (carries from the first card to the second).
    bool aiUseMemory = false;
    bool hasKnownFirst = false;
    int knownFirstCard = -1;
    bool hasKnownSecond = false;
    int knownSecondCard = -1;
    bool firstPickIsAttack = false;

private:
    int ChooseFirst(const AIView& view);
    int ChooseSecond(const AIView& view);
    void FindKnownPairs(const AIView& view);
    static bool Contains(const std::vector<int>& list, int id);
    static int RandomEntry(const std::vector<int>& list);

    std::vector<int> rememberedCards;
    std::vector<std::pair<int, int>> knownPairs;  // keyed by position: 0, 1, 2 ... in the order found
    int knownPairCount = 0;
    std::vector<int> seenPairIds;
    std::vector<int> sameKindCandidates;
};

}  // namespace Varnholt
