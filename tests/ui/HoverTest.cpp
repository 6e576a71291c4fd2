// Pointer sequences on the whole menus scene through the input layer, by mouse and by
// touch. A mouse hovers: the selection follows the pointer, so a click acts only on what
// lies under it. A finger hovers nothing: the press is the hover, and a touch on nothing
// keeps the selection as the click routing leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Slider.h"
#include "engine/Widgets.h"
#include "match/LevelManager.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;
using Engine::Vec2;

constexpr int kMouse = Engine::Input::kMouseFinger;
constexpr int kFinger = 3;

// The menus form brought to a settled screen: the main menu, the settings, or a two-player
// classic match with its first pick open.
struct Rig {
    Testing::MenuDriver d;
    GUIManager& gui = d.Gui();
    LevelManager& level = d.GetGame().Level();
    int finger;
    float soundBefore = 0;

    explicit Rig(MenuScreen screen, int fingerId) : finger(fingerId) {
        SaveMan.gameRulesMultiGridSize = 0;
        SaveMan.gameRulesMultiPreviewTime = 0;
        EXPECT_TRUE(d.RunUntilScreen(MenuScreen::demoMenu, 600));
        EXPECT_TRUE(d.RunUntil([&] { return gui.cursorP1Tranform->ActiveInHierarchy(); }, 300));
        d.TapAt({0, 0});
        EXPECT_TRUE(Settle(MenuScreen::mainMenu));
        if (screen == MenuScreen::settingsMenu) {
            EXPECT_TRUE(d.Tap("Options Button"));
            EXPECT_TRUE(Settle(MenuScreen::settingsMenu));
        } else if (screen == MenuScreen::inGameMenu) {
            EXPECT_TRUE(d.Tap("Multiplayer Button"));
            EXPECT_TRUE(Settle(MenuScreen::modeMenu));
            EXPECT_TRUE(d.Tap("Classic Button"));
            EXPECT_TRUE(Settle(MenuScreen::multiPlayMenu));
            EXPECT_TRUE(d.Tap("MP1 Start Button"));
            EXPECT_TRUE(Settle(MenuScreen::inGameMenu));
            EXPECT_TRUE(d.RunUntil([&] { return level.PickOpen(); }, 300));
        }
        soundBefore = gui.soundVolumeSlider->Value();
    }
    bool Settled(MenuScreen s) {
        return GameState.currentScreen == s && !d.Fader().FadeOutActive() && !d.Fader().FadeInActive();
    }
    bool Settle(MenuScreen s) {
        return d.RunUntil([&] { return Settled(s); }, 120);
    }
    Vec2 ScreenOf(Vec2 world) { return Engine::FindView(d.GetGame().GetScene().Root()).WorldToScreen(world); }
    // The topmost hit box's node under a world point, or null.
    Engine::Node* Under(Vec2 world) {
        Engine::HitBox* hit = Engine::QueryPoint(d.GetGame().GetScene().Root(), world);
        return hit ? &hit->GetNode() : nullptr;
    }
};

// Where a step points, in world units, worked out when the step runs.
using Target = std::function<Vec2(Rig&)>;

Target On(std::string_view name) {
    return [name](Rig& r) {
        Engine::Node* n = r.d.FindOnScreen(name);
        EXPECT_NE(n, nullptr) << name;
        return n ? Vec2{n->WorldPosition().x, n->WorldPosition().y} : Vec2{};
    };
}
// A point that no button, handle or card covers on the shown screen.
Target Nothing() {
    return [](Rig& r) {
        const Vec2 p = GameState.currentScreen == MenuScreen::inGameMenu ? Vec2{0, 5} : Vec2{-6.5f, 0};
        EXPECT_EQ(r.Under(p), nullptr);
        return p;
    };
}
Target FirstCard() {
    return [](Rig& r) {
        EXPECT_FALSE(r.level.faceDownCards.empty());
        const int id = r.level.faceDownCards.empty() ? 0 : r.level.faceDownCards.front();
        const Engine::Vec3 w = r.level.cardObjects[static_cast<std::size_t>(id)]->WorldPosition();
        return Vec2{w.x, w.y};
    };
}
// Past the left end of a slider's track, level with its handle.
Target LeftOf(Engine::Slider* GUIManager::*slider) {
    return [slider](Rig& r) {
        const Engine::Slider& s = *(r.gui.*slider);
        return Vec2{s.AreaWorldMinX() - 0.5f, s.handle->WorldPosition().y};
    };
}

using Step = std::function<void(Rig&)>;

Step Wait(int frames) {
    return [frames](Rig& r) { r.d.Step(frames); };
}

