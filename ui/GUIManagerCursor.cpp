// The pointer cursor: where it stands, what lies under its tip, and what a click does there.
#include <algorithm>
#include <array>
#include <string_view>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/IInputsManager.h"
#include "core/IQuestsMenu.h"
#include "engine/Camera.h"
#include "engine/Slider.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
#include "match/PlayCard.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {

namespace {
using MenuScreen = GameConstants::MenuScreen;
using ButtonId = GameConstants::ButtonId;
using SliderId = GameConstants::SliderId;

// Which picture a hovered button gets; Kept leaves it as it is.
enum class Hover { P1, P2, P3, Big1, Big2, Big3, Small, Kept };

// One hoverable button. FindButton matches screen and name together, because a name can recur:
// "Quit Button" is Exit on mainMenu, PauseQuit on pauseMenu and FinishQuit on finishMenu.
struct ButtonRow {
    ButtonId id;
    MenuScreen screen;
    std::string_view name;
    // Picks the sprite pair in ButtonSprite. The sprite groups in
    // ClearHoveredSelectedButtonsAndSliders must agree with this column, or a button would come
    // back from a hover with another button's picture.
    Hover hover;
};

// Every button the hover can select: on which screen, under which object name. Names are
// matched exactly, spaces included; a screen not listed selects nothing.
// Sized by its rows, so no empty row can match an unnamed object.
constexpr auto kButtons = std::to_array<ButtonRow>({
    {ButtonId::BackToMain, MenuScreen::modeMenu, "BackToMain Button", Hover::P2},
    {ButtonId::BackToMain, MenuScreen::questsMenu, "BackToMain Button", Hover::P1},
    {ButtonId::BackToMain, MenuScreen::settingsMenu, "BackToMain Button", Hover::P2},
    {ButtonId::Singleplayer, MenuScreen::mainMenu, "Singleplayer Button", Hover::Big1},
    {ButtonId::Multiplayer, MenuScreen::mainMenu, "Multiplayer Button", Hover::Big2},
    {ButtonId::Quests, MenuScreen::mainMenu, "Quests Button", Hover::Big3},
    {ButtonId::QuestsNextPage, MenuScreen::questsMenu, "QuestsNextPage Button", Hover::P3},
    {ButtonId::QuestsPrevPage, MenuScreen::questsMenu, "QuestsPrevPage Button", Hover::P2},
    {ButtonId::Singleplayer1Back, MenuScreen::singlePlayMenu1, "SP1 Back Button", Hover::P2},
    {ButtonId::Singleplayer1Next, MenuScreen::singlePlayMenu1, "SP1 Next Button", Hover::P3},
    {ButtonId::SingleplayerBackgroundPrev, MenuScreen::singlePlayMenu1, "SP Battleground Prev Button", Hover::P1},
    {ButtonId::SingleplayerBackgroundNext, MenuScreen::singlePlayMenu1, "SP Battleground Next Button", Hover::P1},
    {ButtonId::SingleplayerCardsPrev, MenuScreen::singlePlayMenu1, "SP Card Theme Prev Button", Hover::P1},
    {ButtonId::SingleplayerCardsNext, MenuScreen::singlePlayMenu1, "SP Card Theme Next Button", Hover::P1},
    {ButtonId::SingleplayerSizePrev, MenuScreen::singlePlayMenu1, "SP Field Size Prev Button", Hover::P1},
    {ButtonId::SingleplayerSizeNext, MenuScreen::singlePlayMenu1, "SP Field Size Next Button", Hover::P1},
    {ButtonId::SingleplayerPreviewPrev, MenuScreen::singlePlayMenu1, "SP Preview Time Prev Button", Hover::P1},
    {ButtonId::SingleplayerPreviewNext, MenuScreen::singlePlayMenu1, "SP Preview Time Next Button", Hover::P1},
    {ButtonId::SingleplayerCharacterPrev, MenuScreen::singlePlayMenu2, "SP Character Prev Button", Hover::P1},
    {ButtonId::SingleplayerCharacterNext, MenuScreen::singlePlayMenu2, "SP Character Next Button", Hover::P1},
    {ButtonId::SingleplayerPositionPrev, MenuScreen::singlePlayMenu2, "SP Player Position Prev Button", Hover::P1},
    {ButtonId::SingleplayerPositionNext, MenuScreen::singlePlayMenu2, "SP Player Position Next Button", Hover::P1},
    {ButtonId::SingleplayerLivesPrev, MenuScreen::singlePlayMenu2, "SP Player Lives Prev Button", Hover::P1},
    {ButtonId::SingleplayerLivesNext, MenuScreen::singlePlayMenu2, "SP Player Lives Next Button", Hover::P1},
    {ButtonId::SingleplayerDifficultyPrev, MenuScreen::singlePlayMenu2, "SP AI Difficulty Prev Button", Hover::P1},
    {ButtonId::SingleplayerDifficultyNext, MenuScreen::singlePlayMenu2, "SP AI Difficulty Next Button", Hover::P1},
    {ButtonId::Singleplayer2Back, MenuScreen::singlePlayMenu2, "SP2 Back Button", Hover::P2},
    {ButtonId::Singleplayer2GameStart, MenuScreen::singlePlayMenu2, "SP2 Start Button", Hover::P3},
    {ButtonId::MultiplayerBackgroundPrev, MenuScreen::multiPlayMenu, "MP1 Battleground Prev Button", Hover::P1},
    {ButtonId::MultiplayerBackgroundNext, MenuScreen::multiPlayMenu, "MP1 Battleground Next Button", Hover::P1},
    {ButtonId::MultiplayerCardsPrev, MenuScreen::multiPlayMenu, "MP1 Card Theme Prev Button", Hover::P1},
    {ButtonId::MultiplayerCardsNext, MenuScreen::multiPlayMenu, "MP1 Card Theme Next Button", Hover::P1},
    {ButtonId::MultiplayerSizePrev, MenuScreen::multiPlayMenu, "MP1 Field Size Prev Button", Hover::P1},
    {ButtonId::MultiplayerSizeNext, MenuScreen::multiPlayMenu, "MP1 Field Size Next Button", Hover::P1},
    {ButtonId::MultiplayerPreviewPrev, MenuScreen::multiPlayMenu, "MP1 Preview Time Prev Button", Hover::P1},
    {ButtonId::MultiplayerPreviewNext, MenuScreen::multiPlayMenu, "MP1 Preview Time Next Button", Hover::P1},
    {ButtonId::MultiplayerLivesPrev, MenuScreen::multiPlayMenu, "MP1 Player Lives Prev Button", Hover::P1},
    {ButtonId::MultiplayerLivesNext, MenuScreen::multiPlayMenu, "MP1 Player Lives Next Button", Hover::P1},
    {ButtonId::MultiplayerBack, MenuScreen::multiPlayMenu, "MP1 Back Button", Hover::P2},
    {ButtonId::MultiplayerGameStart, MenuScreen::multiPlayMenu, "MP1 Start Button", Hover::P3},
    {ButtonId::ModeClassic, MenuScreen::modeMenu, "Classic Button", Hover::P1},
    {ButtonId::ModeBattle, MenuScreen::modeMenu, "Battle Button", Hover::P3},
    {ButtonId::ModeRelax, MenuScreen::modeMenu, "Relax Button", Hover::Kept},
    {ButtonId::Settings, MenuScreen::mainMenu, "Options Button", Hover::Big1},
    {ButtonId::Exit, MenuScreen::mainMenu, "Quit Button", Hover::Big2},
    {ButtonId::ExitYes, MenuScreen::exitMenu, "Yes Button", Hover::P3},
    {ButtonId::ExitNo, MenuScreen::exitMenu, "No Button", Hover::P2},
    {ButtonId::InGamePause, MenuScreen::inGameMenu, "InGame Pause Button", Hover::Small},
    {ButtonId::PauseResume, MenuScreen::pauseMenu, "Resume Button", Hover::P3},
    {ButtonId::PauseRestart, MenuScreen::pauseMenu, "Restart Button", Hover::P1},
    {ButtonId::PauseQuit, MenuScreen::pauseMenu, "Quit Button", Hover::P2},
    {ButtonId::FinishRestart, MenuScreen::finishMenu, "Rematch Button", Hover::P2},
    {ButtonId::FinishQuit, MenuScreen::finishMenu, "Quit Button", Hover::P3},
    {ButtonId::UserLogin, MenuScreen::mainMenu, "GPGS Login Button", Hover::Big1},
    {ButtonId::UserLogout, MenuScreen::mainMenu, "GPGS Logout Button", Hover::P2},
    {ButtonId::GPGSAchievements, MenuScreen::mainMenu, "GPGS Achievements Button", Hover::P1},
});

// One slider handle. The slider and its background are member pointers, read through this at the
// moment of use, so the table can be constexpr and still see whatever the manager holds then, null
// included.
struct HandleRow {
    MenuScreen screen;
    std::string_view name;
    SliderId id;
    Engine::Slider* GUIManager::*slider;
    Engine::Image* GUIManager::*background;
};

// The size is written out, so it has to grow with each new row. A size larger than the number of
// rows would leave a zeroed row with an empty name, which an unnamed object could match.
constexpr std::array<HandleRow, 6> kHandles{{
    {MenuScreen::settingsMenu, "SoundHandle", SliderId::GameSettingsSound, &GUIManager::soundVolumeSlider,
     &GUIManager::soundVolumeSliderBGImage},
    {MenuScreen::settingsMenu, "MusicHandle", SliderId::GameSettingsMusic, &GUIManager::musicVolumeSlider,
     &GUIManager::musicVolumeSliderBGImage},
    {MenuScreen::settingsMenu, "GameSpeedHandle", SliderId::GameSettingsGameSpeed,
     &GUIManager::settingGameSpeedSlider, &GUIManager::settingGameSpeedSliderBGImage},
    {MenuScreen::pauseMenu, "SoundPauseHandle", SliderId::GamePausedSound, &GUIManager::soundVolumePauseSlider,
     &GUIManager::soundVolumePauseSliderBGImage},
    {MenuScreen::pauseMenu, "MusicPauseHandle", SliderId::GamePausedMusic, &GUIManager::musicVolumePauseSlider,
     &GUIManager::musicVolumePauseSliderBGImage},
    {MenuScreen::pauseMenu, "GameSpeedPauseHandle", SliderId::GamePausedGameSpeed,
     &GUIManager::settingGameSpeedPauseSlider, &GUIManager::settingGameSpeedPauseSliderBGImage},
}};

// Gives a pointer into the static table, so callers may keep it. Null means that the object is no
// button on this screen, even if the same name is listed for another one.
const ButtonRow* FindButton(MenuScreen screen, std::string_view name) {
    for (const ButtonRow& r : kButtons)
        if (r.screen == screen && r.name == name) return &r;
    return nullptr;
}

const HandleRow* FindHandle(MenuScreen screen, std::string_view name) {
    for (const HandleRow& r : kHandles)
        if (r.screen == screen && r.name == name) return &r;
    return nullptr;
}

// Leads back from the stored sliderSelected to its row. SliderId::None has no row, so it yields
// null, and callers rely on that to do nothing when no handle is selected.
const HandleRow* HandleById(SliderId id) {
    for (const HandleRow& r : kHandles)
        if (r.id == id) return &r;
    return nullptr;
}

// Without an audio manager the click is silent and the button still acts.
void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(GameConstants::SoundId::UIClick);
}

