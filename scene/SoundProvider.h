#pragma once
// Hands out the game's sound clips by name. The index of the audio assets
// (sound/index.tsv in the asset folder, one "name, file, keep|stream" row per clip; the
// generators in tools/audio read the same rows) names each clip's file; the clip's length
// comes from that file's headers. A clip the index does not list, or whose file is missing
// or unreadable, is a generated placeholder instead, a tone of a plausible length for what
// it stands for, with one message on stderr. Clips live as long as the provider.
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"

namespace Varnholt {

class SoundProvider {
public:
    // One row of the index: a clip name, its file relative to the asset folder, and whether
    // it plays streamed (music) or decoded once (effects).
    struct Entry {
        std::string name;
        std::string file;
        bool streamed = false;
    };

    // Reads the index in the game's asset folder.
    SoundProvider();
    explicit SoundProvider(std::filesystem::path assetFolder);

    // The clip of that name, made on first request.
    const Engine::AudioClip& Clip(std::string_view name);
    // name0 .. name{count-1}.
    std::vector<const Engine::AudioClip*> Clips(std::string_view name, int count);
    std::size_t Count() const { return clips_.size(); }

    const std::vector<Entry>& Index() const { return index_; }
    const std::filesystem::path& Folder() const { return folder_; }

    static constexpr const char* kIndexFile = "sound/index.tsv";

private:
    std::filesystem::path folder_;
    std::vector<Entry> index_;
    std::deque<Engine::AudioClip> clips_;
};

}  // namespace Varnholt
