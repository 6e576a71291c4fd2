// The pointer on the menus form: slider drags, the volume labels, the game-speed rule and
// the card-pick guard, driven through the cursor routines the touch handlers call.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Camera.h"
#include "engine/Slider.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "match/PlayCard.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {
using MenuScreen = GameConstants::MenuScreen;
using SliderId = GameConstants::SliderId;
using ButtonId = GameConstants::ButtonId;
using PlayerType = GameConstants::PlayerType;

// The menus form started, with one screen shown as the fader leaves it at a fade-in's end.
class PointerTest : public ::testing::Test {
protected:
    // Two frames run before a test body starts, so the game has been through its first updates
    // when a test looks up screens or touches the cursor.
    void SetUp() override {
        driver.Step(2);
        // Opens the gate the slider handlers check. With it false, moving a slider changes neither
        // the saved value nor its copy on the other screen, so the drag tests would fail.
        GameState.slidersEnabled = true;
    }
    // One screen at a time, so no handle of another screen lies over the one touched.
    void Show(MenuScreen screen, std::string_view node) {
        // The screen id and the visible node are set together, because touches are judged against
        // both. The ASSERT below leaves this helper alone, not the calling test, and by then
        // currentScreen has already changed.
        GameState.currentScreen = screen;
        Engine::Node* n = driver.GetGame().GetScene().Root().Find("GUI/" + std::string(node));
        ASSERT_NE(n, nullptr) << node;
        // Hides just the screen this helper showed last: the first call hides nothing, and asking
        // for the same screen twice does not switch it off and on.
        if (shown && shown != n) shown->SetActive(false);
        n->SetActive(true);
        shown = n;
    }
    // Borrowed from the driver's scene and null until the first Show. gtest builds a new fixture
    // for each test, so it never carries over from one test to the next.
    Engine::Node* shown = nullptr;
    Engine::Vec2 ScreenPoint(Engine::Vec2 world) {
        return Engine::FindView(driver.GetGame().GetScene().Root()).WorldToScreen(world);
    }
    Engine::Vec2 WorldOf(const Engine::Node& n) { return {n.WorldPosition().x, n.WorldPosition().y}; }
    // Moves the cursor without pressing. A press and a release are separate calls, PlayerClick and
    // PlayerClickEnded, so a test can check the hover state in between.
    void TouchAt(Engine::Vec2 world) { gui().TeleportCursor(ScreenPoint(world)); }

    GUIManager& gui() { return driver.Gui(); }
    Testing::MenuDriver driver;
};