// The pointer moves there with no button held (a mouse's hover).
Step Hover(Target at) {
    return [at](Rig& r) {
        r.d.Backend().InjectTouchMove(r.ScreenOf(at(r)), r.finger);
        r.d.Step();
    };
}
// Down and up where it points. A mouse gets there first, in the same frame, as a window
// reports a quick move and click.
Step Click(Target at) {
    return [at](Rig& r) {
        const Vec2 p = r.ScreenOf(at(r));
        if (r.finger == kMouse) r.d.Backend().InjectTouchMove(p, kMouse);
        r.d.Backend().InjectTouchDown(p, r.finger);
        r.d.Step();
        r.d.Backend().InjectTouchUp(p, r.finger);
        r.d.Step();
    };
}
// Down at one point, up at another with no move between (a finger lifted elsewhere).
Step LiftElsewhere(Target from, Target to) {
    return [from, to](Rig& r) {
        r.d.Backend().InjectTouchDown(r.ScreenOf(from(r)), r.finger);
        r.d.Step();
        r.d.Backend().InjectTouchUp(r.ScreenOf(to(r)), r.finger);
        r.d.Step();
    };
}
// Down at one point, six moves to the other, up there; a quick drag makes its first move in
// the frame the press lands in.
Step Drag(Target from, Target to, bool quick = false) {
    return [from, to, quick](Rig& r) {
        const Vec2 a = from(r), b = to(r);
        if (r.finger == kMouse) r.d.Backend().InjectTouchMove(r.ScreenOf(a), kMouse);
        r.d.Backend().InjectTouchDown(r.ScreenOf(a), r.finger);
        if (!quick) r.d.Step();
        for (int i = 1; i <= 6; ++i) {
            r.d.Backend().InjectTouchMove(r.ScreenOf(a + (b - a) * (static_cast<float>(i) / 6)), r.finger);
            r.d.Step();
        }
        r.d.Backend().InjectTouchUp(r.ScreenOf(b), r.finger);
        r.d.Step();
    };
}

struct Sequence {
    const char* name;
    int finger;
    MenuScreen screen;
    std::vector<Step> steps;
    std::function<void(Rig&)> expect;  // after the steps and a second of frames
};

// The outcomes.
void StaysOn(Rig& r, MenuScreen screen) {
    EXPECT_TRUE(r.Settled(screen)) << static_cast<int>(GameState.currentScreen);
}
void NoCardPicked(Rig& r) {
    EXPECT_EQ(r.level.firstCard, -1);
}
void SoundUnchanged(Rig& r) {
    EXPECT_EQ(r.gui.soundVolumeSlider->Value(), r.soundBefore);
}

