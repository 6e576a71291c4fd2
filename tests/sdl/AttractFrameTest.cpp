// Frames of the attract match as the desktop window shows it, on SDL's offscreen driver:
// the play field stands out from the battleground, a card turned face up changes its
// pixels, and at another aspect the letterbox keeps the whole field in the picture; its
// sound effects and the menus' music reach the sound device. The frames are written under
// the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Preferences.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "match/LevelManager.h"
#include "match/PlayCard.h"
#include "scene/Game.h"
#include "scene/MatchRunner.h"
#include "tests/sdl/FrameTools.h"

namespace Varnholt {
namespace {

using Engine::Color;
using Engine::PixelImage;
using Engine::PixelRect;
using Testing::Colours;
using Testing::Near;

class AttractFrameTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void Open(int w, int h, bool audio = false) {
        std::string error;
        backend = Testing::OpenTestWindow(w, h, audio, error);
        ASSERT_NE(backend, nullptr) << error;
        game = std::make_unique<Game>(prefs);
        runner = std::make_unique<MatchRunner>(*game, *backend);
        RunnerOptions attract;
        attract.matches = std::numeric_limits<long>::max();
        attract.rules.mode = 1;
        attract.seed = 5;
        runner->Begin(attract);
        Engine::Application::targetFrameRate = -1;  // as fast as it goes
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runner->Step();
    }
    PixelImage Shot(const std::string& name) {
        PixelImage img = backend->Capture(game->GetScene());
        std::string error;
        EXPECT_TRUE(
            Engine::SdlBackend::SavePng(img, std::string(VARNHOLT_FRAMES_DIR) + "/" + name + ".png", error))
            << error;
        return img;
    }
    // Output pixels covered by the active sprites under n (its world bounds through the view).
    PixelRect Bounds(Engine::Node& n) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        n.Walk(
            [&](Engine::Node& c) {
                const auto* r = c.GetComponent<Engine::SpriteRenderer>();
                if (!r || !r->enabled || !r->sprite) return;
                const Engine::Affine w = c.WorldTransform();
                for (float sx : {-0.5f, 0.5f})
                    for (float sy : {-0.5f, 0.5f}) {
                        const Engine::Vec3 p = w.Apply({sx * r->sprite->size.x, sy * r->sprite->size.y, 0});
                        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                    }
            },
            true);
        if (x0 > x1) return {};
        const PixelRect a = backend->GameArea();
        const Engine::CameraView v = Engine::FindView(game->GetScene().Root());
        const Engine::Vec2 tl = v.WorldToScreen({x0, y1}), br = v.WorldToScreen({x1, y0});
        auto px = [&](float s) {
            return a.x + static_cast<int>(std::lround(s / Engine::kReferenceWidth * a.w));
        };
        auto py = [&](float s) {
            return a.y + static_cast<int>(std::lround((1 - s / Engine::kReferenceHeight) * a.h));
        };
        return {px(tl.x), py(tl.y), px(br.x) - px(tl.x), py(br.y) - py(tl.y)};
    }
    // Share of the pixels of r that differ between two frames of the same size.
    static double Changed(const PixelImage& a, const PixelImage& b, PixelRect r) {
        long n = 0, changed = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x, ++n)
                if (!Near(a.At(x, y), b.At(x, y), 0.08f)) ++changed;
        return n ? static_cast<double>(changed) / static_cast<double>(n) : 0;
    }
    Engine::Node& Field() { return *game->Level().playCardParent; }
    static bool FaceUp(const PlayCard& c) {
        const Engine::Node* face = c.myCard ? c.myCard->Find("face") : nullptr;
        return c.wrapCard && c.wrapCard->ActiveInHierarchy() && face && face->ActiveSelf();
    }

    std::unique_ptr<Engine::SdlBackend> backend;
    Engine::MemoryPreferences prefs;
    std::unique_ptr<Game> game;
    std::unique_ptr<MatchRunner> runner;
};