// Each row plays a whole gesture in order: touch the handle to select it, press to start the drag,
// move along the track, release. The moves are made by the cursor alone, with no direct call to
// the slider.
TEST_F(PointerTest, DraggingAHandleSetsItsSliderFromTheFingerAndTheReleaseRestoresThePictures) {
    using G = GUIManager;
    // Widgets are held as pointers to members and resolved through gui() when used. The two music
    // rows share one stored value and one enabled flag, as do the two sound rows, since the
    // settings and pause sliders are two views of one setting.
    struct Volume {
        MenuScreen screen;
        const char* node;
        SliderId id;
        Engine::Slider* G::*slider;
        // The copy on the screen that is not shown. It must follow the drag although its node may
        // be switched off.
        Engine::Slider* G::*other;
        Engine::Text* G::*label;
        Engine::Text* G::*otherLabel;
        Engine::Image* G::*handleImage;
        Engine::Image* G::*background;
        float* stored;
        bool* enabled;
    };
    const Volume volumes[] = {
        {MenuScreen::settingsMenu, "Settings Screen", SliderId::GameSettingsMusic, &G::musicVolumeSlider,
         &G::musicVolumePauseSlider, &G::musicVolumeText, &G::musicVolumePauseText,
         &G::musicVolumeSliderHandleImage, &G::musicVolumeSliderBGImage, &SaveMan.musicVolume,
         &SaveMan.musicEnabled},
        {MenuScreen::pauseMenu, "Pause Screen", SliderId::GamePausedMusic, &G::musicVolumePauseSlider,
         &G::musicVolumeSlider, &G::musicVolumePauseText, &G::musicVolumeText,
         &G::musicVolumePauseSliderHandleImage, &G::musicVolumePauseSliderBGImage, &SaveMan.musicVolume,
         &SaveMan.musicEnabled},
        {MenuScreen::settingsMenu, "Settings Screen", SliderId::GameSettingsSound, &G::soundVolumeSlider,
         &G::soundVolumePauseSlider, &G::soundVolumeText, &G::soundVolumePauseText,
         &G::soundVolumeSliderHandleImage, &G::soundVolumeSliderBGImage, &SaveMan.soundVolume,
         &SaveMan.soundEnabled},
        {MenuScreen::pauseMenu, "Pause Screen", SliderId::GamePausedSound, &G::soundVolumePauseSlider,
         &G::soundVolumeSlider, &G::soundVolumePauseText, &G::soundVolumeText,
         &G::soundVolumePauseSliderHandleImage, &G::soundVolumePauseSliderBGImage, &SaveMan.soundVolume,
         &SaveMan.soundEnabled},
    };
    for (const Volume& v : volumes) {
        SCOPED_TRACE(static_cast<int>(v.id));
        Show(v.screen, v.node);
        // Starts the row with no selection, so the slider selected below can only come from this
        // row's touch.
        gui().ClearHoveredSelectedButtonsAndSliders();
        Engine::Slider& slider = *(gui().*v.slider);
        Engine::Node& handle = *slider.handle;
        // World x of both track ends, used to turn a fraction into a finger position. With ends at
        // 2 and 6, a fraction of 0.25 touches x = 3 and -0.5 touches x = 0, left of the track.
        const float left = slider.AreaWorldMinX(), right = slider.AreaWorldMaxX();
        const float y = WorldOf(handle).y;

        // The touch has to come before the press: it selects the slider and changes its pictures,
        // and PlayerClick then starts the drag on what is selected.
        TouchAt(WorldOf(handle));
        EXPECT_EQ(gui().sliderSelected, v.id);
        EXPECT_EQ((gui().*v.handleImage)->sprite, gui().sliderHoveredSprite);
        EXPECT_TRUE((gui().*v.background)->enabled);
        gui().PlayerClick();
        EXPECT_TRUE(gui().startDragSlider);

        struct Step {
            float x;  // fraction along the track; beyond 1 is past its right end
            int value;
        };
        // The order matters. Both ends are overshot to show that the value stops at 100 and 0, and
        // 0.4 comes last, after the zeros that turn the volume off, so the checks after the loop
        // see it switched on again.
        const Step steps[] = {{0.25f, 25}, {1.0f, 100}, {1.3f, 100}, {0.0f, 0}, {-0.5f, 0}, {0.4f, 40}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.x);
            TouchAt({left + (right - left) * s.x, y});
            EXPECT_EQ(static_cast<int>(slider.Value()), s.value);
            EXPECT_EQ((gui().*v.label)->text, std::to_string(s.value));
            EXPECT_EQ((gui().*v.otherLabel)->text, std::to_string(s.value));
            EXPECT_EQ(static_cast<int>((gui().*v.other)->Value()), s.value);
        }
        // Sliders count from 0 to 100 while the saved volume is a fraction, so the last position,
        // 40, is stored as 0.4.
        EXPECT_FLOAT_EQ(*v.stored, 0.4f);
        EXPECT_TRUE(*v.enabled);

        // The release undoes everything the touch and press set: the drag flag, the selection, the
        // background and the handle's picture. The slider keeps its value.
        gui().PlayerClickEnded();
        EXPECT_FALSE(gui().startDragSlider);
        EXPECT_EQ(gui().sliderSelected, SliderId::None);
        EXPECT_FALSE((gui().*v.background)->enabled);
        EXPECT_EQ((gui().*v.handleImage)->sprite, gui().sliderNormalSprite);
    }
}

