#pragma once
// The scenery behind the play field: six battleground backgrounds, exactly one shown. It
// picks the battleground of a match from the battleground rule (fixed, or random without
// repeating the one shown), records the choice for the next start of the app, asks the
// audio for the battleground's music and shakes the scenery on request. The index shown is
// GameState.battleground (0..5); a choice is -1 restore, 0 random, 1..6 index + 1.
#include <vector>

#include "engine/Animator.h"
#include "engine/Node.h"

namespace Varnholt {

class ParalaxManager : public Engine::Cloneable<ParalaxManager> {
public:
    // Scene references.
    Engine::Animator* myAnimator = nullptr;  // plays the shake on "Shake"
    std::vector<Engine::Node*> backgrounds;  // index = battleground index

    // Creation puts every background at the origin; the scene start restores the saved one.
    void Awake() override;
    void Start() override { ChangeBG(-1); }

    void ChangeBG(int choice);
    void ShakeBG();

private:
    void Show(int index);
    // A random index over the backgrounds; when it equals the one shown, the next one.
    int DrawNoRepeat() const;
};

}  // namespace Varnholt
