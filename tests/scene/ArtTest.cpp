// The committed art as the game loads it: the card manifests, and every sprite the scene
// asks for found in an atlas rather than drawn as a placeholder.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AtlasIndex.h"
#include "engine/Preferences.h"
#include "scene/AtlasCardArt.h"
#include "scene/Game.h"

namespace Varnholt {
namespace {

std::string ReadArt(const std::string& file) {
    std::ifstream in(std::string(VARNHOLT_SOURCE_DIR) + "/assets/art/" + file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each theme's pictures, by index, as long as its whitelists; no source icon twice, within a
// theme or across themes.
TEST(CardManifest, ExactLengthsAndNoSourceIconTwice) {
    const std::pair<const char*, int> themes[] = {{"weapons", 110}, {"armor", 110},  {"food", 100},
                                                  {"fruit", 110},   {"magic", 110},  {"nature", 110},
                                                  {"things", 110},  {"tools", 90}};
    std::vector<std::string> errors;
    const Engine::AtlasIndex index = Engine::AtlasIndex::Parse(ReadArt("cards.tsv"), "cards.tsv", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::map<std::string, std::string> themeOfSource;
    for (const auto& [theme, length] : themes) {
        std::set<int> indexes;
        for (const auto& e : index.entries) {
            const std::string prefix = std::string(theme) + "_";
            if (e.name.rfind(prefix, 0) != 0) continue;
            indexes.insert(std::stoi(e.name.substr(prefix.size())));
            EXPECT_NE(e.source, "-") << e.name << " says where it comes from";
            const auto [it, fresh] = themeOfSource.emplace(e.source, e.name);
            EXPECT_TRUE(fresh) << e.source << " is both " << it->second << " and " << e.name;
        }
        EXPECT_EQ(static_cast<int>(indexes.size()), length) << theme;
        EXPECT_EQ(indexes.empty() ? -1 : *indexes.rbegin(), length - 1) << theme << " counts from 0 without gaps";
    }
}

// The game as it starts: every card picture, face and marker comes from an atlas.
TEST(GameArt, EveryCardSpriteResolvesToAnAtlasRegion) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    AtlasCardArt art(game.Art());
    for (int theme = 1; theme <= 8; ++theme)
        for (std::size_t i = 0; i < art.ThemePictures(theme).size(); ++i) {
            const Engine::Sprite* s = art.ThemePictures(theme)[i];
            ASSERT_NE(s, nullptr);
            EXPECT_GT(s->atlas, 0) << AtlasCardArt::PictureName(theme, static_cast<int>(i));
            EXPECT_GT(s->region.w, 0);
        }
    for (const Engine::Sprite* s :
         {art.AttackMarker(), art.DefendMarker(), art.CardFront(), art.CardBack(), art.FaceBackground()}) {
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->atlas, 0) << s->name;
    }
}

}  // namespace
}  // namespace Varnholt
