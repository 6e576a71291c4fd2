#include "ui/IntroDisablers.h"

#include <vector>

#include "audio/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "ui/GUIManager.h"

namespace Varnholt {

void IntroCompanyDisabler::IntroCompanyAnimAlmostFinished() {
    if (guiManager && guiManager->gameManager) guiManager->gameManager->PreparePlayers(true);
}

void IntroCompanyDisabler::IntroCompanyAnimFinished() {
    GetNode().SetActive(false);
}

void IntroCompanyDisabler::OnAnimationEvent(std::string_view name) {
    if (name == "IntroCompanyAnimAlmostFinished")
        IntroCompanyAnimAlmostFinished();
    else if (name == "IntroCompanyAnimFinished")
        IntroCompanyAnimFinished();
}

void IntroLogosDisabler::CardsTurnStart() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(GameConstants::SoundId::CardTurnBackAll);
    std::vector<Engine::Animator*> cards;
    for (Engine::Node* row : {logoTransformRow1, logoTransformRow2}) {
        if (!row) continue;
        row->Walk(
            [&](Engine::Node& n) {
                if (auto* a = n.GetComponent<Engine::Animator>()) cards.push_back(a);
            },
            true);
    }
    // Each card from its own start, so the logo's cards do not turn in step.
    for (Engine::Animator* a : cards)
        a->Play("TurnCardBacksidePreview", 0, Engine::Random::Range(0.0f, 0.1666f));
}

void IntroLogosDisabler::IntroLogosAnimFinished() {
    GetNode().SetActive(false);
    if (guiManager) guiManager->StartDemoModeFirstStart();
}

void IntroLogosDisabler::OnAnimationEvent(std::string_view name) {
    if (name == "CardsTurnStart")
        CardsTurnStart();
    else if (name == "IntroLogosAnimFinished")
        IntroLogosAnimFinished();
}

}  // namespace Varnholt
