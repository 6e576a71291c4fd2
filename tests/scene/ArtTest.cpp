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
#include "engine/Widgets.h"
#include "match/FunniesManager.h"
#include "match/PlayersManager.h"
#include "scene/AtlasCardArt.h"
#include "scene/Game.h"
#include "ui/GUIManager.h"

namespace Varnholt {
namespace {

// Reads the file in binary mode, so line ends reach the parser exactly as they are stored, from a
// path rooted at VARNHOLT_SOURCE_DIR rather than the working directory. A file that cannot be
// opened yields an empty string and no error here; the caller's length checks then fail, as no
// index is found for a theme.
std::string ReadArt(const std::string& file) {
    std::ifstream in(std::string(VARNHOLT_SOURCE_DIR) + "/assets/art/" + file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each theme's pictures, by index, as long as its whitelists; no source icon twice, within a
// theme or across themes.
TEST(CardManifest, ExactLengthsAndNoSourceIconTwice) {
    // Each theme's name is the part of an entry's name before the underscore, and its number is
    // how many pictures it must have, 850 in all. Adding or removing a picture in the manifest
    // means changing the number here too.
    const std::pair<const char*, int> themes[] = {{"weapons", 110}, {"armor", 110}, {"food", 100},
                                                  {"fruit", 110},   {"magic", 110}, {"nature", 110},
                                                  {"things", 110},  {"tools", 90}};
    std::vector<std::string> errors;
    const Engine::AtlasIndex index = Engine::AtlasIndex::Parse(ReadArt("cards.tsv"), "cards.tsv", errors);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Maps a source icon to the first entry that used it, holding the entry's full name, not just
    // its theme. It lives outside the theme loop so that a source shared by two themes is caught
    // as well.
    std::map<std::string, std::string> themeOfSource;
    for (const auto& [theme, length] : themes) {
        std::set<int> indexes;
        for (const auto& e : index.entries) {
            const std::string prefix = std::string(theme) + "_";
            // Searching backwards from position 0 can match only at the start, so this is a
            // starts-with test. The underscore in the prefix keeps a theme from claiming entries
            // whose names merely begin with the same letters.
            if (e.name.rfind(prefix, 0) != 0) continue;
            // An entry weapons_12 adds 12. A repeated index collapses in the set, so it shows up
            // below as a theme that is too short; a suffix that does not start with a number
            // throws and fails the test.
            indexes.insert(std::stoi(e.name.substr(prefix.size())));
            EXPECT_NE(e.source, "-") << e.name << " says where it comes from";
            // emplace leaves an existing entry untouched, so on a clash the message names both the
            // earlier picture and this one.
            const auto [it, fresh] = themeOfSource.emplace(e.source, e.name);
            EXPECT_TRUE(fresh) << e.source << " is both " << it->second << " and " << e.name;
        }
        EXPECT_EQ(static_cast<int>(indexes.size()), length) << theme;
        // Together with the count this rules out gaps: 100 distinct food indexes with 99 as the
        // largest can only be 0 to 99. If 40 were missing and 100 present, the count would still
        // be right but the largest index would not. The -1 avoids dereferencing an empty set.
        EXPECT_EQ(indexes.empty() ? -1 : *indexes.rbegin(), length - 1)
            << theme << " counts from 0 without gaps";
    }
}

// The game as it starts: every card picture, face and marker comes from an atlas.
TEST(GameArt, EveryCardSpriteResolvesToAnAtlasRegion) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    AtlasCardArt art(game.Art());
    // Themes count from 1, the pictures within a theme from 0. The loop takes its length from the
    // loaded art; the expected lengths are held by the manifest test.
    for (int theme = 1; theme <= 8; ++theme)
        for (std::size_t i = 0; i < art.ThemePictures(theme).size(); ++i) {
            const Engine::Sprite* s = art.ThemePictures(theme)[i];
            ASSERT_NE(s, nullptr);
            // An atlas number above 0 is what marks a sprite as real art throughout these tests; a
            // placeholder has none.
            EXPECT_GT(s->atlas, 0) << AtlasCardArt::PictureName(theme, static_cast<int>(i));
            EXPECT_GT(s->region.w, 0);
        }
    for (const Engine::Sprite* s :
         {art.AttackMarker(), art.DefendMarker(), art.CardFront(), art.CardBack(), art.FaceBackground()}) {
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->atlas, 0) << s->name;
    }
}

// Every sprite renderer the scene builds (battlegrounds, critters, fighters, banners) draws
// from an atlas, none from a placeholder.
TEST(GameArt, EveryScenerySpriteResolvesToAnAtlasRegion) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    int renderers = 0;
    // Shared by the scene tree and the prefabs, so the counter adds up over all calls. The cast is
    // there because the walk hands out mutable nodes; the callback itself only reads them.
    auto check = [&](const Engine::Node& root) {
        const_cast<Engine::Node&>(root).Walk([&](Engine::Node& n) {
            const auto* r = n.GetComponent<Engine::SpriteRenderer>();
            // A renderer without a sprite draws nothing to check, so it is neither tested nor
            // counted.
            if (!r || !r->sprite) return;
            ++renderers;
            EXPECT_GT(r->sprite->atlas, 0) << n.Name() << " draws the placeholder " << r->sprite->name;
        });
    };
    check(game.GetScene().Root());
    const FunniesManager& f = game.Funnies();
    for (const Engine::Node* t :
         {f.funBeetlePrefab, f.funBumblebeePrefab, f.funCranePrefab, f.funGadflyPrefab, f.funGlowWormPrefab,
          f.funLadyBirdPrefab, f.funMosquitoPrefab, f.funMothPrefab, f.funRobberPrefab, f.funWaspPrefab,
          game.Players().playerKnightCharacter, game.Players().playerSkeletonCharacter})
        check(*t);
    // Keeps the test from passing on an empty or half-built scene: the sum is 30 + 20 + 16 + 4 =
    // 70, so at least 71 renderers must have been checked.
    EXPECT_GT(renderers, 6 * 5 + 10 * 2 + 2 * 8 + 4);
}

// The pictures the screens name, each in the atlases.
TEST(GameArt, InterfacePicturesAreInTheAtlases) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    std::vector<std::string> names = {"buttonSquareSmallNormalSprite1",
                                      "buttonSquareSmallHoveredSprite1",
                                      "sliderNormalSprite",
                                      "sliderHoveredSprite",
                                      "sliderBGHoveredSprite",
                                      "topMenuBGLeftAct",
                                      "topMenuBGRightAct",
                                      "topMenuBGnot",
                                      "characterKnightSprite",
                                      "characterSkeletonSprite",
                                      "bannerKnightBlueSprite",
                                      "bannerSkeletonBlueSprite",
                                      "bannerKnightRedSprite",
                                      "bannerSkeletonRedSprite",
                                      "statsPlayerLeftKnight",
                                      "statsPlayerLeftSkeleton",
                                      "statsPlayerRightKnight",
                                      "statsPlayerRightSkeleton",
                                      "achievementsLockedSprite"};
    // Adds twelve names, four kinds numbered from 1 to 3, such as buttonNormalSprite1.
    for (int i = 1; i <= 3; ++i)
        for (const char* kind : {"buttonNormalSprite", "buttonHoveredSprite", "buttonSquareBigNormalSprite",
                                 "buttonSquareBigHoveredSprite"})
            names.push_back(kind + std::to_string(i));
    // These series count from 0, unlike the buttons: a count of 7 asks for
    // battlegroundsSnapSprites_0 to battlegroundsSnapSprites_6.
    const std::pair<const char*, int> arrays[] = {{"battlegroundsSnapSprites_", 7},
                                                  {"dlcAvailableIcons_", 10},
                                                  {"dlcUnavailableIcons_", 6},
                                                  {"achievementsUnlockedSprites_", 18}};
    for (const auto& [prefix, count] : arrays)
        for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    for (const std::string& name : names) {
        const Engine::Sprite* s = game.Art().Find(name);
        // A missing name ends the test here, because the next checks dereference the sprite; a
        // sprite that is found but wrong is reported and the loop goes on.
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->atlas, 0) << name;
        EXPECT_GT(s->size.x, 0) << name;
    }
}