// A null image is skipped, but a null sprite is assigned as it is. Callers whose sprite may be
// null, as with Hover::Kept, have to test it first.
void SetSprite(Engine::Image* image, const Engine::Sprite* sprite) {
    if (image) image->sprite = sprite;
}
}  // namespace

// Takes the Hover value as an int because that enum is local to this source file. Kept gives null,
// meaning "do not touch the picture", not "show nothing".
const Engine::Sprite* GUIManager::ButtonSprite(int hover, bool hovered) const {
    switch (static_cast<Hover>(hover)) {
        case Hover::P1: return hovered ? buttonHoveredSprite1 : buttonNormalSprite1;
        case Hover::P2: return hovered ? buttonHoveredSprite2 : buttonNormalSprite2;
        case Hover::P3: return hovered ? buttonHoveredSprite3 : buttonNormalSprite3;
        case Hover::Big1: return hovered ? buttonSquareBigHoveredSprite1 : buttonSquareBigNormalSprite1;
        case Hover::Big2: return hovered ? buttonSquareBigHoveredSprite2 : buttonSquareBigNormalSprite2;
        case Hover::Big3: return hovered ? buttonSquareBigHoveredSprite3 : buttonSquareBigNormalSprite3;
        case Hover::Small: return hovered ? buttonSquareSmallHoveredSprite1 : buttonSquareSmallNormalSprite1;
        case Hover::Kept: break;
    }
    return nullptr;
}

