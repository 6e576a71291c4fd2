// The finish screen is heard in the window: a battle on the menus form, played to its end by
// the AI on both sides through the real match path, with the desktop backend's sound device
// held so the test mixes every frame's sound itself; the result chant is found in that mix.
// Frames run as the window's loop runs them, but on a clock of exactly 1/30 s a frame, so
// the engine's voices keep pace with the 1/30 s of sound mixed after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Audio.h"
#include "engine/AudioFile.h"
#include "engine/InputActions.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "scene/Game.h"
#include "tests/sdl/FrameTools.h"
#include "ui/GUIManager.h"

namespace Varnholt {
namespace {

using MenuScreen = GameConstants::MenuScreen;

// The best normalised correlation of ref with mix at a start within [from, to] of mix.
double BestMatch(const std::vector<float>& mix, const std::vector<float>& ref, long from, long to) {
    double best = 0;
    for (long lag = std::max(0L, from); lag <= to; ++lag) {
        if (lag + static_cast<long>(ref.size()) > static_cast<long>(mix.size())) break;
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = 0; i < ref.size(); ++i) {
            const double x = mix[static_cast<std::size_t>(lag) + i], y = ref[i];
            xy += x * y, xx += x * x, yy += y * y;
        }
        if (xx > 0 && yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

TEST(FinishSoundTest, TheResultChantIsInTheMixOverAPlayedOutBattle) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Game::ResetStaticRecords();
    std::string error;
    auto backend = Testing::OpenTestWindow(160, 90, true, error);
    ASSERT_NE(backend, nullptr) << error;
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    game.Art().AttachTo(*backend);
    Engine::Scene& scene = game.GetScene();
    long frames = 0;
    auto runFrame = [&] {
        backend->Pump(scene);
        Engine::Time::deltaTime = Engine::Time::fixedStep;
        Engine::Time::realtimeSinceStartup = static_cast<double>(frames++) * Engine::Time::fixedStep;
        scene.Start();
        Engine::InputActionAsset::UpdateAll();
        scene.RunFrame(Engine::Time::fixedStep, Engine::Time::deltaTime);
        ++Engine::Time::frameCount;
        backend->Present(scene);
    };
    runFrame();
    ASSERT_TRUE(backend->HasSound()) << backend->Warning();
    auto* audio = dynamic_cast<Engine::SdlAudio*>(Engine::Audio::Device());
    ASSERT_NE(audio, nullptr);
    audio->Hold(true);

    // Every frame's sound, mono, as the device would have played it.
    const int perFrame = audio->SampleRate() / 30;
    std::vector<float> block(static_cast<std::size_t>(perFrame) * 2), mix;
    auto frame = [&] {
        runFrame();
        audio->Mix(block.data(), perFrame);
        for (int i = 0; i < perFrame; ++i) mix.push_back((block[i * 2] + block[i * 2 + 1]) / 2);
    };
    for (int i = 0; i < 600 && GameState.currentScreen != MenuScreen::demoMenu; ++i) frame();
    ASSERT_EQ(GameState.currentScreen, MenuScreen::demoMenu);
    SaveMan.gameRulesGridSize = 0;
    SaveMan.gameRulesPlayerLives = 0;  // 3 lives
    SaveMan.gameRulesAIDifficulty = 2;
    GameState.gameMode = 1;
    game.Menus()->StartButton(true);
    for (int i = 0; i < 300 && GameState.currentScreen != MenuScreen::inGameMenu; ++i) frame();
    ASSERT_EQ(GameState.currentScreen, MenuScreen::inGameMenu);
    GameState.leftPlayerType = GameConstants::PlayerType::ai;  // the AI plays the human's side too

    const AudioManager& am = *AudioManager::Instance();
    const Engine::AudioClip* chants[] = {am.UIGameWinnerKnightAClip, am.UIGameWinnerSkeletonAClip,
                                         am.UIGameLoserKnightAClip,  am.UIGameLoserSkeletonAClip,
                                         am.UIGameLoserAClip,        am.UIGameLosersAClip};
    const Engine::AudioClip* chant = nullptr;
    long chantAt = -1;  // sample of the mix where the frame that asked for the chant begins
    for (int i = 0; i < 30 * 60 * 10 && !chant; ++i) {
        const long at = static_cast<long>(mix.size());
        frame();
        const Engine::AudioClip* c = am.UIFinishChantsASource->MainClip();
        if (am.UIFinishChantsASource->IsPlaying() &&
            std::find(std::begin(chants), std::end(chants), c) != std::end(chants))
            chant = c, chantAt = at;
    }
    ASSERT_NE(chant, nullptr) << "the battle never reached its finish screen";
    for (int i = 0; i < 30 * 4; ++i) frame();
    EXPECT_EQ(GameState.currentScreen, MenuScreen::finishMenu);

    // The chant's own samples at the device's rate, from 1.2 s on, when the music has faded.
    std::string why;
    const auto pcm = Engine::DecodeSoundFile(chant->path, 30, why);
    ASSERT_TRUE(pcm) << chant->path << ": " << why;
    const double rate = audio->SampleRate(), step = pcm->sampleRate / rate;
    const long skip = static_cast<long>(1.2 * rate);
    const long length =
        std::min(static_cast<long>(1.0 * rate), static_cast<long>(chant->length * rate) - skip);
    ASSERT_GT(length, rate / 4) << chant->name << " is long enough to look for";
    std::vector<float> ref;
    for (long n = skip; n < skip + length; ++n) {
        const double x = static_cast<double>(n) * step;
        const auto k = static_cast<std::size_t>(x);
        if (k + 1 >= pcm->samples.size()) break;
        ref.push_back(static_cast<float>(pcm->samples[k] + (pcm->samples[k + 1] - pcm->samples[k]) *
                                                               (x - static_cast<double>(k))) /
                      32768.0f);
    }
    const long expected = chantAt + skip;
    EXPECT_GT(
        BestMatch(mix, ref, expected - static_cast<long>(rate / 10), expected + static_cast<long>(rate / 10)),
        0.8)
        << chant->name << " is not what the device mixed after the finish";
}

}  // namespace
}  // namespace Varnholt
