/*
 * Turns named animation events of the two start-up intros into calls on the game. The company
 * intro has the fighters prepared through guiManager's gameManager shortly before its end, then
 * switches its own node off. The logo intro turns its cards, and at its end hides itself and
 * starts demo mode. Event names are compared exactly, and an unknown name is ignored.
 */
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

void IntroCompanyDisabler::OnAnimationEvent(std::string_view name) {
    if (name == "IntroCompanyAnimAlmostFinished")
        IntroCompanyAnimAlmostFinished();
    else if (name == "IntroCompanyAnimFinished")
        IntroCompanyAnimFinished();
}

namespace {
// Appends to the list, so both rows can share it; a missing row adds nothing.
void CollectAnimators(Engine::Node* row, std::vector<Engine::Animator*>& out) {
    if (!row) return;
    row->Walk(
        [&](Engine::Node& n) {
            for (std::size_t i = 0; i < n.ComponentCount(); ++i)
                if (auto* a = dynamic_cast<Engine::Animator*>(&n.ComponentAt(i))) out.push_back(a);
        },
        true);
}
}  // namespace

void IntroLogosDisabler::CardsTurnStart() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(GameConstants::SoundId::CardTurnBackAll);
    std::vector<Engine::Animator*> cards;
    CollectAnimators(logoTransformRow1, cards);
    CollectAnimators(logoTransformRow2, cards);
    for (Engine::Animator* a : cards) a->Play(turnState, 0, Engine::Random::Range(0.0f, turnStartSpread));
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

// Points a cloned intro at its own rows; otherwise its event would turn the original's cards.
void IntroLogosDisabler::Remap(const Engine::CloneMap& map) {
    logoTransformRow1 = map.Map(logoTransformRow1);
    logoTransformRow2 = map.Map(logoTransformRow2);
}

}  // namespace Varnholt
