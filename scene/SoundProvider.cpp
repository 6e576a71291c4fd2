#include "scene/SoundProvider.h"

namespace Varnholt {

namespace {

struct Kind {
    std::string_view prefix;  // first match wins
    float length;
    Engine::Tone tone;
};

using W = Engine::Tone::Wave;

// Placeholder lengths by what a sound is: clicks are short, chants and stings long, music
// a few minutes.
const Kind kKinds[] = {
    {"music.", 150.0f, {W::Sine, 220, 220, 0.12f}},
    {"ui.click", 0.12f, {W::Square, 1200, 900, 0.3f}},
    {"ui.error", 0.3f, {W::Square, 220, 160, 0.35f}},
    {"ui.slider", 0.08f, {W::Sine, 1500, 1500, 0.3f}},
    {"ui.wheel", 0.08f, {W::Sine, 1800, 1700, 0.3f}},
    {"ui.countdownEnd", 1.8f, {W::Square, 180, 240, 0.4f}},
    {"ui.countdown", 0.25f, {W::Sine, 880, 880, 0.4f}},
    {"ui.topMenu", 0.6f, {W::Noise, 0, 0, 0.2f}},
    {"ui.chant", 3.0f, {W::Sine, 330, 440, 0.4f}},
    {"card.turn", 0.25f, {W::Noise, 0, 0, 0.25f}},
    {"card.matched", 0.6f, {W::Sine, 523, 1046, 0.35f}},
    {"card.missed", 0.6f, {W::Sine, 392, 196, 0.35f}},
    {"field.slide", 1.0f, {W::Noise, 0, 0, 0.25f}},
    {"fighter.footstep", 0.2f, {W::Noise, 0, 0, 0.2f}},
    {"fighter.whoosh", 0.35f, {W::Noise, 0, 0, 0.3f}},
    {"fighter.shielded", 0.4f, {W::Square, 300, 250, 0.35f}},
    {"fighter.armor", 0.4f, {W::Square, 200, 150, 0.35f}},
    {"fighter.damage", 0.5f, {W::Sine, 300, 150, 0.4f}},
    {"fighter.ready", 0.5f, {W::Sine, 600, 700, 0.3f}},
    {"fighter.defendFinish", 0.4f, {W::Sine, 500, 400, 0.3f}},
    {"fighter.standUp", 1.0f, {W::Sine, 200, 400, 0.3f}},
    {"fighter.defeated", 2.0f, {W::Sine, 300, 100, 0.4f}},
    {"fighter.wins", 2.5f, {W::Sine, 400, 800, 0.4f}},
};

// A stable pitch offset per name so two clips of a kind are told apart by ear.
float PitchFactor(std::string_view name) {
    unsigned h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return 0.85f + static_cast<float>(h % 31) / 100.0f;
}

}  // namespace

const Engine::AudioClip& SoundProvider::Clip(std::string_view name) {
    for (auto& c : clips_)
        if (c.name == name) return c;
    Engine::AudioClip clip;
    clip.name = std::string(name);
    clip.length = 0.5f;
    for (const Kind& k : kKinds)
        if (name.substr(0, k.prefix.size()) == k.prefix) {
            clip.length = k.length;
            clip.tone = k.tone;
            break;
        }
    const float f = PitchFactor(name);
    // Songs of two to four minutes, told apart by length as well.
    if (name.substr(0, 6) == "music.") clip.length = 120.0f + (f - 0.85f) * 400.0f;
    clip.tone.startHz *= f;
    clip.tone.endHz *= f;
    clips_.push_back(std::move(clip));
    return clips_.back();
}

std::vector<const Engine::AudioClip*> SoundProvider::Clips(std::string_view name, int count) {
    std::vector<const Engine::AudioClip*> out;
    for (int i = 0; i < count; ++i) out.push_back(&Clip(std::string(name) + std::to_string(i)));
    return out;
}

}  // namespace Varnholt