// With false, a selection outlives the move until another object replaces it or it is cleared, so
// landing on empty space does not undo it.
void GUIManager::TeleportCursor(Engine::Vec2 screenPosition) { Teleport(screenPosition, false); }

// With true, the selection follows the pointer: leaving a button or handle drops it at once
// through DropSelectionNotUnder.
void GUIManager::TeleportMouseCursor(Engine::Vec2 screenPosition) { Teleport(screenPosition, true); }

// Puts the cursor at a screen position and then runs the normal update there. Without a camera the
// screen position is taken as a world position unchanged.
void GUIManager::Teleport(Engine::Vec2 screenPosition, bool followsPointer) {
    if (!cursorP1Tranform) return;
    // The point of the play plane under the finger: the cursor's tip must lie where the
    // finger touches, so the tap clicks what it touches.
    const Engine::Vec2 world = mainCam ? mainCam->View().ScreenToWorld(screenPosition) : screenPosition;
    cursorP1Tranform->localPosition = {world.x, world.y, 0};
    // A zero direction adds no movement, but the clamp to the cursor's bounds and the hover test
    // still run for the new place.
    UpdateCursor({0, 0}, followsPointer);
}

void GUIManager::MoveCursor(Engine::Vec2 direction) { UpdateCursor(direction, false); }