// The menus form as it starts: every picture its screens, HUD, rules pages and intros draw,
// and every picture the menus swap in later, comes from an atlas; every button has one.
TEST(GameArt, EveryMenuSpriteResolvesToAnAtlasRegion) {
    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    GUIManager& gui = *game.Menus();
    int pictures = 0;
    game.GetScene().Root().Walk([&](Engine::Node& n) {
        const auto* img = n.GetComponent<Engine::Image>();
        // This has to come before the early return below, which would otherwise skip a button that
        // has no image or no sprite without reporting it.
        if (n.CompareTag(GameConstants::tagButton)) {
            EXPECT_TRUE(img && img->sprite) << "the button " << n.Name() << " has no picture";
        }
        if (!img || !img->sprite) return;
        ++pictures;
        EXPECT_GT(img->sprite->atlas, 0) << n.Name() << " draws the placeholder " << img->sprite->name;
    });
    // Guards against a walk that meets few or no images and so would have nothing to fail on.
    EXPECT_GT(pictures, 100);

    // These sprites are held in the manager's fields, so the walk over the images covers one only
    // if some node already shows it. They are checked straight from the fields.
    std::vector<const Engine::Sprite*> swapped = {gui.topMenuBGnot,
                                                  gui.topMenuBGLeftAct,
                                                  gui.topMenuBGRightAct,
                                                  gui.characterKnightSprite,
                                                  gui.characterSkeletonSprite,
                                                  gui.bannerKnightBlueSprite,
                                                  gui.bannerSkeletonBlueSprite,
                                                  gui.bannerKnightRedSprite,
                                                  gui.bannerSkeletonRedSprite,
                                                  gui.buttonNormalSprite1,
                                                  gui.buttonHoveredSprite1,
                                                  gui.buttonNormalSprite2,
                                                  gui.buttonHoveredSprite2,
                                                  gui.buttonNormalSprite3,
                                                  gui.buttonHoveredSprite3,
                                                  gui.buttonSquareBigNormalSprite1,
                                                  gui.buttonSquareBigHoveredSprite1,
                                                  gui.buttonSquareBigNormalSprite2,
                                                  gui.buttonSquareBigHoveredSprite2,
                                                  gui.buttonSquareBigNormalSprite3,
                                                  gui.buttonSquareBigHoveredSprite3,
                                                  gui.buttonSquareSmallNormalSprite1,
                                                  gui.buttonSquareSmallHoveredSprite1,
                                                  gui.sliderNormalSprite,
                                                  gui.sliderHoveredSprite,
                                                  gui.sliderBGHoveredSprite};
    swapped.insert(swapped.end(), gui.battlegroundsSnapSprites.begin(), gui.battlegroundsSnapSprites.end());
    swapped.insert(swapped.end(), gui.dlcAvailableIcons.begin(), gui.dlcAvailableIcons.end());
    swapped.insert(swapped.end(), gui.dlcUnavailableIcons.begin(), gui.dlcUnavailableIcons.end());
    // A null sprite has no name to print, so the message gives its position in the list: the 26
    // single fields are 0 to 25, and the first battleground snap is picture 26.
    for (std::size_t i = 0; i < swapped.size(); ++i) {
        ASSERT_NE(swapped[i], nullptr) << "picture " << i;
        EXPECT_GT(swapped[i]->atlas, 0) << "the menus swap in the placeholder " << swapped[i]->name;
    }
}

}  // namespace
}  // namespace Varnholt
