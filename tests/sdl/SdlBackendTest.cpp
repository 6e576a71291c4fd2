// The desktop backend on SDL's offscreen video and dummy audio drivers: what a frame shows
// (sorting order, flips, tints, alpha, UI after the world, canvas-group fades, text), the
// letterbox at other aspects, the events it feeds into the engine, the frame limiter and
// the sound device's opening. Frames are small and written under the build folder to look at;
// the mixer's own tests are in SdlAudioTest.cpp.
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/sdl/SdlBackendFixture.h"

namespace Engine {
namespace {
TEST(LetterboxTest, FitsTheReferenceAspectCentred) {
    const struct {
        int w, h;
        PixelRect r;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}},      // the reference aspect fills
        {800, 600, {0, 75, 800, 450}},       // 4:3: bars above and below
        {2560, 1080, {320, 0, 1920, 1080}},  // 21:9: bars left and right
        {3840, 2160, {0, 0, 3840, 2160}},    // a high-density output of a 1920 x 1080 window
        {0, 100, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Letterbox(c.w, c.h), c.r) << c.w << "x" << c.h;
}

TEST_F(SdlBackendTest, WorldSpritesDrawInSortingOrderWithTintAndAlpha) {
    Open();
    const Sprite& red = atlas.Add(Art("red", {4, 4}, {1, 0, 0, 1}));
    const Sprite& blue = atlas.Add(Art("blue", {2, 2}, {0, 0, 1, 1}));
    const Sprite& white = atlas.Add(Art("white", {2, 2}, {1, 1, 1, 1}));
    // Blue comes first in the tree but has the higher order: it lies on top.
    AddSprite(blue, {0, 0, 0}, 5);
    AddSprite(red, {0, 0, 0}, 1);
    // Same order: the later node draws on top.
    AddSprite(red, {-6, 0, 0}, 2);
    AddSprite(blue, {-6, 0, 0}, 2);
    // Tinted, and half transparent over the background.
    AddSprite(white, {6, 2, 0}).GetComponent<SpriteRenderer>()->color = {0, 1, 0, 1};
    AddSprite(white, {6, -2, 0}).GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.5f};
    Node& hidden = AddSprite(white, {0, 4, 0}, 9);
    hidden.SetActive(false);

    const PixelImage img = Shot("sprites");
    ASSERT_EQ(img.width, 320);
    const struct {
        const char* what;
        Vec2 at;
        Color want;
    } cases[] = {
        {"higher order on top", {0, 0}, {0, 0, 1, 1}},
        {"lower order shows around it", {1.5f, 1.5f}, {1, 0, 0, 1}},
        {"later in tree on top at equal order", {-6, 0}, {0, 0, 1, 1}},
        {"tint multiplies the fill", {6, 2}, {0, 1, 0, 1}},
        {"alpha blends over the background", {6, -2}, Lerp(kBackground, Color{1, 1, 1, 1}, 0.5f)},
        {"inactive nodes draw nothing", {0, 4}, kBackground},
        {"empty world shows the background", {-9, -5}, kBackground},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(At(img, c.at), c.want)) << c.what << ": " << Describe(At(img, c.at));
}

