// The rules pages: stepping each rule, the start-up clamps, preparing each page, the
// character preview and copying the rules into the match state. Every rule is an index in
// SaveMan; the match values are made from it only when a match starts.
#include <array>
#include <string>
#include <string_view>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "core/Utils.h"
#include "engine/Widgets.h"
#include "ui/GUIManager.h"

namespace Varnholt {

namespace {
using GC = GameConstants;
using Skin = GC::CharacterSkin;

// Wrap counts of the Prev/Next steps; the start-up clamps use 0 .. wrap - 1, except the
// two-player preview, which steps through four values but keeps a saved fifth.
constexpr int kBattlegroundWrap = 7;
// Choices 0 to 9: 0 is random, 3 to 8 are the themes that may be unavailable, and 9 has a picture
// of its own and resolves to the mixed deck.
constexpr int kCardThemeWrap = 10;
// Must equal the number of entries in GetGridSizeText, or the steps would reach an index with no
// label or never reach the last one.
constexpr int kGridWrap = 5;
constexpr int kPreviewWrap = 5;
constexpr int kMultiPreviewWrap = 4;
constexpr int kLivesWrap = 5;
// Position 0 puts the human on the left, 1 on the right.
constexpr int kSideWrap = 2;
constexpr int kDifficultyWrap = 3;
// Highest preview index that both preview clamps accept. The two-player clamp uses it in place of
// its own wrap count, so a saved 4 survives start-up and shows as "10 sec.".
constexpr int kPreviewMax = 4;
// Used by StartLives alone. The start-up clamps go to the nearest end instead: a saved 9 becomes 4
// there, but would become 2 in StartLives.
constexpr int kDefaultLivesIndex = 2;

void PlayStepSound() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(GC::SoundId::SliderClickBig);
}

// Both ends are included, so callers pass the last valid index, not the count.
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Bounds-checked lookup: an index outside the array gives a default value, which is an empty text
// for labels and a null pointer for sprites. The test for a negative index must come first,
// because the cast to an unsigned type would turn -1 into a huge number.
template <class T, std::size_t N>
T At(const std::array<T, N>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? a[i] : T{};
}

// Copies the characters into the widget, so the view may point at a temporary string. A null
// widget is skipped, here and in the helpers below, which lets callers pass optional widgets
// unchecked.
void SetText(Engine::Text* t, std::string_view s) {
    if (t) t->text.assign(s);
}
void SetSprite(Engine::Image* image, const Engine::Sprite* sprite) {
    if (image) image->sprite = sprite;
}
// For widgets such as images and texts, which are shown or hidden through the node they sit on. A
// plain node pointer picks the overload below, since a non-template function wins over an equally
// good template.
template <class C>
void Show(C* widget, bool shown) {
    if (widget) widget->GetNode().SetActive(shown);
}
void Show(Engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
// The row that holds a lives text: the text's parent.
void ShowRowOf(Engine::Text* t, bool shown) {
    // Hiding the parent hides everything else in the row along with the number. A text without a
    // parent is left as it is.
    if (t && t->GetNode().Parent()) t->GetNode().Parent()->SetActive(shown);
}

// Relax counts only together with classic. relaxMode can still be set when battle (1) is chosen,
// so testing the flag alone would treat a battle as relax.
bool RelaxClassic() {
    return GameState.relaxMode && GameState.gameMode == 0;
}

// One page's character preview widgets.
struct PreviewWidgets {
    Engine::Image* characterLeft;
    Engine::Image* characterRight;
    Engine::Image* bannerLeft;
    Engine::Image* bannerRight;
    Engine::Image* shadowLeft;
    Engine::Image* shadowRight;
    Engine::Text* nameLeft;
    Engine::Text* nameRight;
};
}  // namespace

// ---- Texts and pictures -------------------------------------------------------------------

std::string GUIManager::GetGridSizeText(int index) const {
    // The place in the table is the saved index, so 2 reads "6x6". Reordering the entries would
    // change what an already saved rule means.
    static constexpr std::array<std::string_view, 5> texts{"4x4", "5x5", "6x6", "7x7", "8x8"};
    return std::string(At(texts, index));
}

// Labels only. The number a match starts with comes from LivesForIndex, so a change to this table
// needs the matching change there.
std::string GUIManager::GetLivesText(int index) const {
    static constexpr std::array<std::string_view, 5> texts{"3", "5", "10", "20", "30"};
    return std::string(At(texts, index));
}

std::string GUIManager::GetPreviewTimeText(int index) const {
    // Off is answered before the table is used, because its text is a member and not a fixed
    // string. The empty first entry only keeps the rest in line with the index: 3 gives "5 sec.".
    if (index == 0) return previewOffText;
    static constexpr std::array<std::string_view, 5> texts{"", "1 sec.", "3 sec.", "5 sec.", "10 sec."};
    return std::string(At(texts, index));
}

// An index outside 0 to 2 gives an empty text, which blanks the label and leaves the rule alone.
std::string GUIManager::GetAIDifficultyText(int index) const {
    switch (index) {
        case 0:
            return difficultyEasyText;
        case 1:
            return difficultyNormalText;
        case 2:
            return difficultyHardText;
        default:
            return {};
    }
}

const Engine::Sprite* GUIManager::GetBattlegroundSprite(int index) const {
    // Indices 1 to 6 have their own picture; 0 and everything out of range share the picture in
    // slot 0, so a bad value still shows something.
    return At(battlegroundsSnapSprites, index >= 1 && index <= 6 ? index : 0);
}

// Random, weapons and armor have their own pictures at the end of the available icons; the
// six themes that can be missing show their available or unavailable picture.
const Engine::Sprite* GUIManager::GetCardThemeSprite(int index) const {
    switch (index) {
        case 0:
            return At(dlcAvailableIcons, 8);
        case 1:
            return At(dlcAvailableIcons, 6);
        case 2:
            return At(dlcAvailableIcons, 7);
        case 9:
            return At(dlcAvailableIcons, 9);
        default:
            break;
    }
    // The availability is asked on each call, so a theme that becomes available gets its new
    // picture at the next refresh. Theme 5 uses slot 2 of whichever array applies.
    if (index >= 3 && index <= 8)
        return GameState.IsCardThemeAvailable(index) ? At(dlcAvailableIcons, index - 3)
                                                     : At(dlcUnavailableIcons, index - 3);
    // Reached only by an index outside 0 to 9, which gets the same picture as choice 1.
    return At(dlcAvailableIcons, 6);
}

// The card theme a rule choice plays: 0 a random available theme, 1 .. 8 that theme when
// it is available, anything else every theme mixed (0).
int GUIManager::ResolveCardThemeChoice(int choice) const {
    // Zero means different things going in and coming out: as a choice it asks for a random theme,
    // as a result it stands for the mixed deck. The result must therefore not be passed through
    // here again or saved as the choice.
    if (choice == 0) return GameState.PickRandomCardTheme();
    // A theme that was chosen but is not available falls through to the mixed deck, though the
    // saved choice stays as it was. With theme 5 missing, choice 5 returns 0.
    if (choice >= 1 && choice <= 8 && GameState.IsCardThemeAvailable(choice)) return choice;
    return 0;
}

// ---- Widget refreshes ---------------------------------------------------------------------

void GUIManager::RefreshBattlegroundRule() {
    const Engine::Sprite* s = GetBattlegroundSprite(SaveMan.gameRulesBattleground);
    SetSprite(gameRulesPreviewSP1Battleground, s);
    SetSprite(gameRulesPreviewSP2Battleground, s);
}

void GUIManager::RefreshCardThemeRule() {
    const Engine::Sprite* s = GetCardThemeSprite(SaveMan.gameRulesCards);
    SetSprite(gameRulesPreviewSP1Cards, s);
    SetSprite(gameRulesPreviewSP2Cards, s);
}

void GUIManager::RefreshGridSizeRule() {
    const std::string t = GetGridSizeText(SaveMan.gameRulesGridSize);
    SetText(gameRulesGridSizeSP1PreviewText, t);
    SetText(gameRulesGridSizeSP2PreviewText, t);
}

void GUIManager::RefreshPreviewTimeRule() {
    const std::string t = GetPreviewTimeText(SaveMan.gameRulesPreviewTime);
    SetText(gameRulesPreviewTimeSP1PreviewText, t);
    SetText(gameRulesPreviewTimeSP2PreviewText, t);
}

void GUIManager::RefreshPlayerLivesRule() {
    const std::string t = GetLivesText(SaveMan.gameRulesPlayerLives);
    // Both sides of both pages get the same text, because one saved index sets the starting lives
    // for the two players.
    for (Engine::Text* w : {gameRulesPlayerLivesSP1LSliderText, gameRulesPlayerLivesSP1RSliderText,
                            gameRulesPlayerLivesSP2LSliderText, gameRulesPlayerLivesSP2RSliderText})
        SetText(w, t);
}

// Only one widget shows this rule, unlike the other single-player rules, which appear on both
// pages.
void GUIManager::RefreshAIDifficultyRule() {
    SetText(gameRulesAIDifficultySliderText, GetAIDifficultyText(SaveMan.gameRulesAIDifficulty));
}

void GUIManager::RefreshMultiBattlegroundRule() {
    SetSprite(gameRulesMultiPreviewBattleground, GetBattlegroundSprite(SaveMan.gameRulesMultiBattleground));
}

// Uses the same pictures as the single-player rule but its own saved index, so the two modes keep
// separate choices.
void GUIManager::RefreshMultiCardThemeRule() {
    SetSprite(gameRulesMultiPreviewCards, GetCardThemeSprite(SaveMan.gameRulesMultiCards));
}

void GUIManager::RefreshMultiGridSizeRule() {
    SetText(gameRulesMultiGridSizeSliderText, GetGridSizeText(SaveMan.gameRulesMultiGridSize));
}

void GUIManager::RefreshMultiPreviewTimeRule() {
    SetText(gameRulesMultiPreviewTimeSliderText, GetPreviewTimeText(SaveMan.gameRulesMultiPreviewTime));
}

void GUIManager::RefreshMultiPlayerLivesRule() {
    const std::string t = GetLivesText(SaveMan.gameRulesMultiPlayerLives);
    SetText(gameRulesMultiPlayerLivesPreviewLText, t);
    SetText(gameRulesMultiPlayerLivesPreviewRText, t);
}

// Draws fighters, banners and names for both single-player pages from the human's fighter and
// side. Pictures and names are set in every mode; which of them are visible is decided by
// PrepareSingleplayerPage, except in relax, where a change of side must also move what is shown.
void GUIManager::RefreshCharacterPreview(CharacterSkin skin, int side) {
    // The knight stands left if the human is the knight on the left, or the skeleton on the right.
    // With skin skeleton and side 1 both comparisons are false, and false == false gives true. A
    // skin that is not the knight counts as the skeleton.
    const bool knightLeft = (skin == Skin::knight) == (side == 0);
    const bool humanLeft = side == 0;
    const bool relax = RelaxClassic();
    const PreviewWidgets pages[] = {
        {gameRulesPreviewSP1CharacterLeft, gameRulesPreviewSP1CharacterRight, gameRulesPreviewSP1BannerLeft,
         gameRulesPreviewSP1BannerRight, gameRulesPreviewSP1ShadowLeft, gameRulesPreviewSP1ShadowRight,
         gameRulesCharacterNameSP1LeftPreviewText, gameRulesCharacterNameSP1RightPreviewText},
        {gameRulesPreviewSP2CharacterLeft, gameRulesPreviewSP2CharacterRight, gameRulesPreviewSP2BannerLeft,
         gameRulesPreviewSP2BannerRight, gameRulesPreviewSP2ShadowLeft, gameRulesPreviewSP2ShadowRight,
         gameRulesCharacterNameSP2LeftPreviewText, gameRulesCharacterNameSP2RightPreviewText},
    };
    for (const PreviewWidgets& p : pages) {
        SetSprite(p.characterLeft, knightLeft ? characterKnightSprite : characterSkeletonSprite);
        SetSprite(p.characterRight, knightLeft ? characterSkeletonSprite : characterKnightSprite);
        // Colour belongs to the side and not to the fighter: the left banner is blue and the right
        // one red, whoever stands there.
        SetSprite(p.bannerLeft, knightLeft ? bannerKnightBlueSprite : bannerSkeletonBlueSprite);
        SetSprite(p.bannerRight, knightLeft ? bannerSkeletonRedSprite : bannerKnightRedSprite);
        SetText(p.nameLeft, humanLeft ? GC::labelP1 : GC::labelAI);
        SetText(p.nameRight, humanLeft ? GC::labelAI : GC::labelP1);
        // Outside relax the visibility stays as the page preparation set it. Showing banners here
        // would bring them back on a battle page, where the full characters are shown in their
        // place.
        if (!relax) continue;
        // Relax: the human plays alone, so only the human's side is shown.
        Show(p.bannerLeft, humanLeft);
        Show(p.shadowLeft, humanLeft);
        Show(p.bannerRight, !humanLeft);
        Show(p.shadowRight, !humanLeft);
        // Has to follow the two name writes above, which put the AI label on the side that is now
        // emptied. With the human on the left, the right name is blanked.
        SetText(humanLeft ? p.nameRight : p.nameLeft, "");
    }
}

void GUIManager::RefreshSidePreview() {
    RefreshCharacterPreview(SaveMan.gameRulesPlayerSkin, SaveMan.gameRulesPlayerPosition);
}

// ---- Steps --------------------------------------------------------------------------------

void GUIManager::RulesButtonPressed(ButtonId id, bool) {
    switch (id) {
        case ButtonId::SingleplayerBackgroundPrev:
            PrevBattleground();
            break;
        case ButtonId::SingleplayerBackgroundNext:
            NextBattleground();
            break;
        case ButtonId::SingleplayerCardsPrev:
            PrevCardTheme();
            break;
        case ButtonId::SingleplayerCardsNext:
            NextCardTheme();
            break;
        case ButtonId::SingleplayerSizePrev:
            PrevGridSize();
            break;
        case ButtonId::SingleplayerSizeNext:
            NextGridSize();
            break;
        case ButtonId::SingleplayerPreviewPrev:
            PrevPreviewTime();
            break;
        case ButtonId::SingleplayerPreviewNext:
            NextPreviewTime();
            break;
        case ButtonId::SingleplayerCharacterPrev:
            PrevCharacter();
            break;
        case ButtonId::SingleplayerCharacterNext:
            NextCharacter();
            break;
        case ButtonId::SingleplayerPositionPrev:
            PrevPosition();
            break;
        case ButtonId::SingleplayerPositionNext:
            NextPosition();
            break;
        case ButtonId::SingleplayerLivesPrev:
            PrevPlayerLives();
            break;
        case ButtonId::SingleplayerLivesNext:
            NextPlayerLives();
            break;
        case ButtonId::SingleplayerDifficultyPrev:
            PrevAIDifficulty();
            break;
        case ButtonId::SingleplayerDifficultyNext:
            NextAIDifficulty();
            break;
        case ButtonId::MultiplayerBackgroundPrev:
            PrevMultiBattleground();
            break;
        case ButtonId::MultiplayerBackgroundNext:
            NextMultiBattleground();
            break;
        case ButtonId::MultiplayerCardsPrev:
            PrevMultiCardTheme();
            break;
        case ButtonId::MultiplayerCardsNext:
            NextMultiCardTheme();
            break;
        case ButtonId::MultiplayerSizePrev:
            PrevMultiGridSize();
            break;
        case ButtonId::MultiplayerSizeNext:
            NextMultiGridSize();
            break;
        case ButtonId::MultiplayerPreviewPrev:
            PrevMultiPreviewTime();
            break;
        case ButtonId::MultiplayerPreviewNext:
            NextMultiPreviewTime();
            break;
        case ButtonId::MultiplayerLivesPrev:
            PrevMultiPlayerLives();
            break;
        case ButtonId::MultiplayerLivesNext:
            NextMultiPlayerLives();
            break;
        default:
            break;
    }
}

namespace {
// Takes the rule by reference, so the new index goes straight into the SaveMan field. The widgets
// do not follow by themselves: each caller runs the matching refresh afterwards, and in that
// order, or the old value would be drawn.
void StepPrev(int& rule, int wrap) {
    PlayStepSound();
    rule = Utils::PrevCyclic(rule, wrap);
}
void StepNext(int& rule, int wrap) {
    PlayStepSound();
    rule = Utils::NextCyclic(rule, wrap);
}
}  // namespace

// The steps from here on share one pattern: move the saved index by one, then redraw it. A new
// rule needs the same wrap count in both directions and in its start-up clamp.
void GUIManager::PrevBattleground() {
    StepPrev(SaveMan.gameRulesBattleground, kBattlegroundWrap);
    RefreshBattlegroundRule();
}
void GUIManager::NextBattleground() {
    StepNext(SaveMan.gameRulesBattleground, kBattlegroundWrap);
    RefreshBattlegroundRule();
}
// Stepping does not skip unavailable themes. They can be selected and show their unavailable
// picture, and ResolveCardThemeChoice turns them into the mixed deck when the match starts.
void GUIManager::PrevCardTheme() {
    StepPrev(SaveMan.gameRulesCards, kCardThemeWrap);
    RefreshCardThemeRule();
}
void GUIManager::NextCardTheme() {
    StepNext(SaveMan.gameRulesCards, kCardThemeWrap);
    RefreshCardThemeRule();
}
void GUIManager::PrevGridSize() {
    StepPrev(SaveMan.gameRulesGridSize, kGridWrap);
    RefreshGridSizeRule();
}
void GUIManager::NextGridSize() {
    StepNext(SaveMan.gameRulesGridSize, kGridWrap);
    RefreshGridSizeRule();
}
void GUIManager::PrevPreviewTime() {
    StepPrev(SaveMan.gameRulesPreviewTime, kPreviewWrap);
    RefreshPreviewTimeRule();
}
void GUIManager::NextPreviewTime() {
    StepNext(SaveMan.gameRulesPreviewTime, kPreviewWrap);
    RefreshPreviewTimeRule();
}

// Both buttons toggle; a stored value that is neither fighter becomes the knight on the left.
void GUIManager::PrevCharacter() {
    PlayStepSound();
    switch (SaveMan.gameRulesPlayerSkin) {
        case Skin::knight:
            SaveMan.gameRulesPlayerSkin = Skin::skeleton;
            break;
        case Skin::skeleton:
            SaveMan.gameRulesPlayerSkin = Skin::knight;
            break;
        default:
            // The position is reset along with the skin, so the preview starts again from one
            // known arrangement: knight left, skeleton right.
            SaveMan.gameRulesPlayerSkin = Skin::knight;
            SaveMan.gameRulesPlayerPosition = 0;
            break;
    }
    RefreshSidePreview();
}
void GUIManager::NextCharacter() {
    // With two fighters, a step forward and a step back end on the same one.
    PrevCharacter();
}

void GUIManager::PrevPosition() {
    // With two positions either button swaps the sides. The fighter stays with the human: a knight
    // on the left becomes a knight on the right.
    StepPrev(SaveMan.gameRulesPlayerPosition, kSideWrap);
    RefreshSidePreview();
}
void GUIManager::NextPosition() {
    StepNext(SaveMan.gameRulesPlayerPosition, kSideWrap);
    RefreshSidePreview();
}
void GUIManager::PrevPlayerLives() {
    StepPrev(SaveMan.gameRulesPlayerLives, kLivesWrap);
    RefreshPlayerLivesRule();
}
void GUIManager::NextPlayerLives() {
    StepNext(SaveMan.gameRulesPlayerLives, kLivesWrap);
    RefreshPlayerLivesRule();
}
void GUIManager::PrevAIDifficulty() {
    StepPrev(SaveMan.gameRulesAIDifficulty, kDifficultyWrap);
    RefreshAIDifficultyRule();
}
void GUIManager::NextAIDifficulty() {
    StepNext(SaveMan.gameRulesAIDifficulty, kDifficultyWrap);
    RefreshAIDifficultyRule();
}
void GUIManager::PrevMultiBattleground() {
    StepPrev(SaveMan.gameRulesMultiBattleground, kBattlegroundWrap);
    RefreshMultiBattlegroundRule();
}
void GUIManager::NextMultiBattleground() {
    StepNext(SaveMan.gameRulesMultiBattleground, kBattlegroundWrap);
    RefreshMultiBattlegroundRule();
}
void GUIManager::PrevMultiCardTheme() {
    StepPrev(SaveMan.gameRulesMultiCards, kCardThemeWrap);
    RefreshMultiCardThemeRule();
}
void GUIManager::NextMultiCardTheme() {
    StepNext(SaveMan.gameRulesMultiCards, kCardThemeWrap);
    RefreshMultiCardThemeRule();
}
void GUIManager::PrevMultiGridSize() {
    StepPrev(SaveMan.gameRulesMultiGridSize, kGridWrap);
    RefreshMultiGridSizeRule();
}
void GUIManager::NextMultiGridSize() {
    StepNext(SaveMan.gameRulesMultiGridSize, kGridWrap);
    RefreshMultiGridSizeRule();
}
void GUIManager::PrevMultiPreviewTime() {
    // Steps through indices 0 to 3, so "10 sec." is not offered here, although the single-player
    // rule has it.
    StepPrev(SaveMan.gameRulesMultiPreviewTime, kMultiPreviewWrap);
    RefreshMultiPreviewTimeRule();
}
void GUIManager::NextMultiPreviewTime() {
    StepNext(SaveMan.gameRulesMultiPreviewTime, kMultiPreviewWrap);
    RefreshMultiPreviewTimeRule();
}
void GUIManager::PrevMultiPlayerLives() {
    StepPrev(SaveMan.gameRulesMultiPlayerLives, kLivesWrap);
    RefreshMultiPlayerLivesRule();
}
void GUIManager::NextMultiPlayerLives() {
    StepNext(SaveMan.gameRulesMultiPlayerLives, kLivesWrap);
    RefreshMultiPlayerLivesRule();
}

// ---- Start-up clamps (no sound) -----------------------------------------------------------

void GUIManager::InitBattlegroundRule() {
    // The saved index is corrected in SaveMan itself, not just for display, so later steps and the
    // match start from a valid value. A saved 12 becomes 6, a saved -1 becomes 0.
    SaveMan.gameRulesBattleground = Clamp(SaveMan.gameRulesBattleground, 0, kBattlegroundWrap - 1);
    RefreshBattlegroundRule();
}
void GUIManager::InitGridSizeRule() {
    SaveMan.gameRulesGridSize = Clamp(SaveMan.gameRulesGridSize, 0, kGridWrap - 1);
    RefreshGridSizeRule();
}
void GUIManager::InitPlayerLivesRule() {
    SaveMan.gameRulesPlayerLives = Clamp(SaveMan.gameRulesPlayerLives, 0, kLivesWrap - 1);
    RefreshPlayerLivesRule();
}
void GUIManager::InitPreviewTimeRule() {
    SaveMan.gameRulesPreviewTime = Clamp(SaveMan.gameRulesPreviewTime, 0, kPreviewMax);
    RefreshPreviewTimeRule();
}
void GUIManager::InitPlayerPositionRule() {
    // Clamped to 0 or 1. The preview depends on the skin as well, so this and the skin check below
    // both redraw it, and whichever runs last draws from the two corrected values.
    SaveMan.gameRulesPlayerPosition = Clamp(SaveMan.gameRulesPlayerPosition, 0, kSideWrap - 1);
    RefreshSidePreview();
}
void GUIManager::InitGameRulesPlayerSkinSliderValue() {
    // Skins are named values and not a range, so anything other than the two fighters is replaced
    // by the knight. Unlike PrevCharacter, this leaves the position alone.
    if (SaveMan.gameRulesPlayerSkin != Skin::knight && SaveMan.gameRulesPlayerSkin != Skin::skeleton)
        SaveMan.gameRulesPlayerSkin = Skin::knight;
    RefreshSidePreview();
}
void GUIManager::InitAIDifficultyRule() {
    SaveMan.gameRulesAIDifficulty = Clamp(SaveMan.gameRulesAIDifficulty, 0, kDifficultyWrap - 1);
    RefreshAIDifficultyRule();
}
void GUIManager::InitMultiBattlegroundRule() {
    SaveMan.gameRulesMultiBattleground = Clamp(SaveMan.gameRulesMultiBattleground, 0, kBattlegroundWrap - 1);
    RefreshMultiBattlegroundRule();
}
void GUIManager::InitMultiGridSizeRule() {
    SaveMan.gameRulesMultiGridSize = Clamp(SaveMan.gameRulesMultiGridSize, 0, kGridWrap - 1);
    RefreshMultiGridSizeRule();
}
void GUIManager::InitMultiPlayerLivesRule() {
    SaveMan.gameRulesMultiPlayerLives = Clamp(SaveMan.gameRulesMultiPlayerLives, 0, kLivesWrap - 1);
    RefreshMultiPlayerLivesRule();
}
void GUIManager::InitMultiPreviewTimeRule() {
    // The limit is kPreviewMax and not the two-player wrap count less one. Using the latter would
    // turn a saved 4 into 3 at start-up.
    SaveMan.gameRulesMultiPreviewTime = Clamp(SaveMan.gameRulesMultiPreviewTime, 0, kPreviewMax);
    RefreshMultiPreviewTimeRule();
}
void GUIManager::InitGameRulesCardThemeSlider() {
    // Only the range is checked. An unavailable theme keeps its saved index, so the choice applies
    // again once the theme is available.
    SaveMan.gameRulesCards = Clamp(SaveMan.gameRulesCards, 0, kCardThemeWrap - 1);
    RefreshCardThemeRule();
}
void GUIManager::InitGameRulesMultiCardThemeSlider() {
    SaveMan.gameRulesMultiCards = Clamp(SaveMan.gameRulesMultiCards, 0, kCardThemeWrap - 1);
    RefreshMultiCardThemeRule();
}

// ---- Page preparation ---------------------------------------------------------------------

void GUIManager::PrepareSingleplayerPage(int page) {
    ClearHoveredSelectedButtonsAndSliders();
    const int mode = GameState.gameMode;
    // An unknown mode leaves the page as it was last prepared; only the button highlights have
    // been cleared by then.
    if (mode != 0 && mode != 1) return;
    const bool battle = mode == 1;
    // Battle overrides a relax flag that is still set, so the tests below can rely on relax
    // implying classic.
    const bool relax = !battle && GameState.relaxMode;
    const bool humanLeft = SaveMan.gameRulesPlayerPosition == 0;

    // Any page other than 1 gets the widgets of the second page, here and for the lives texts and
    // title.
    const PreviewWidgets w = page == 1 ? PreviewWidgets{gameRulesPreviewSP1CharacterLeft,
                                                        gameRulesPreviewSP1CharacterRight,
                                                        gameRulesPreviewSP1BannerLeft,
                                                        gameRulesPreviewSP1BannerRight,
                                                        gameRulesPreviewSP1ShadowLeft,
                                                        gameRulesPreviewSP1ShadowRight,
                                                        gameRulesCharacterNameSP1LeftPreviewText,
                                                        gameRulesCharacterNameSP1RightPreviewText}
                                       : PreviewWidgets{gameRulesPreviewSP2CharacterLeft,
                                                        gameRulesPreviewSP2CharacterRight,
                                                        gameRulesPreviewSP2BannerLeft,
                                                        gameRulesPreviewSP2BannerRight,
                                                        gameRulesPreviewSP2ShadowLeft,
                                                        gameRulesPreviewSP2ShadowRight,
                                                        gameRulesCharacterNameSP2LeftPreviewText,
                                                        gameRulesCharacterNameSP2RightPreviewText};
    Engine::Text* livesLeft =
        page == 1 ? gameRulesPlayerLivesSP1LSliderText : gameRulesPlayerLivesSP2LSliderText;
    Engine::Text* livesRight =
        page == 1 ? gameRulesPlayerLivesSP1RSliderText : gameRulesPlayerLivesSP2RSliderText;

    SetText(page == 1 ? text_menu_title_single1 : text_menu_title_single2,
            battle ? modeBattleText : (relax ? modeRelaxText : modeClassicText));
    if (page == 2) Show(gameRulesSingleLivesLineGO, battle);
    // Classic shows both banners, relax only the human's, battle none. In relax with position 1
    // the left test is false and the right one true, so a single banner remains on the right.
    Show(w.bannerLeft, !battle && (!relax || humanLeft));
    Show(w.bannerRight, !battle && (!relax || !humanLeft));
    // Shadows have no battle test: they lie under the banners in classic and under the characters
    // in battle. Only relax removes one, on the side without a player.
    Show(w.shadowLeft, !relax || humanLeft);
    Show(w.shadowRight, !relax || !humanLeft);
    // Characters and the lives rows belong to battle alone. They are set on every call, so a
    // switch back to classic hides them again.
    Show(w.characterLeft, battle);
    Show(w.characterRight, battle);
    ShowRowOf(livesLeft, battle);
    ShowRowOf(livesRight, battle);
    // The human's side reads P1; the other side reads AI, or nothing in relax. This gives the same
    // names as RefreshCharacterPreview, so it does not matter which of the two ran last.
    SetText(w.nameLeft, humanLeft ? GC::labelP1 : (relax ? "" : GC::labelAI));
    SetText(w.nameRight, humanLeft ? (relax ? "" : GC::labelAI) : GC::labelP1);
}

void GUIManager::SingleplayerMenu1Prepare() {
    PrepareSingleplayerPage(1);
}
void GUIManager::SingleplayerMenu2Prepare() {
    PrepareSingleplayerPage(2);
}

// Two humans play here, so there is no side or relax case: battle shows characters and lives,
// classic shows banners. Names and sprites are left alone.
void GUIManager::MultiplayerMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
    const int mode = GameState.gameMode;
    // As on the single-player pages, an unknown mode changes no widget.
    if (mode != 0 && mode != 1) return;
    const bool battle = mode == 1;
    SetText(text_menu_title_multi, battle ? modeBattleText : modeClassicText);
    Show(gameRulesMultiLivesLineGO, battle);
    Show(gameRulesMultiPreviewCharacterLeft, battle);
    Show(gameRulesMultiPreviewCharacterRight, battle);
    ShowRowOf(gameRulesMultiPlayerLivesPreviewLText, battle);
    ShowRowOf(gameRulesMultiPlayerLivesPreviewRText, battle);
    Show(gameRulesMultiPreviewBannerLeft, !battle);
    Show(gameRulesMultiPreviewBannerRight, !battle);
}