// Both screens start with the same selected button. Touching a handle leaves it selected on the
// settings screen and resets it to None on the pause screen.
TEST_F(PointerTest, SelectingAHandleClearsTheButtonOnThePauseScreenOnly) {
    struct Row {
        MenuScreen screen;
        const char* node;
        Engine::Slider* GUIManager::*slider;
        ButtonId after;
    };
    const Row rows[] = {
        {MenuScreen::settingsMenu, "Settings Screen", &GUIManager::soundVolumeSlider, ButtonId::BackToMain},
        {MenuScreen::pauseMenu, "Pause Screen", &GUIManager::soundVolumePauseSlider, ButtonId::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.node);
        Show(r.screen, r.node);
        gui().ClearHoveredSelectedButtonsAndSliders();
        // Set after the clearing call above, which could otherwise wipe it before the touch is
        // made.
        gui().buttonSelected = ButtonId::BackToMain;
        TouchAt(WorldOf(*(gui().*r.slider)->handle));
        // Proves the touch really hit a handle. Without it the settings row would pass on a miss,
        // since its button is expected to stay unchanged.
        EXPECT_NE(gui().sliderSelected, SliderId::None);
        EXPECT_EQ(gui().buttonSelected, r.after);
    }
}

TEST_F(PointerTest, SliderHandlersDoNothingUntilTheAttractModeFirstStarted) {
    using G = GUIManager;
    // Takes back what SetUp switched on, closing the gate for this test.
    GameState.slidersEnabled = false;
    // Sounds are counted from the trace, so it must be recording before the first slider moves for
    // the zero at the end to mean anything.
    Engine::Trace::enabled = true;
    struct Copy {
        Engine::Slider* G::*slider;
        Engine::Slider* G::*other;
        Engine::Text* G::*otherLabel;
        float to;
    };
    // Targets fit each slider's range: 20 for the volumes, 3 for the speed sliders, which end at
    // 3. Both directions of each pair are tried, as each slider has its own handler.
    const Copy copies[] = {
        {&G::soundVolumeSlider, &G::soundVolumePauseSlider, &G::soundVolumePauseText, 20},
        {&G::soundVolumePauseSlider, &G::soundVolumeSlider, &G::soundVolumeText, 20},
        {&G::musicVolumeSlider, &G::musicVolumePauseSlider, &G::musicVolumePauseText, 20},
        {&G::musicVolumePauseSlider, &G::musicVolumeSlider, &G::musicVolumeText, 20},
        {&G::settingGameSpeedSlider, &G::settingGameSpeedPauseSlider, &G::settingGameSpeedPauseSliderText, 3},
        {&G::settingGameSpeedPauseSlider, &G::settingGameSpeedSlider, &G::settingGameSpeedSliderText, 3},
    };
    // Read once before the loop, so a change made by any row also shows up in the rows after it.
    const float sound = SaveMan.soundVolume, music = SaveMan.musicVolume;
    const int speed = SaveMan.settingGameSpeed;
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.to);
        const std::string label = (gui().*c.otherLabel)->text;
        const float other = (gui().*c.other)->Value();
        // Setting a slider to the value it already has would prove nothing, so the test stops here
        // if the target is not a real change.
        ASSERT_NE((gui().*c.slider)->Value(), c.to);
        (gui().*c.slider)->SetValue(c.to);
        EXPECT_FLOAT_EQ(SaveMan.soundVolume, sound);
        EXPECT_FLOAT_EQ(SaveMan.musicVolume, music);
        EXPECT_EQ(SaveMan.settingGameSpeed, speed);
        EXPECT_EQ((gui().*c.otherLabel)->text, label);
        EXPECT_FLOAT_EQ((gui().*c.other)->Value(), other);
    }
    EXPECT_EQ(Testing::SoundsPlayed("UISliderClick") + Testing::SoundsPlayed("UISliderClickBig"), 0);
}

