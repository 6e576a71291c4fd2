#pragma once
// The match controller. This file holds the play field: the grid table, the per-card arrays
// the match flow and the AI index by card id, the card pool, the deal and the picture
// whitelists. The turn machine, the AI and the battle rounds add their members in the
// groups marked for them.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "engine/Node.h"
#include "engine/Pool.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "match/AIOpponent.h"
#include "match/CardArt.h"
#include "match/MatchClock.h"
#include "match/MatchTimer.h"
#include "match/PictureWhitelist.h"

namespace Varnholt {

class GameManager;
class IGUIManager;
class PlayCard;
class FunniesManager;
class ParalaxManager;
class PlayersManager;

class LevelManager : public Engine::Component {
public:
    LevelManager();
    ~LevelManager() override;
    // A manager is one per scene: a clone starts fresh, without the scene's references.
    std::unique_ptr<Engine::Component> Clone() const override;

    // ---- Engine callbacks ----
    // Creation: the deal's working lists, the play field closed to clicks, the whitelists.
    void Awake() override;
    // Scene start: the card pool, the match reset, the HUD reset, then the menus' intro.
    void Start() override;

    // ---- Card animation events (PlayCard passes them on) ----
    // A card has finished turning face up / face down.
    void FinishedTurnInsideAnim();
    void FinishedTurnBacksideAnim();

    // ---- Turn machine, AI and battle (added by the match flow) ----
    // Scene references of the match flow. gameManager may be null in a bare test scene.
    IGUIManager* guiManager = nullptr;
    GameManager* gameManager = nullptr;
    // The fighters, the critters and the battleground; null in a scene without them.
    PlayersManager* playersManager = nullptr;
    FunniesManager* funniesManager = nullptr;
    ParalaxManager* paralaxManager = nullptr;

    // Match set-up and play, reached through the façade.
    // Reset, critters, HUD, then the play field of the current rules with a fresh deal.
    void PrepareLevel(bool demo);
    void PreparePlayers(bool demo);
    // Start of play on a dealt field; the preview variants show every card first.
    void BeginGame();
    void BeginGameWithPreview();
    void ContinueGame() { BeginGame(); }
    void ContinueGameWithPreview() { BeginGameWithPreview(); }
    // A pick, from a click or the AI. Taken only while a pick is open and only for a card
    // still face down in faceDownCards; anything else is ignored.
    void SelectPlayCard(int cardId);
    // The five speed-dependent durations; running timers keep their remaining time.
    void SetGameSpeed(int speed);
    void SetTurnArrowParams(float ignored, float from, float to);
    void PauseLevel();
    void ResumeLevel();

    // Battleground and critters (to their managers).
    void ChangeBG(int battlegroundChoice);
    void ShakeBGs();
    void StartFunny();
    void QuitFunny();

    // Match clock, think times and fighter names for the finish screen.
    std::string GetGameTimeGUI() const { return clock.GetGameTimeGUI(); }
    int GetGameTimeInSeconds() const { return clock.GetGameTimeInSeconds(); }
    std::string GetPlayersThinkTime(bool rightSide) const { return clock.GetPlayersThinkTime(rightSide); }
    std::string GetLeftPlayerName() const;
    std::string GetRightPlayerName() const;

    // The per-frame step: match timers in their fixed order while a match or the attract
    // mode runs unpaused, then critters and fighters.
    void UpdateMe();

    // Turn-machine steps, public for the scene's bindings and the tests.
    void ResetMatchState();
    void StartTurn();
    void AIPickCard();
    void SeedAIMemoryFromPreview();
    void EndPreviewTimeAtStart();
    void TransferLives();

    // Whether a pick is open: the turn has started and its second card is not yet chosen.
    bool PickOpen() const { return pickOpen; }

