// The fixed texts of every screen, from the loaded language. Some go straight into their
// widgets; others are kept for the screens that copy them when they are prepared.
#include "ui/GUIManager.h"

#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/Localization.h"
#include "engine/Widgets.h"

namespace Varnholt {

namespace {
// Skips a widget that the scene doesn't have, so a partly built interface can still take the rest
// of its texts.
void Put(Engine::Text* widget, const std::string& text) {
    if (widget) widget->text = text;
}
}  // namespace

// Looks up every text by key in the language loaded at that moment, so a language has to be loaded
// first. It can be run again at any time, since each run simply overwrites the previous texts.
// Widgets filled through Put change at once; texts kept in members reach the screen only when some
// other code copies them.
void GUIManager::ApplyLocalizedTexts() {
    auto t = [](std::string_view key) { return Localization::GetText(key); };
    // Looked up once for three widgets, which keeps the titles of both single-player rule pages
    // and the multiplayer page identical.
    const std::string rulesTitle = t("menu_title_rules");
    Put(text_menu_title_single1, rulesTitle);
    Put(text_menu_title_single2, rulesTitle);
    Put(text_menu_title_multi, rulesTitle);
    Put(text_menu_title_quests, t("menu_title_quests"));
    Put(text_menu_title_settings, t("menu_title_settings"));
    Put(text_menu_title_pause, t("menu_title_pause"));
    Put(text_menu_title_finish, t("menu_title_finish"));
    // Key and widget names differ here: the exit screen's title comes from the credits key, so
    // that is the entry to edit in the language data.
    Put(text_menu_title_exit, t("menu_title_credits"));
    Put(text_menu_button_single, t("menu_button_single"));
    Put(text_menu_button_multi, t("menu_button_multi"));
    Put(text_menu_button_settings, t("menu_button_settings"));
    Put(text_menu_button_exit, t("menu_button_exit"));
    Put(text_menu_button_resume, t("menu_button_resume"));
    Put(text_menu_button_restart, t("menu_button_restart"));
    // Both words serve several buttons. In the yes/no pair, yes carries the quit text and no
    // carries the back text, so rewording either key also changes the other buttons that share it.
    const std::string quit = t("menu_button_quit");
    const std::string back = t("menu_button_back");
    Put(text_menu_button_quit, quit);
    Put(text_menu_button_yes, quit);
    Put(text_menu_button_no, back);
    Put(text_menu_button_SP1_back, back);
    Put(text_menu_button_SP1_next, t("menu_button_next"));
    Put(text_menu_button_SP2_back, back);
    Put(text_menu_button_SP2_start, t("menu_button_singlestart"));
    Put(text_menu_button_MP1_back, back);
    Put(text_menu_button_MP1_start, t("menu_button_multistart"));
    Put(text_menu_button_finish_rematch, t("menu_button_rematch"));
    Put(text_menu_button_finish_quit, quit);
    // Kept rather than put into a widget, as there are two alternative titles for the mode screen.
    modeTitleSingleText = t("menu_title_single");
    modeTitleMultiText = t("menu_title_multi");
    Put(text_menu_singlerule_battleground, t("menu_rule_battleground"));
    Put(text_menu_singlerule_theme, t("menu_rule_cards"));
    Put(text_menu_singlerule_size, t("menu_rule_size"));
    // The classic and battle names are used twice, on their buttons below and as kept texts, while
    // the relax name is only kept.
    modeClassicText = t("menu_rule_mode_classic");
    modeBattleText = t("menu_rule_mode_battle");
    modeRelaxText = t("menu_rule_mode_relax");
    Put(text_menu_button_classic, modeClassicText);
    Put(text_menu_button_battle, modeBattleText);
    Put(text_menu_singlerule_lives, t("menu_rule_lives"));
    Put(text_menu_singlerule_previewtime, t("menu_rule_preview"));
    previewOffText = t("menu_rule_preview_off");
    Put(text_menu_rule_position, t("menu_rule_position"));
    Put(text_menu_rule_character, t("menu_rule_character"));
    // The character names, like the difficulty names below, are alternatives for one choice, so
    // they are stored and not written to a widget here.
    knightNameText = t("menu_rule_character_knight");
    skeletonNameText = t("menu_rule_character_skeleton");
    Put(text_menu_rule_difficulty, t("menu_rule_difficulty"));
    difficultyEasyText = t("menu_rule_difficulty_easy");
    difficultyNormalText = t("menu_rule_difficulty_normal");
    difficultyHardText = t("menu_rule_difficulty_hard");
    Put(text_menu_multirule_theme, t("menu_rule_cards"));
    Put(text_menu_multirule_size, t("menu_rule_size"));
    Put(text_menu_multirule_lives, t("menu_rule_lives"));
    Put(text_menu_multirule_previewtime, t("menu_rule_preview"));
    // Each of these three labels appears on both the settings screen and the pause menu; one
    // lookup feeds both copies.
    const std::string sound = t("menu_settings_sound");
    const std::string music = t("menu_settings_music");
    const std::string speed = t("menu_settings_gamespeed");
    Put(text_menu_settings_sound, sound);
    Put(text_menu_settings_music, music);
    Put(text_menu_pause_sound, sound);
    Put(text_menu_pause_music, music);
    Put(text_menu_settings_gamespeed, speed);
    Put(text_menu_pause_gamespeed, speed);
    Put(text_dialog_demo_press_key1, t("dialog_demo_press_key1"));
    // Three possible outcomes of a match. Which one applies isn't known while texts are loaded, so
    // all are held ready.
    youWinText = t("text_finish_you_win");
    youLoseText = t("text_finish_you_lose");
    bothLoseText = t("text_finish_both_lose");
    Put(text_finish_missed_pairs, t("text_finish_missed_pairs"));
    Put(text_finish_matched_pairs, t("text_finish_matched_pairs"));
    Put(text_finish_matched_attack_pairs, t("text_finish_matched_attack_pairs"));
    Put(text_finish_matched_defend_pairs, t("text_finish_matched_defend_pairs"));
    Put(text_finish_time_spend_thinking, t("text_finish_time_spend_thinking"));
    Put(text_finish_total_time, t("text_finish_total_time"));
    Put(text_finish_total_rounds, t("text_finish_total_rounds"));
    Put(text_finish_total_missed_pairs, t("text_finish_total_missed_pairs"));
    Put(text_finish_total_matched_pairs, t("text_finish_total_matched_pairs"));
    Put(text_finish_total_turned_pairs, t("text_finish_total_turned_pairs"));
    Put(text_credits_programmer, t("credits_programmer"));
    Put(text_credits_music, t("credits_music"));
    Put(text_credits_DLC, t("credits_dlc"));
    // Texts for the sign-in line. GPGSLoggedOut shows notLoggedInText and GPGSSetLogging shows
    // loggingText. GPGSUserName itself is not written here, so an account name on display survives
    // a language switch, and a status text changes its wording only the next time one of those
    // handlers runs.
    notLoggedInText = t("dialog_not_logged_in");
    loggedInText = t("dialog_logged_in");
    loggingText = t("dialog_logging");
}

// Loads the language that GameState currently names, so the new choice must be stored there before
// this call.
void GUIManager::SwitchLanguages() {
    // An empty string means success. A failed load is only reported on stderr; the texts are still
    // applied and the click still sounds.
    if (const std::string error = Localization::LoadLanguage(GameState.GetLanguageName()); !error.empty())
        std::fprintf(stderr, "varnholt: %s\n", error.c_str());
    // Has to follow the load, because the lookups read the loaded language.
    ApplyLocalizedTexts();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(GameConstants::SoundId::UIClick);
}

}  // namespace Varnholt