// Every slider position reads back as itself: on both labels and the other copy when set,
// and on both sliders after a restart from the stored value.
TEST_F(PointerTest, EveryVolumePositionReadsBackAsItselfAfterAChangeAndAfterARestart) {
    // Four rows cover both settings from both screens. The init routine is part of the row because
    // it stands in for a restart: it fills both sliders from the saved value.
    struct Volume {
        Engine::Slider* GUIManager::*slider;
        Engine::Slider* GUIManager::*other;
        Engine::Text* GUIManager::*label;
        Engine::Text* GUIManager::*otherLabel;
        float* stored;
        void (GUIManager::*init)();
    };
    const Volume volumes[] = {
        {&GUIManager::soundVolumeSlider, &GUIManager::soundVolumePauseSlider, &GUIManager::soundVolumeText,
         &GUIManager::soundVolumePauseText, &SaveMan.soundVolume, &GUIManager::InitSoundVolumeSlider},
        {&GUIManager::musicVolumePauseSlider, &GUIManager::musicVolumeSlider,
         &GUIManager::musicVolumePauseText, &GUIManager::musicVolumeText, &SaveMan.musicVolume,
         &GUIManager::InitMusicVolumeSlider},
        {&GUIManager::soundVolumePauseSlider, &GUIManager::soundVolumeSlider,
         &GUIManager::soundVolumePauseText, &GUIManager::soundVolumeText, &SaveMan.soundVolume,
         &GUIManager::InitSoundVolumeSlider},
        {&GUIManager::musicVolumeSlider, &GUIManager::musicVolumePauseSlider, &GUIManager::musicVolumeText,
         &GUIManager::musicVolumePauseText, &SaveMan.musicVolume, &GUIManager::InitMusicVolumeSlider},
    };
    for (const Volume& v : volumes) {
        // Counting down makes each step a real change from the one before and leaves the muting
        // value, 0, until last.
        for (int k = 100; k >= 0; --k) {
            SCOPED_TRACE(k);
            (gui().*v.slider)->SetValue(static_cast<float>(k));
            EXPECT_EQ((gui().*v.label)->text, std::to_string(k));
            EXPECT_EQ((gui().*v.otherLabel)->text, std::to_string(k));
            EXPECT_EQ((gui().*v.other)->Value(), static_cast<float>(k));
            // Hundredths such as 0.29 have no exact binary form, hence the tolerance. The slider
            // checks are exact, so the way back must round: cutting off the fraction could turn 29
            // into 28.
            EXPECT_NEAR(*v.stored, k / 100.0, 1e-6);

            // The slider is moved to 50 without running its handler, so the store keeps k and init
            // has to bring the slider back from it. The saved value is then written back, so
            // nothing init stores carries into the next step.
            const float saved = *v.stored;
            (gui().*v.slider)->SetValueWithoutNotify(50);
            (gui().*v.init)();
            *v.stored = saved;
            EXPECT_EQ((gui().*v.slider)->Value(), static_cast<float>(k));
            EXPECT_EQ((gui().*v.other)->Value(), static_cast<float>(k));
            EXPECT_EQ((gui().*v.label)->text, std::to_string(k));
        }
    }
}

// Walks each sound slider from 0 to 30 to 31: zero switches the effects off, any move up from it
// switches them on, and the move after that is heard.
TEST_F(PointerTest, SoundToZeroMutesAndBackUpClicks) {
    Engine::Trace::enabled = true;
    struct Copy {
        Engine::Slider* GUIManager::*slider;
        Engine::Text* GUIManager::*label;
        Engine::Text* GUIManager::*otherLabel;
    };
    const Copy copies[] = {
        {&GUIManager::soundVolumeSlider, &GUIManager::soundVolumeText, &GUIManager::soundVolumePauseText},
        {&GUIManager::soundVolumePauseSlider, &GUIManager::soundVolumePauseText,
         &GUIManager::soundVolumeText},
    };
    for (const Copy& c : copies) {
        Engine::Slider& slider = *(gui().*c.slider);
        slider.SetValue(0);
        EXPECT_FALSE(SaveMan.soundEnabled);
        EXPECT_EQ((gui().*c.label)->text, "0");
        EXPECT_EQ((gui().*c.otherLabel)->text, "0");
        slider.SetValue(30);
        EXPECT_TRUE(SaveMan.soundEnabled);
        EXPECT_EQ((gui().*c.otherLabel)->text, "30");
        // The effects are on again, so the next move clicks.
        const int clicks = Testing::SoundsPlayed("UISliderClick");
        // The count is taken after the move to 30, so whether that move clicks is left open; just
        // the step from 30 to 31 is measured.
        slider.SetValue(31);
        EXPECT_EQ(Testing::SoundsPlayed("UISliderClick"), clicks + 1);
    }
}

