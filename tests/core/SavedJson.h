#pragma once
// The stored JSON of the saved records as the format lays it out, written out by hand so the
// tests check the key names, key order and number forms rather than restate the code.
#include <string>

#include "core/StringCipher.h"
#include "engine/Preferences.h"

namespace Varnholt::SavedJson {

inline const std::string defaultSettings =
    R"({"soundEnabled":true,"musicEnabled":true,"soundVolume":0.95,"musicVolume":0.95,)"
    R"("showSocialNames":true,"showSocialAvatars":true,"settingGameSpeed":2,"settingCursorSpeed":3,)"
    R"("gameRulesBattleground":2,"gameRulesCards":1,"gameRulesGridSize":1,"gameRulesPlayerLives":2,)"
    R"("gameRulesPreviewTime":0,"gameRulesPlayerPosition":0,"gameRulesAIDifficulty":1,"gameRulesPlayerSkin":0,)"
    R"("gameRulesMultiBattleground":2,"gameRulesMultiCards":1,"gameRulesMultiGridSize":2,)"
    R"("gameRulesMultiPlayerLives":2,"gameRulesMultiPreviewTime":0,"HUDMode":0,"controlMode":0,"FPS":30,)"
    R"("screenOrientation":1,"visualQuality":true,"language":0,"levelBGLast":2,"gameModeLast":1,)"
    R"("gpgsAutoLogin":false,"gpgsAutoCloudSave":false,"settingsSaved":true})";

// Counters with every result at zero under key 0, as a first run writes them.
inline std::string ZeroCounters() {
    const std::string four =
        R"([{"delay":0,"value":0},{"delay":0,"value":0},{"delay":0,"value":0},{"delay":0,"value":0}])";
    std::string s = "{";
    for (const char* key :
         {"audioTracks44", "audioTracks55", "audioTracks66", "audioTracks77", "audioTracks88", "audioTracks1",
          "audioTracks2", "audioTracks3", "audioTracks4", "audioTracks5", "audioTracks6"})
        s += std::string("\"") + key + "\":" + four + ",";
    std::string zeros = "[", falses = "[";
    for (int i = 0; i < 24; ++i) {
        zeros += i ? ",0" : "0";
        falses += i ? ",false" : "false";
    }
    s += "\"achievementsCounts\":" + zeros + "],\"achievementsUnlocked\":" + falses + "],";
    s += "\"soundsPlay\":0,\"soundsRun\":0}";
    return s;
}

inline const std::string countersVersion1 = R"({"SCV":1})";
inline const std::string settingsVersion1 = R"({"saveSettingsVer":1})";

inline void Put(Engine::Preferences& prefs, const std::string& key, const std::string& json) {
    prefs.SetString(key, StringCipher::Encrypt(json));
}
inline std::string Read(const Engine::Preferences& prefs, const std::string& key) {
    return StringCipher::Decrypt(prefs.GetString(key));
}

}  // namespace Varnholt::SavedJson