// One cursor step: reset the hover flags, move and clamp, then either drag the held slider, do
// nothing more while a press is held, or look up what lies under the tip. PlayerClick later acts
// on the selection left here, so this has to run before a click can hit anything.
void GUIManager::UpdateCursor(Engine::Vec2 direction, bool followsPointer) {
    const MenuScreen screen = GameState.currentScreen;
    // Every cursor update on the main menu refills the idle countdown, even one with zero
    // direction.
    if (screen == MenuScreen::mainMenu) idleTimeLeft = idleTimeout;
    // Cleared before the hit test, which sets it again if a card is still under the tip. The last
    // line of this method depends on that to forget a card the cursor has left.
    if (screen == MenuScreen::inGameMenu) cursorOverCard = false;
    cursorOverFunny = false;
    if (!cursorP1Tranform) return;

    // A reference into the transform, so the additions and clamps below move the cursor directly.
    Engine::Vec3& p = cursorP1Tranform->localPosition;
    // Scaling by the frame time keeps the speed independent of the frame rate. With a speed factor
    // of 10 and a frame time of 0.02, k is 0.1, so direction (1, 0) moves the cursor 0.1 to the
    // right.
    const float k = GameState.cursorSpeedFactor * GameState.frameTime * 0.5f;
    p.x += direction.x * k;
    p.y += direction.y * k;
    // std::clamp is undefined when the low bound exceeds the high one, hence the std::max. With a
    // minimum of 5 and a maximum of 3 the range becomes 5 to 5 and the cursor sits at 5.
    p.x = std::clamp(p.x, cursorMinX, std::max(cursorMinX, cursorMaxX));
    p.y = std::clamp(p.y, cursorMinY, std::max(cursorMinY, cursorMaxY));
    p.z = 0;

    // While a slider is held the hover test is skipped, so the drag goes on even when the tip
    // slides off the handle, and passing over other objects selects nothing.
    if (startDragSlider) {
        DragSelectedSlider();
        return;
    }
    // A held press freezes the hover state. PlayerClickEnded lifts this, so one press cannot
    // select a second target on the screen it has just opened.
    if (startButtonPress) return;

    const Engine::Vec3 tip = CursorTip();
    // The query starts from the topmost node, so objects outside this manager's own branch, such
    // as cards, can be hit as well.
    Engine::Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    Engine::HitBox* hit = Engine::QueryPoint(*root, {tip.x, tip.y});
    if (followsPointer) {
        // Stays null unless the hit object is listed for this screen. A button or handle tag alone
        // is not enough: an unlisted object counts as empty space and the old selection is
        // dropped.
        const Engine::Node* over = nullptr;
        if (hit) {
            const Engine::Node& object = hit->GetNode();
            if ((object.Tag() == GameConstants::tagButton && FindButton(screen, object.Name())) ||
                (object.Tag() == GameConstants::tagSliderHandle && FindHandle(screen, object.Name())))
                over = &object;
        }
        // Must come before the selection below. Moving from button A to button B first gives A its
        // normal picture back using the stored node and sprite, which selecting B then overwrites.
        DropSelectionNotUnder(over);
    }
    if (hit) {
        Engine::Node& object = hit->GetNode();
        const std::string_view tag = object.Tag();
        if (tag == GameConstants::tagPlayCard) {
            // Cards count as hovered just while the field is active during a match. Otherwise the
            // hit is ignored and hoveredCardId falls back to -1 at the end.
            if (screen == MenuScreen::inGameMenu && GameState.playFieldActive) {
                // The card's component may sit on the box's node or an ancestor; a box
                // without one is no card.
                for (Engine::Node* n = &object; n; n = n->Parent())
                    if (const PlayCard* card = n->GetComponent<PlayCard>()) {
                        cursorOverCard = true;
                        hoveredCardId = card->GetMyId();
                        // The nearest component wins, so a card nested under another one is
                        // reported as itself.
                        break;
                    }
            }
        } else if (tag == GameConstants::tagButton) {
            // Selecting the same button again is skipped, so the sprite is not set anew on each
            // update. After a click has cleared buttonSelected, the test passes again and a button
            // still under the tip is reselected.
            if (const ButtonRow* row = FindButton(screen, object.Name()); row && buttonSelected != row->id) {
                buttonSelected = row->id;
                hoveredButtonGO = &object;
                // Taken from the table rather than read from the image, so an image that already
                // shows its hovered picture is not mistaken for normal. For Hover::Kept this is
                // null and nothing is restored later.
                hoveredButtonNormalSprite = ButtonSprite(static_cast<int>(row->hover), false);
                if (row->hover != Hover::Kept)
                    if (auto* image = object.GetComponent<Engine::Image>())
                        image->sprite = ButtonSprite(static_cast<int>(row->hover), true);
            }
        } else if (tag == GameConstants::tagSliderHandle) {
            if (screen == MenuScreen::settingsMenu || screen == MenuScreen::pauseMenu)
                if (const HandleRow* row = FindHandle(screen, object.Name())) SelectHandle(row->id, object);
        } else if (tag == GameConstants::tagFunny) {
            cursorOverFunny = true;
        }
    }
    // -1 stands for no card. The early returns above skip this line, so the id is left alone
    // during a drag or a held press.
    if (!cursorOverCard && screen == MenuScreen::inGameMenu && hoveredCardId != -1) hoveredCardId = -1;
}

