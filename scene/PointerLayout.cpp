/*
 * Builds the hidden cursor, fetches the button and slider sprites, then adds a slider for each
 * table row whose screen exists in the menu layer. The results go into GUIManager's fields,
 * through which the rest of the interface reaches them. A slider's value travels back through a
 * listener that calls the GUIManager method named in its row. The screens must already stand under
 * the menu layer, because a row whose screen is not found is skipped silently.
 */
#include "scene/PointerLayout.h"

#include <array>
#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "engine/Slider.h"
#include "engine/Widgets.h"
#include "scene/HitOrders.h"
#include "scene/MenuLayout.h"
#include "scene/SpriteProvider.h"
#include "ui/GUIManager.h"

namespace Varnholt {

namespace {
using MenuScreen = GameConstants::MenuScreen;

// One slider as data. The member pointers name the GUIManager fields that MakeSlider fills and the
// method its listener calls, so a new slider needs a new row and no new code.
struct SliderRow {
    MenuScreen screen;
    std::string_view handleName;
    float y;  // reference pixels from the screen's centre, level with the row's label
    // Picks the range: 1 to 3 when true, 0 to 100 when false.
    bool speed;
    Engine::Slider* GUIManager::*slider;
    Engine::Image* GUIManager::*handleImage;
    Engine::Image* GUIManager::*background;
    Engine::Text* GUIManager::*label;
    void (GUIManager::*onChange)(float);
};

// The settings and pause screens have separate fields and separate change methods for the same
// three settings; nothing here links the two sets.
constexpr std::array<SliderRow, 6> kSliders{{
    {MenuScreen::settingsMenu, "SoundHandle", 150, false, &GUIManager::soundVolumeSlider,
     &GUIManager::soundVolumeSliderHandleImage, &GUIManager::soundVolumeSliderBGImage, &GUIManager::soundVolumeText,
     &GUIManager::ChangeSoundVolume},
    {MenuScreen::settingsMenu, "MusicHandle", 20, false, &GUIManager::musicVolumeSlider,
     &GUIManager::musicVolumeSliderHandleImage, &GUIManager::musicVolumeSliderBGImage, &GUIManager::musicVolumeText,
     &GUIManager::ChangeMusicVolume},
    {MenuScreen::settingsMenu, "GameSpeedHandle", -110, true, &GUIManager::settingGameSpeedSlider,
     &GUIManager::settingGameSpeedSliderHandleImage, &GUIManager::settingGameSpeedSliderBGImage,
     &GUIManager::settingGameSpeedSliderText, &GUIManager::ChangeGameSpeed},
    {MenuScreen::pauseMenu, "SoundPauseHandle", 180, false, &GUIManager::soundVolumePauseSlider,
     &GUIManager::soundVolumePauseSliderHandleImage, &GUIManager::soundVolumePauseSliderBGImage,
     &GUIManager::soundVolumePauseText, &GUIManager::ChangeSoundVolumePause},
    {MenuScreen::pauseMenu, "MusicPauseHandle", 60, false, &GUIManager::musicVolumePauseSlider,
     &GUIManager::musicVolumePauseSliderHandleImage, &GUIManager::musicVolumePauseSliderBGImage,
     &GUIManager::musicVolumePauseText, &GUIManager::ChangeMusicVolumePause},
    {MenuScreen::pauseMenu, "GameSpeedPauseHandle", -60, true, &GUIManager::settingGameSpeedPauseSlider,
     &GUIManager::settingGameSpeedPauseSliderHandleImage, &GUIManager::settingGameSpeedPauseSliderBGImage,
     &GUIManager::settingGameSpeedPauseSliderText, &GUIManager::ChangeGameSpeedPause},
}};

// These sizes are in world units, unlike the rows' y, which is in reference pixels.
constexpr float kTrackWidth = 6;
constexpr float kTrackX = 1.5f;
constexpr Engine::Vec2 kHandleSize{0.45f, 0.7f};

// Builds one slider under the screen and stores its parts in the fields the row names. It reads
// gui.*row members without a check, so a row must fill in all of its member pointers.
void MakeSlider(Engine::Node& screen, const SliderRow& row, GUIManager& gui, SpriteProvider& sprites) {
    Engine::Node& node = screen.AddChild(std::string(row.handleName) + " Slider");
    node.localPosition = {kTrackX, row.y / MenuLayout::kPixelsPerUnit, 0};
    auto& slider = node.AddComponent<Engine::Slider>();
    slider.minValue = row.speed ? 1 : 0;
    slider.maxValue = row.speed ? 3 : 100;
    // Only whole steps are allowed, so a speed slider can give just 1, 2 or 3.
    slider.wholeNumbers = true;
    slider.areaWidth = kTrackWidth;

    // The track, then the highlight shown while the handle is selected, then the handle.
    auto& track = node.AddChild("Track").AddComponent<Engine::Image>();
    track.sprite = &sprites.Get("sliderBGSprite", {0.25f, 0.22f, 0.2f, 1}, "", {kTrackWidth, 0.16f});
    track.size = {kTrackWidth, 0.16f};
    auto& bg = node.AddChild("BG").AddComponent<Engine::Image>();
    // Slightly larger than the track, 6.3 by 0.5 against 6 by 0.16, so that the highlight shows as
    // a rim around it.
    bg.size = {kTrackWidth + 0.3f, 0.5f};
    bg.enabled = false;
    gui.*row.background = &bg;

    Engine::Node& area = node.AddChild("Handle Slide Area");
    Engine::Node& handle = area.AddChild(std::string(row.handleName));
    // The tag marks this node, not the slider's root, as the thing to grab; the hit box sits on
    // the same node.
    handle.SetTag(std::string(GameConstants::tagSliderHandle));
    auto& hit = handle.AddComponent<Engine::HitBox>();
    // Works out at 0.72 by 0.84 for a knob drawn at 0.45 by 0.7.
    hit.size = {kHandleSize.x * 1.6f, kHandleSize.y * 1.2f};  // a finger is wider than the knob
    hit.order = kHitOrderMenu;
    auto& knob = handle.AddComponent<Engine::Image>();
    knob.size = kHandleSize;
    gui.*row.handleImage = &knob;
    slider.handle = &handle;

    Engine::Node& labelNode = node.AddChild("Value");
    // Half the track is 3, so the label sits at 3.9, which is 0.9 past the track's right end.
    labelNode.localPosition = {0.5f * kTrackWidth + 0.9f, 0, 0};
    auto& label = labelNode.AddComponent<Engine::Text>();
    label.fontSize = 0.5f;
    label.color = {1, 1, 1, 1};
    gui.*row.label = &label;

    gui.*row.slider = &slider;
    // The method pointer is copied into the listener but gui is held by reference, so gui must
    // outlive the slider. The listener is added last, after the range is set and the label field
    // is filled.
    slider.AddListener([&gui, fn = row.onChange](float v) { (gui.*fn)(v); });
}
}  // namespace

// Order matters inside: the sprites are fetched before the sliders are finished, because the last
// loop reads gui.sliderNormalSprite.
void BuildPointer(Engine::Node& parent, Engine::Node& menuLayer, GUIManager& gui, SpriteProvider& sprites) {
    // Never drawn (scale 0): only its tip's position matters, which lies under the finger.
    Engine::Node& cursor = parent.AddChild("Cursor P1");
    cursor.localPosition = {0, -0.5f, 0};
    cursor.localScale = {0, 0, 0};
    Engine::Node& tip = cursor.AddChild("Pointer");
    gui.cursorP1Tranform = &cursor;
    gui.cursorP1PointerTranform = &tip;
    // Starts inactive; the two fields set above are how other code finds the cursor and its tip.
    cursor.SetActive(false);

    // The interface art by the names the menus use; a bare checkout without the art folder
    // gets plain placeholders of the same names: the three button colours, the big and small
    // squares, each a little lighter when hovered.
    const Engine::Vec2 wide{3.2f, 0.8f}, big{2.4f, 2.4f}, small{0.8f, 0.8f};
    // Fetches a normal and a hovered sprite and writes them through the last two reference
    // parameters. The placeholder's hovered colour adds 0.18 to each channel with no upper limit,
    // so base channels should stay at or below 0.82; the slider's 0.80 becomes 0.98.
    const auto pair = [&](const char* normalName, const char* hoveredName, Engine::Color c, Engine::Vec2 size,
                          const Engine::Sprite*& normal, const Engine::Sprite*& hovered) {
        normal = &sprites.Get(normalName, c, "", size);
        hovered = &sprites.Get(hoveredName, {c.r + 0.18f, c.g + 0.18f, c.b + 0.18f, c.a}, "", size);
    };
    const Engine::Color grey{0.30f, 0.33f, 0.40f, 1}, red{0.45f, 0.22f, 0.20f, 1}, green{0.22f, 0.42f, 0.25f, 1};
    pair("buttonNormalSprite1", "buttonHoveredSprite1", grey, wide, gui.buttonNormalSprite1, gui.buttonHoveredSprite1);
    pair("buttonNormalSprite2", "buttonHoveredSprite2", red, wide, gui.buttonNormalSprite2, gui.buttonHoveredSprite2);
    pair("buttonNormalSprite3", "buttonHoveredSprite3", green, wide, gui.buttonNormalSprite3, gui.buttonHoveredSprite3);
    pair("buttonSquareBigNormalSprite1", "buttonSquareBigHoveredSprite1", grey, big, gui.buttonSquareBigNormalSprite1,
         gui.buttonSquareBigHoveredSprite1);
    pair("buttonSquareBigNormalSprite2", "buttonSquareBigHoveredSprite2", red, big, gui.buttonSquareBigNormalSprite2,
         gui.buttonSquareBigHoveredSprite2);
    pair("buttonSquareBigNormalSprite3", "buttonSquareBigHoveredSprite3", green, big, gui.buttonSquareBigNormalSprite3,
         gui.buttonSquareBigHoveredSprite3);
    pair("buttonSquareSmallNormalSprite1", "buttonSquareSmallHoveredSprite1", grey, small,
         gui.buttonSquareSmallNormalSprite1, gui.buttonSquareSmallHoveredSprite1);
    pair("sliderNormalSprite", "sliderHoveredSprite", {0.80f, 0.72f, 0.50f, 1}, kHandleSize, gui.sliderNormalSprite,
         gui.sliderHoveredSprite);
    gui.sliderBGHoveredSprite = &sprites.Get("sliderBGHoveredSprite", {1, 0.9f, 0.5f, 0.35f}, "", {kTrackWidth, 0.5f});

    for (const SliderRow& row : kSliders)
        if (Engine::Node* screen = menuLayer.Find(MenuLayout::ScreenName(row.screen)))
            MakeSlider(*screen, row, gui, sprites);
    // Gives the knobs their resting picture. The test covers rows whose screen was not found, and
    // relies on such a field being null from the start.
    for (const SliderRow& row : kSliders)
        if (Engine::Image* knob = gui.*row.handleImage) knob->sprite = gui.sliderNormalSprite;
}

}  // namespace Varnholt