// The window paints again only where the picture changed since the frame before; what it
// shows must be what drawing the whole frame shows, while cards turn, fighters fight and
// critters cross, with and without letterbox bars.
TEST_F(AttractFrameTest, PaintingOnlyTheChangesShowsTheWholeFrame) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        runner.reset();
        game.reset();
        backend.reset();
        Game::ResetStaticRecords();
        Open(w, h);
        for (int check = 1; check <= 300; ++check) {
            Frames(1);
            const PixelImage shown = backend->Presented();
            const PixelImage whole = backend->Capture(game->GetScene());
            ASSERT_EQ(shown.width, whole.width);
            ASSERT_EQ(shown.height, whole.height);
            long differ = 0;
            for (std::size_t i = 0; i < shown.rgba.size(); i += 4)
                differ += !std::equal(&shown.rgba[i], &shown.rgba[i] + 4, &whole.rgba[i]);
            ASSERT_EQ(differ, 0) << "pixels differ after " << check << " frames";
        }
    }
}

TEST_F(AttractFrameTest, PlayFieldStandsOutFromTheBattleground) {
    Open(320, 180);
    Frames(60);
    const PixelRect field = Bounds(Field());
    ASSERT_GT(field.w, 20) << "the dealt field is on screen";
    ASSERT_GT(field.h, 20);
    const PixelImage with = Shot("attract-field");
    Field().SetActive(false);
    const PixelImage without = Shot("attract-battleground");
    Field().SetActive(true);
    EXPECT_GT(Changed(with, without, field), 0.3) << "the cards cover much of their region";
    // Outside the field both frames show the same battleground, which is not the bare
    // backdrop behind it.
    const PixelRect sky{4, 4, 12, 12};
    EXPECT_EQ(Changed(with, without, sky), 0);
    EXPECT_FALSE(Near(without.At(10, 10), {24 / 255.0f, 26 / 255.0f, 34 / 255.0f, 1}, 0.02f));
}

TEST_F(AttractFrameTest, CardTurnedFaceUpChangesItsPixels) {
    Open(480, 270);
    Frames(2);
    LevelManager& level = game->Level();
    const PixelImage before = Shot("attract-face-down");
    std::vector<PixelRect> rects;
    for (Engine::Node* n : level.cardObjects) rects.push_back(n ? Bounds(*n) : PixelRect{});
    // The AI sides turn cards within a few seconds of play.
    int turned = -1;
    for (int f = 0; f < 30 * 30 && turned < 0; ++f) {
        runner->Step();
        for (std::size_t i = 0; i < level.cardObjects.size() && turned < 0; ++i) {
            const PlayCard* c =
                level.cardObjects[i] ? level.cardObjects[i]->GetComponent<PlayCard>() : nullptr;
            if (c && FaceUp(*c)) turned = static_cast<int>(i);
        }
    }
    ASSERT_GE(turned, 0) << "no card turned face up in 30 s of attract play";
    // Let the turn finish so the face shows flat.
    Engine::Node& card = *level.cardObjects[turned];
    for (int f = 0; f < 30 && FaceUp(*card.GetComponent<PlayCard>()); ++f) {
        const PixelRect r = Bounds(card);
        if (r.w >= rects[turned].w - 1) break;
        runner->Step();
    }
    ASSERT_TRUE(FaceUp(*card.GetComponent<PlayCard>()));
    const PixelImage after = Shot("attract-face-up");
    const PixelRect r = rects[turned];
    ASSERT_GT(r.w, 4);
    EXPECT_EQ(Bounds(card), r) << "the card stays in its cell";
    EXPECT_GT(Changed(before, after, r), 0.2) << "card " << turned;
    // A card still face down elsewhere looks as before.
    for (std::size_t i = 0; i < level.cardObjects.size(); ++i) {
        const PlayCard* c = level.cardObjects[i] ? level.cardObjects[i]->GetComponent<PlayCard>() : nullptr;
        if (!c || FaceUp(*c) || static_cast<int>(i) == turned || !c->wrapCard->ActiveInHierarchy()) continue;
        if (i == level.cardObjects.size() - 1 || Bounds(*level.cardObjects[i]) == rects[i]) {
            EXPECT_LT(Changed(before, after, rects[i]), 0.05) << "face-down card " << i;
            break;
        }
    }
}

