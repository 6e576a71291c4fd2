#pragma once
// Hands out the game's sound clips by name. The index of the audio assets
// (sound/index.tsv in the asset folder, one "name, file, keep|stream" row per clip; the
// generators in tools/audio read the same rows) names each clip's file; the clip's length
// comes from that file's headers. A clip the index does not list, or whose file is missing
// or unreadable, is a generated placeholder instead, a tone of a plausible length for what
// it stands for, with one message on stderr. Clips live as long as the provider.
//
// The game reads the files a few a frame from its second frame on (SoundFilesAhead; opening
// a hundred files would hold up the first picture), and a clip played before its turn reads
// its own at that play; until then a clip holds its placeholder's facts, which nothing
// reads before a play.
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Node.h"

namespace Varnholt {

class SoundProvider final : public Engine::AudioClipReader {
public:
    // One row of the index: a clip name, its file relative to the asset folder, and whether
    // it plays streamed (music) or decoded once (effects).
    struct Entry {
        std::string name;
        std::string file;
        bool streamed = false;
    };

    // When a clip's file is read: as Clip makes it, or when the clip first plays.
    enum class FileReading { atOnce, onFirstPlay };

    // Reads the index in the game's asset folder.
    explicit SoundProvider(FileReading reading = FileReading::atOnce);
    explicit SoundProvider(std::filesystem::path assetFolder, FileReading reading = FileReading::atOnce);
    // Clips point back at their provider until their files are read.
    SoundProvider(const SoundProvider&) = delete;
    SoundProvider& operator=(const SoundProvider&) = delete;

    // The clip of that name, made on first request.
    const Engine::AudioClip& Clip(std::string_view name);
    // name0 .. name{count-1}.
    std::vector<const Engine::AudioClip*> Clips(std::string_view name, int count);
    std::size_t Count() const { return clips_.size(); }

    const std::vector<Entry>& Index() const { return index_; }
    const std::filesystem::path& Folder() const { return folder_; }

    static constexpr const char* kIndexFile = "sound/index.tsv";
    // The rows of an index's text; each bad line adds a message naming where and its number.
    static std::vector<Entry> ParseIndex(std::string_view text, std::string_view where,
                                         std::vector<std::string>& errors);

    void ReadFile(const Engine::AudioClip& clip) override;
    // Reads the files of up to count clips still unread; false once none is left.
    bool ReadAhead(int count);

private:
    const Entry* Find(std::string_view name) const;
    void Read(Engine::AudioClip& clip, const Entry& entry) const;

    FileReading reading_;
    std::filesystem::path folder_;
    std::vector<Entry> index_;
    std::deque<Engine::AudioClip> clips_;
};

// Reads the clips' files a few a frame from the second frame on, so the first picture waits
// for none of them and no file is read mid-match when its clip first plays.
class SoundFilesAhead final : public Engine::Cloneable<SoundFilesAhead> {
public:
    explicit SoundFilesAhead(SoundProvider* sounds = nullptr) : sounds_(sounds) {}
    void Update() override;

private:
    SoundProvider* sounds_;
    bool secondFrame_ = false;
};

}  // namespace Varnholt
