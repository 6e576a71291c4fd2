#include "scene/IntroLayout.h"

#include <memory>
#include <string>

#include "core/GameConstants.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "scene/CardScene.h"
#include "scene/MenuLayout.h"
#include "scene/SpriteProvider.h"
#include "ui/GUIManager.h"
#include "ui/IntroDisablers.h"
#include "ui/MenuCard.h"

namespace Varnholt {

namespace {
constexpr float kPixelsPerUnit = MenuLayout::kPixelsPerUnit;
constexpr float kFade = 0.4f;

// Waiting (as built), then one clip on "Open".
Engine::ControllerPtr IntroController(const std::string& name, Engine::ClipPtr clip) {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->params = {{std::string(GameConstants::animOpen), Engine::ParamKind::Trigger}};
    c->states = {{"Waiting", nullptr}, {"Play", std::move(clip)}};
    c->transitions = {{0, 1, std::string(GameConstants::animOpen), {}, false}};
    c->Validate(name);
    return c;
}

// The company intro has no ground of its own: it shows on the logo intro's, which lies
// under it and stays dark until the logo intro ends, so nothing of the scene flashes between
// the two. Its mark fades in, holds and fades out. The fade begins after the first frame,
// which so shows the dark ground alone and has no picture or text to read before it shows.
Engine::ClipPtr CompanyClip() {
    const float length = 2.4f, firstFrame = 0.05f;
    return Engine::ClipBuilder("IntroCompany", length)
        .Key("", Engine::TrackProperty::Alpha, 0, 0.0f)
        .Key("", Engine::TrackProperty::Alpha, firstFrame, 0.0f)
        .Key("", Engine::TrackProperty::Alpha, kFade, 1.0f)
        .Key("", Engine::TrackProperty::Alpha, length - kFade, 1.0f)
        .Key("", Engine::TrackProperty::Alpha, length, 0.0f)
        .Event(length - kFade, "IntroCompanyAnimAlmostFinished")
        .Event(length, "IntroCompanyAnimFinished")
        .Build();
}

// The logo and its card rows fade in on the dark ground, the cards turn, then the ground
// and all on it fade out once, showing the scene.
Engine::ClipPtr LogosClip() {
    const float length = 3.6f, out = 0.8f;
    return Engine::ClipBuilder("IntroLogos", length)
        .Key("Content", Engine::TrackProperty::Alpha, 0, 0.0f)
        .Key("Content", Engine::TrackProperty::Alpha, kFade, 1.0f)
        .Key("", Engine::TrackProperty::Alpha, 0, 1.0f)
        .Key("", Engine::TrackProperty::Alpha, length - out, 1.0f)
        .Key("", Engine::TrackProperty::Alpha, length, 0.0f)
        .Event(0.8f, "CardsTurnStart")
        .Event(length, "IntroLogosAnimFinished")
        .Build();
}

constexpr Engine::Color kBack{0.02f, 0.02f, 0.04f, 1};
constexpr Engine::Color kWhite{1, 1, 1, 1};

Engine::Image& Picture(Engine::Node& parent, const char* name, SpriteProvider& art, std::string_view sprite,
                       Engine::Vec2 size, Engine::Vec2 at = {}) {
    Engine::Node& n = parent.AddChild(name);
    n.localPosition = {at.x, at.y, 0};
    auto& image = n.AddComponent<Engine::Image>();
    image.size = size;
    image.color = kWhite;
    image.sprite = &art.Get(sprite, kBack, "", size);
    return image;
}

// An intro's logo picture and, under it, a line of text (none when empty). Without the art
// the logo's placeholder carries the name it stands for.
void Logo(Engine::Node& parent, SpriteProvider& art, const char* logo, Engine::Vec2 logoPixels, float logoY,
          const char* logoLabel, const char* title, float titleY, float fontPixels) {
    Engine::Node& logoNode = parent.AddChild("Logo");
    logoNode.localPosition = {0, logoY / kPixelsPerUnit, 0};
    auto& picture = logoNode.AddComponent<Engine::Image>();
    picture.size = {logoPixels.x / kPixelsPerUnit, logoPixels.y / kPixelsPerUnit};
    picture.color = kWhite;
    picture.sprite = &art.Get(logo, kBack, logoLabel, picture.size);
    if (*title) {
        Engine::Node& titleNode = parent.AddChild("Title");
        titleNode.localPosition = {0, titleY / kPixelsPerUnit, 0};
        auto& text = titleNode.AddComponent<Engine::Text>();
        text.text = title;
        text.fontSize = fontPixels / kPixelsPerUnit;
        text.color = kWhite;
    }
}

// The logo's cards: interface images, since sprites draw under every interface picture and
// so under the intro's ground. Laid out as a play card (back; face of background, frame and
// picture at the atlas's proportions 38 : 34 : 30) and turned by the play card's own clips,
// they show their pictures until the turn takes them to their backs.
constexpr float kCardPixels = 150, kCardPitchPixels = 190;
constexpr int kCardsPerRow = 6;
constexpr const char* kRowPictures[2][kCardsPerRow] = {
    {"weapons_0", "armor_0", "food_0", "fruit_0", "magic_0", "nature_0"},
    {"things_0", "tools_0", "weapons_1", "armor_1", "food_1", "fruit_1"},
};

Engine::ControllerPtr LogoCardController() {
    auto c = std::make_shared<Engine::AnimatorController>(*CardScene::BuildController());
    for (std::size_t i = 0; i < c->states.size(); ++i)
        if (c->states[i].name == "FaceUp") c->defaultState = static_cast<int>(i);
    return c;
}

void LogoCardRow(Engine::Node& row, float rowY, const char* const (&pictures)[kCardsPerRow],
                 SpriteProvider& art) {
    const float card = kCardPixels / kPixelsPerUnit;
    row.localPosition = {0, rowY / kPixelsPerUnit, 0};
    for (int i = 0; i < kCardsPerRow; ++i) {
        Engine::Node& n = row.AddChild("Logo Card " + std::to_string(i));
        n.localPosition = {(i - 0.5f * (kCardsPerRow - 1)) * kCardPitchPixels / kPixelsPerUnit, 0, 0};
        auto& menuCard = n.AddComponent<MenuCard>();
        menuCard.myAnimator = &n.AddComponent<Engine::Animator>(LogoCardController());
        menuCard.wrapCard = &n.AddChild("wrapCard");
        menuCard.myCard = &menuCard.wrapCard->AddChild("myCard");
        menuCard.SetCardTurned(true);
        menuCard.SetHasSprite(true);
        Picture(*menuCard.myCard, "back", art, "card_back", {card, card}).GetNode().SetActive(false);
        Engine::Image& face = Picture(*menuCard.myCard, "face", art, "card_face_bg", {card, card});
        Picture(face.GetNode(), "front", art, "card_front", {card * 34 / 38, card * 34 / 38});
        Picture(face.GetNode(), "inside", art, pictures[i], {card * 30 / 38, card * 30 / 38});
    }
}
}  // namespace

void BuildIntros(Engine::Node& canvas, GUIManager& gui, SpriteProvider& art) {
    // The logo intro first: its dark ground is up from the first frame, under the company
    // intro, and stays up while the fighters walk to their places between the two.
    Engine::Node& logos = canvas.AddChild("Intro Logos");
    logos.AddComponent<Engine::CanvasGroup>();
    auto& ground = logos.AddComponent<Engine::Image>();
    ground.size = {21, 12};
    ground.color = kBack;
    Engine::Node& content = logos.AddChild("Content");
    content.AddComponent<Engine::CanvasGroup>().alpha = 0;
    Logo(content, art, "introLogo", {960, 360}, 0, "Varnholt", "", 0, 0);
    auto& logosHandler = logos.AddComponent<IntroLogosDisabler>();
    logosHandler.guiManager = &gui;
    logosHandler.logoTransformRow1 = &content.AddChild("Logo Row 1");
    logosHandler.logoTransformRow2 = &content.AddChild("Logo Row 2");
    LogoCardRow(*logosHandler.logoTransformRow1, 370, kRowPictures[0], art);
    LogoCardRow(*logosHandler.logoTransformRow2, -370, kRowPictures[1], art);
    gui.introLogosAnimator =
        &logos.AddComponent<Engine::Animator>(IntroController("IntroLogos", LogosClip()));

    Engine::Node& company = canvas.AddChild("Intro Company");
    company.AddComponent<Engine::CanvasGroup>().alpha = 0;
    Logo(company, art, "introCompanyLogo", {300, 300}, 60, "", "presents", -170, 60);
    company.AddComponent<IntroCompanyDisabler>().guiManager = &gui;
    gui.introCompanyAnimator =
        &company.AddComponent<Engine::Animator>(IntroController("IntroCompany", CompanyClip()));
}

}  // namespace Varnholt
