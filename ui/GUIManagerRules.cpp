// The rules pages: stepping each rule, the start-up clamps, preparing each page, the
// character preview and copying the rules into the match state.
#include "ui/GUIManager.h"

#include "core/GameState.h"

namespace Varnholt {

// The card theme a rule choice plays: 0 a random available theme, 1 .. 8 that theme when
// it is available, anything else every theme mixed (0).
int GUIManager::ResolveCardThemeChoice(int choice) const {
    if (choice == 0) return GameState.PickRandomCardTheme();
    if (choice >= 1 && choice <= 8 && GameState.IsCardThemeAvailable(choice)) return choice;
    return 0;
}

// The rules pages are not built yet: these do nothing until they are.

void GUIManager::RulesButtonPressed(ButtonId, bool) {}
void GUIManager::InitBattlegroundRule() {}
void GUIManager::InitGridSizeRule() {}
void GUIManager::InitPlayerLivesRule() {}
void GUIManager::InitPreviewTimeRule() {}
void GUIManager::InitPlayerPositionRule() {}
void GUIManager::InitGameRulesPlayerSkinSliderValue() {}
void GUIManager::InitAIDifficultyRule() {}
void GUIManager::InitMultiBattlegroundRule() {}
void GUIManager::InitMultiGridSizeRule() {}
void GUIManager::InitMultiPlayerLivesRule() {}
void GUIManager::InitMultiPreviewTimeRule() {}
void GUIManager::InitGameRulesCardThemeSlider() {}
void GUIManager::InitGameRulesMultiCardThemeSlider() {}
void GUIManager::SingleplayerMenu1Prepare() {}
void GUIManager::SingleplayerMenu2Prepare() {}
void GUIManager::MultiplayerMenuPrepare() {}
void GUIManager::ApplySingleplayerRules() {}
void GUIManager::ApplyMultiplayerRules() {}
std::string GUIManager::GetLivesText(int) const {
    return {};
}
std::string GUIManager::GetGridSizeText(int) const {
    return {};
}
std::string GUIManager::GetPreviewTimeText(int) const {
    return {};
}
const Engine::Sprite* GUIManager::GetBattlegroundSprite(int) const {
    return nullptr;
}
const Engine::Sprite* GUIManager::GetCardThemeSprite(int) const {
    return nullptr;
}
void GUIManager::RefreshCharacterPreview(CharacterSkin, int) {}
void GUIManager::PrevBattleground() {}
void GUIManager::NextBattleground() {}
void GUIManager::PrevCardTheme() {}
void GUIManager::NextCardTheme() {}
void GUIManager::PrevGridSize() {}
void GUIManager::NextGridSize() {}
void GUIManager::PrevPreviewTime() {}
void GUIManager::NextPreviewTime() {}
void GUIManager::PrevCharacter() {}
void GUIManager::NextCharacter() {}
void GUIManager::PrevPosition() {}
void GUIManager::NextPosition() {}
void GUIManager::PrevPlayerLives() {}
void GUIManager::NextPlayerLives() {}
void GUIManager::PrevAIDifficulty() {}
void GUIManager::NextAIDifficulty() {}
void GUIManager::PrevMultiBattleground() {}
void GUIManager::NextMultiBattleground() {}
void GUIManager::PrevMultiCardTheme() {}
void GUIManager::NextMultiCardTheme() {}
void GUIManager::PrevMultiGridSize() {}
void GUIManager::NextMultiGridSize() {}
void GUIManager::PrevMultiPreviewTime() {}
void GUIManager::NextMultiPreviewTime() {}
void GUIManager::PrevMultiPlayerLives() {}
void GUIManager::NextMultiPlayerLives() {}

}  // namespace Varnholt