TEST_F(SdlBackendTest, AtlasSpritesAndFlipsAndMirroredTransforms) {
    Open();
    // A 2 x 1 atlas: green on the left, blue on the right.
    const std::string file = std::string(VARNHOLT_FRAMES_DIR) + "/atlas.png";
    PixelImage pic{2, 1, {0, 255, 0, 255, 0, 0, 255, 255}};
    std::string error;
    ASSERT_TRUE(SdlBackend::SavePng(pic, file, error)) << error;
    ASSERT_TRUE(backend->LoadAtlas(3, file, error)) << error;
    EXPECT_FALSE(backend->LoadAtlas(4, std::string(VARNHOLT_FRAMES_DIR) + "/missing.png", error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;

    Sprite pictured = Art("pic", {4, 2}, {});
    pictured.atlas = 3;
    pictured.region = {0, 0, 2, 1};
    const Sprite& s = atlas.Add(pictured);
    AddSprite(s, {-6, 0, 0});
    AddSprite(s, {0, 0, 0}).GetComponent<SpriteRenderer>()->flipX = true;
    AddSprite(s, {6, 0, 0}).localEuler = {0, 180, 0};  // a fighter turned round
    const PixelImage img = Shot("atlas");
    const struct {
        const char* what;
        Vec2 at;
        Color want;
    } cases[] = {
        {"plain left half", {-7.5f, 0}, {0, 1, 0, 1}},       {"plain right half", {-4.5f, 0}, {0, 0, 1, 1}},
        {"flipX left half", {-1.5f, 0}, {0, 0, 1, 1}},       {"flipX right half", {1.5f, 0}, {0, 1, 0, 1}},
        {"turned about Y mirrors", {4.5f, 0}, {0, 0, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(At(img, c.at), c.want)) << c.what << ": " << Describe(At(img, c.at));
}

// An atlas named by UseAtlas is read when first drawn, released after ten seconds of frames
// unused and read again when drawn again; one that cannot be read draws its sprites as their
// fill. Removing the file shows when it is read.
TEST_F(SdlBackendTest, UsedAtlasesAreReadOnDemandAndReleasedWhenIdle) {
    Open();
    const std::string file = std::string(VARNHOLT_TEST_TMP) + "/on-demand.png";
    std::string error;
    ASSERT_TRUE(SdlBackend::SavePng(PixelImage{1, 1, {255, 0, 0, 255}}, file, error)) << error;
    backend->UseAtlas(2, file);
    Engine::Application::vSyncCount = 0;  // frames as fast as they go
    Sprite red = Art("red", {4, 4}, {0, 0, 1, 1});  // its fill is blue
    red.atlas = 2;
    red.region = {0, 0, 1, 1};
    Node& n = AddSprite(atlas.Add(red), {0, 0, 0});
    EXPECT_TRUE(Near(At(backend->Capture(scene), {0, 0}), {1, 0, 0, 1})) << "read at its first draw";
    n.SetActive(false);
    for (int f = 0; f < 200; ++f) backend->Present(scene);
    std::filesystem::remove(file);
    n.SetActive(true);
    EXPECT_TRUE(Near(At(backend->Capture(scene), {0, 0}), {1, 0, 0, 1})) << "kept while unused a short while";
    n.SetActive(false);
    for (int f = 0; f < 320; ++f) backend->Present(scene);
    n.SetActive(true);
    EXPECT_TRUE(Near(At(backend->Capture(scene), {0, 0}), {0, 0, 1, 1})) << "released, and gone when read again";
    Engine::Application::Reset();
}

// Pictures read before the window exists are taken by the backend that loads their files,
// if made in the form it draws from: a half-clear pixel shows the same either way. One read
// for the other renderer is dropped and read again, and a file named by no atlas is let go.
TEST_F(SdlBackendTest, PicturesReadBeforeTheWindowDrawAsIfReadWhenDrawn) {
    const std::string dir = std::string(VARNHOLT_TEST_TMP) + "/read-early";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/half.png";
    std::string error;
    ASSERT_TRUE(SdlBackend::SavePng(PixelImage{1, 1, {255, 255, 255, 128}}, file, error)) << error;
    Sprite half = Art("half", {4, 4}, {0, 0, 1, 1});  // its fill is blue
    half.atlas = 2;
    half.region = {0, 0, 1, 1};
    AddSprite(atlas.Add(half), {0, 0, 0});
    Open();
    backend->UseAtlas(2, file);
    const Color wanted = At(backend->Capture(scene), {0, 0});
    ASSERT_FALSE(Near(wanted, {0, 0, 1, 1})) << "the picture, not the fill";

    const struct {
        const char* what;
        const char* renderer;  // the setting while the picture is read early
    } cases[] = {{"read for this renderer", "software"}, {"read for the other renderer", "accelerated"}};
    for (const auto& c : cases) {
        setenv("VARNHOLT_RENDERER", c.renderer, 1);
        SdlBackend::ReadAhead({file, dir + "/named-by-no-atlas.png"});
        unsetenv("VARNHOLT_RENDERER");
        Open();
        backend->UseAtlas(2, file);
        backend->Present(scene);
        EXPECT_EQ(At(backend->Presented(), {0, 0}), wanted) << c.what;
    }
}

// Atlases read on the workers (the first presented frame's, and in a later frame every
// other one it paints once it needs one) draw the same picture as atlases read when drawn;
// a damaged one still draws its sprites as their fill and says so once.
TEST_F(SdlBackendTest, AtlasesReadAheadDrawWhatTheyWouldReadWhenDrawn) {
    const std::string dir = std::string(VARNHOLT_TEST_TMP) + "/read-ahead";
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(
        SdlBackend::SavePng(PixelImage{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}}, dir + "/a.png", error));
    ASSERT_TRUE(SdlBackend::SavePng(PixelImage{1, 1, {0, 0, 255, 255}}, dir + "/b.png", error));
    std::ofstream(dir + "/broken.png") << "not a picture";
    Sprite left = Art("left", {4, 4}, {1, 1, 1, 1});
    left.atlas = 2;
    left.region = {0, 0, 1, 1};
    Sprite right = left;
    right.region = {1, 0, 1, 1};
    Sprite blue = Art("blue", {4, 4}, {1, 1, 1, 1});
    blue.atlas = 3;
    blue.region = {0, 0, 1, 1};
    Sprite broken = Art("broken", {4, 4}, {1, 1, 0, 1});  // its fill is yellow
    broken.atlas = 4;
    AddSprite(atlas.Add(left), {-6, 0, 0});
    Node& late = AddSprite(atlas.Add(blue), {0, 0, 0}, 1);
    AddSprite(atlas.Add(right), {6, 0, 0}, 2);
    AddSprite(atlas.Add(broken), {0, -4, 0}, 3);
    const struct {
        Vec2 at;
        Color want;
    } points[] = {
        {{-6, 0}, {1, 0, 0, 1}}, {{0, 0}, {0, 0, 1, 1}}, {{6, 0}, {0, 1, 0, 1}}, {{0, -4}, {1, 1, 0, 1}}};

    // Read when drawn, one after the other.
    Open();
    ASSERT_TRUE(backend->LoadAtlas(2, dir + "/a.png", error)) << error;
    ASSERT_TRUE(backend->LoadAtlas(3, dir + "/b.png", error)) << error;
    const PixelImage wanted = backend->Capture(scene);
    for (const auto& p : points) EXPECT_TRUE(Near(At(wanted, p.at), p.want)) << Describe(At(wanted, p.at));

    const auto use = [&] {
        backend->UseAtlas(2, dir + "/a.png");
        backend->UseAtlas(3, dir + "/b.png");
        backend->UseAtlas(4, dir + "/broken.png");
    };
    // The first presented frame reads all three ahead.
    Open();
    use();
    testing::internal::CaptureStderr();
    backend->Present(scene);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(backend->Presented().rgba, wanted.rgba);
    EXPECT_NE(said.find("broken.png"), std::string::npos) << said;
    EXPECT_EQ(said.find("broken.png"), said.rfind("broken.png")) << "said once: " << said;

    // A later frame: the blue sprite's atlas is read beside the first one the frame needs.
    Open();
    use();
    late.SetActive(false);
    testing::internal::CaptureStderr();
    backend->Present(scene);
    late.SetActive(true);
    backend->Present(scene);
    EXPECT_EQ(backend->Presented().rgba, wanted.rgba);
    testing::internal::GetCapturedStderr();
}

// An opaque sheet over the whole view (the intros' dark ground) hides every sprite and the UI
// before it, so the frame reads none of their pictures; once the sheet fades, what lay behind
// shows as a frame drawn whole shows it.
TEST_F(SdlBackendTest, AnOpaqueSheetOverTheViewDrawsNothingUnderIt) {
    const std::string dir = std::string(VARNHOLT_TEST_TMP) + "/sheet";
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(SdlBackend::SavePng(PixelImage{1, 1, {255, 0, 0, 255}}, dir + "/red.png", error)) << error;
    std::ofstream(dir + "/broken.png") << "not a picture";
    Sprite red = Art("red", {4, 4}, {1, 1, 1, 1});
    red.atlas = 2;
    red.region = {0, 0, 1, 1};
    Sprite broken = Art("broken", {4, 4}, {1, 1, 0, 1});
    broken.atlas = 3;
    AddSprite(atlas.Add(red), {-6, 0, 0});
    AddSprite(atlas.Add(broken), {6, 0, 0});
    Node& canvas = scene.Root().AddChild("Canvas");
    Node& before = canvas.AddChild("Before");
    before.localPosition = {0, 3, 0};
    auto& blue = before.AddComponent<Image>();
    blue.size = {2, 2};
    blue.color = {0, 0, 1, 1};
    Node& sheet = canvas.AddChild("Sheet");
    auto& group = sheet.AddComponent<CanvasGroup>();
    auto& ground = sheet.AddComponent<Image>();
    ground.size = {21, 12};
    const Color dark{0.1f, 0.1f, 0.2f, 1};
    ground.color = dark;
    auto& logo = sheet.AddChild("Logo").AddComponent<Image>();
    logo.size = {2, 2};
    logo.color = {0, 1, 0, 1};

    Open();
    backend->UseAtlas(2, dir + "/red.png");
    backend->UseAtlas(3, dir + "/broken.png");
    testing::internal::CaptureStderr();
    backend->Present(scene);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("broken.png"), std::string::npos) << "read though hidden: " << said;
    const PixelImage covered = backend->Presented();
    for (const Vec2 p : {Vec2{-6, 0}, Vec2{6, 0}, Vec2{0, 3}})
        EXPECT_TRUE(Near(At(covered, p), dark)) << p.x << " " << p.y << ": " << Describe(At(covered, p));
    EXPECT_TRUE(Near(At(covered, {0, 0}), {0, 1, 0, 1})) << "what lies on the sheet shows";

    for (const float alpha : {0.5f, 0.0f}) {
        group.alpha = alpha;
        testing::internal::CaptureStderr();
        backend->Present(scene);
        said += testing::internal::GetCapturedStderr();
        const PixelImage shown = backend->Presented();
        EXPECT_EQ(shown.rgba, backend->Capture(scene).rgba) << "sheet at " << alpha;
    }
    EXPECT_TRUE(Near(At(backend->Presented(), {-6, 0}), {1, 0, 0, 1}));
    EXPECT_NE(said.find("broken.png"), std::string::npos) << "read once it shows: " << said;
}

TEST_F(SdlBackendTest, UiDrawsAfterTheWorldFadedByItsCanvasGroups) {
    Open();
    const Sprite& red = atlas.Add(Art("red", {20, 12}, {1, 0, 0, 1}));
    AddSprite(red, {0, 0, 0}, 1000);  // even the highest order lies below the UI
    Node& canvas = scene.Root().AddChild("Canvas");
    auto& outer = canvas.AddComponent<CanvasGroup>();
    Node& panel = canvas.AddChild("Panel");
    panel.localPosition = {-4, 0, 0};
    auto& inner = panel.AddComponent<CanvasGroup>();
    auto& img = panel.AddComponent<Image>();
    img.size = {4, 4};
    img.color = {0, 0, 1, 1};
    Node& other = canvas.AddChild("Other");
    other.localPosition = {4, 0, 0};
    auto& img2 = other.AddComponent<Image>();
    img2.size = {4, 4};
    img2.color = {0, 1, 0, 1};

    const struct {
        float outer, inner;
        Color left, right;
    } cases[] = {
        {1, 1, {0, 0, 1, 1}, {0, 1, 0, 1}},
        {1, 0, {1, 0, 0, 1}, {0, 1, 0, 1}},                 // the inner group hides its own
        {0.5f, 1, {0.5f, 0, 0.5f, 1}, {0.5f, 0.5f, 0, 1}},  // the outer fades both
        {0.5f,
         0.5f,
         Lerp(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0.25f),
         {0.5f, 0.5f, 0, 1}},  // alphas multiply
    };
    int i = 0;
    for (const auto& c : cases) {
        outer.alpha = c.outer;
        inner.alpha = c.inner;
        const PixelImage shot = Shot("canvas-" + std::to_string(i++));
        EXPECT_TRUE(Near(At(shot, {-4, 0}), c.left))
            << c.outer << " " << c.inner << ": " << Describe(At(shot, {-4, 0}));
        EXPECT_TRUE(Near(At(shot, {4, 0}), c.right))
            << c.outer << " " << c.inner << ": " << Describe(At(shot, {4, 0}));
    }
}

// Counts pixels in a world rectangle that are far from a colour.
int CountUnlike(const PixelImage& img, const SdlBackend& b, Rect world, Color unlike) {
    const PixelRect a = b.GameArea();
    const CameraView v;
    const Vec2 lo = v.WorldToScreen({world.x, world.y + world.h});
    const Vec2 hi = v.WorldToScreen({world.x + world.w, world.y});
    int n = 0;
    for (int y = a.y + static_cast<int>((1 - lo.y / kReferenceHeight) * a.h);
         y < a.y + static_cast<int>((1 - hi.y / kReferenceHeight) * a.h); ++y)
        for (int x = a.x + static_cast<int>(lo.x / kReferenceWidth * a.w);
             x < a.x + static_cast<int>(hi.x / kReferenceWidth * a.w); ++x)
            if (!Near(img.At(x, y), unlike, 0.15f)) ++n;
    return n;
}

TEST_F(SdlBackendTest, LabelsAndTextsAreDrawn) {
    Open(640, 360);
    const Sprite& plain = atlas.Add(Art("card", {3, 3}, {0.9f, 0.9f, 0.9f, 1}));
    const Sprite& labelled = atlas.Add(Art("card7", {3, 3}, {0.9f, 0.9f, 0.9f, 1}, "17"));
    AddSprite(plain, {-5, 2, 0});
    AddSprite(labelled, {5, 2, 0});
    Node& t = scene.Root().AddChild("Title");
    t.localPosition = {0, -3, 0};
    auto& text = t.AddComponent<Text>();
    text.text = "Varnholt";
    text.fontSize = 1.2f;
    const PixelImage img = Shot("text");
    const Color card{0.9f, 0.9f, 0.9f, 1};
    EXPECT_EQ(CountUnlike(img, *backend, {-6, 1, 2, 2}, card), 0);
    EXPECT_GT(CountUnlike(img, *backend, {4, 1, 2, 2}, card), 20) << "the label shows on the card";
    EXPECT_GT(CountUnlike(img, *backend, {-3, -3.5f, 6, 1}, kBackground), 100) << "the text shows";
    text.text.clear();
    EXPECT_EQ(CountUnlike(backend->Capture(scene), *backend, {-3, -3.5f, 6, 1}, kBackground), 0);
}

TEST_F(SdlBackendTest, LabelsReadTheSameWayWhicheverWayTheSpriteFaces) {
    Open(640, 360);
    const Sprite& fighter = atlas.Add(Art("knight", {3, 3}, {0.9f, 0.9f, 0.9f, 1}, "Knight"));
    AddSprite(fighter, {-5, 0, 0});
    AddSprite(fighter, {0, 0, 0}).GetComponent<SpriteRenderer>()->flipX = true;
    AddSprite(fighter, {5, 0, 0}).localEuler = {0, 180, 0};
    const PixelImage img = Shot("labels-mirrored");
    const PixelRect a = backend->GameArea();
    const float ppu = static_cast<float>(a.w) / 20;
    int differing = 0, inked = 0;
    for (int dy = -30; dy <= 30; ++dy)
        for (int dx = -45; dx <= 45; ++dx) {
            const int y = a.y + a.h / 2 + dy;
            const Color plain = img.At(static_cast<int>(a.x + a.w / 2 - 5 * ppu) + dx, y);
            const Color flipped = img.At(a.x + a.w / 2 + dx, y);
            const Color turned = img.At(static_cast<int>(a.x + a.w / 2 + 5 * ppu) + dx, y);
            if (!Near(plain, Color{0.9f, 0.9f, 0.9f, 1}, 0.1f)) ++inked;
            if (!Near(plain, flipped, 0.1f) || !Near(plain, turned, 0.1f)) ++differing;
        }
    EXPECT_GT(inked, 50) << "the label shows";
    EXPECT_LT(differing, inked / 10) << "mirrored sprites show the same, readable label";
}

TEST_F(SdlBackendTest, OtherAspectsLetterboxAndKeepTheWorldInside) {
    const struct {
        const char* name;
        int w, h;
        bool barsAboveBelow;
    } cases[] = {{"letterbox-4x3", 320, 240, true}, {"letterbox-21x9", 420, 180, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.w, c.h);
        Scene local;
        const Sprite& edge = atlas.Add(Art("edge", {1, 1}, {1, 1, 0, 1}));
        for (Vec3 at : {Vec3{-9.5f, 5.1f, 0}, Vec3{9.5f, -5.1f, 0}}) {
            Node& n = local.Root().AddChild("edge");
            n.localPosition = at;
            n.AddComponent<SpriteRenderer>().sprite = &edge;
        }
        const PixelImage img = backend->Capture(local);
        std::string error;
        ASSERT_TRUE(
            SdlBackend::SavePng(img, std::string(VARNHOLT_FRAMES_DIR) + "/" + c.name + ".png", error));
        const PixelRect a = backend->GameArea();
        EXPECT_NEAR(static_cast<double>(a.w) / a.h, 16.0 / 9.0, 0.02);
        if (c.barsAboveBelow) {
            EXPECT_GT(a.y, 0);
            EXPECT_TRUE(Near(img.At(c.w / 2, a.y / 2), kBlack));
            EXPECT_TRUE(Near(img.At(c.w / 2, a.y + a.h + a.y / 2), kBlack));
        } else {
            EXPECT_GT(a.x, 0);
            EXPECT_TRUE(Near(img.At(a.x / 2, c.h / 2), kBlack));
            EXPECT_TRUE(Near(img.At(a.x + a.w + a.x / 2, c.h / 2), kBlack));
        }
        EXPECT_TRUE(Near(At(img, {-9.5f, 5.1f}), {1, 1, 0, 1}))
            << "top-left corner of the view inside the area";
        EXPECT_TRUE(Near(At(img, {9.5f, -5.1f}), {1, 1, 0, 1})) << "bottom-right corner of the view inside";
        EXPECT_TRUE(Near(At(img, {0, 0}), kBackground));
    }
}

TEST_F(SdlBackendTest, ResizingTheWindowMovesTheGameArea) {
    Open(320, 180);
    EXPECT_EQ(backend->GameArea(), (PixelRect{0, 0, 320, 180}));
    backend->SetWindowSize(200, 200);
    backend->Pump(scene);
    const PixelImage img = backend->Capture(scene);
    EXPECT_EQ(img.width, 200);
    EXPECT_EQ(backend->GameArea(), (PixelRect{0, 44, 200, 112}));
}

// Events as SDL delivers them become the engine's input, focus and quit.
class FocusProbe : public Cloneable<FocusProbe> {
public:
    std::vector<bool> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f); }
};

