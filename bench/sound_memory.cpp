// Peak memory of the game's sound. Builds the whole scene (every clip's header read), opens
// the sound device (SDL's dummy driver unless SDL_AUDIODRIVER names another), then decodes
// every effect once, as playing each does, and streams the menus' track for a few seconds
// while the device mixes. Prints one JSON line with the peak RSS before and after (the
// growth is what all sound loaded and a track playing cost) and the heap allocations of
// a second of mixing the track with effects over it, which should be none.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlAudio.h"
#include "scene/Game.h"
#include "scene/SoundProvider.h"

namespace {

// The process's peak resident set, in kB.
long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main() {
    using namespace Varnholt;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    std::string warning;
    auto audio = Engine::SdlAudio::Open(warning);
    if (!audio) {
        std::fprintf(stderr, "sound-memory: %s\n", warning.c_str());
        return 1;
    }
    Engine::Audio::SetDevice(audio.get());
    SoundProvider sounds;  // the same index and files the game's own provider uses
    Engine::Scene scene;
    auto& source = scene.Root().AddChild("probe").AddComponent<Engine::AudioSource>();
    const long before = PeakRssKb();

    int effects = 0;
    for (const SoundProvider::Entry& e : sounds.Index()) {
        if (e.streamed) continue;
        source.clip = &sounds.Clip(e.name);
        source.Play();
        audio->Update();  // decodes the effect, once, and keeps it
        source.Stop();
        audio->Update();
        ++effects;
    }
    source.clip = &sounds.Clip("music.nordicLandscape");
    source.loop = true;
    source.Play();
    const auto start = std::chrono::steady_clock::now();
    constexpr int kFrames = 30 * 5;
    for (int f = 0; f < kFrames; ++f) {
        Engine::Audio::Advance(1.0f / 30);
        audio->Update();
        std::this_thread::sleep_until(start + std::chrono::milliseconds(1000 * (f + 1) / 30));
    }
    const bool streamed = audio->StreamingCount() == 1;
    // The mix itself, driven here while the device is held: the track and two effects.
    auto& effect = scene.Root().AddChild("effect").AddComponent<Engine::AudioSource>();
    effect.PlayOneShot(sounds.Clip("ui.countdownEnd"));
    effect.PlayOneShot(sounds.Clip("card.turnIn0"));
    audio->Update();
    audio->Hold(true);
    std::vector<float> block(static_cast<std::size_t>(audio->BufferSize()) * 2);
    const long allocationsBefore = Bench::AllocationCount();
    long mixed = 0;
    for (; mixed < audio->SampleRate(); mixed += audio->BufferSize())
        audio->Mix(block.data(), audio->BufferSize());
    const long mixAllocations = Bench::AllocationCount() - allocationsBefore;
    const long after = PeakRssKb();
    Engine::Audio::SetDevice(nullptr);
    std::printf(
        "{\"effects_decoded\":%d,\"music_streamed\":%s,\"seconds_played\":%d,\"peak_rss_kb_before\":%ld,"
        "\"peak_rss_kb_after\":%ld,\"growth_mb\":%.2f,\"mix_allocations\":%ld}\n",
        effects, streamed ? "true" : "false", kFrames / 30, before, after, (after - before) / 1024.0,
        mixAllocations);
    return streamed ? 0 : 1;
}