// ---- Into the match -----------------------------------------------------------------------

namespace {
// Lives for a lives index; an index outside the table is written back as the default.
int StartLives(int& livesIndex) {
    // The index is a reference to the saved rule, so the correction lands in SaveMan too and the
    // menu and the match agree afterwards. An index of 9 becomes 2, the choice labelled "10".
    if (livesIndex < 0 || livesIndex >= kLivesWrap) livesIndex = kDefaultLivesIndex;
    return GUIManager::LivesForIndex(livesIndex);
}
}  // namespace

void GUIManager::ApplySingleplayerRules() {
    // Resolved at each call while the saved choice stays 0 for random, so every match start draws
    // a theme again.
    GameState.cardTheme = ResolveCardThemeChoice(SaveMan.gameRulesCards);
    // Grid size, preview time and difficulty are passed on as indices, not as the sizes or seconds
    // shown in the menu: grid index 2 stands for "6x6". They are not checked here and rely on the
    // start-up clamps.
    GameState.gridSize = SaveMan.gameRulesGridSize;
    GameState.previewTime = SaveMan.gameRulesPreviewTime;
    GameState.aiDifficulty = SaveMan.gameRulesAIDifficulty;
    // Stored as 0 or 1 whatever gameMode holds. Relax is not part of it and is remembered as
    // classic.
    SaveMan.gameModeLast = GameState.gameMode != 0 ? 1 : 0;
    GameState.startLives = StartLives(SaveMan.gameRulesPlayerLives);
    // Relax has no AI, so both sides are marked human and the saved position is not consulted. The
    // early return keeps the assignment below from putting an AI on one side.
    if (RelaxClassic()) {
        GameState.leftPlayerType = PlayerType::human;
        GameState.rightPlayerType = PlayerType::human;
        return;
    }
    // Exactly one side becomes the AI. With position 1 the left player is the AI and the right one
    // the human.
    const bool humanLeft = SaveMan.gameRulesPlayerPosition == 0;
    GameState.leftPlayerType = humanLeft ? PlayerType::human : PlayerType::ai;
    GameState.rightPlayerType = humanLeft ? PlayerType::ai : PlayerType::human;
}

void GUIManager::ApplyMultiplayerRules() {
    GameState.cardTheme = ResolveCardThemeChoice(SaveMan.gameRulesMultiCards);
    GameState.gridSize = SaveMan.gameRulesMultiGridSize;
    GameState.previewTime = SaveMan.gameRulesMultiPreviewTime;
    // A fixed value, since the two-player pages have no difficulty rule. The single-player choice
    // in SaveMan is not changed by it.
    GameState.aiDifficulty = 2;
    SaveMan.gameModeLast = GameState.gameMode != 0 ? 1 : 0;
    GameState.startLives = StartLives(SaveMan.gameRulesMultiPlayerLives);
    // Both sides are human in classic and battle alike, so neither the saved position nor the
    // relax flag is read here.
    GameState.leftPlayerType = PlayerType::human;
    GameState.rightPlayerType = PlayerType::human;
}

}  // namespace Varnholt