TEST_F(SdlBackendTest, EventsReachInputFocusAndQuit) {
    Open(640, 360);
    auto& probe = scene.Root().AddChild("probe").AddComponent<FocusProbe>();
    scene.Start();
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 320;  // the window's centre
    e.button.y = 180;
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    push(e);
    backend->Pump(scene);
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::Began);
    EXPECT_NEAR(Input::primaryTouch.position.x, 960, 1);
    EXPECT_NEAR(Input::primaryTouch.position.y, 540, 1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));

    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 0;  // top left corner: reference (0, 1080)
    e.motion.y = 0;
    push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    push(e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    backend->Pump(scene);
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::Ended);
    EXPECT_NEAR(Input::primaryTouch.position.y, 1080, 1);
    EXPECT_FALSE(Application::focused);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(e);
    e = {};
    e.type = SDL_QUIT;
    push(e);
    backend->Pump(scene);
    EXPECT_TRUE(Application::focused);
    EXPECT_EQ(probe.seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Application::quitRequested);

    // A real finger, a gamepad's button and stick; the mouse that SDL makes of a touch is
    // not a second touch.
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 42;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 600;
    e.button.y = 10;
    push(e);
    e = {};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    push(e);
    e = {};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32767;  // pushed up
    push(e);
    backend->Pump(scene);
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::Began);
    EXPECT_EQ(Input::primaryTouch.finger, 42);
    EXPECT_NEAR(Input::primaryTouch.position.x, 480, 1);
    EXPECT_NEAR(Input::primaryTouch.position.y, 540, 1);
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::East));
    EXPECT_NEAR(Input::gamepad.leftStick.y, 1, 1e-3);
}