// Undoes a selection the pointer has left; over is the usable object now under the tip, or null.
// Button and slider are checked separately, so moving from a button to a handle drops the button,
// and the other way round.
void GUIManager::DropSelectionNotUnder(const Engine::Node* over) {
    // Not the full clear: that also stops the main menu's idle countdown.
    if (!hoveredButtonGO || hoveredButtonGO != over) {
        buttonSelected = ButtonId::None;
        // The stored sprite is null for a Hover::Kept button, and assigning it would blank the
        // picture.
        if (hoveredButtonGO && hoveredButtonNormalSprite)
            SetSprite(hoveredButtonGO->GetComponent<Engine::Image>(), hoveredButtonNormalSprite);
        hoveredButtonGO = nullptr;
    }
    if (sliderSelected != SliderId::None && sliderSelectedGO != over) {
        if (sliderSelectedGO) SetSprite(sliderSelectedGO->GetComponent<Engine::Image>(), sliderNormalSprite);
        // Just the id of the selected slider is stored, so its background is found again through
        // the table.
        if (const HandleRow* row = HandleById(sliderSelected))
            if (Engine::Image* bg = this->*row->background) bg->enabled = false;
        sliderSelected = SliderId::None;
        sliderSelectedGO = nullptr;
    }
}

// Makes a handle the drag target and records all that DragSelectedSlider needs. The ranges are
// read once here; a change to the slider's area or limits is picked up at the next selection,
// since a handle already selected returns at once.
void GUIManager::SelectHandle(SliderId id, Engine::Node& handle) {
    if (sliderSelected == id) return;
    const HandleRow* row = HandleById(id);
    Engine::Slider* slider = row ? this->*row->slider : nullptr;
    if (!slider) return;  // a handle without its slider is no handle
    // Set after the slider check, so a handle without a slider leaves the earlier selection
    // intact.
    sliderSelected = id;
    sliderSelectedGO = &handle;
    SetSprite(handle.GetComponent<Engine::Image>(), sliderHoveredSprite);
    // World coordinates, to be comparable with CursorTip during the drag.
    sliderDragMinX = slider->AreaWorldMinX();
    sliderDragMaxX = slider->AreaWorldMaxX();
    sliderMinValue = slider->minValue;
    sliderMaxValue = slider->maxValue;
    if (Engine::Image* bg = this->*row->background) {
        bg->sprite = sliderBGHoveredSprite;
        bg->enabled = true;
    }
    // PlayerClick tests the pause buttons before the sliders, so a button still selected would
    // take the click and the drag would not start.
    if (GameState.currentScreen == MenuScreen::pauseMenu) buttonSelected = ButtonId::None;
}

// Maps the tip's place along the track linearly to the slider's value. With a track from 2 to 6,
// values from 0 to 10 and the tip at 5, t is 0.75 and the value 7.5; a tip at 8 is clamped to t =
// 1, giving 10.
void GUIManager::DragSelectedSlider() {
    const HandleRow* row = HandleById(sliderSelected);
    Engine::Slider* slider = row ? this->*row->slider : nullptr;
    if (!slider) return;
    const float span = sliderDragMaxX - sliderDragMinX;
    // A track of zero or negative width gives t = 0, the minimum value, instead of dividing by
    // zero.
    const float t = span > 0 ? std::clamp((CursorTip().x - sliderDragMinX) / span, 0.0f, 1.0f) : 0.0f;
    slider->SetValue(sliderMinValue + (sliderMaxValue - sliderMinValue) * t);
}

// The point used for both hit testing and dragging. A separate pointer node wins over the cursor's
// own position, so the spot that clicks can differ from the cursor's origin; with neither, it is
// the world origin.
Engine::Vec3 GUIManager::CursorTip() const {
    if (cursorP1PointerTranform) return cursorP1PointerTranform->WorldPosition();
    return cursorP1Tranform ? cursorP1Tranform->WorldPosition() : Engine::Vec3{};
}

// Repeats the hover test without moving, for when the objects under a resting cursor may have
// changed. It has the effects of any other update too, such as refilling the idle countdown on the
// main menu.
void GUIManager::RefreshCursorPosition() { MoveCursor({0, 0}); }

void GUIManager::EnableP1Cursor() {
    if (cursorP1Tranform) cursorP1Tranform->SetActive(true);
}

// Sets the scale to zero as well as switching the node off. EnableP1Cursor reverses just the
// switch, so the scale has to be set separately.
void GUIManager::DisableP1Cursor() {
    if (!cursorP1Tranform) return;
    cursorP1Tranform->localScale = {0, 0, 0};
    cursorP1Tranform->SetActive(false);
}

// Moves the transform without a hover test, so the selection reflects the new place from the next
// cursor update on.
void GUIManager::SetP1CursorStartPosition() {
    if (cursorP1Tranform) cursorP1Tranform->localPosition = {0, -0.5f, 0};
}

