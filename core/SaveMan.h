#pragma once
// The one store of everything the game keeps between runs: sound and music settings, the
// single-player and two-player rules, a few display and service wishes, the result counters
// per grid size and per battleground, the quest counters and flags and the count of
// finished matches. Other layers read and write the fields directly; SaveMan only sets
// their start values and moves them to and from four preference entries, each the
// encrypted compact JSON of one record:
//   "DataCV" counters version, "DataSV" settings version, "DataC" counters, "DataS" settings.
// Loaded once at start-up (in that order: the versions first), written as each finished
// match is booked and on every way out. Every loader and saver catches every error inside
// it; a damaged record is never fatal, and the stored form of one is kept aside before the
// first save replaces it.
#include <array>
#include <cstdint>
#include <string>

#include "core/GameConstants.h"
#include "core/SoundDelay.h"
#include "engine/Preferences.h"

namespace Varnholt {

struct SaveManRecord {
    // Classic wins, classic defeats, battle wins, battle defeats.
    using ResultCounters = std::array<SoundDelay, 4>;
    using QuestCounts = std::array<std::int32_t, GameConstants::achievementSlots>;
    using QuestFlags = std::array<bool, GameConstants::achievementSlots>;

    // Settings and rules ("DataS"), in stored order.
    bool soundEnabled = true;
    bool musicEnabled = true;
    float soundVolume = 0.95f;
    float musicVolume = 0.95f;
    bool showSocialNames = true;
    bool showSocialAvatars = true;
    int settingGameSpeed = 2;
    int settingCursorSpeed = 3;
    int gameRulesBattleground = 2;  // 0 random, 1 .. 6
    int gameRulesCards = 1;
    int gameRulesGridSize = 1;  // 0 .. 4: 4x4 .. 8x8
    int gameRulesPlayerLives = 2;
    int gameRulesPreviewTime = 0;
    int gameRulesPlayerPosition = 0;  // the human's side: 0 left, 1 right
    int gameRulesAIDifficulty = 1;    // 0 easy, 1 normal, 2 hard
    GameConstants::CharacterSkin gameRulesPlayerSkin = GameConstants::CharacterSkin::knight;
    int gameRulesMultiBattleground = 2;
    int gameRulesMultiCards = 1;
    int gameRulesMultiGridSize = 2;
    int gameRulesMultiPlayerLives = 2;
    int gameRulesMultiPreviewTime = 0;
    int HUDMode = 0;
    int controlMode = 0;
    int FPS = 30;
    int screenOrientation = 1;
    bool visualQuality = true;
    int language = 0;  // written, never read back
    int levelBGLast = 2;
    int gameModeLast = 1;        // 0 classic, 1 battle
    bool autoSignIn = false;     // stored as "gpgsAutoLogin"
    bool autoCloudSave = false;  // stored as "gpgsAutoCloudSave"
    bool settingsSaved = false;  // every save stores true

    // Counters ("DataC"). A stored array of another length is padded with zeros or cut on
    // load, so these always hold exactly the slots the game indexes.
    ResultCounters results4x4{};
    ResultCounters results5x5{};
    ResultCounters results6x6{};
    ResultCounters results7x7{};
    ResultCounters results8x8{};
    ResultCounters resultsBattleground1{};
    ResultCounters resultsBattleground2{};
    ResultCounters resultsBattleground3{};
    ResultCounters resultsBattleground4{};
    ResultCounters resultsBattleground5{};
    ResultCounters resultsBattleground6{};
    QuestCounts achievementsCounts{};
    QuestFlags achievementsUnlocked{};
    int finishedMatches = 0;
    int spareCounter = 0;  // kept and written back; nothing changes it

    // Versions read from "DataCV" and "DataSV"; 0 until read.
    int countersVersion = 0;
    int settingsVersion = 0;

    // Loaders, to be called in this order at start-up. An empty or unreadable record is
    // replaced at once by the values in memory; a record of an unknown version gives the
    // built-in defaults and is written only by the next save.
    void LoadCountersVersion(Engine::Preferences& prefs);
    void LoadSettingsVersion(Engine::Preferences& prefs);
    void LoadCounters(Engine::Preferences& prefs);
    void LoadSettings(Engine::Preferences& prefs);

    // The records' plain JSON, below the cipher: the loaders read it once decrypted, the
    // savers write it before encrypting, and the fuzzers feed it straight. A reader that
    // throws (the loaders catch it) has changed nothing.
    void ReadCountersVersionText(const std::string& text);
    void ReadSettingsVersionText(const std::string& text);
    void ReadCountersText(const std::string& text);
    void ReadSettingsText(const std::string& text);
    std::string CountersText() const;
    std::string SettingsText() const;  // with settingsSaved true, as every save stores it

    // Savers: true on success, false when building, encrypting or storing failed (the exit
    // then skips the matching version record). flush makes the preferences durable at once.
    bool SaveCounters(Engine::Preferences& prefs, bool flush);
    bool SaveCountersVersion(Engine::Preferences& prefs, bool flush);
    bool SaveSettings(Engine::Preferences& prefs, bool flush);
    bool SaveSettingsVersion(Engine::Preferences& prefs, bool flush);
    static void FlushSaves(Engine::Preferences& prefs);

    // The start-up sequence, and the sequence of the confirmed exit that also saves each
    // booked match.
    void LoadAll(Engine::Preferences& prefs);
    void SaveAll(Engine::Preferences& prefs);

    // Every field alike (what a save followed by a load must give back).
    bool operator==(const SaveManRecord&) const = default;

    // Back to the values of application start.
    void Reset() { *this = SaveManRecord{}; }
};

inline SaveManRecord SaveMan;

}  // namespace Varnholt
