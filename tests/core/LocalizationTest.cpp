/*
 * Checks how one language's texts are loaded from an XML asset into a single table, and how
 * GetText answers from it. LoadLanguageFromText takes the XML as a string, while LoadLanguage
 * finds the asset itself, in a folder the environment can change. Both return an empty string on
 * success and a message on failure. GetText has no failure path of its own: an unknown key gives
 * the text "ERROR". As each load works on the same table, the order of loads within a test
 * matters.
 */
#include "core/Localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Assets.h"

namespace Varnholt {
namespace {

// English covers entities, CDATA and nested tags, whose text is joined in reading order. German
// appears twice, and the first section wins. Each of the last four sections has one fault with
// entries around it, to show where reading stops.
const char* const asset = R"(<?xml version="1.0" encoding="UTF-8"?>
<languages>
  <English>
    <text name="menu_button_back">Back</text>
    <text name="empty"></text>
    <text name="Key">upper</text>
    <text name="key">lower</text>
    <text name="marked">Fish &amp; <b>chips</b><![CDATA[ <now>]]></text>
    <text name="deep">one <b>two <i>three</i></b> four</text>
  </English>
  <German>
    <text name="menu_button_back">Zurück</text>
  </German>
  <German>
    <text name="menu_button_back">second German section</text>
  </German>
  <Broken>
    <text name="a">A</text>
    <!-- a note -->
    <text name="b">B</text>
  </Broken>
  <Doubled>
    <text name="a">A</text>
    <text name="c">C</text>
    <text name="a">again</text>
    <text name="d">D</text>
  </Doubled>
  <Nameless>
    <text>one</text>
    <text>two</text>
  </Nameless>
  <Chatty>
    <text name="a">A</text>
    stray words
    <text name="b">B</text>
  </Chatty>
</languages>
)";

TEST(LocalizationTest, SectionsAndLookUps) {
    struct Expect {
        const char* key;
        const char* text;
    };
    struct Case {
        const char* language;
        // True when the load must return a message; the texts are checked either way, since
        // entries read before a fault stay usable.
        bool error;
        std::vector<Expect> texts;
    };
    // The order counts: "english" and "Klingon" match no section, which is not an error but still
    // empties the table, so the German text loaded just before them must be gone. In "Doubled" the
    // second "a" stops the reading: the first "a" and "c" remain, "d" is never reached. In
    // "Nameless" the missing name acts as an empty key, and the second entry repeats it.
    const Case cases[] = {
        {"English",
         false,
         {{"menu_button_back", "Back"},
          {"empty", ""},
          {"Key", "upper"},
          {"key", "lower"},
          {"KEY", "ERROR"},
          {"marked", "Fish & chips <now>"},
          {"deep", "one two three four"}}},
        // Reloading drops every key of the language before.
        {"German", false, {{"menu_button_back", "Zurück"}, {"empty", "ERROR"}, {"Key", "ERROR"}}},
        {"english", false, {{"menu_button_back", "ERROR"}}},
        {"Klingon", false, {{"menu_button_back", "ERROR"}}},
        {"Broken", true, {{"a", "A"}, {"b", "ERROR"}}},
        {"Doubled", true, {{"a", "A"}, {"c", "C"}, {"d", "ERROR"}}},
        {"Nameless", true, {{"", "one"}}},
        {"Chatty", true, {{"a", "A"}, {"b", "ERROR"}}},
    };
    // This has to come before the loop, whose first load fills the key.
    EXPECT_EQ(Localization::GetText("menu_button_back"), "ERROR") << "nothing loaded yet";
    for (const Case& c : cases) {
        const std::string error = Localization::LoadLanguageFromText(asset, c.language);
        EXPECT_EQ(!error.empty(), c.error) << c.language << ": " << error;
        for (const Expect& e : c.texts)
            EXPECT_EQ(Localization::GetText(e.key), e.text) << c.language << "/" << e.key;
    }
}

TEST(LocalizationTest, UnreadableAssetKeepsTheTableItHad) {
    // German is loaded first because its text differs from the English one, so a table replaced by
    // mistake would show.
    ASSERT_EQ(Localization::LoadLanguageFromText(asset, "German"), "");
    // Here the XML as a whole cannot be parsed: empty, cut off, without markup, or with tags that
    // do not match. Unlike a fault inside a section, this must leave the old table untouched.
    const char* const broken[] = {"", "<languages><English>", "not xml at all", "<a></b>"};
    for (const char* text : broken) {
        EXPECT_NE(Localization::LoadLanguageFromText(text, "English"), "") << text;
        EXPECT_EQ(Localization::GetText("menu_button_back"), "Zurück") << text;
    }
}

// The keys the screens look up; every language of the game's asset must have them all.
const char* const screenKeys[] = {
    "menu_title_rules",
    "menu_title_quests",
    "menu_title_settings",
    "menu_title_pause",
    "menu_title_finish",
    "menu_title_credits",
    "menu_button_single",
    "menu_button_multi",
    "menu_button_settings",
    "menu_button_exit",
    "menu_button_resume",
    "menu_button_restart",
    "menu_button_quit",
    "menu_button_back",
    "menu_button_next",
    "menu_button_singlestart",
    "menu_button_multistart",
    "menu_button_rematch",
    "menu_title_single",
    "menu_title_multi",
    "menu_rule_battleground",
    "menu_rule_cards",
    "menu_rule_size",
    "menu_rule_mode_classic",
    "menu_rule_mode_battle",
    "menu_rule_mode_relax",
    "menu_rule_lives",
    "menu_rule_preview",
    "menu_rule_preview_off",
    "menu_rule_position",
    "menu_rule_character",
    "menu_rule_character_knight",
    "menu_rule_character_skeleton",
    "menu_rule_difficulty",
    "menu_rule_difficulty_easy",
    "menu_rule_difficulty_normal",
    "menu_rule_difficulty_hard",
    "menu_settings_sound",
    "menu_settings_music",
    "menu_settings_gamespeed",
    "dialog_demo_press_key1",
    "text_finish_you_win",
    "text_finish_you_lose",
    "text_finish_both_lose",
    "text_finish_missed_pairs",
    "text_finish_matched_pairs",
    "text_finish_matched_attack_pairs",
    "text_finish_matched_defend_pairs",
    "text_finish_time_spend_thinking",
    "text_finish_total_time",
    "text_finish_total_rounds",
    "text_finish_total_missed_pairs",
    "text_finish_total_matched_pairs",
    "text_finish_total_turned_pairs",
    "credits_programmer",
    "credits_music",
    "credits_dlc",
    "dialog_not_logged_in",
    "dialog_logged_in",
    "dialog_logging",
};

TEST(LocalizationTest, GameAssetHasEveryScreenTextInEveryLanguage) {
    // A set drops duplicates, so a key listed twice or lost from the list changes the count.
    ASSERT_EQ(std::set<std::string>(std::begin(screenKeys), std::end(screenKeys)).size(), 60u);
    std::set<std::string> names;
    for (int index = 0; index < 12; ++index) {
        GameState.language = index;
        const std::string language(GameState.GetLanguageName());
        // GetLanguageName falls back to English for an index it does not know; collecting the
        // names shows that the twelve indexes give twelve different languages.
        names.insert(language);
        ASSERT_EQ(Localization::LoadLanguage(language), "") << language;
        for (const char* key : screenKeys) {
            const std::string text = Localization::GetText(key);
            EXPECT_NE(text, "ERROR") << language << "/" << key;
            EXPECT_FALSE(text.empty()) << language << "/" << key;
        }
    }
    EXPECT_EQ(names.size(), 12u);
    ASSERT_EQ(Localization::LoadLanguage("English"), "");
    EXPECT_EQ(Localization::GetText("menu_button_back"), "Back");
}

TEST(LocalizationTest, AssetFolderCanBeMovedByTheEnvironment) {
    const std::string dir = VARNHOLT_TEST_TMP "/assets-elsewhere";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. The tags l and t show that only the language tag and the name attribute matter.
    std::ofstream(dir + "/lang.xml") << R"(<l><English><t name="menu_button_back">moved</t></English></l>)";
    setenv("VARNHOLT_ASSETS_DIR", dir.c_str(), 1);
    // The results are kept in strings and checked after unsetenv, so the checks run with the
    // variable already removed.
    const std::string moved = Localization::LoadLanguage("English");
    const std::string movedText = Localization::GetText("menu_button_back");
    // The second folder does not exist. The change takes effect because the variable is looked up
    // again at the next load.
    setenv("VARNHOLT_ASSETS_DIR", (dir + "/missing").c_str(), 1);
    const std::string missing = Localization::LoadLanguage("English");
    unsetenv("VARNHOLT_ASSETS_DIR");
    EXPECT_EQ(moved, "");
    EXPECT_EQ(movedText, "moved");
    EXPECT_NE(missing, "") << "a missing asset is reported";
    EXPECT_EQ(Localization::GetText("menu_button_back"), "moved") << "and the table before stays";
}

}  // namespace
}  // namespace Varnholt
