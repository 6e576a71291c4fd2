// The screen texts: every widget and cached text from its key, "ERROR" for a key the
// language lacks, and a language switch refilling all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Localization.h"
#include "engine/Widgets.h"
#include "tests/audio/AudioTestRig.h"
#include "ui/GUIManager.h"

namespace Varnholt {

// Reaches the cached texts, which only the screens read.
class GUIManagerTestAccess {
public:
    // One screen text, described by pointers to GUIManager members rather than by addresses, so
    // the same table works on any GUIManager instance. Exactly one of widget and cache is set, and
    // a null widget is what marks a target as a cached string.
    struct Target {
        // Names the node that TextsRig creates for a widget, and labels the target when a check
        // fails.
        const char* name;
        // The field is itself a pointer, so reaching the text takes two steps: g.*widget gives the
        // Engine::Text*, then ->text gives the string. A cache member gives its string directly.
        Engine::Text* GUIManager::*widget;
        std::string GUIManager::*cache;
        const char* key;
    };
    // The 76 targets and their keys, in the order they are filled.
    static std::vector<Target> Targets() {
        using G = GUIManager;
        // The two helpers differ in parameter type, so a widget field passed to c, or a string
        // field passed to w, does not compile. Each fills in nullptr for the member the target
        // does not use.
        auto w = [](const char* n, Engine::Text* G::*m, const char* k) { return Target{n, m, nullptr, k}; };
        auto c = [](const char* n, std::string G::*m, const char* k) { return Target{n, nullptr, m, k}; };
        // 59 widgets and 17 cached strings. A field's name does not predict its key:
        // text_menu_title_exit takes "menu_title_credits", and text_menu_button_yes takes
        // "menu_button_quit". Access to a member is checked where &G::member is written, so code
        // outside this class can use the finished pointers freely.
        return {
            w("text_menu_title_single1", &G::text_menu_title_single1, "menu_title_rules"),
            w("text_menu_title_single2", &G::text_menu_title_single2, "menu_title_rules"),
            w("text_menu_title_multi", &G::text_menu_title_multi, "menu_title_rules"),
            w("text_menu_title_quests", &G::text_menu_title_quests, "menu_title_quests"),
            w("text_menu_title_settings", &G::text_menu_title_settings, "menu_title_settings"),
            w("text_menu_title_pause", &G::text_menu_title_pause, "menu_title_pause"),
            w("text_menu_title_finish", &G::text_menu_title_finish, "menu_title_finish"),
            w("text_menu_title_exit", &G::text_menu_title_exit, "menu_title_credits"),
            w("text_menu_button_single", &G::text_menu_button_single, "menu_button_single"),
            w("text_menu_button_multi", &G::text_menu_button_multi, "menu_button_multi"),
            w("text_menu_button_settings", &G::text_menu_button_settings, "menu_button_settings"),
            w("text_menu_button_exit", &G::text_menu_button_exit, "menu_button_exit"),
            w("text_menu_button_resume", &G::text_menu_button_resume, "menu_button_resume"),
            w("text_menu_button_restart", &G::text_menu_button_restart, "menu_button_restart"),
            w("text_menu_button_quit", &G::text_menu_button_quit, "menu_button_quit"),
            w("text_menu_button_yes", &G::text_menu_button_yes, "menu_button_quit"),
            w("text_menu_button_no", &G::text_menu_button_no, "menu_button_back"),
            w("text_menu_button_SP1_back", &G::text_menu_button_SP1_back, "menu_button_back"),
            w("text_menu_button_SP1_next", &G::text_menu_button_SP1_next, "menu_button_next"),
            w("text_menu_button_SP2_back", &G::text_menu_button_SP2_back, "menu_button_back"),
            w("text_menu_button_SP2_start", &G::text_menu_button_SP2_start, "menu_button_singlestart"),
            w("text_menu_button_MP1_back", &G::text_menu_button_MP1_back, "menu_button_back"),
            w("text_menu_button_MP1_start", &G::text_menu_button_MP1_start, "menu_button_multistart"),
            w("text_menu_button_finish_rematch", &G::text_menu_button_finish_rematch, "menu_button_rematch"),
            w("text_menu_button_finish_quit", &G::text_menu_button_finish_quit, "menu_button_quit"),
            c("modeTitleSingleText", &G::modeTitleSingleText, "menu_title_single"),
            c("modeTitleMultiText", &G::modeTitleMultiText, "menu_title_multi"),
            w("text_menu_singlerule_battleground", &G::text_menu_singlerule_battleground,
              "menu_rule_battleground"),
            w("text_menu_singlerule_theme", &G::text_menu_singlerule_theme, "menu_rule_cards"),
            w("text_menu_singlerule_size", &G::text_menu_singlerule_size, "menu_rule_size"),
            c("modeClassicText", &G::modeClassicText, "menu_rule_mode_classic"),
            c("modeBattleText", &G::modeBattleText, "menu_rule_mode_battle"),
            c("modeRelaxText", &G::modeRelaxText, "menu_rule_mode_relax"),
            w("text_menu_button_classic", &G::text_menu_button_classic, "menu_rule_mode_classic"),
            w("text_menu_button_battle", &G::text_menu_button_battle, "menu_rule_mode_battle"),
            w("text_menu_singlerule_lives", &G::text_menu_singlerule_lives, "menu_rule_lives"),
            w("text_menu_singlerule_previewtime", &G::text_menu_singlerule_previewtime, "menu_rule_preview"),
            c("previewOffText", &G::previewOffText, "menu_rule_preview_off"),
            w("text_menu_rule_position", &G::text_menu_rule_position, "menu_rule_position"),
            w("text_menu_rule_character", &G::text_menu_rule_character, "menu_rule_character"),
            c("knightNameText", &G::knightNameText, "menu_rule_character_knight"),
            c("skeletonNameText", &G::skeletonNameText, "menu_rule_character_skeleton"),
            w("text_menu_rule_difficulty", &G::text_menu_rule_difficulty, "menu_rule_difficulty"),
            c("difficultyEasyText", &G::difficultyEasyText, "menu_rule_difficulty_easy"),
            c("difficultyNormalText", &G::difficultyNormalText, "menu_rule_difficulty_normal"),
            c("difficultyHardText", &G::difficultyHardText, "menu_rule_difficulty_hard"),
            w("text_menu_multirule_theme", &G::text_menu_multirule_theme, "menu_rule_cards"),
            w("text_menu_multirule_size", &G::text_menu_multirule_size, "menu_rule_size"),
            w("text_menu_multirule_lives", &G::text_menu_multirule_lives, "menu_rule_lives"),
            w("text_menu_multirule_previewtime", &G::text_menu_multirule_previewtime, "menu_rule_preview"),
            w("text_menu_settings_sound", &G::text_menu_settings_sound, "menu_settings_sound"),
            w("text_menu_settings_music", &G::text_menu_settings_music, "menu_settings_music"),
            w("text_menu_pause_sound", &G::text_menu_pause_sound, "menu_settings_sound"),
            w("text_menu_pause_music", &G::text_menu_pause_music, "menu_settings_music"),
            w("text_menu_settings_gamespeed", &G::text_menu_settings_gamespeed, "menu_settings_gamespeed"),
            w("text_menu_pause_gamespeed", &G::text_menu_pause_gamespeed, "menu_settings_gamespeed"),
            w("text_dialog_demo_press_key1", &G::text_dialog_demo_press_key1, "dialog_demo_press_key1"),
            c("youWinText", &G::youWinText, "text_finish_you_win"),
            c("youLoseText", &G::youLoseText, "text_finish_you_lose"),
            c("bothLoseText", &G::bothLoseText, "text_finish_both_lose"),
            w("text_finish_missed_pairs", &G::text_finish_missed_pairs, "text_finish_missed_pairs"),
            w("text_finish_matched_pairs", &G::text_finish_matched_pairs, "text_finish_matched_pairs"),
            w("text_finish_matched_attack_pairs", &G::text_finish_matched_attack_pairs,
              "text_finish_matched_attack_pairs"),
            w("text_finish_matched_defend_pairs", &G::text_finish_matched_defend_pairs,
              "text_finish_matched_defend_pairs"),
            w("text_finish_time_spend_thinking", &G::text_finish_time_spend_thinking,
              "text_finish_time_spend_thinking"),
            w("text_finish_total_time", &G::text_finish_total_time, "text_finish_total_time"),
            w("text_finish_total_rounds", &G::text_finish_total_rounds, "text_finish_total_rounds"),
            w("text_finish_total_missed_pairs", &G::text_finish_total_missed_pairs,
              "text_finish_total_missed_pairs"),
            w("text_finish_total_matched_pairs", &G::text_finish_total_matched_pairs,
              "text_finish_total_matched_pairs"),
            w("text_finish_total_turned_pairs", &G::text_finish_total_turned_pairs,
              "text_finish_total_turned_pairs"),
            w("text_credits_programmer", &G::text_credits_programmer, "credits_programmer"),
            w("text_credits_music", &G::text_credits_music, "credits_music"),
            w("text_credits_DLC", &G::text_credits_DLC, "credits_dlc"),
            c("notLoggedInText", &G::notLoggedInText, "dialog_not_logged_in"),
            c("loggedInText", &G::loggedInText, "dialog_logged_in"),
            c("loggingText", &G::loggingText, "dialog_logging"),
        };
    }
    // Both branches are std::string lvalues, so the conditional picks the string to assign to. A
    // widget target must be wired first, because its pointer is followed without a check.
    static void Write(GUIManager& g, const Target& t, const std::string& text) {
        (t.widget ? (g.*t.widget)->text : g.*t.cache) = text;
    }
    static std::string Read(const GUIManager& g, const Target& t) {
        // Returns a copy, so a value read before a refill does not change with it. As in Write, a
        // widget target whose field is null must not be passed here.
        return t.widget ? (g.*t.widget)->text : g.*t.cache;
    }
};

namespace {

// A GUIManager with a text widget on every text field.
struct TextsRig {
    // Declared before gui and so destroyed after it: the node tree that the widgets are created in
    // outlasts the GUIManager holding raw pointers to them.
    Engine::Node root{"texts"};
    GUIManager gui;
    std::vector<GUIManagerTestAccess::Target> targets = GUIManagerTestAccess::Targets();
    TextsRig() {
        // Each widget target gets a node of its own, even where keys repeat, so filling one cannot
        // hide that another was missed. Cached targets are passed over, since applying a null
        // member pointer is undefined behaviour.
        for (auto& t : targets)
            if (t.widget) gui.*t.widget = &root.AddChild(t.name).AddComponent<Engine::Text>();
    }
};

TEST(GUIManagerTextsTest, AKeyTheLanguageLacksReadsErrorEverywhere) {
    TextsRig rig;
    // Pins the size of the table, so an entry cannot be dropped unnoticed. A new text needs an
    // entry in Targets() and a higher count here, plus a higher count of distinct keys below if
    // its key is new.
    ASSERT_EQ(rig.targets.size(), 76u);
    // The language element exists but holds no texts, so the load succeeds and every lookup after
    // it misses. The loaded language is shared state, which is why each test loads its own before
    // filling.
    ASSERT_EQ(Localization::LoadLanguageFromText("<l><English/></l>", "English"), "");
    rig.gui.ApplyLocalizedTexts();
    for (auto& t : rig.targets) EXPECT_EQ(GUIManagerTestAccess::Read(rig.gui, t), "ERROR") << t.name;
}

// A language whose every text is its own key, so a target filled from another key shows it
// (in the game's own table some keys read alike in every language).
TEST(GUIManagerTextsTest, EveryTargetReadsItsOwnKey) {
    TextsRig rig;
    // Keys repeat across targets, and a key met twice would stop the load: each goes in once.
    std::string xml = "<l><English>";
    std::vector<std::string> seen;
    for (auto& t : rig.targets) {
        // seen holds std::string, so this compares the characters of the keys and not the
        // addresses of their literals.
        if (std::find(seen.begin(), seen.end(), t.key) != seen.end()) continue;
        seen.emplace_back(t.key);
        // For menu_title_quests this adds <text name="menu_title_quests">menu_title_quests</text>.
        // Keys go in unescaped, which works because they contain just letters, digits and
        // underscores.
        xml += std::string("<text name=\"") + t.key + "\">" + t.key + "</text>";
    }
    xml += "</English></l>";
    // 76 targets less 16 repeats: menu_button_back serves four targets (3 repeats),
    // menu_title_rules and menu_button_quit three each (4), and nine more keys two each (9).
    ASSERT_EQ(seen.size(), 60u);
    ASSERT_EQ(Localization::LoadLanguageFromText(xml, "English"), "");
    rig.gui.ApplyLocalizedTexts();
    for (auto& t : rig.targets) EXPECT_EQ(GUIManagerTestAccess::Read(rig.gui, t), t.key) << t.name;
}

// English texts from the game's text asset, then a switch to every other language refills
// every widget and every cached text from that language, and clicks.
TEST(GUIManagerTextsTest, LanguageSwitchRefillsEveryText) {
    // SwitchLanguages plays a click, which this rig records. The other tests call
    // ApplyLocalizedTexts directly and do without it.
    Testing::AudioRig audio;
    TextsRig rig;
    ASSERT_EQ(Localization::LoadLanguage("English"), "");
    rig.gui.ApplyLocalizedTexts();
    // Literal texts tie the result to the asset itself, where the loop below compares only with
    // what Localization returns. Rewording these entries in the asset means changing them here
    // too.
    EXPECT_EQ(rig.gui.text_menu_button_single->text, "One Player");
    EXPECT_EQ(rig.gui.text_menu_button_yes->text, "Quit");
    EXPECT_EQ(rig.gui.text_menu_button_no->text, "Back");
    // Indices 1 to 11; index 0 is English, loaded above and returned to after the loop.
    for (int language = 1; language < 12; ++language) {
        // SwitchLanguages takes no argument and works from this index, so it has to be set first.
        GameState.language = language;
        SCOPED_TRACE(std::string(GameState.GetLanguageName()));
        // Some texts read the same in two languages, so one left over from the previous pass could
        // look correct. The marker makes any target the switch skips fail.
        for (auto& t : rig.targets) GUIManagerTestAccess::Write(rig.gui, t, "stale");
        // Plays accumulate over the passes, so the check is on the increase: exactly one click for
        // each switch.
        const std::size_t clicks = audio.Plays("UIClick").size();
        rig.gui.SwitchLanguages();
        EXPECT_EQ(audio.Plays("UIClick").size(), clicks + 1);
        for (auto& t : rig.targets) {
            const std::string text = GUIManagerTestAccess::Read(rig.gui, t);
            EXPECT_EQ(text, Localization::GetText(t.key)) << t.name;
            // Needed beside the comparison above: for a key the language lacks, GetText would give
            // "ERROR" on both sides and the two would still match.
            EXPECT_NE(text, "ERROR") << t.name;
        }
    }
    // Checks the way back to English and leaves the shared GameState at index 0. The loop uses
    // EXPECT, so a failed check there does not skip this.
    GameState.language = 0;
    rig.gui.SwitchLanguages();
    EXPECT_EQ(rig.gui.text_menu_title_pause->text, "Paused");
}

// A widget the scene left unwired is skipped; the others are still filled.
TEST(GUIManagerTextsTest, UnwiredWidgetIsSkipped) {
    TextsRig rig;
    // The rig has wired every widget, so this one is cleared again. It is the fourth target in
    // filling order.
    rig.gui.text_menu_title_quests = nullptr;
    ASSERT_EQ(Localization::LoadLanguage("English"), "");
    rig.gui.ApplyLocalizedTexts();
    // The 73rd target, far behind the null one, so its text shows that filling went on past the
    // gap. It is read directly because Read would follow the null pointer if run over the whole
    // table.
    EXPECT_EQ(rig.gui.text_credits_DLC->text, "Extra card themes");
}

}  // namespace
}  // namespace Varnholt