    // State of the current pick and round.
    int firstCard = -1;
    int secondCard = -1;
    bool aiContinue = false;
    bool pairMatched = false;
    bool missPending = false;
    bool leftMissed = false, rightMissed = false;
    bool leftGotAttack = false, leftGotDefend = false, rightGotAttack = false, rightGotDefend = false;
    bool fightPending = false;
    bool fightEndsMatch = false;
    int leftLivesAfterFight = 0, rightLivesAfterFight = 0, leftLivesDelta = 0, rightLivesDelta = 0;
    int insideAnimEvents = 0;
    int backsideAnimEvents = 0;
    int turnPasses = 0;

    // Turn-arrow swing, degrees.
    float arrowStartAngle = 0, arrowTargetAngle = 0, arrowNextClickAngle = 0;
    bool arrowIncreasing = false;
    int arrowClickStep = 15;

    // Countdown timers; durations as set before the settings first choose a speed.
    MatchTimer turnStartTimer{kConstructorDurations.turnStart};
    MatchTimer aiThinkTimer{kConstructorDurations.aiThink};
    MatchTimer matchTimer{kConstructorDurations.match};
    MatchTimer missTimer{kConstructorDurations.miss};
    MatchTimer fightTimer{kConstructorDurations.fight};
    MatchTimer previewTimer{0};
    MatchTimer arrowTimer{0.25f};
    MatchTimer demoRestartTimer{1};

    // Match clock (with its refresh timer) and think times.
    MatchClock clock;
    AIOpponent ai;

    // ==== Play field ====

    // One row of the grid table, chosen by the grid-size rule.
    struct GridRow {
        int columns;
        float spacing;  // gap between neighbouring cards, both axes
        int cards;
        int cellCount;   // one more than the cells on the odd grids
        int centerSlot;  // the blank card's cell on the odd grids
    };
    // Rows 0..4; any other grid size takes the last row (4x4 with a narrower spacing).
    static const GridRow& GridRowFor(int gridSize);
    // By cell count (16, 26, 36, 50, 64); any other count gives the 4x4 scale.
    float CardScaleFor(int cellCount) const;
    static bool IsOddGrid(int cellCount) { return cellCount == 26 || cellCount == 50; }

    // Lays out the grid of the current grid size, replaces the per-card arrays by zeroed
    // ones and deals. The caller has made every pooled card inactive. demo is unused.
    void PreparePlayfield(bool demo);
    // Fills the field with fresh face-down pairs (and the blank centre card on odd grids).
    // The argument is unused.
    void DealCards(bool unused);
    void FillAllThemePictureLists();
    void PickMixedThemePicture();
    // Builds the sixteen whitelists; once, at creation.
    void InsertDifficultyValues();

    // Copies the theme arrays, the markers and nothing else from an art provider.
    void UseCardArt(const CardArt& art);

    // Scene references.
    Engine::Node* playCardParent = nullptr;  // carries gridGroup
    const Engine::Node* playCardPrefab = nullptr;
    Engine::GridLayout* gridGroup = nullptr;

    // Scene data: pictures of themes 1..8 and the battle-mode markers.
    std::vector<const Engine::Sprite*> playCardsWeapons, playCardsArmor, playCardsFood, playCardsFruit,
        playCardsMagic, playCardsNature, playCardsThings, playCardsTools;
    const Engine::Sprite* playCardBackAttack = nullptr;
    const Engine::Sprite* playCardBackDefend = nullptr;

    // The field of the current grid.
    int gridCellCount = 0;
    int centerSlot = 0;
    float cardScale4x4, cardScale5x5, cardScale6x6, cardScale7x7, cardScale8x8;

    // Per-card state by card id (0 .. cards - 1, dealing order), shared with the match flow
    // and the AI.
    std::vector<int> cardPairIds;
    std::vector<bool> cardIsAttack;
    std::vector<Engine::Node*> cardObjects;
    std::vector<int> aiMemory;     // pair id the AI remembers, -1 for none
    std::vector<int> seenPairIds;  // sized and zeroed per field; the AI keeps its own copy
    std::vector<int> faceDownCards;  // ids still face down and pickable, ascending after a deal
    int cardsLeft = 0;
    int staleTurns = 0;
    int lastFaceDownCount = 0;