// PlayerClick asks this before it picks a card. The turn flag and the player type must match on
// the same side: on the right side's turn with an AI there, a human on the left gets false. With
// neither turn flag set the answer is false too.
bool GUIManager::HumanToMove() {
    // The side to move must be a human's. Relax matters only where the match itself plays
    // relaxed, and there the one side is human too; a relax tick left on in a battle must
    // not let the human pick the AI's cards.
    if (GameState.leftTurn && GameState.leftPlayerType == PlayerType::human) return true;
    if (GameState.rightTurn && GameState.rightPlayerType == PlayerType::human) return true;
    return false;
}

// Runs the action of one button, whatever the screen; PlayerClick has already checked that the id
// belongs to the current one. Cases that call PlayClick do so before testing their target, so the
// sound comes even if the target is null. The others hand over to a method without playing a sound
// here.
void GUIManager::ClickButton(ButtonId id) {
    switch (id) {
        case ButtonId::BackToMain:
            PlayClick();
            if (screenFader) screenFader->MainMenuShow();
            break;
        case ButtonId::Singleplayer: ShowSingleplayerModeMenu(); break;
        case ButtonId::Multiplayer: ShowMultiplayerModeMenu(); break;
        case ButtonId::Quests:
            PlayClick();
            if (screenFader) screenFader->ShowQuestsMenu();
            break;
        case ButtonId::QuestsNextPage:
            PlayClick();
            // The menu works out the page number itself, and its result goes straight back to it
            // to be shown.
            if (guiAchievements) guiAchievements->ShowAchievementsPage(guiAchievements->nextPage());
            break;
        case ButtonId::QuestsPrevPage:
            PlayClick();
            if (guiAchievements) guiAchievements->ShowAchievementsPage(guiAchievements->previousPage());
            break;
        case ButtonId::Singleplayer1Back:
            PlayClick();
            if (screenFader) screenFader->ShowModeMenu();
            break;
        case ButtonId::Singleplayer1Next:
            PlayClick();
            if (screenFader) screenFader->ShowSingleplayerMenu2();
            break;
        case ButtonId::Singleplayer2Back:
            PlayClick();
            if (screenFader) screenFader->ShowSingleplayerMenu1();
            break;
        case ButtonId::Singleplayer2GameStart:
        case ButtonId::MultiplayerGameStart: StartButton(true); break;
        case ButtonId::MultiplayerBack:
            PlayClick();
            if (screenFader) screenFader->ShowModeMenu();
            break;
        case ButtonId::ModeClassic: ClassicModeSelected(); break;
        case ButtonId::ModeBattle: BattleModeSelected(); break;
        case ButtonId::ModeRelax: RelaxModeSelected(); break;
        case ButtonId::Settings:
            PlayClick();
            if (screenFader) screenFader->ShowSettingsMenu();
            break;
        case ButtonId::Exit: ShowExitAppMenuButton(); break;
        case ButtonId::ExitYes: ExitAppConfirmButton(); break;
        case ButtonId::ExitNo:
            PlayClick();
            if (screenFader) screenFader->MainMenuShow();
            break;
        case ButtonId::InGamePause: PauseButton(); break;
        case ButtonId::PauseResume: ResumeButton(); break;
        case ButtonId::PauseRestart:
        case ButtonId::FinishRestart: RestartButton(); break;
        case ButtonId::PauseQuit:
        case ButtonId::FinishQuit: QuitToMainButton(); break;
        // Signing in and signing out share one call, which is not told which of the two buttons
        // was pressed.
        case ButtonId::UserLogin:
        case ButtonId::UserLogout:
            PlayClick();
            if (gameManager) gameManager->GPGSSign();
            break;
        case ButtonId::GPGSAchievements:
            if (gameManager) gameManager->GPGSAchievementsMenu();
            break;
        default: break;  // step buttons go through the rules pages; the rest are never selected
    }
}

