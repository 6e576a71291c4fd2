/*
 * Deals the play field of a pairs game and keeps its cards in a reusable pool. PreparePlayfield
 * picks a grid row, sizes the per-card arrays and calls DealCards, which draws a kind and a
 * picture for each pair and has DealCard and PlaceCard put two pooled cards into random free
 * cells. These steps hand their results on through members such as pairPicture, pairIsAttack and
 * dealtCard, so their order matters. Card ids follow dealing order while cellCards follows the
 * grid, so the two numberings are unrelated. Awake has to build the whitelists before the first
 * deal.
 */
#include "match/LevelManager.h"

#include <algorithm>
#include <cstdio>

#include "core/GameState.h"
#include "core/IGUIManager.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "match/PlayCard.h"

namespace Varnholt {

namespace {
// On odd grids the cards and the blank fill the square: 24 + 1 = 25 and 48 + 1 = 49. The extra
// cell makes the count even, so halving it gives one step for the blank plus one per pair: 26 / 2
// = 13, which is 1 + 12. The centre slot counts from 0, so 12 is the middle of 0..24.
constexpr LevelManager::GridRow kGridRows[] = {
    {4, 58, 16, 16, 0},  // 4x4
    {5, 40, 24, 26, 12}, // 5x5: one cell more than the grid, the centre left for the blank card
    {6, 26, 36, 36, 0},  // 6x6
    {7, 16, 48, 50, 24}, // 7x7
    {8, 9, 64, 64, 0},   // 8x8
    {4, 55, 16, 16, 0},  // any other grid size
};
// Enough for a 6x6 field. A 7x7 field needs 49 objects with its blank and an 8x8 field 64, so the
// pool grows during the first such deal.
constexpr int kStartPoolSize = 36;
constexpr std::size_t kMaxCells = 64;
constexpr std::size_t kMaxPictures = PictureWhitelist::maxLength;
}  // namespace

LevelManager::LevelManager()
    : cardScale4x4(1.62f), cardScale5x5(1.38f), cardScale6x6(1.18f), cardScale7x7(1.02f), cardScale8x8(0.92f) {
    // The starting fill uses a maker of its own, so creating the first cards leaves pooledCard
    // unchanged.
    makeFill_ = [this](const Engine::Node& templ) -> Engine::Node& { return CreatePooledObject(templ); };
    makePooled_ = [this](const Engine::Node& templ) -> Engine::Node& {
        Engine::Node& made = CreatePooledObject(templ);
        pooledCard = &made;
        return made;
    };
}

LevelManager::~LevelManager() = default;

// Both makers capture this, so a member-wise copy would hold makers still bound to the source
// object. Constructing a new manager binds them to the clone.
std::unique_ptr<Engine::Component> LevelManager::Clone() const { return std::make_unique<LevelManager>(); }

// ---- Engine callbacks ----

void LevelManager::Awake() {
    // Room for the largest field, so a deal during a match allocates nothing.
    availableThemes.reserve(PictureWhitelists::themeCount);
    for (int t = 1; t <= PictureWhitelists::themeCount; ++t) Deck(t).reserve(kMaxPictures);
    pairKinds.reserve(kMaxCells / 2);
    freeCells.reserve(kMaxCells);
    cellCards.reserve(kMaxCells);
    faceDownCards.reserve(kMaxCells);
    if (guiManager) guiManager->DeactivatePlayField();
    // Has to come before the first deal: at difficulty 0 or 1 FillDeck takes only pictures that
    // these lists allow.
    InsertDifficultyValues();
}

void LevelManager::Start() {
    if (playCardPrefab) CreatePool(*playCardPrefab, kStartPoolSize);
    ResetMatchState();
    if (guiManager) {
        guiManager->ResetInGameHUD();
        // Comes last so that whatever the menus begin in this call finds the pool filled and the
        // match and HUD reset.
        guiManager->OnAppLoaded();
    }
}

// The card animation events and the rest of the match flow are in LevelManagerFlow.cpp.

// ==== Play field ====

const LevelManager::GridRow& LevelManager::GridRowFor(int gridSize) {
    constexpr int last = static_cast<int>(std::size(kGridRows)) - 1;
    // Sizes 0 to 4 have their own rows. Both 5 and -1 give the last row, so an unexpected setting
    // cannot index outside the table.
    return kGridRows[gridSize >= 0 && gridSize < last ? gridSize : last];
}

float LevelManager::CardScaleFor(int cellCount) const {
    // Expects the cell count, not the number of cards: a 5x5 field is looked up as 26, and passing
    // its 24 cards would give the 4x4 scale.
    switch (cellCount) {
        case 26: return cardScale5x5;
        case 36: return cardScale6x6;
        case 50: return cardScale7x7;
        case 64: return cardScale8x8;
        default: return cardScale4x4;
    }
}

void LevelManager::PreparePlayfield(bool /*demo*/) {
    const GridRow& row = GridRowFor(GameState.gridSize);
    gridCellCount = row.cellCount;
    if (gridGroup) {
        gridGroup->columns = row.columns;
        gridGroup->spacing = {row.spacing, row.spacing};
    }
    centerSlot = row.centerSlot;
    // The arrays are sized by cards, because the blank has no id: a 5x5 field gets 24 entries.
    // They must be sized before DealCards, since DealCard skips ids beyond their end.
    const auto n = static_cast<std::size_t>(row.cards);
    cardPairIds.assign(n, 0);
    cardIsAttack.assign(n, false);
    cardObjects.assign(n, nullptr);
    aiMemory.assign(n, 0);
    seenPairIds.assign(n, 0);
    DealCards(false);
}

void LevelManager::UseCardArt(const CardArt& art) {
    for (int t = 1; t <= PictureWhitelists::themeCount; ++t) {
        auto pics = art.ThemePictures(t);
        // Only pointers are copied, so the sprites must live as long as they may be dealt. The
        // order matters too, because the whitelists refer to pictures by index.
        ThemePictures(t).assign(pics.begin(), pics.end());
    }
    playCardBackAttack = art.AttackMarker();
    playCardBackDefend = art.DefendMarker();
}

// Theme 1 takes the default, as does any number outside 2..8. Deck and Whitelist must keep the
// same numbering, because a deck stores indices into this list.
std::vector<const Engine::Sprite*>& LevelManager::ThemePictures(int theme) {
    switch (theme) {
        case 2: return playCardsArmor;
        case 3: return playCardsFood;
        case 4: return playCardsFruit;
        case 5: return playCardsMagic;
        case 6: return playCardsNature;
        case 7: return playCardsThings;
        case 8: return playCardsTools;
        default: return playCardsWeapons;
    }
}

std::vector<int>& LevelManager::Deck(int theme) {
    switch (theme) {
        case 2: return armorDeck;
        case 3: return foodDeck;
        case 4: return fruitDeck;
        case 5: return magicDeck;
        case 6: return natureDeck;
        case 7: return thingsDeck;
        case 8: return toolsDeck;
        default: return weaponsDeck;
    }
}

const PictureWhitelist* LevelManager::Whitelist(int theme, bool normal) const {
    switch (theme) {
        case 1: return normal ? &weaponsNormalPictures : &weaponsEasyPictures;
        case 2: return normal ? &armorNormalPictures : &armorEasyPictures;
        case 3: return normal ? &foodNormalPictures : &foodEasyPictures;
        case 4: return normal ? &fruitNormalPictures : &fruitEasyPictures;
        case 5: return normal ? &magicNormalPictures : &magicEasyPictures;
        case 6: return normal ? &natureNormalPictures : &natureEasyPictures;
        case 7: return normal ? &thingsNormalPictures : &thingsEasyPictures;
        case 8: return normal ? &toolsNormalPictures : &toolsEasyPictures;
        default: return nullptr;
    }
}

void LevelManager::InsertDifficultyValues() {
    // Row t belongs to theme t + 1, with the Easy list first. The table needs a row for every
    // theme up to themeCount, or the loop below would read past its end.
    PictureWhitelist* lists[][2] = {
        {&weaponsEasyPictures, &weaponsNormalPictures}, {&armorEasyPictures, &armorNormalPictures},
        {&foodEasyPictures, &foodNormalPictures},       {&fruitEasyPictures, &fruitNormalPictures},
        {&magicEasyPictures, &magicNormalPictures},     {&natureEasyPictures, &natureNormalPictures},
        {&thingsEasyPictures, &thingsNormalPictures},   {&toolsEasyPictures, &toolsNormalPictures},
    };
    for (int t = 0; t < PictureWhitelists::themeCount; ++t) {
        *lists[t][0] = PictureWhitelists::Build(t + 1, false);
        *lists[t][1] = PictureWhitelists::Build(t + 1, true);
    }
}

bool LevelManager::IsPictureAllowed(int theme, int index, int difficulty) const {
    if (difficulty != 0 && difficulty != 1) return true;
    const PictureWhitelist* list = Whitelist(theme, difficulty == 1);
    // A theme outside 1..8 has no list, so at these two difficulties nothing of it is allowed.
    return list && list->Allows(index);
}

void LevelManager::FillDeck(int theme) {
    std::vector<int>& deck = Deck(theme);
    const auto& pictures = ThemePictures(theme);
    // Appends indices without clearing the deck. Filling one twice in a deal would let two pairs
    // get the same picture.
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
        if (IsPictureAllowed(theme, i, GameState.aiDifficulty)) deck.push_back(i);
}

void LevelManager::FillAllThemePictureLists() {
    FillDeck(1);
    FillDeck(2);
    // Uses the same availability rule as availableThemes in DealCards. If the two differed, a
    // theme could be chosen whose deck was not filled.
    for (int t = 3; t <= PictureWhitelists::themeCount; ++t)
        if (GameState.IsCardThemeAvailable(t)) FillDeck(t);
}

void LevelManager::DrawPicture(int theme) {
    std::vector<int>& deck = Deck(theme);
    // Drawn even when the deck is empty, as Range(0, 0); the result is then not used as an index.
    pickIndex = Engine::Random::Range(0, static_cast<int>(deck.size()));
    if (deck.empty()) {
        // Only when the theme's pictures are missing: the pair goes on with a blank face.
        if (!deckRanDry)
            std::fprintf(stderr, "cards: no picture left for theme %d; dealing blank faces\n", theme);
        deckRanDry = true;
        // Both cards of the pair get no picture but still share a pair id.
        pairPicture = nullptr;
        return;
    }
    const auto& pictures = ThemePictures(theme);
    const int picture = deck[static_cast<std::size_t>(pickIndex)];
    pairPicture = picture < static_cast<int>(pictures.size()) ? pictures[static_cast<std::size_t>(picture)] : nullptr;
    // Removing the entry keeps an index from being dealt twice. With deck {0, 2, 4} and pickIndex
    // 1, picture 2 is drawn and {0, 4} remains.
    deck.erase(deck.begin() + pickIndex);
}

void LevelManager::PickMixedThemePicture() {
    // The theme is chosen first, with no regard to how many pictures it has left. With themes {1,
    // 2, 5} and t = 2, the picture comes from theme 5.
    const int t = Engine::Random::Range(0, static_cast<int>(availableThemes.size()));
    DrawPicture(availableThemes.empty() ? 1 : availableThemes[static_cast<std::size_t>(t)]);
}

PlayCard* LevelManager::CardOf(Engine::Node& card) { return card.GetComponent<PlayCard>(); }

void LevelManager::DealCards(bool /*unused*/) {
    staleTurns = 0;
    cardsLeft = 0;
    nextCardId = 0;
    // Leftovers must go: a deck of 20 with 8 drawn would bring 12 old entries into this deal.
    // Clearing a vector keeps its capacity, so the room reserved in Awake stays.
    for (int t = 1; t <= PictureWhitelists::themeCount; ++t) Deck(t).clear();
    pairKinds.clear();
    freeCells.clear();
    cellCards.clear();
    faceDownCards.clear();
    deckRanDry = false;
    if (!playCardPrefab) {
        std::fprintf(stderr, "cards: no card template set; nothing dealt\n");
        return;
    }

    const bool odd = IsOddGrid(gridCellCount);
    for (int i = 0; i < gridCellCount; ++i) {
        // Skips the extra cell of the odd grids. On 5x5, cells 0..24 get a slot and cell 12 is
        // kept out of freeCells, leaving 24 free cells for 24 cards.
        if ((gridCellCount == 26 && i == 25) || (gridCellCount == 50 && i == 49)) continue;
        cellCards.push_back(nullptr);
        if (!(odd && i == centerSlot)) freeCells.push_back(i);
    }
    // Zero is a real pair id on even grids, so "nothing remembered" has to be -1.
    std::fill(aiMemory.begin(), aiMemory.end(), -1);

    availableThemes.clear();
    availableThemes.push_back(1);
    availableThemes.push_back(2);
    for (int t = 3; t <= PictureWhitelists::themeCount; ++t)
        if (GameState.IsCardThemeAvailable(t)) availableThemes.push_back(t);

    const int theme = GameState.cardTheme;
    // Themes 1 and 2 need no availability check. Any other value, or a theme from 3 to 8 that is
    // not available, gives a mixed deal.
    const bool oneTheme = theme == 1 || theme == 2 || (theme >= 3 && theme <= 8 && GameState.IsCardThemeAvailable(theme));
    if (oneTheme)
        FillDeck(theme);
    else
        FillAllThemePictureLists();

    const int steps = gridCellCount / 2;
    for (int i = 0; i < steps; ++i) {
        if (odd && i == 0) continue;
        // True means attack. On 4x4, steps 0, 1, 2, 4 and 6 give 5 attack and 3 defend pairs; on
        // 5x5, where step 0 is the blank, it is 7 and 5.
        pairKinds.push_back(i == 1 || i % 2 == 0);
    }

    for (int p = 0; p < steps; ++p) {
        if (odd && p == 0) {
            // The blank card only fills the centre gap: no id, never pickable.
            dealtCard = &TakeCardFromPool(*playCardPrefab);
            const float s = CardScaleFor(gridCellCount);
            dealtCard->localScale = {s, s, s};
            if (PlayCard* card = CardOf(*dealtCard)) {
                card->InsertInsideSprite(nullptr);
                card->InsertOutsideSprite(nullptr);
                card->DisableAndDeactivateCard();
            }
            if (static_cast<std::size_t>(centerSlot) < cellCards.size())
                cellCards[static_cast<std::size_t>(centerSlot)] = dealtCard;
            // The blank does not pass through PlaceCard, so it is activated here. Left inactive,
            // it would still count as free in the pool and could be handed out again as a normal
            // card.
            dealtCard->SetActive(true);
            continue;
        }
        if (!pairKinds.empty()) {
            pickIndex = Engine::Random::Range(0, static_cast<int>(pairKinds.size()));
            pairIsAttack = pairKinds[static_cast<std::size_t>(pickIndex)];
            pairBackSprite = pairIsAttack ? playCardBackAttack : playCardBackDefend;
            // Drawing without putting back keeps the attack and defend totals fixed and randomises
            // only which pair gets which kind.
            pairKinds.erase(pairKinds.begin() + pickIndex);
        }
        if (oneTheme)
            DrawPicture(theme);
        else
            PickMixedThemePicture();
        // Both calls use the picture, kind and pair id just chosen. On 4x4, pair 3 gets card ids 6
        // and 7; on 5x5, where pairs start at 1, it gets 4 and 5.
        DealCard(p);
        DealCard(p);
    }

    // Puts the cards under their parent in cell order, whatever order the pool handed them out in.
    // The layout is applied only after that.
    for (Engine::Node* card : cellCards)
        if (card) card->SetAsLastSibling();
    if (gridGroup) gridGroup->Apply();
}

void LevelManager::DealCard(int pairId) {
    // The blank is not dealt through here, so it is not counted: a 5x5 deal ends with 24.
    ++cardsLeft;
    dealtCard = &TakeCardFromPool(*playCardPrefab);
    const float s = CardScaleFor(gridCellCount);
    dealtCard->localScale = {s, s, s};
    const auto id = static_cast<std::size_t>(nextCardId);
    if (PlayCard* card = CardOf(*dealtCard)) {
        card->InsertInsideSprite(pairPicture);
        if (GameState.gameMode == 0)
            card->InsertOutsideSprite(nullptr);
        else if (GameState.gameMode == 1)
            card->InsertOutsideSprite(pairBackSprite);
        card->myId = nextCardId;
        card->EnableCard();
        card->ActivateCard();
    }
    faceDownCards.push_back(nextCardId);
    lastFaceDownCount = static_cast<int>(faceDownCards.size());
    if (id < cardObjects.size()) {
        cardObjects[id] = dealtCard;
        cardIsAttack[id] = pairIsAttack;
        cardPairIds[id] = pairId;
    }
    ++nextCardId;
    PlaceCard(*dealtCard);
}

void LevelManager::PlaceCard(Engine::Node& card) {
    cellPickIndex = Engine::Random::Range(0, static_cast<int>(freeCells.size()));
    if (freeCells.empty()) return;  // cannot happen: there are as many free cells as cards
    // The random number is a position in freeCells, not a cell. With {0, 2, 5, 9} and position 3,
    // the card goes to cell 9 and {0, 2, 5} remains.
    const int cell = freeCells[static_cast<std::size_t>(cellPickIndex)];
    cellCards[static_cast<std::size_t>(cell)] = &card;
    card.SetActive(true);
    freeCells.erase(freeCells.begin() + cellPickIndex);
}

// ==== Card pool ====

void LevelManager::CreatePool(const Engine::Node& templ, int count) {
    poolKey = templ.Id();
    pools.Fill(templ, count, makeFill_);
}

Engine::Node& LevelManager::CreatePooledObject(const Engine::Node& templ) {
    // Without a separate card parent the cards hang under this manager's own node.
    Engine::Node& parent = playCardParent ? *playCardParent : GetNode();
    Engine::Node& made = Engine::Node::Instantiate(templ, parent);
    made.SetName(templ.Name());
    // Inactive means free, so a new card stays available until a deal activates it.
    made.SetActive(false);
    if (PlayCard* card = CardOf(made)) card->levelManager = this;
    lastInstance = &made;
    return made;
}

Engine::Node* LevelManager::GetPooledObject(const Engine::Node& templ) {
    poolKey = templ.Id();
    return &pools.Get(templ, makePooled_);
}

Engine::Node& LevelManager::TakeCardFromPool(const Engine::Node& templ) {
    // The card comes back still inactive. The caller must activate it before taking another, or
    // the pool may return the same one.
    Engine::Node& card = *GetPooledObject(templ);
    pooledCard = &card;
    if (auto* animator = card.GetComponent<Engine::Animator>()) animator->speed = 1;
    return card;
}

void LevelManager::DeactivatePooledObjects() { pools.DeactivateAll(); }

void LevelManager::TrimPool(const Engine::Node& templ, int keep) {
    pools.Trim(templ, keep);
    ForgetDestroyedCards();
}

void LevelManager::CleanPool(const Engine::Node& templ) { pools.Clean(templ); }

void LevelManager::CleanAllPools() {
    pools.CleanAll();
    ForgetDestroyedCards();
}

void LevelManager::ForgetDestroyedCards() {
    // Destroyed cards are freed at the end of the frame; no reference may outlive them.
    auto forget = [](Engine::Node*& n) {
        // Entries are set to null, not removed, so the other cards keep their ids and cells. It
        // has to run in the frame of the destruction, while the nodes can still be asked.
        if (n && n->IsDestroyed()) n = nullptr;
    };
    for (Engine::Node*& n : cardObjects) forget(n);
    for (Engine::Node*& n : cellCards) forget(n);
    forget(lastInstance);
    forget(pooledCard);
    forget(dealtCard);
}

}  // namespace Varnholt
