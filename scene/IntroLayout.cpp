#include "scene/IntroLayout.h"

#include <memory>
#include <string>

#include "core/GameConstants.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "ui/GUIManager.h"
#include "ui/IntroDisablers.h"

namespace Varnholt {

namespace {
constexpr float kPixelsPerUnit = 96;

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

Engine::Node& IntroNode(Engine::Node& canvas, const char* name, const char* title, float fontPixels) {
    Engine::Node& n = canvas.AddChild(name);
    n.AddComponent<Engine::CanvasGroup>().alpha = 0;
    auto& back = n.AddComponent<Engine::Image>();
    back.size = {21, 12};
    back.color = {0.02f, 0.02f, 0.04f, 1};
    auto& text = n.AddChild("Title").AddComponent<Engine::Text>();
    text.text = title;
    text.fontSize = fontPixels / kPixelsPerUnit;
    text.color = {1, 1, 1, 1};
    return n;
}
}  // namespace

void BuildIntros(Engine::Node& canvas, GUIManager& gui) {
    Engine::Node& company = IntroNode(canvas, "Intro Company", "presents", 60);
    company.AddComponent<IntroCompanyDisabler>().guiManager = &gui;
    gui.introCompanyAnimator = &company.AddComponent<Engine::Animator>(IntroController(
        "IntroCompany", 1.6f, 1.2f, "IntroCompanyAnimAlmostFinished", "IntroCompanyAnimFinished"));

    Engine::Node& logos = IntroNode(canvas, "Intro Logos", "Varnholt", 140);
    auto& logosHandler = logos.AddComponent<IntroLogosDisabler>();
    logosHandler.guiManager = &gui;
    // The logo's card rows: empty until the real pictures bring cards to turn.
    logosHandler.logoTransformRow1 = &logos.AddChild("Logo Row 1");
    logosHandler.logoTransformRow2 = &logos.AddChild("Logo Row 2");
    gui.introLogosAnimator = &logos.AddComponent<Engine::Animator>(
        IntroController("IntroLogos", 2.0f, 0.5f, "CardsTurnStart", "IntroLogosAnimFinished"));
}

}  // namespace Varnholt