// Acts on what the last UpdateCursor selected. It sets startButtonPress or startDragSlider to hold
// the hover state until PlayerClickEnded, so each click needs its matching end call; without it
// the cursor would move but select nothing more.
void GUIManager::PlayerClick() {
    const ButtonId b = buttonSelected;
    // Tells whether the selected button is one of those given. Each screen names its own, so an id
    // left over from another screen is not passed to ClickButton.
    const auto acts = [b](std::initializer_list<ButtonId> ids) {
        return std::find(ids.begin(), ids.end(), b) != ids.end();
    };
    // The screen is read once. If the action below opens another screen, the same click is not
    // handled again there.
    switch (GameState.currentScreen) {
        case MenuScreen::mainMenu:
            if (acts({ButtonId::Singleplayer, ButtonId::Multiplayer, ButtonId::Quests, ButtonId::Settings,
                      ButtonId::Exit, ButtonId::UserLogin, ButtonId::UserLogout, ButtonId::GPGSAchievements})) {
                ClickButton(b);
                startButtonPress = true;
            }
            break;
        case MenuScreen::inGameMenu:
            // Takes a card just on a human's turn. The pause button further down is tested outside
            // this condition, so a match can be paused on the AI's turn.
            if (HumanToMove() && hoveredCardId != -1) {
                startButtonPress = true;
                const int id = hoveredCardId;
                // Cleared before the call, so a further click cannot pick the same card again.
                // With card 7 hovered, id becomes 7, hoveredCardId -1, and SelectPlayCard receives
                // 7; the held press then keeps the hover test from setting it again until release.
                hoveredCardId = -1;
                if (gameManager) gameManager->SelectPlayCard(id);
            }
            if (buttonSelected == ButtonId::InGamePause) {
                PauseButton();
                startButtonPress = true;
                buttonSelected = ButtonId::None;
            }
            break;
        case MenuScreen::modeMenu:
            if (acts({ButtonId::BackToMain, ButtonId::ModeClassic, ButtonId::ModeBattle, ButtonId::ModeRelax})) {
                ClickButton(b);
                startButtonPress = true;
            }
            // Cleared even if no button acted. Once the press has ended, the next cursor update
            // selects whatever is under the tip again.
            buttonSelected = ButtonId::None;
            break;
        case MenuScreen::singlePlayMenu1:
            // Anything but the two page buttons goes to RulesButtonPressed, ButtonId::None
            // included, so that method has to cope with a click on empty space. The press is held
            // in that case as well.
            if (acts({ButtonId::Singleplayer1Next, ButtonId::Singleplayer1Back})) ClickButton(b);
            else RulesButtonPressed(b, false);
            startButtonPress = true;
            break;
        case MenuScreen::singlePlayMenu2:
            if (acts({ButtonId::Singleplayer2GameStart, ButtonId::Singleplayer2Back})) ClickButton(b);
            else RulesButtonPressed(b, false);
            startButtonPress = true;
            break;
        case MenuScreen::multiPlayMenu:
            if (acts({ButtonId::MultiplayerGameStart, ButtonId::MultiplayerBack})) ClickButton(b);
            else RulesButtonPressed(b, false);
            startButtonPress = true;
            break;
        case MenuScreen::questsMenu:
            if (acts({ButtonId::QuestsPrevPage, ButtonId::QuestsNextPage, ButtonId::BackToMain})) {
                ClickButton(b);
                startButtonPress = true;
            }
            buttonSelected = ButtonId::None;
            break;
        case MenuScreen::settingsMenu:
            // The back button is tested first, so it wins if a slider is selected at the same
            // time.
            if (b == ButtonId::BackToMain) {
                ClickButton(b);
                startButtonPress = true;
            } else if (sliderSelected == SliderId::GameSettingsGameSpeed ||
                       sliderSelected == SliderId::GameSettingsMusic || sliderSelected == SliderId::GameSettingsSound) {
                // This just arms the drag; the value changes from the next UpdateCursor on.
                startDragSlider = true;
            }
            // sliderSelected is deliberately left set, because DragSelectedSlider finds its slider
            // through it.
            buttonSelected = ButtonId::None;
            break;
        case MenuScreen::pauseMenu:
            if (acts({ButtonId::PauseQuit, ButtonId::PauseRestart, ButtonId::PauseResume})) {
                ClickButton(b);
                startButtonPress = true;
            } else if (sliderSelected == SliderId::GamePausedGameSpeed ||
                       sliderSelected == SliderId::GamePausedMusic || sliderSelected == SliderId::GamePausedSound) {
                startDragSlider = true;
            }
            buttonSelected = ButtonId::None;
            break;
        case MenuScreen::finishMenu:
            if (acts({ButtonId::FinishQuit, ButtonId::FinishRestart})) {
                ClickButton(b);
                startButtonPress = true;
            }
            buttonSelected = ButtonId::None;
            break;
        case MenuScreen::exitMenu:
            if (acts({ButtonId::ExitNo, ButtonId::ExitYes})) {
                ClickButton(b);
                startButtonPress = true;
            }
            break;
        default: break;
    }
    // Placed after the switch to serve both slider screens, settings and pause.
    if (startDragSlider && inputsManager) inputsManager->EnableSlide();
    // Independent of the screen and of any button: a click on such an object plays its sound in
    // addition to whatever was done above.
    if (cursorOverFunny)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(GameConstants::SoundId::BugFun1);
}

// Ends a press or drag and lets hovering resume. The flags are dropped on every screen, while the
// full clear depends on the screen.
void GUIManager::PlayerClickEnded() {
    startDragSlider = false;
    startButtonPress = false;
    // The screen at release, which can differ from the one clicked on if the click opened another.
    const MenuScreen s = GameState.currentScreen;
    // A selected slider is let go on any screen, so a new drag needs the handle to be hovered
    // again. On screens not listed here, such as modeMenu or pauseMenu, a button keeps its hover
    // across the release.
    if (sliderSelected != SliderId::None || s == MenuScreen::mainMenu || s == MenuScreen::singlePlayMenu1 ||
        s == MenuScreen::singlePlayMenu2 || s == MenuScreen::multiPlayMenu || s == MenuScreen::questsMenu)
        ClearHoveredSelectedButtonsAndSliders();
}

