// Both fighters drawn from their cut-out parts in three poses (idle, the swing, lying
// defeated), with a flying critter above them, on SDL's offscreen driver; the frames are
// written under the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Animator.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "match/FunniesManager.h"
#include "match/PlayersManager.h"
#include "scene/Game.h"
#include "tests/sdl/FrameTools.h"

namespace Varnholt {
namespace {

using Engine::PixelImage;
using Engine::PixelRect;

// One pose to draw: the animator state, where in it to stop (0 is the start, 1 the end), and the
// name of the saved frame without its extension.
struct Pose {
    const char* state;
    float normalizedTime;
    const char* file;
};

TEST(FighterFrames, PartsDrawEachPose) {
    // Set before the window opens, because SDL reads the driver choice when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Game::ResetStaticRecords();
    std::string error;
    auto backend = Testing::OpenTestWindow(640, 360, false, error);
    ASSERT_NE(backend, nullptr) << error;
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    game.Art().AttachTo(*backend);

    Engine::Scene scene;
    Engine::Node& knight = Engine::Node::Instantiate(*game.Players().playerKnightCharacter, scene.Root());
    Engine::Node& skeleton = Engine::Node::Instantiate(*game.Players().playerSkeletonCharacter, scene.Root());
    knight.localPosition = {-3, -1, 0};
    skeleton.localPosition = {3, -1, 0};
    skeleton.localEuler = {0, 180, 0};  // the right fighter faces left
    Engine::Node& critter = Engine::Node::Instantiate(*game.Funnies().funBumblebeePrefab, scene.Root());
    critter.localPosition = {0, 3, 0};
    for (Engine::Node* n : {&knight, &skeleton, &critter}) n->SetActive(true);
    // Play picks the state and the time in it; the tiny step after it makes the animator pose the
    // parts. The loop below never touches the critter again, so it stays in this pose for every
    // frame.
    critter.GetComponent<Engine::Animator>()->Play("Fly", -1, 0.3f);
    critter.GetComponent<Engine::Animator>()->StepAnimation(0.001f);

    // Pixels: the view is 20 x 11.25 units over 640 x 360, 32 pixels a unit.
    const PixelRect knightArea{(10 - 4) * 32, 140, 4 * 32, 150},
        skeletonArea{(10 + 2) * 32, 140, 4 * 32, 150};
    // Idle has to come first: its frame becomes the reference the other two are compared with.
    const Pose poses[] = {
        {"Idle", 0, "fighters-idle"}, {"Attack", 0.5f, "fighters-attack"}, {"Death", 1, "fighters-death"}};
    // A width of 0 means no reference has been taken yet.
    PixelImage first;
    for (const Pose& p : poses) {
        for (Engine::Node* n : {&knight, &skeleton}) {
            auto* a = n->GetComponent<Engine::Animator>();
            a->Play(p.state, -1, p.normalizedTime);
            // With speed 0 the step poses the fighter without carrying it past the asked time.
            a->speed = 0;
            a->StepAnimation(0.001f);
        }
        const PixelImage img = backend->Capture(scene);
        EXPECT_TRUE(
            Engine::SdlBackend::SavePng(img, std::string(VARNHOLT_FRAMES_DIR) + "/" + p.file + ".png", error))
            << error;
        EXPECT_GT(Testing::Colours(img, knightArea), 40u)
            << p.state << ": the knight is drawn from its parts";
        EXPECT_GT(Testing::Colours(img, skeletonArea), 40u) << p.state;
        if (first.width == 0) {
            first = img;
            continue;
        }
        // The area is 128 x 150 = 19200 pixels, so more than 960 must differ from idle by over 0.1
        // in some channel. Small shading differences therefore don't pass for movement.
        long changed = 0;
        for (int y = knightArea.y; y < knightArea.y + knightArea.h; ++y)
            for (int x = knightArea.x; x < knightArea.x + knightArea.w; ++x)
                changed += !Testing::Near(img.At(x, y), first.At(x, y), 0.1f);
        EXPECT_GT(changed, knightArea.w * knightArea.h / 20)
            << p.state << " moves the parts from the idle pose";
    }
    // The critter at (0, 3) lands on pixel (320, 180 - 3 * 32 = 84), the middle of this 40 x 40
    // square.
    EXPECT_GT(Testing::Colours(first, PixelRect{300, 64, 40, 40}), 12u) << "the critter";
}

}  // namespace
}  // namespace Varnholt
