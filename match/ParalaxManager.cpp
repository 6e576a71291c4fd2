/*
 * Turns a battleground choice into a 0-based index, stores it in GameState.battleground and shows
 * the node at that index. ChangeBG serves both the saved choice at scene start and a new one.
 * SaveMan.levelBGLast keeps the choice itself, so it is 1-based and 0 stands for random.
 */
#include "match/ParalaxManager.h"

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Random.h"

namespace Varnholt {

void ParalaxManager::Awake() {
    for (Engine::Node* b : backgrounds)
        if (b) b->localPosition = {0, 0, 0};
}

void ParalaxManager::Show(int index) {
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        if (backgrounds[i]) backgrounds[i]->SetActive(static_cast<int>(i) == index);
}

int ParalaxManager::DrawNoRepeat() const {
    const int n = static_cast<int>(backgrounds.size());
    int r = Engine::Random::Range(0, n);
    if (r == GameState.battleground) {
        r += 1;
        // With six backgrounds and index 5 shown, a draw of 5 becomes 6 and wraps to 0. With a
        // single background the wrap gives the same index again.
        if (r > n - 1) r = 0;
    }
    return r;
}

void ParalaxManager::ChangeBG(int choice) {
    const int n = static_cast<int>(backgrounds.size());
    if (n == 0) return;
    if (choice >= 1 && choice <= n) {
        Show(choice - 1);
        GameState.battleground = choice - 1;
        SaveMan.levelBGLast = choice;
        if (AudioManager* am = AudioManager::Instance()) am->PrepareMusic(choice);
    } else if (choice == 0) {
        // Drawn before GameState.battleground is overwritten, because the draw compares against
        // the old index.
        const int r = DrawNoRepeat();
        GameState.battleground = r;
        Show(r);
        SaveMan.levelBGLast = 0;
        if (AudioManager* am = AudioManager::Instance()) am->PrepareMusic(r + 1);
    } else if (choice == -1) {
        const int last = SaveMan.levelBGLast;
        if (last == 0) {
            GameState.battleground = DrawNoRepeat();
        } else if (last >= 1 && last <= n) {
            GameState.battleground = last - 1;
        } else {
            // A saved choice outside 1..n is replaced by the random rule, so the next start takes
            // the last == 0 branch.
            SaveMan.levelBGLast = 0;
            GameState.battleground = Engine::Random::Range(0, n);
        }
        Show(GameState.battleground);
    }
}

void ParalaxManager::ShakeBG() {
    if (myAnimator) myAnimator->SetTrigger("Shake");
}

}  // namespace Varnholt
