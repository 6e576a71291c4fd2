// The card field slides with the HUD's play-field panel on the whole menus form: the attract
// match the game starts by itself, frame by frame from its first deal through its re-deals to
// the field sliding away after the decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "match/LevelManager.h"
#include "match/PlayCard.h"
#include "scene/PanelFollower.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {

// The reference frame's 1080 rows show 11.25 world units, centred on the origin; a created
// panel waits 1100 reference pixels above its place; the card field rests in the middle.
constexpr float kPixelsPerUnit = 96;
constexpr float kWaitingPixels = 1100;
constexpr float kViewTop = 5.625f;
constexpr float kViewBottom = -5.625f;

// The world rows the active cards' hit boxes span; empty (low > high) when none is active.
struct Rows {
    float low = 1e9f, high = -1e9f;
    bool Any() const { return low <= high; }
};
Rows CardRows(const LevelManager& level) {
    Rows r;
    for (const Engine::Node* card : level.cardObjects) {
        if (!card || !card->ActiveInHierarchy()) continue;
        const auto* box = card->GetComponent<Engine::HitBox>();
        const Engine::Affine w = card->WorldTransform();
        const float y = w.Apply({box->offset.x, box->offset.y, 0}).y;
        const float half = std::fabs(w.ApplyLinear({0, box->size.y * 0.5f, 0}).y);
        r.low = std::min(r.low, y - half);
        r.high = std::max(r.high, y + half);
    }
    return r;
}

// Where the panel is in one frame: at its place, waiting above the view, or on its way.
enum class At { place, waiting, between };
At PanelAt(const Engine::Node& panel) {
    if (panel.localPosition.y == 0) return At::place;
    if (panel.localPosition.y == kWaitingPixels) return At::waiting;
    return At::between;
}

// A panel at rest under a half-scale layer, 4 units above its anchor: 2 world units off, so
// the field, resting at (0, -1) under a node of its own, stands at (0, 1). Whatever changes
// while the panel rests, the next frame's field stands where the panel says.
struct RestingPanel {
    Engine::Scene scene;
    Engine::Node& layer = scene.Root().AddChild("Layer");
    Engine::Node& anchor = layer.AddChild("Anchor");
    Engine::Node& panel = anchor.AddChild("Panel");
    Engine::Node& world = scene.Root().AddChild("World");
    Engine::Node& field = world.AddChild("Field");
    PanelFollower* follower = nullptr;

    RestingPanel() {
        layer.localScale = {0.5f, 0.5f, 1};
        anchor.localPosition = {2, 0, 0};
        panel.localPosition = {0, 4, 0};
        world.localPosition = {1, 0, 0};
        field.localPosition = {-1, -1, 0};
        follower = &FollowPanel(field, panel);
        scene.Start();
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(1 / 30.0f, 1 / 30.0f);
    }
};

