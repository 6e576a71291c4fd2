// The game's sound as the window's mixer makes it, over a scripted battle: one AI-against-AI
// battle match (seeded, 6x6, ten lives) on the headless scene, its music started as a match
// starts it, at the default volumes (sound and music at 95). Every frame the engine's voices
// go to the SDL sound device (SDL's dummy driver unless SDL_AUDIODRIVER names another), held
// so this tool mixes a frame's worth of sound itself. Prints one JSON line: the peak and RMS
// of the mix, the samples at or above 0.999 (full scale), the seconds mixed, the time the
// mixer took per second of sound (the median of several passes over the same voices) and
// the heap allocations while mixing, which should be none.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "bench/AllocationCounter.h"
#include "core/GameState.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlAudio.h"
#include "scene/Game.h"
#include "scene/MatchRunner.h"

int main() {
    using namespace Varnholt;
    using Clock = std::chrono::steady_clock;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    Engine::HeadlessBackend backend;  // its recorder is replaced by the real device below
    MatchRunner runner(game, backend);
    std::string warning;
    auto audio = Engine::SdlAudio::Open(warning);
    if (!audio) {
        std::fprintf(stderr, "sound-mix: %s\n", warning.c_str());
        return 1;
    }
    Engine::Audio::SetDevice(audio.get());
    audio->Hold(true);

    RunnerOptions options;
    options.rules.mode = 1;
    options.rules.gridSize = 2;
    options.rules.livesIndex = 2;
    options.seed = 11;
    runner.Begin(options);
    AudioManager& am = *AudioManager::Instance();
    am.InitSoundVolume(0.95f);
    am.InitMusicVolume(0.95f);
    am.HighInGameSoundsVolume();  // a real match's level, not the attract mode's
    am.PrepareMusic(GameState.battleground + 1);
    am.StartMusic();

    const int perFrame = audio->SampleRate() / 30;
    std::vector<float> block(static_cast<std::size_t>(perFrame) * 2);
    double sumSquares = 0, peak = 0, mixSeconds = 0;
    long samples = 0, fullScale = 0, allocations = 0;
    constexpr long kMaxFrames = 30L * 60 * 20;
    for (long frame = 0; frame < kMaxFrames && runner.Step(); ++frame) {
        audio->Update();
        const long before = Bench::AllocationCount();
        const auto start = Clock::now();
        audio->Mix(block.data(), perFrame);
        mixSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        allocations += Bench::AllocationCount() - before;
        for (float x : block) {
            const double a = std::fabs(x);
            peak = std::max(peak, a);
            sumSquares += a * a;
            fullScale += a >= 0.999 ? 1 : 0;
        }
        samples += static_cast<long>(block.size());
    }
    Engine::Audio::SetDevice(nullptr);
    const double seconds = static_cast<double>(samples / 2) / audio->SampleRate();
    std::printf(
        "{\"seconds\":%.1f,\"peak\":%.4f,\"rms\":%.4f,\"samples_at_full_scale\":%ld,"
        "\"mix_us_per_second\":%.1f,\"mix_allocations\":%ld,\"matches\":%ld}\n",
        seconds, peak, samples ? std::sqrt(sumSquares / static_cast<double>(samples)) : 0.0, fullScale,
        seconds > 0 ? mixSeconds / seconds * 1e6 : 0.0, allocations, runner.Report().matches);
    return 0;
}
