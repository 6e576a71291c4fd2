/*
 * Picks the computer's card for each half of a turn and changes the memory it picks from.
 * ChooseCard clears the scratch lists and hands over to ChooseFirst or ChooseSecond. ChooseFirst
 * draws whether memory counts for the whole pick and leaves that choice, any known pair and the
 * first card's kind in members that ChooseSecond reads, so the first card must be chosen before
 * the second on the same object. SeedFromPreview and Forget work on the caller's memory list
 * alone.
 */
#include "match/AIOpponent.h"

#include <algorithm>

#include "engine/Random.h"

namespace Varnholt {

AIOpponent::AIOpponent() {
    rememberedCards.reserve(kMaxCards);
    knownPairs.reserve(kMaxCards / 2);
    seenPairIds.reserve(kMaxCards);
    sameKindCandidates.reserve(kMaxCards);
}

float AIOpponent::SeedThreshold(int difficulty, int previewTime) {
    // Rows are difficulty, columns preview time 1..4. A draw above the threshold remembers the
    // card, so 0.8 keeps about one card in five and 0.25 about three in four.
    static constexpr float table[3][4] = {
        {0.8f, 0.75f, 0.7f, 0.65f},
        {0.6f, 0.55f, 0.5f, 0.45f},
        {0.4f, 0.35f, 0.3f, 0.25f},
    };
    if (difficulty < 0 || difficulty > 2 || previewTime < 1 || previewTime > 4) return 2.0f;
    return table[difficulty][previewTime - 1];
}

int AIOpponent::MemoryLimit(int difficulty) {
    switch (difficulty) {
        case 0:
            return 4;
        case 1:
            return 8;
        case 2:
            return 12;
        default:
            return -1;
    }
}

void AIOpponent::SeedFromPreview(std::vector<int>& aiMemory, const std::vector<int>& cardPairIds,
                                 int difficulty, int previewTime) {
    const float threshold = SeedThreshold(difficulty, previewTime);
    if (threshold > 1.0f) return;  // no draw at all outside the table
    const std::size_t n = std::min(aiMemory.size(), cardPairIds.size());
    for (std::size_t i = 0; i < n; ++i)
        if (Engine::Random::Range(0.0f, 1.0f) > threshold) aiMemory[i] = cardPairIds[i];
}

void AIOpponent::Forget(std::vector<int>& aiMemory, int difficulty) {
    rememberedCards.clear();
    for (std::size_t i = 0; i < aiMemory.size(); ++i)
        if (aiMemory[i] != -1) rememberedCards.push_back(static_cast<int>(i));
    const int limit = MemoryLimit(difficulty);
    const int count = static_cast<int>(rememberedCards.size());
    if (limit < 0 || count <= limit) return;
    // One entry goes per call, not the whole excess: at difficulty 0, seven remembered cards
    // become six. It is set to -1 rather than erased because the index is the card id.
    aiMemory[rememberedCards[Engine::Random::Range(0, count)]] = -1;
}

int AIOpponent::ChooseCard(const AIView& view) {
    knownPairCount = 0;
    knownPairs.clear();
    sameKindCandidates.clear();
    // FindKnownPairs indexes this list by card id, so it needs as many entries as the memory.
    seenPairIds.assign(view.aiMemory.size(), -1);
    return view.awaitingFirstCard ? ChooseFirst(view) : ChooseSecond(view);
}

int AIOpponent::ChooseFirst(const AIView& view) {
    aiUseMemory = false;
    hasKnownSecond = false;
    hasKnownFirst = false;
    const float v = Engine::Random::Range(0.0f, 1.0f);
    const int s = view.staleTurns;
    const int f = static_cast<int>(view.faceDownCards.size());
    const float sTenth = static_cast<float>(s) / 10.0f;
    const float fTenth = static_cast<float>(f) / 10.0f;
    // Memory is used on a high draw, after stale turns or on a nearly empty field. At difficulty 0
    // with s = 2 and f = 20, v below 0.2 or above 0.7 qualifies; with f = 4 the last test alone
    // decides it, whatever v is.
    switch (view.difficulty) {
        case 0:
            aiUseMemory = v > 0.7f || v < sTenth || v > fTenth || (s >= 2 && f < 5);
            break;
        case 1:
            aiUseMemory = v > 0.5f || v < sTenth || v > fTenth || (s >= 1 && f < 5);
            break;
        case 2:
            aiUseMemory = v > 0.3f || v < sTenth || v > fTenth || (s > 0 && f <= 6);
            break;
        default:
            aiUseMemory = false;
            break;
    }

    if (aiUseMemory) {
        FindKnownPairs(view);
        if (knownPairCount > 0) {
            const auto& chosen = knownPairs[Engine::Random::Range(0, knownPairCount)];
            knownFirstCard = chosen.first;
            hasKnownFirst = true;
            knownSecondCard = chosen.second;
            hasKnownSecond = true;
        }
    }

    int card = -1;
    // A remembered card is played only while it is in the face-down list; otherwise the first card
    // is drawn at random.
    if (hasKnownFirst && Contains(view.faceDownCards, knownFirstCard))
        card = knownFirstCard;
    else
        card = RandomEntry(view.faceDownCards);
    if (card >= 0 && card < static_cast<int>(view.cardIsAttack.size()))
        firstPickIsAttack = view.cardIsAttack[card];
    return card;
}

// Matches each remembered card with an earlier one of the same pair id. For memory {5, -1, 7, 5},
// cards 0 and 2 are noted as seen, then card 3 finds card 0 and gives the pair (0, 3).
void AIOpponent::FindKnownPairs(const AIView& view) {
    const int n = static_cast<int>(view.aiMemory.size());
    for (int i = 0; i < n; ++i) {
        const int m = view.aiMemory[i];
        if (m == -1) continue;
        int partner = -1;
        for (int j = 0; j < n; ++j)
            if (j != i && seenPairIds[j] == m) {
                partner = j;
                break;
            }
        if (partner >= 0) {
            knownPairs.emplace_back(partner, i);
            ++knownPairCount;
        } else {
            seenPairIds[i] = m;
        }
    }
}

int AIOpponent::ChooseSecond(const AIView& view) {
    if (aiUseMemory && hasKnownSecond) {
        if (Contains(view.faceDownCards, knownSecondCard)) return knownSecondCard;
        return RandomEntry(view.faceDownCards);
    }
    if (aiUseMemory) {
        const int first = view.firstCard;
        if (first >= 0 && first < static_cast<int>(view.cardPairIds.size())) {
            const int wanted = view.cardPairIds[first];
            for (int i = 0; i < static_cast<int>(view.aiMemory.size()); ++i)
                if (i != first && view.aiMemory[i] == wanted) return i;
        }
        return RandomEntry(view.faceDownCards);
    }
    if (view.gameMode == 0) return RandomEntry(view.faceDownCards);
    // Without memory, game mode 1 narrows the draw to cards of the first card's kind, or takes
    // every face-down card when none matches.
    if (view.gameMode == 1) {
        for (int id : view.faceDownCards)
            if (id >= 0 && id < static_cast<int>(view.cardIsAttack.size()) &&
                view.cardIsAttack[id] == firstPickIsAttack)
                sameKindCandidates.push_back(id);
        return RandomEntry(sameKindCandidates.empty() ? view.faceDownCards : sameKindCandidates);
    }
    return -1;
}

bool AIOpponent::Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

int AIOpponent::RandomEntry(const std::vector<int>& list) {
    if (list.empty()) return -1;
    return list[Engine::Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace Varnholt
