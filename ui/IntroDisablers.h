#pragma once
// The animation-event handlers of the two start-up intros. The company intro prepares the
// attract match's fighters while it ends; the logo intro turns its cards and, when it ends,
// brings up the attract overlay.
#include <string_view>

#include "engine/Node.h"

namespace Varnholt {

class GUIManager;

class IntroCompanyDisabler : public Engine::Cloneable<IntroCompanyDisabler> {
public:
    GUIManager* guiManager = nullptr;

    void IntroCompanyAnimAlmostFinished();
    void IntroCompanyAnimFinished() { GetNode().SetActive(false); }
    void OnAnimationEvent(std::string_view name) override;
};

class IntroLogosDisabler : public Engine::Cloneable<IntroLogosDisabler> {
public:
    static constexpr std::string_view turnState = "TurnCardBacksidePreview";
    // Each logo card starts its turn at a random point of this first part of the clip, so
    // the cards do not turn in step.
    static constexpr float turnStartSpread = 0.1666f;

    GUIManager* guiManager = nullptr;
    Engine::Node* logoTransformRow1 = nullptr;  // each row's cards carry their own animators
    Engine::Node* logoTransformRow2 = nullptr;

    void CardsTurnStart();
    void IntroLogosAnimFinished();
    void OnAnimationEvent(std::string_view name) override;
    void Remap(const Engine::CloneMap& map) override;
};

}  // namespace Varnholt