TEST(HoverTest, AClickActsOnlyOnWhatThePointerIsOver) {
    using G = GUIManager;
    const Sequence sequences[] = {
        // The main menu.
        {"mouse: over Exit, then a click on nothing",
         kMouse,
         MenuScreen::mainMenu,
         {Hover(On("Quit Button")), Hover(Nothing()), Click(Nothing())},
         [](Rig& r) {
             StaysOn(r, MenuScreen::mainMenu);
             EXPECT_EQ(r.gui.exitButtonImage->sprite, r.gui.buttonSquareBigNormalSprite2);
         }},
        {"mouse: leaving Exit keeps the idle return to the attract overlay",
         kMouse,
         MenuScreen::mainMenu,
         {Hover(On("Quit Button")), Hover(Nothing()), Wait(11 * 30)},
         [](Rig& r) { StaysOn(r, MenuScreen::demoMenu); }},
        {"mouse: over Exit, then over nothing and a click there in one frame",
         kMouse,
         MenuScreen::mainMenu,
         {Hover(On("Quit Button")), Click(Nothing())},
         [](Rig& r) { StaysOn(r, MenuScreen::mainMenu); }},
        {"mouse: over Exit, then a click on Settings",
         kMouse,
         MenuScreen::mainMenu,
         {Hover(On("Quit Button")), Hover(On("Options Button")), Click(On("Options Button"))},
         [](Rig& r) { StaysOn(r, MenuScreen::settingsMenu); }},
        {"mouse: a sweep over the five buttons lights the last only",
         kMouse,
         MenuScreen::mainMenu,
         {Hover(On("Singleplayer Button")), Hover(On("Multiplayer Button")), Hover(On("Quests Button")),
          Hover(On("Options Button")), Hover(On("Quit Button"))},
         [](Rig& r) {
             EXPECT_EQ(r.gui.singleplayerButtonImage->sprite, r.gui.buttonSquareBigNormalSprite1);
             EXPECT_EQ(r.gui.multiplayerButtonImage->sprite, r.gui.buttonSquareBigNormalSprite2);
             EXPECT_EQ(r.gui.questsButtonImage->sprite, r.gui.buttonSquareBigNormalSprite3);
             EXPECT_EQ(r.gui.settingsButtonImage->sprite, r.gui.buttonSquareBigNormalSprite1);
             EXPECT_EQ(r.gui.exitButtonImage->sprite, r.gui.buttonSquareBigHoveredSprite2);
         }},
        {"touch: a press on Exit opens the exit screen",
         kFinger,
         MenuScreen::mainMenu,
         {Click(On("Quit Button"))},
         [](Rig& r) { StaysOn(r, MenuScreen::exitMenu); }},
        {"touch: a finger lifted over Exit selects nothing, so a tap on nothing does nothing",
         kFinger,
         MenuScreen::mainMenu,
         {LiftElsewhere(Nothing(), On("Quit Button")), Click(Nothing())},
         [](Rig& r) {
             StaysOn(r, MenuScreen::mainMenu);
             EXPECT_EQ(r.gui.exitButtonImage->sprite, r.gui.buttonSquareBigNormalSprite2);
         }},

        // The settings: a handle is selected only while the pointer is over it.
        {"mouse: over the sound handle, then a drag from nothing",
         kMouse,
         MenuScreen::settingsMenu,
         {Hover(On("SoundHandle")), Hover(Nothing()), Drag(Nothing(), LeftOf(&G::soundVolumeSlider))},
         [](Rig& r) {
             SoundUnchanged(r);
             EXPECT_EQ(r.gui.soundVolumeSliderHandleImage->sprite, r.gui.sliderNormalSprite);
             EXPECT_FALSE(r.gui.soundVolumeSliderBGImage->enabled);
         }},
        {"mouse: over the sound handle, then a drag of the music handle",
         kMouse,
         MenuScreen::settingsMenu,
         {Hover(On("SoundHandle")), Hover(On("MusicHandle")),
          Drag(On("MusicHandle"), LeftOf(&G::musicVolumeSlider))},
         [](Rig& r) {
             SoundUnchanged(r);
             EXPECT_EQ(r.gui.musicVolumeSlider->Value(), 0);
         }},
        {"mouse: over the music handle, then a quick drag of it",
         kMouse,
         MenuScreen::settingsMenu,
         {Hover(On("MusicHandle")), Drag(On("MusicHandle"), LeftOf(&G::musicVolumeSlider), true)},
         [](Rig& r) { EXPECT_EQ(r.gui.musicVolumeSlider->Value(), 0); }},
        {"mouse: over the home button, then a drag of the sound handle",
         kMouse,
         MenuScreen::settingsMenu,
         {Hover(On("BackToMain Button")), Hover(On("SoundHandle")),
          Drag(On("SoundHandle"), LeftOf(&G::soundVolumeSlider))},
         [](Rig& r) {
             StaysOn(r, MenuScreen::settingsMenu);
             EXPECT_EQ(r.gui.soundVolumeSlider->Value(), 0);
         }},
        {"touch: a drag of the sound handle",
         kFinger,
         MenuScreen::settingsMenu,
         {Drag(On("SoundHandle"), LeftOf(&G::soundVolumeSlider))},
         [](Rig& r) { EXPECT_EQ(r.gui.soundVolumeSlider->Value(), 0); }},
        {"touch: a tap on the sound handle, then a drag from nothing",
         kFinger,
         MenuScreen::settingsMenu,
         {Click(On("SoundHandle")), Drag(Nothing(), LeftOf(&G::soundVolumeSlider))},
         [](Rig& r) { SoundUnchanged(r); }},

        // A match.
        {"mouse: over the pause button, then a click on a card",
         kMouse,
         MenuScreen::inGameMenu,
         {Hover(On("InGame Pause Button")), Hover(FirstCard()), Click(FirstCard())},
         [](Rig& r) {
             StaysOn(r, MenuScreen::inGameMenu);
             EXPECT_NE(r.level.firstCard, -1);
             EXPECT_EQ(r.gui.inGamePauseButtonImage->sprite, r.gui.buttonSquareSmallNormalSprite1);
         }},
        {"mouse: over the pause button, then a click on nothing",
         kMouse,
         MenuScreen::inGameMenu,
         {Hover(On("InGame Pause Button")), Hover(Nothing()), Click(Nothing())},
         [](Rig& r) {
             StaysOn(r, MenuScreen::inGameMenu);
             NoCardPicked(r);
         }},
        {"mouse: over a card, then a click on the pause button",
         kMouse,
         MenuScreen::inGameMenu,
         {Hover(FirstCard()), Hover(On("InGame Pause Button")), Click(On("InGame Pause Button"))},
         [](Rig& r) {
             StaysOn(r, MenuScreen::pauseMenu);
             NoCardPicked(r);
         }},
        {"touch: a tap on a card",
         kFinger,
         MenuScreen::inGameMenu,
         {Click(FirstCard())},
         [](Rig& r) {
             StaysOn(r, MenuScreen::inGameMenu);
             EXPECT_NE(r.level.firstCard, -1);
         }},
        {"touch: a tap on the pause button",
         kFinger,
         MenuScreen::inGameMenu,
         {Click(On("InGame Pause Button"))},
         [](Rig& r) {
             StaysOn(r, MenuScreen::pauseMenu);
             NoCardPicked(r);
         }},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        Game::ResetStaticRecords();
        Engine::Random::Seed(12345);
        Rig rig(s.screen, s.finger);
        ASSERT_TRUE(rig.Settled(s.screen));
        for (const Step& step : s.steps) step(rig);
        rig.d.Step(30);
        s.expect(rig);
    }
}

}  // namespace
}  // namespace Varnholt
