// The small scene components: the logo cards' staggered turn, the company intro's hand-over
// to the attract match's fighters, and the atlas listeners' subscriptions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AtlasEvents.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "match/PlayersManager.h"
#include "tests/audio/AudioTestRig.h"
#include "tests/ui/MenuDriver.h"
#include "ui/IntroDisablers.h"
#include "ui/SceneComponents.h"

namespace Varnholt {
namespace {

Engine::ControllerPtr LogoCardController() {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->states = {{"Idle", nullptr}, {"TurnCardBacksidePreview", Engine::ClipBuilder("turn", 1.0f).Build()}};
    c->Validate("logo card");
    return c;
}

struct LogoCase {
    const char* name;
    int row1, row2;     // active cards per row
    bool inactiveCard;  // row 1 also holds a switched-off card, which stays still
};

// Row 1's cards turn before row 2's, each from its own draw in the first sixth of the clip;
// the all-cards turn-back sound plays once, also when there are no cards.
TEST(IntroLogosDisablerTest, CardsTurnRowByRowFromTheirOwnDraws) {
    const LogoCase cases[] = {
        {"two rows", 2, 2, true}, {"empty rows", 0, 0, false}, {"one row", 0, 3, false}};
    for (const LogoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ResetStaticRecords();
        Testing::AudioRig rig;
        Engine::Node& intro = rig.scene.Root().AddChild("Logos");
        Engine::Node& row1 = intro.AddChild("Row1");
        Engine::Node& row2 = intro.AddChild("Row2");
        auto& handler = intro.AddComponent<IntroLogosDisabler>();
        handler.logoTransformRow1 = &row1;
        handler.logoTransformRow2 = &row2;
        std::vector<Engine::Animator*> expectedOrder;
        for (int i = 0; i < c.row1; ++i)
            expectedOrder.push_back(
                &row1.AddChild("A" + std::to_string(i)).AddComponent<Engine::Animator>(LogoCardController()));
        if (c.inactiveCard) {
            Engine::Node& off = row1.AddChild("Off");
            off.AddComponent<Engine::Animator>(LogoCardController());
            off.SetActive(false);
        }
        for (int i = 0; i < c.row2; ++i)
            expectedOrder.push_back(
                &row2.AddChild("B" + std::to_string(i)).AddComponent<Engine::Animator>(LogoCardController()));
        const float draws[] = {0.01f, 0.05f, 0.1f, 0.1666f};
        Engine::Random::ScriptFloats({draws[0], draws[1], draws[2], draws[3]});
        Engine::Trace::enabled = true;
        Engine::Trace::entries.clear();

        handler.OnAnimationEvent("CardsTurnStart");

        std::vector<std::string> plays, sounds;
        for (const std::string& e : Engine::Trace::entries) {
            if (e.rfind("play:", 0) == 0) plays.push_back(e);
            if (e.rfind("sound:", 0) == 0) sounds.push_back(e);
        }
        EXPECT_EQ(sounds, std::vector<std::string>{"sound:CardTurn:" + rig.am->cardTurnBackAllAClip->name});
        ASSERT_EQ(plays.size(), expectedOrder.size());
        for (std::size_t i = 0; i < expectedOrder.size(); ++i) {
            EXPECT_EQ(plays[i], "play:" + expectedOrder[i]->GetNode().Name() + ":TurnCardBacksidePreview");
            EXPECT_NEAR(expectedOrder[i]->NormalizedTime(), draws[i], 1e-5f);
        }
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 4 - expectedOrder.size());
    }
}

// The company intro's nearly-finished event brings the attract match's fighters on.
TEST(IntroCompanyDisablerTest, PreparesTheAttractFightersAndSwitchesItselfOff) {
    Testing::MenuDriver driver;
    driver.Step();
    Engine::Node& intro = driver.GetGame().GetScene().Root().AddChild("Company");
    auto& handler = intro.AddComponent<IntroCompanyDisabler>();
    handler.guiManager = &driver.Gui();
    std::size_t before = 0;
    driver.GetGame().Players().Pool().ForEach([&before](const Engine::Node&) { ++before; });
    handler.OnAnimationEvent("IntroCompanyAnimAlmostFinished");
    std::size_t after = 0;
    driver.GetGame().Players().Pool().ForEach([&after](const Engine::Node&) { ++after; });
    EXPECT_GT(after, before);
    handler.OnAnimationEvent("IntroCompanyAnimFinished");
    EXPECT_FALSE(intro.ActiveSelf());
}

// Each listener holds exactly one subscription while enabled, none once disabled or gone.
TEST(AtlasListenersTest, SubscribedExactlyWhileEnabled) {
    {
        Engine::Scene scene;
        Engine::Node& n = scene.Root().AddChild("atlas");
        n.AddComponent<AtlasLoader>();
        n.AddComponent<AtlasRegistrationListener>();
        scene.Start();
        EXPECT_EQ(Engine::AtlasEvents::RequestedSubscribers(), 1u);
        EXPECT_EQ(Engine::AtlasEvents::RegisteredSubscribers(), 1u);
        n.SetActive(false);
        EXPECT_EQ(Engine::AtlasEvents::RequestedSubscribers(), 0u);
        EXPECT_EQ(Engine::AtlasEvents::RegisteredSubscribers(), 0u);
        n.SetActive(true);
        n.SetActive(false);
        n.SetActive(true);
        EXPECT_EQ(Engine::AtlasEvents::RequestedSubscribers(), 1u);
        EXPECT_EQ(Engine::AtlasEvents::RegisteredSubscribers(), 1u);
        // A request goes unanswered: no atlas is bound late.
        bool supplied = false;
        Engine::AtlasEvents::Request("menus", [&supplied](const Engine::SpriteAtlas&) { supplied = true; });
        Engine::AtlasEvents::Registered(Engine::SpriteAtlas("cards"));
        EXPECT_FALSE(supplied);
    }
    EXPECT_EQ(Engine::AtlasEvents::RequestedSubscribers(), 0u);
    EXPECT_EQ(Engine::AtlasEvents::RegisteredSubscribers(), 0u);
}

}  // namespace
}  // namespace Varnholt