TEST_F(PointerTest, GameSpeedIsAWholeNumberFromOneAndTheSavedSpeedIsClampedAtStartUp) {
    struct Row {
        float value;
        int speed;
    };
    // The sliders are whole-number sliders 1..3, so their values round before the handler.
    const Row rows[] = {{0.6f, 1}, {2.4f, 2}, {3, 3}, {1, 1}};
    // Handlers are called directly, so the fractions in the rows reach them unrounded. 0.6 must
    // still end as 1 and 2.4 as 2.
    struct Copy {
        void (GUIManager::*handler)(float);
        Engine::Slider* GUIManager::*other;
    };
    // Each handler is paired with the slider on the other screen, the one it has to update itself.
    const Copy copies[] = {{&GUIManager::ChangeGameSpeed, &GUIManager::settingGameSpeedPauseSlider},
                           {&GUIManager::ChangeGameSpeedPause, &GUIManager::settingGameSpeedSlider}};
    for (const Copy& c : copies)
        for (const Row& r : rows) {
            // The other slider is first put on a wrong speed, 3 when 2 is expected and 2
            // otherwise, so a match afterwards must come from the handler.
            SCOPED_TRACE(r.value);
            (gui().*c.other)->SetValueWithoutNotify(r.speed == 2 ? 3 : 2);
            (gui().*c.handler)(r.value);
            EXPECT_EQ(SaveMan.settingGameSpeed, r.speed);
            EXPECT_EQ((gui().*c.other)->Value(), static_cast<float>(r.speed));
            EXPECT_EQ(gui().settingGameSpeedSliderText->text, std::to_string(r.speed));
            EXPECT_EQ(gui().settingGameSpeedPauseSliderText->text, std::to_string(r.speed));
        }
    struct Saved {
        int saved, started;
    };
    // A saved speed outside 1 to 3 is pulled to the nearer end: 7 starts as 3, -1 as 1, and 2 is
    // kept.
    for (const Saved s : {Saved{7, 3}, Saved{-1, 1}, Saved{2, 2}}) {
        SCOPED_TRACE(s.saved);
        SaveMan.settingGameSpeed = s.saved;
        gui().InitGameSpeedSlider();
        // The corrected speed is written back to the save data, not merely shown on the sliders.
        EXPECT_EQ(SaveMan.settingGameSpeed, s.started);
        EXPECT_EQ(gui().settingGameSpeedSlider->Value(), static_cast<float>(s.started));
        EXPECT_EQ(gui().settingGameSpeedPauseSliderText->text, std::to_string(s.started));
    }
}

TEST_F(PointerTest, MusicStepCommandsStopAtTheEndsAndStepToOffFromOne) {
    Engine::Trace::enabled = true;
    struct Row {
        float start;
        bool next;
        int after;
        int clicks;
    };
    // At either end a step changes nothing and makes no sound. 40 to 41 clicks once, while 1 to 0
    // moves but stays silent because it turns the music off. That row must stay last for the check
    // after the loop.
    const Row rows[] = {{100, true, 100, 0}, {0, false, 0, 0}, {40, true, 41, 1}, {1, false, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.start);
        // Switched on for each row, so the false found after the loop is the work of the last
        // step.
        SaveMan.musicEnabled = true;
        // Both copies are placed without notifying, so the setup itself neither clicks nor saves.
        // Clearing the trace then limits the count to this row's command.
        gui().musicVolumeSlider->SetValueWithoutNotify(r.start);
        gui().musicVolumePauseSlider->SetValueWithoutNotify(r.start);
        Engine::Trace::entries.clear();
        if (r.next) gui().NextMusicVolumeLevel();
        else gui().PrevMusicVolumeLevel();
        EXPECT_EQ(gui().musicVolumeSlider->Value(), static_cast<float>(r.after));
        EXPECT_EQ(gui().musicVolumePauseSlider->Value(), static_cast<float>(r.after));
        EXPECT_EQ(Testing::SoundsPlayed("UISliderClick"), r.clicks);
    }
    EXPECT_FALSE(SaveMan.musicEnabled);  // the last row stepped from 1 to 0
}