// The whole dealt field shown face up, as the preview shows it: every card draws its
// picture from the atlases (a flat one-colour picture, such as the egg, draws about 35
// colours over the card's face).
TEST_F(AttractFrameTest, DealtFieldFaceUpShowsThePictures) {
    Open(960, 540);
    Frames(60);
    LevelManager& level = game->Level();
    std::vector<Engine::Node*> cards;
    for (Engine::Node* n : level.cardObjects)
        if (n && n->GetComponent<PlayCard>()->wrapCard->ActiveInHierarchy()) cards.push_back(n);
    ASSERT_GE(cards.size(), 16u);
    for (Engine::Node* n : cards) {
        PlayCard& c = *n->GetComponent<PlayCard>();
        c.myCard->Find("face")->SetActive(true);
        c.myCard->Find("back")->SetActive(false);
    }
    const PixelImage img = Shot("field-face-up");
    for (Engine::Node* n : cards) {
        PlayCard& c = *n->GetComponent<PlayCard>();
        const PixelRect r = Bounds(*c.insideRenderer->GetNode().Parent());
        ASSERT_GT(r.w, 20);
        const PixelRect inner{r.x + r.w / 5, r.y + r.h / 5, r.w * 3 / 5, r.h * 3 / 5};
        EXPECT_GT(Colours(img, inner), 30u) << c.insideRenderer->sprite->name;
    }
}

TEST_F(AttractFrameTest, LetterboxAtFourThreeKeepsTheFieldInside) {
    Open(320, 240);
    Frames(60);
    const PixelImage img = Shot("attract-4x3");
    const PixelRect area = backend->GameArea();
    EXPECT_EQ(area, (PixelRect{0, 30, 320, 180}));
    const PixelRect field = Bounds(Field());
    ASSERT_GT(field.w, 20);
    EXPECT_GE(field.x, area.x);
    EXPECT_GE(field.y, area.y);
    EXPECT_LE(field.x + field.w, area.x + area.w);
    EXPECT_LE(field.y + field.h, area.y + area.h);
    const Color black{0, 0, 0, 1};
    for (int x : {0, 100, 319}) {
        EXPECT_TRUE(Near(img.At(x, 5), black, 0.01f)) << "bar above at x " << x;
        EXPECT_TRUE(Near(img.At(x, 235), black, 0.01f)) << "bar below at x " << x;
    }
    EXPECT_FALSE(Near(img.At(field.x + field.w / 2, field.y + field.h / 2), black, 0.05f));
}

TEST_F(AttractFrameTest, TheMatchIsHeard) {
    Open(160, 90, true);
    ASSERT_TRUE(backend->HasSound()) << backend->Warning();
    auto* audio = dynamic_cast<Engine::SdlAudio*>(Engine::Audio::Device());
    ASSERT_NE(audio, nullptr) << "the window's sound device is the one the game plays into";
    bool heard = false;
    for (int f = 0; f < 30 * 30 && !heard; ++f) {
        runner->Step();
        heard = audio->PlayingCount() > 0;
    }
    ASSERT_TRUE(heard) << "30 s of attract play without a sound reaching the device";
    // And it is not silence: the device, held so the test owns the mix, mixes samples.
    audio->Hold(true);
    std::vector<float> buf(4096 * 2);
    audio->Mix(buf.data(), 4096);
    float peak = 0;
    for (float x : buf) peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.001f);
    audio->Hold(false);

    // The menus' track, as the attract mode's first slide-in starts it, streams from its file
    // to the device while the match plays on.
    AudioManager& am = *AudioManager::Instance();
    am.PrepareMusic(10);
    am.StartMusic();
    Frames(30 * 3);  // past the music's fade-in
    const Engine::AudioClip* song = am.musicASource->MainClip();
    ASSERT_TRUE(am.musicASource->IsPlaying());
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song, am.nordicLandscapeMusicClip);
    EXPECT_TRUE(song->streamed);
    EXPECT_NE(song->path.find("nordicLandscape.ogg"), std::string::npos)
        << "a real track, not a tone: " << song->path;
    EXPECT_EQ(audio->StreamingCount(), 1u);
    audio->Hold(true);
    audio->Mix(buf.data(), 4096);
    float left = 0, right = 0;
    for (int i = 0; i < 4096; ++i)
        left = std::max(left, std::fabs(buf[i * 2])), right = std::max(right, std::fabs(buf[i * 2 + 1]));
    EXPECT_GT(left, 0.01f) << "music in the left channel";
    EXPECT_GT(right, 0.01f) << "music in the right channel";
}

}  // namespace
}  // namespace Varnholt