// Forgets the selection and gives every listed button and handle its normal picture, not just the
// hovered one, so highlights left behind by an earlier selection go too. The hovered card and the
// press and drag flags are untouched; with sliderSelected at None, a drag still armed does
// nothing.
void GUIManager::ClearHoveredSelectedButtonsAndSliders() {
    buttonSelected = ButtonId::None;
    sliderSelected = SliderId::None;
    sliderSelectedGO = nullptr;
    cursorOverFunny = false;
    // UpdateCursor refills idleTimeLeft but does not set this flag, so moving the cursor alone
    // does not restart the countdown.
    idleTimerActive = false;
    hoveredButtonGO = nullptr;

    // From here on the images are grouped by normal sprite, matching the Hover column of kButtons.
    // A new button needs both a row there and a place in the right group here; the Relax button is
    // in no group because its picture is kept.
    SetSprite(inGamePauseButtonImage, buttonSquareSmallNormalSprite1);
    for (Engine::Image* i : {singleplayerButtonImage, settingsButtonImage, gpgsLoginButtonImage})
        SetSprite(i, buttonSquareBigNormalSprite1);
    for (Engine::Image* i : {multiplayerButtonImage, exitButtonImage}) SetSprite(i, buttonSquareBigNormalSprite2);
    SetSprite(questsButtonImage, buttonSquareBigNormalSprite3);
    for (Engine::Image* i :
         {singleplayer1BackButtonImage, singleplayer2BackButtonImage, multiplayerBackToModeButtonImage,
          questsPrevPageButtonImage, modeBackToMainButtonImage, settingsBackToMainButtonImage, exitNoButtonImage,
          gpgsLogoutButtonImage, pausedQuitButtonImage, finishRestartButtonImage})
        SetSprite(i, buttonNormalSprite2);
    for (Engine::Image* i :
         {singleplayer1NextButtonImage, singleplayer2StartGameButtonImage, multiplayerStartGameButtonImage,
          questsNextPageButtonImage, modeBattleButtonImage, exitYesButtonImage, pausedResumeButtonImage,
          finishQuitButtonImage})
        SetSprite(i, buttonNormalSprite3);
    for (Engine::Image* i :
         {singleplayerBackgroundPrevButtonImage, singleplayerBackgroundNextButtonImage,
          singleplayerCardThemePrevButtonImage, singleplayerCardThemeNextButtonImage,
          singleplayerGridSizePrevButtonImage, singleplayerGridSizeNextButtonImage,
          singleplayerPreviewTimePrevButtonImage, singleplayerPreviewTimeNextButtonImage,
          singleplayerCharacterPrevButtonImage, singleplayerCharacterNextButtonImage,
          singleplayerPositionPrevButtonImage, singleplayerPositionNextButtonImage,
          singleplayerPlayerLivesPrevButtonImage, singleplayerPlayerLivesNextButtonImage,
          singleplayerAIDifficultyPrevButtonImage, singleplayerAIDifficultyNextButtonImage,
          multiplayerBackgroundPrevButtonImage, multiplayerBackgroundNextButtonImage,
          multiplayerCardThemePrevButtonImage, multiplayerCardThemeNextButtonImage,
          multiplayerGridSizePrevButtonImage, multiplayerGridSizeNextButtonImage,
          multiplayerPreviewTimePrevButtonImage, multiplayerPreviewTimeNextButtonImage,
          multiplayerPlayerLivesPrevButtonImage, multiplayerPlayerLivesNextButtonImage, questsBackToMainButtonImage,
          modeClassicButtonImage, gpgsAchievementsButtonImage, pausedRestartButtonImage})
        SetSprite(i, buttonNormalSprite1);
    for (Engine::Image* i :
         {soundVolumeSliderHandleImage, soundVolumePauseSliderHandleImage, musicVolumeSliderHandleImage,
          musicVolumePauseSliderHandleImage, settingGameSpeedSliderHandleImage, settingGameSpeedPauseSliderHandleImage})
        SetSprite(i, sliderNormalSprite);
    // SelectHandle switches these on for the selected slider, so hiding them completes the reset;
    // their sprite can stay, as it is set again at the next selection.
    for (Engine::Image* i : {soundVolumeSliderBGImage, musicVolumeSliderBGImage, soundVolumePauseSliderBGImage,
                             musicVolumePauseSliderBGImage, settingGameSpeedSliderBGImage,
                             settingGameSpeedPauseSliderBGImage})
        if (i) i->enabled = false;
}

// Picks a card by id without the hover and turn checks that PlayerClick makes, so the caller or
// the game manager has to decide whether the pick is allowed. It does not hold the press or reset
// hoveredCardId either.
void GUIManager::SelectPlayCard(int cardId) {
    if (gameManager) gameManager->SelectPlayCard(cardId);
}

}  // namespace Varnholt