// A tap picks the card under the finger only when the side to move is a human's.
TEST_F(PointerTest, ACardIsPickedOnlyWhenTheSideToMoveIsHuman) {
    Show(MenuScreen::inGameMenu, "InGame Screen");
    GameState.playFieldActive = true;
    // A pickable card in the middle of the view, above everything else there.
    Engine::Node& card = driver.GetGame().GetScene().Root().AddChild("Test Card");
    card.SetTag(std::string(GameConstants::tagPlayCard));
    card.AddComponent<Engine::HitBox>().order = 100;
    auto& pc = card.AddComponent<PlayCard>();
    // Any id other than -1 would do, since -1 is what hoveredCardId holds when there is no card.
    pc.myId = 7;
    pc.myCardActivated = true;

    struct Row {
        const char* name;
        bool twoPlayers, relax, leftTurn;
        PlayerType left, right;
        bool picked;
    };
    // Relax mode alone does not allow a pick: with the flag on and the AI to move, the tap is
    // refused. What decides is the player type of the side whose turn it is.
    const Row rows[] = {
        {"human on the left, left to move", false, false, true, PlayerType::human, PlayerType::ai, true},
        {"human on the left, AI to move", false, false, false, PlayerType::human, PlayerType::ai, false},
        {"human on the right, right to move", false, false, false, PlayerType::ai, PlayerType::human, true},
        {"human on the right, AI to move", false, false, true, PlayerType::ai, PlayerType::human, false},
        {"two players, left", true, false, true, PlayerType::human, PlayerType::human, true},
        {"two players, right", true, false, false, PlayerType::human, PlayerType::human, true},
        {"relax alone", false, true, true, PlayerType::human, PlayerType::ai, true},
        {"relax tick left on, AI to move", false, true, false, PlayerType::human, PlayerType::ai, false},
        {"attract match", false, false, true, PlayerType::ai, PlayerType::ai, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameState.twoPlayerMode = r.twoPlayers;
        GameState.relaxMode = r.relax;
        GameState.leftTurn = r.leftTurn;
        // The two turn flags are separate fields, so they are kept opposite by hand.
        GameState.rightTurn = !r.leftTurn;
        GameState.leftPlayerType = r.left;
        GameState.rightPlayerType = r.right;
        // Ends the previous row's press before the next touch, so a pick made there cannot pass
        // for one made here.
        gui().PlayerClickEnded();
        TouchAt({0, 0});
        // Hovering finds the card whoever is to move; the guard acts at the press.
        EXPECT_EQ(gui().hoveredCardId, 7);
        gui().PlayerClick();
        EXPECT_EQ(gui().startButtonPress, r.picked);
        // A successful pick uses up the hovered id, leaving -1, while a refused one leaves it at
        // 7.
        EXPECT_EQ(gui().hoveredCardId, r.picked ? -1 : 7);
    }
    // A tap on empty space forgets the card; an already picked card gives nothing to pick.
    gui().PlayerClickEnded();
    // Switching the card off takes its hit box away, so the same point is now empty.
    card.SetActive(false);
    TouchAt({0, 0});
    EXPECT_EQ(gui().hoveredCardId, -1);
    card.SetActive(true);
    // The card is back under the finger, but with this flag off it no longer counts as a card to
    // pick.
    pc.myCardActivated = false;
    TouchAt({0, 0});
    EXPECT_EQ(gui().hoveredCardId, -1);
}

TEST_F(PointerTest, TheCursorLandsUnderTheFingerAndStopsAtItsBounds) {
    struct Row {
        Engine::Vec2 touch;  // world point of the finger
        Engine::Vec2 cursor;
    };
    // The bounds lie 0.2 inside the left and top edges and 0.08 beyond the right and bottom
    // ones of the 20 x 11.25 view.
    const Row rows[] = {
        {{3, -2}, {3, -2}},
        {{-9.95f, 0}, {-9.8f, 0}},
        {{0, 5.6f}, {0, 5.425f}},
        {{9.99f, -5.6f}, {9.99f, -5.6f}},
    };
    // The view is centred on the origin, so its edges are at x = ±10 and y = ±5.625. The left
    // bound is -10 + 0.2 = -9.8 and the top one 5.625 - 0.2 = 5.425. The last touch lies inside
    // the right and bottom bounds, 10.08 and -5.705, and is left as it is.
    for (const Row& r : rows) {
        TouchAt(r.touch);
        // The tolerance covers float error from turning the world point into a screen point and
        // back.
        EXPECT_NEAR(gui().cursorP1Tranform->localPosition.x, r.cursor.x, 1e-3f);
        EXPECT_NEAR(gui().cursorP1Tranform->localPosition.y, r.cursor.y, 1e-3f);
    }
}

}  // namespace
}  // namespace Varnholt
