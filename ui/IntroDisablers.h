#pragma once
// The two intro clips' event handlers. The company intro prepares the attract match's
// fighters near its end and then switches itself off; the logo intro turns its logo cards
// and, at its end, switches itself off and brings up the attract overlay.
#include <string_view>

#include "engine/Node.h"

namespace Varnholt {

class GUIManager;

class IntroCompanyDisabler : public Engine::Cloneable<IntroCompanyDisabler> {
public:
    GUIManager* guiManager = nullptr;

    void IntroCompanyAnimAlmostFinished();
    void IntroCompanyAnimFinished();
    void OnAnimationEvent(std::string_view name) override;
};

class IntroLogosDisabler : public Engine::Cloneable<IntroLogosDisabler> {
public:
    GUIManager* guiManager = nullptr;
    Engine::Node* logoTransformRow1 = nullptr;  // the parents of the two rows of logo cards
    Engine::Node* logoTransformRow2 = nullptr;

    void CardsTurnStart();
    void IntroLogosAnimFinished();
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace Varnholt