// A game that must not run in the background sleeps in the pump from losing the focus until
// it has it again.
Uint32 GiveFocusBack(Uint32, void*) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    return 0;
}

// The numeric pad, the page keys, both ends and the middle of the digit and letter ranges,
// and a phone's back key, which is the game's Escape.
TEST_F(SdlBackendTest, NumericPadPageDigitLetterAndBackKeysReachInput) {
    Open();
    scene.Start();
    const std::pair<SDL_Scancode, Key> keys[] = {
        {SDL_SCANCODE_KP_0, Key::Numpad0},
        {SDL_SCANCODE_KP_1, Key::Numpad1},
        {SDL_SCANCODE_KP_9, Key::Numpad9},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_5, Key::Digit5},
        {SDL_SCANCODE_9, Key::Digit9},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_M, Key::M},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
    };
    for (const auto& [scancode, key] : keys) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = scancode;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    backend->Pump(scene);
    for (const auto& [scancode, key] : keys) EXPECT_TRUE(Input::GetKeyDown(key)) << Input::KeyName(key);
}

// A pad's start, X, Y and shoulder buttons by their place on the pad, and both triggers
// pulled all the way.
TEST_F(SdlBackendTest, PadButtonsAndTriggersReachInput) {
    Open();
    scene.Start();
    const std::pair<SDL_GameControllerButton, GamepadButton> buttons[] = {
        {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
        {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    };
    for (const auto& [sdl, button] : buttons) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(sdl);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    for (const SDL_GameControllerAxis axis :
         {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = 32767;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    backend->Pump(scene);
    for (const auto& [sdl, button] : buttons)
        EXPECT_TRUE(Input::GetButtonDown(button)) << static_cast<int>(sdl);
    EXPECT_FALSE(Input::GetButtonDown(GamepadButton::South));
    EXPECT_FALSE(Input::GetButtonDown(GamepadButton::East));
    EXPECT_NEAR(Input::gamepad.leftTrigger, 1, 1e-3);
    EXPECT_NEAR(Input::gamepad.rightTrigger, 1, 1e-3);
}

TEST_F(SdlBackendTest, WithoutRunningInTheBackgroundThePumpSleepsUntilFocused) {
    Open();
    auto& probe = scene.Root().AddChild("probe").AddComponent<FocusProbe>();
    scene.Start();
    Application::runInBackground = false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    const SDL_TimerID timer = SDL_AddTimer(150, &GiveFocusBack, nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    const double start = backend->Now();
    backend->Pump(scene);
    EXPECT_GE(backend->Now() - start, 0.14);
    EXPECT_TRUE(Application::focused);
    EXPECT_EQ(probe.seen, (std::vector<bool>{false, true}));
}

TEST_F(SdlBackendTest, LimiterHoldsTheFrameRate) {
    Open();
    Application::targetFrameRate = 30;
    Loop loop(*backend, scene);
    const double start = backend->Now();
    for (int i = 0; i < 4; ++i) loop.Frame();
    // Four frames take at least four budgets; the loop waits out the last one too.
    EXPECT_GE(backend->Now() - start, 4.0 / 30 - 0.002);
}

TEST_F(SdlBackendTest, MissingFontIsAClearError) {
    SdlOptions o;
    o.hidden = true;
    o.font = "/nonexistent/NoSuchFont.ttf";
    std::string error;
    EXPECT_EQ(SdlBackend::Create(o, error), nullptr);
    EXPECT_NE(error.find("NoSuchFont.ttf"), std::string::npos) << error;
    EXPECT_FALSE(FindFont().empty()) << "fonts-dejavu-core is a build dependency";
}

}  // namespace
}  // namespace Engine