    // The card object of each grid cell of the last deal, in cell order.
    const std::vector<Engine::Node*>& CellCards() const { return cellCards; }

    // Picture whitelists by theme; indexed by picture index.
    PictureWhitelist weaponsEasyPictures, weaponsNormalPictures, armorEasyPictures, armorNormalPictures,
        foodEasyPictures, foodNormalPictures, fruitEasyPictures, fruitNormalPictures, magicEasyPictures,
        magicNormalPictures, natureEasyPictures, natureNormalPictures, thingsEasyPictures, thingsNormalPictures,
        toolsEasyPictures, toolsNormalPictures;
    // Whether a deal at this difficulty may use picture index of theme 1..8: 0 the Easy list,
    // 1 the Normal list, any other value every picture.
    bool IsPictureAllowed(int theme, int index, int difficulty) const;

    // ==== Card pool ====
    // Lists of objects by template id; an inactive object is free; pools only grow.
    void CreatePool(const Engine::Node& templ, int count);
    Engine::Node& CreatePooledObject(const Engine::Node& templ);
    // Never null while the pool may grow.
    Engine::Node* GetPooledObject(const Engine::Node& templ);
    // GetPooledObject with the card's animator running again (a paused match stopped it).
    Engine::Node& TakeCardFromPool(const Engine::Node& templ);
    void DeactivatePooledObjects();
    // Destroying cards also clears every reference the field keeps to them.
    void TrimPool(const Engine::Node& templ, int keep);
    void CleanPool(const Engine::Node& templ);
    void CleanAllPools();
    const Engine::NodePool& Pools() const { return pools; }

    static constexpr bool poolCanGrow = true;
    std::uint32_t poolKey = 0;
    Engine::Node* lastInstance = nullptr;
    Engine::Node* pooledCard = nullptr;

private:
    // ---- Match flow helpers ----
    bool SideOnTurnIsAI() const;
    bool RelaxHolds() const;
    bool Running() const;
    void StartSideOnTurn();  // the AI's think delay or the human's clicks
    void StepArrow(float dt);
    void EndOfMiss();        // missTimer
    void EndOfPairShown();   // matchTimer
    void RestartDemo();      // demoRestartTimer
    void RoundEnd();
    void Fight();
    void DecideClassic();
    void Sound(GameConstants::SoundId id) const;
    void FinishMatch();
    PlayCard* Card(int id) const;
    bool pickOpen = false;

    std::vector<const Engine::Sprite*>& ThemePictures(int theme);
    std::vector<int>& Deck(int theme);
    const PictureWhitelist* Whitelist(int theme, bool normal) const;
    void FillDeck(int theme);
    void DrawPicture(int theme);
    void DealCard(int pairId);
    void PlaceCard(Engine::Node& card);
    static PlayCard* CardOf(Engine::Node& card);
    void ForgetDestroyedCards();

    Engine::NodePool pools;
    Engine::NodePool::Maker makePooled_;  // also records pooledCard
    Engine::NodePool::Maker makeFill_;

    // Working state of a deal.
    std::vector<int> availableThemes;
    std::vector<int> weaponsDeck, armorDeck, foodDeck, fruitDeck, magicDeck, natureDeck, thingsDeck, toolsDeck;
    std::vector<bool> pairKinds;
    std::vector<int> freeCells;
    std::vector<Engine::Node*> cellCards;
    int nextCardId = 0;
    Engine::Node* dealtCard = nullptr;
    const Engine::Sprite* pairPicture = nullptr;
    bool pairIsAttack = false;
    const Engine::Sprite* pairBackSprite = nullptr;
    int pickIndex = 0;
    int cellPickIndex = 0;
    bool deckRanDry = false;  // said once per deal
};

}  // namespace Varnholt
