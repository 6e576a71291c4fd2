#include "scene/IntroLayout.h"

#include <memory>
#include <string>

#include "core/GameConstants.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "scene/MenuLayout.h"
#include "scene/SpriteProvider.h"
#include "ui/GUIManager.h"
#include "ui/IntroDisablers.h"

namespace Varnholt {

namespace {
constexpr float kPixelsPerUnit = MenuLayout::kPixelsPerUnit;

// Waiting, then one clip on "Open": the intro fades in, holds and fades out.
Engine::ControllerPtr IntroController(std::string name, float length, float almostEnd,
                                      const char* almostEvent, const char* endEvent) {
    const float fade = 0.4f;
    auto clip = Engine::ClipBuilder(name, length)
                    .Key("", Engine::TrackProperty::Alpha, 0, 0.0f)
                    .Key("", Engine::TrackProperty::Alpha, fade, 1.0f)
                    .Key("", Engine::TrackProperty::Alpha, length - fade, 1.0f)
                    .Key("", Engine::TrackProperty::Alpha, length, 0.0f)
                    .Event(almostEnd, almostEvent)
                    .Event(length, endEvent)
                    .Build();
    auto c = std::make_shared<Engine::AnimatorController>();
    c->params = {{std::string(GameConstants::animOpen), Engine::ParamKind::Trigger}};
    c->states = {{"Waiting", nullptr}, {"Play", clip}};
    c->transitions = {{0, 1, std::string(GameConstants::animOpen), {}, false}};
    c->Validate(name);
    return c;
}

constexpr Engine::Color kBack{0.02f, 0.02f, 0.04f, 1};

// An intro's dark sheet with its logo picture and, under it, a line of text (none when empty).
// Without the art the logo's placeholder carries the name it stands for.
Engine::Node& IntroNode(Engine::Node& canvas, const char* name, SpriteProvider& art, const char* logo,
                        Engine::Vec2 logoPixels, float logoY, const char* logoLabel, const char* title,
                        float titleY, float fontPixels) {
    Engine::Node& n = canvas.AddChild(name);
    n.AddComponent<Engine::CanvasGroup>().alpha = 0;
    auto& back = n.AddComponent<Engine::Image>();
    back.size = {21, 12};
    back.color = kBack;
    Engine::Node& logoNode = n.AddChild("Logo");
    logoNode.localPosition = {0, logoY / kPixelsPerUnit, 0};
    auto& picture = logoNode.AddComponent<Engine::Image>();
    picture.size = {logoPixels.x / kPixelsPerUnit, logoPixels.y / kPixelsPerUnit};
    picture.color = {1, 1, 1, 1};
    picture.sprite = &art.Get(logo, kBack, logoLabel, picture.size);
    if (*title) {
        Engine::Node& titleNode = n.AddChild("Title");
        titleNode.localPosition = {0, titleY / kPixelsPerUnit, 0};
        auto& text = titleNode.AddComponent<Engine::Text>();
        text.text = title;
        text.fontSize = fontPixels / kPixelsPerUnit;
        text.color = {1, 1, 1, 1};
    }
    return n;
}
}  // namespace

void BuildIntros(Engine::Node& canvas, GUIManager& gui, SpriteProvider& art) {
    Engine::Node& company =
        IntroNode(canvas, "Intro Company", art, "introCompanyLogo", {300, 300}, 60, "", "presents", -170, 60);
    company.AddComponent<IntroCompanyDisabler>().guiManager = &gui;
    gui.introCompanyAnimator = &company.AddComponent<Engine::Animator>(IntroController(
        "IntroCompany", 1.6f, 1.2f, "IntroCompanyAnimAlmostFinished", "IntroCompanyAnimFinished"));

    Engine::Node& logos =
        IntroNode(canvas, "Intro Logos", art, "introLogo", {960, 360}, 0, "Varnholt", "", 0, 0);
    auto& logosHandler = logos.AddComponent<IntroLogosDisabler>();
    logosHandler.guiManager = &gui;
    // The logo's card rows: empty until the real pictures bring cards to turn.
    logosHandler.logoTransformRow1 = &logos.AddChild("Logo Row 1");
    logosHandler.logoTransformRow2 = &logos.AddChild("Logo Row 2");
    gui.introLogosAnimator = &logos.AddComponent<Engine::Animator>(
        IntroController("IntroLogos", 2.0f, 0.5f, "CardsTurnStart", "IntroLogosAnimFinished"));
}

}  // namespace Varnholt
