// The intros as a player sees them from launch: a dark ground from the first frame that
// hides the scene until it fades out once (by then the name boxes carry their names), the
// company mark and then the game's logo (never both at once), and the logo's two rows of
// cards, drawn above that ground, turning with their sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AtlasIndex.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {

// How much of the scene the intros hide: the alpha of the logo intro's ground.
float Cover(Engine::Node& logos) {
    const auto* ground = logos.GetComponent<Engine::Image>();
    return logos.ActiveInHierarchy() && ground ? Engine::CanvasAlpha(logos) * ground->color.a : 0;
}

float Shown(Engine::Node& n) {
    return n.ActiveInHierarchy() ? Engine::CanvasAlpha(n) : 0;
}

int TurnSounds() {
    return static_cast<int>(std::count_if(
        Engine::Trace::entries.begin(), Engine::Trace::entries.end(),
        [](const std::string& e) { return e.rfind("sound:", 0) == 0 && e.ends_with(":card.turnBackAll"); }));
}

TEST(IntroLayoutTest, OneDarkGroundFromTheFirstFrameThatFadesOutOnce) {
    Testing::MenuDriver driver;
    GUIManager& gui = driver.Gui();
    Engine::Node& logos = gui.introLogosAnimator->GetNode();
    Engine::Node& company = gui.introCompanyAnimator->GetNode();
    Engine::Node* logoNode = logos.Find("Content/Logo");
    ASSERT_NE(logoNode, nullptr);
    Engine::Node& logo = *logoNode;
    ASSERT_EQ(company.Parent(), logos.Parent());
    EXPECT_GT(company.SiblingIndex(), logos.SiblingIndex()) << "the company mark shows on the ground";

    std::vector<float> cover;
    bool companySeen = false, logoSeen = false;
    while (GameState.currentScreen != GameConstants::MenuScreen::demoMenu && driver.Frames() < 600) {
        driver.Step();
        cover.push_back(Cover(logos));
        const float c = Shown(company), l = Shown(logo);
        EXPECT_FALSE(c > 0 && l > 0) << "both marks at frame " << driver.Frames();
        if (cover.back() < 1) {
            for (const Engine::Text* name : {gui.LeftPlayerNameText, gui.RightPlayerNameText}) {
                EXPECT_FALSE(name && Shown(name->GetNode()) > 0 && name->text.empty())
                    << "an empty name box in view at frame " << driver.Frames();
            }
        }
        companySeen |= c > 0.99f;
        logoSeen |= l > 0.99f && companySeen;
    }
    ASSERT_EQ(GameState.currentScreen, GameConstants::MenuScreen::demoMenu);
    EXPECT_TRUE(companySeen);
    EXPECT_TRUE(logoSeen) << "the logo after the company mark";
    ASSERT_FALSE(cover.empty());
    EXPECT_EQ(cover.front(), 1.0f) << "the first frame shows the ground, not the scene";
    EXPECT_EQ(cover.back(), 0.0f);
    // Whole until the fade starts, then only ever less: the scene shows once, no flicker.
    const auto fadeStart = std::find_if(cover.begin(), cover.end(), [](float a) { return a < 1; });
    ASSERT_NE(fadeStart, cover.end());
    EXPECT_TRUE(std::is_sorted(fadeStart, cover.end(), std::greater<float>()));
    EXPECT_GT(fadeStart - cover.begin(), 90) << "the ground stays through both marks";
}

// The first frame shows the dark ground alone, so the window reads no picture and renders no
// text before it shows; the studio's mark fades in from the next frame.
TEST(IntroLayoutTest, TheFirstFrameShowsTheGroundAlone) {
    Testing::MenuDriver driver;
    Engine::Node& root = driver.GetGame().GetScene().Root();
    Engine::Node& company = driver.Gui().introCompanyAnimator->GetNode();
    driver.Step();
    EXPECT_EQ(Shown(company), 0.0f);
    EXPECT_EQ(Engine::AtlasesInView(root), std::vector<int>{});
    EXPECT_FALSE(Engine::AtlasesInView(root, true).empty()) << "the scene behind the ground has its art";
    driver.Step(2);
    EXPECT_GT(Shown(company), 0.0f) << "fading in";
}

TEST(IntroLayoutTest, LogoCardRowsTurnAboveTheGroundWithTheirSound) {
    Testing::MenuDriver driver;
    GUIManager& gui = driver.Gui();
    Engine::Node& logos = gui.introLogosAnimator->GetNode();
    Engine::Trace::enabled = true;
    Engine::Trace::entries.clear();
    Engine::Node* content = logos.Find("Content");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(*content) > 0.99f; }, 300));

    std::vector<Engine::Node*> cards;
    for (const char* row : {"Content/Logo Row 1", "Content/Logo Row 2"}) {
        Engine::Node* r = logos.Find(row);
        ASSERT_NE(r, nullptr) << row;
        EXPECT_GE(r->ChildCount(), 4u) << row;
        for (std::size_t i = 0; i < r->ChildCount(); ++i) cards.push_back(&r->Child(i));
    }
    // Interface images under the intro draw after its ground; sprites would draw beneath.
    auto face = [](Engine::Node& card, const char* side) {
        return card.Find(std::string("wrapCard/myCard/") + side);
    };
    for (Engine::Node* card : cards) {
        Engine::Node* picture = face(*card, "face/inside");
        ASSERT_NE(picture, nullptr);
        const auto* image = picture->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->sprite, nullptr);
        EXPECT_GT(Shown(*picture), 0.99f) << "the pictures show before the turn";
        EXPECT_FALSE(face(*card, "back")->ActiveInHierarchy());
    }
    EXPECT_EQ(TurnSounds(), 0);

    ASSERT_TRUE(driver.RunUntil([&] { return TurnSounds() > 0; }, 60));
    bool turning = false;
    for (int f = 0; f < 30; ++f) {
        driver.Step();
        for (Engine::Node* card : cards) turning |= card->Find("wrapCard/myCard")->localScale.x < 0.5f;
    }
    EXPECT_TRUE(turning) << "the cards squeeze as they turn";
    for (Engine::Node* card : cards) {
        EXPECT_TRUE(face(*card, "back")->ActiveInHierarchy());
        EXPECT_GT(Shown(*face(*card, "back")), 0.99f) << "the backs show after the turn";
        EXPECT_FALSE(face(*card, "face")->ActiveInHierarchy());
    }
    EXPECT_EQ(TurnSounds(), 1);
}

}  // namespace
}  // namespace Varnholt