TEST(PanelFollowerTest, TheFieldFollowsWhateverChangesWhileThePanelRests) {
    const struct {
        const char* what;
        void (*change)(RestingPanel&);
        Engine::Vec3 field;
    } cases[] = {
        {"nothing", [](RestingPanel&) {}, {0, 1, 0}},
        {"the field moved by another", [](RestingPanel& r) { r.field.localPosition = {7, 7, 7}; }, {0, 1, 0}},
        {"the panel moved", [](RestingPanel& r) { r.panel.localPosition = {0, 8, 0}; }, {0, 3, 0}},
        {"the layer scaled", [](RestingPanel& r) { r.layer.localScale = {0.25f, 0.25f, 1}; }, {0, 0, 0}},
        {"the anchor turned", [](RestingPanel& r) { r.anchor.localEuler = {0, 0, 90}; }, {-2, -1, 0}},
        {"the field's parent moved", [](RestingPanel& r) { r.world.localPosition = {5, 0, 0}; }, {0, 1, 0}},
        {"the rest place moved", [](RestingPanel& r) { r.follower->restPosition = {3, 0, 0}; }, {3, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestingPanel r;
        c.change(r);
        r.Frames(1);
        const Engine::Vec3 at = r.field.WorldPosition();
        EXPECT_NEAR(at.x, c.field.x, 1e-5f);
        EXPECT_NEAR(at.y, c.field.y, 1e-5f);
        EXPECT_NEAR(at.z, c.field.z, 1e-5f);
    }
}

TEST(PanelFollowerTest, TheFieldSlidesInAndOutWithThePlayFieldPanelThroughAWholeMatch) {
    SaveMan.gameModeLast = 1;          // battle, so the field is dealt again
    SaveMan.gameRulesGridSize = 0;     // 4x4
    SaveMan.gameRulesPlayerLives = 1;  // 5 lives a side outlast one field
    Testing::MenuDriver driver;
    GUIManager& gui = driver.Gui();
    LevelManager& level = driver.GetGame().Level();
    Engine::Node& root = driver.GetGame().GetScene().Root();
    const Engine::Node& field = *level.playCardParent;
    const Engine::Node& panel = gui.playMenuAnimator->GetNode();

    long mismatches = 0, firstMismatch = -1;
    long waitingInView = 0, restingOff = 0, pickableAway = 0, queriesMissed = 0, queries = 0;
    int slideIns = 0, slideOuts = 0, shortestSlide = 1 << 30;
    At last = PanelAt(panel);
    int between = 0;
    float lastY = field.WorldPosition().y, direction = 0;
    bool monotonic = true;
    auto sample = [&] {
        // The field takes the panel's offset in world units in the very frame the panel
        // moves, so what is drawn matches the panel.
        const Engine::Vec3 f = field.WorldPosition();
        const float expected = panel.localPosition.y / kPixelsPerUnit;
        if (std::fabs(f.x) > 1e-5f || std::fabs(f.y - expected) > 1e-4f) {
            if (firstMismatch < 0) firstMismatch = driver.Frames();
            ++mismatches;
        }
        const At now = PanelAt(panel);
        const Rows rows = CardRows(level);
        if (now == At::waiting && rows.Any() && rows.low <= kViewTop) ++waitingInView;
        if (now == At::place &&
            (f.y != 0 || (rows.Any() && (rows.high > kViewTop || rows.low < kViewBottom))))
            ++restingOff;
        if (GameState.playFieldActive && now != At::place) ++pickableAway;
        if (now == At::between) {
            // A slide keeps one direction, whichever it starts with (a re-deal's slide-in
            // starts from the top at once).
            ++between;
            if (last == At::between) {
                const float d = f.y - lastY;
                if (direction == 0) direction = d;
                if (d == 0 || (d > 0) != (direction > 0)) monotonic = false;
            }
            // Mid-slide, a point on a card's drawn face finds that card's own hit box.
            for (const Engine::Node* card : level.cardObjects) {
                if (!card || !card->ActiveInHierarchy()) continue;
                const Engine::Node& back = card->GetComponent<PlayCard>()->backSideRenderer->GetNode();
                const Engine::Vec3 drawn = back.WorldPosition();
                ++queries;
                if (Engine::QueryPoint(root, {drawn.x, drawn.y}) != card->GetComponent<Engine::HitBox>())
                    ++queriesMissed;
                break;
            }
        } else {
            if (last == At::between) {
                // Down into its place is a slide-in, up to the waiting place a slide-out.
                if (now == At::place && direction < 0) ++slideIns;
                if (now == At::waiting && direction > 0) ++slideOuts;
                shortestSlide = std::min(shortestSlide, between);
            }
            between = 0;
            direction = 0;
        }
        last = now;
        lastY = f.y;
    };

    driver.Step();  // the scene goes live in its first frame
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            sample();
            return GameState.demoRunning && GameState.matchOver;
        },
        30 * 60 * 20));
    // The deciding round's fight plays out, then the field slides away.
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            sample();
            return slideOuts > 0 && PanelAt(panel) == At::waiting;
        },
        30 * 30));

    EXPECT_EQ(mismatches, 0) << "first at frame " << firstMismatch;
    EXPECT_GE(slideIns, 2);  // the first deal and at least one re-deal
    EXPECT_EQ(slideOuts, 1);
    EXPECT_GE(shortestSlide, 5);  // seen on its way, not jumping
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(waitingInView, 0);
    EXPECT_EQ(restingOff, 0);
    EXPECT_EQ(pickableAway, 0);
    EXPECT_GT(queries, 0);
    EXPECT_EQ(queriesMissed, 0);
    EXPECT_GT(CardRows(level).low, kViewTop);  // gone above the view
}

}  // namespace
}  // namespace Varnholt
