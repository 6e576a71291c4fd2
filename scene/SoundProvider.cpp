/*
 * Turns a clip name into a clip in two steps: Clip first fills in a placeholder tone from the
 * prefix table, then the file the index names, if there is one, replaces its facts through Read.
 * With FileReading::atOnce both steps happen inside Clip; otherwise the clip carries a pointer
 * back to the provider in unread, and ReadAhead or a direct call of ReadFile does the second step
 * later. The index is filled in the constructor and not changed afterwards, while clips_ only
 * grows, so handed-out references stay good.
 */
#include "scene/SoundProvider.h"

#include <cstdio>

#include "engine/Assets.h"
#include "engine/AudioFile.h"
#include "engine/Files.h"

namespace Varnholt {

namespace {

// A row of the placeholder table, matched against the start of a clip name. Where one prefix
// begins another, the longer must stand first: "ui.countdown" above "ui.countdownEnd" would take
// both names.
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
    // Hashes the bytes of the name, relying on unsigned wraparound. The remainder is 0 to 30, so
    // the factor runs from 0.85 to 1.15: a 300 Hz tone lands between 255 and 345 Hz.
    unsigned h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return 0.85f + static_cast<float>(h % 31) / 100.0f;
}

}  // namespace

SoundProvider::SoundProvider(FileReading reading) : SoundProvider(Engine::Assets::Folder(), reading) {}

SoundProvider::SoundProvider(std::filesystem::path assetFolder, FileReading reading)
    : reading_(reading), folder_(std::move(assetFolder)) {
    const std::filesystem::path path = folder_ / kIndexFile;
    std::string text, why;
    if (Engine::ReadRegularFile(path, text, why) != Engine::FileStatus::ok) {
        std::fprintf(stderr, "varnholt: cannot read the sound index %s (%s); every sound is a placeholder tone\n",
                     Engine::Printable(path.string(), 400).c_str(), why.c_str());
        // The index stays empty, so Find returns null for every name and Clip leaves its
        // placeholders as they are.
        return;
    }
    std::vector<std::string> errors;
    index_ = ParseIndex(text, path.string(), errors);
    for (const std::string& e : errors) std::fprintf(stderr, "varnholt: %s\n", e.c_str());
}

std::vector<SoundProvider::Entry> SoundProvider::ParseIndex(std::string_view text, std::string_view where,
                                                            std::vector<std::string>& errors) {
    std::vector<Entry> index;
    const std::string file = Engine::Printable(where, 400);
    Engine::MessageCap messages(errors, file);
    std::size_t start = 0;
    // Blank, comment and bad lines count too, since continue still runs the increment; the numbers
    // in messages therefore match a text editor's.
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline ends at the text's end; start then passes the size and
        // stops the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Files with CRLF line ends would otherwise yield "keep\r" and fail the check below.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        const std::string_view play = b == std::string_view::npos ? std::string_view() : line.substr(b + 1);
        // Catches a missing tab, an empty name (a == 0) and an empty file (b == a + 1). A third
        // tab fails too, because everything after the second one must be exactly "keep" or
        // "stream".
        if (b == std::string_view::npos || a == 0 || b == a + 1 || (play != "keep" && play != "stream")) {
            messages.Add(file + " line " + std::to_string(number) + " is not \"name<TAB>file<TAB>keep|stream\"; skipped");
            continue;
        }
        index.push_back({std::string(line.substr(0, a)), std::string(line.substr(a + 1, b - a - 1)), play == "stream"});
    }
    return index;
}

// Clips are compared by full name, so a repeated request returns the same object, whether or not
// its file has been read.
const Engine::AudioClip& SoundProvider::Clip(std::string_view name) {
    for (auto& c : clips_)
        if (c.name == name) return c;
    // The placeholder first: its tone also stands in where a file fails to play later.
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
    // Noise rows have 0 Hz at both ends and stay at 0; the other tones keep their ratio of start
    // to end.
    clip.tone.startHz *= f;
    clip.tone.endHz *= f;
    if (const Entry* e = Find(name)) {
        if (reading_ == FileReading::atOnce)
            Read(clip, *e);
        else
            clip.unread = this;
    }
    // A deque's push_back leaves references to existing elements valid, which a vector would not;
    // callers keep these across later requests.
    clips_.push_back(std::move(clip));
    return clips_.back();
}

// The budget is spent on unread clips only. With 3 unread and a count of 2, two are read and the
// third sets left; with exactly 2 unread, both are read and the answer is already false.
bool SoundProvider::ReadAhead(int count) {
    bool left = false;
    for (Engine::AudioClip& c : clips_) {
        if (!c.unread) continue;
        if (count-- <= 0) {
            left = true;
            break;
        }
        ReadFile(c);
    }
    return left;
}

void SoundFilesAhead::Update() {
    if (!secondFrame_) {
        secondFrame_ = true;
        return;
    }
    // A handful of files is about a millisecond.
    if (!sounds_ || !sounds_->ReadAhead(6)) enabled = false;
}

// The caller holds a const clip, so the provider finds its own writable one by address; a clip
// from elsewhere matches none and is ignored.
void SoundProvider::ReadFile(const Engine::AudioClip& clip) {
    for (Engine::AudioClip& c : clips_) {
        if (&c != &clip) continue;
        // Cleared before the read and whatever its outcome, so a file that fails is tried once and
        // ReadAhead can come to an end.
        c.unread = nullptr;
        if (const Entry* e = Find(c.name)) Read(c, *e);
        return;
    }
}

const SoundProvider::Entry* SoundProvider::Find(std::string_view name) const {
    // With duplicate names in the index, the first row wins.
    for (const Entry& e : index_)
        if (e.name == name) return &e;
    return nullptr;
}

void SoundProvider::Read(Engine::AudioClip& clip, const Entry& entry) const {
    const std::filesystem::path file = folder_ / entry.file;
    std::string error;
    // The clip is changed only after the headers were read, so a failure keeps the placeholder's
    // length and tone.
    if (const auto info = Engine::ReadAudioInfo(file.string(), error)) {
        clip.path = file.string();
        clip.length = static_cast<float>(info->Seconds());
        clip.streamed = entry.streamed;
    } else {
        std::fprintf(stderr, "varnholt: cannot read the sound %s (%s); a placeholder tone plays instead\n",
                     Engine::Printable(file.string(), 400).c_str(), error.c_str());
    }
}

// Clips("card.turn", 3) gives card.turn0 to card.turn2, which share a table row but are hashed
// separately for pitch. A count of 0 or less gives an empty list.
std::vector<const Engine::AudioClip*> SoundProvider::Clips(std::string_view name, int count) {
    std::vector<const Engine::AudioClip*> out;
    for (int i = 0; i < count; ++i) out.push_back(&Clip(std::string(name) + std::to_string(i)));
    return out;
}

}  // namespace Varnholt
