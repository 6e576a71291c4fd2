#pragma once
// Atlas indexes: text files, written by the art generators, that say where each named picture
// lies in which atlas image and how large it is in the world. Tab-separated lines:
//
//   atlas   <id> <file> <width> <height>
//   sprite  <name> <atlas id> <x> <y> <w> <h> <world width> <world height> [<source>]
//
// x and y count pixels from the image's top left, as an image viewer does; the sprites the
// library hands out count y up from the bottom, as the renderers do. Lines starting with '#'
// and empty lines are skipped. A bad line is reported with its number and left out; the rest
// of the file still loads. Past the first twenty bad lines one message counts the rest.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"

namespace Engine {

class Node;

class Backend;

struct AtlasIndex {
    struct Atlas {
        std::string id;
        std::string file;  // a plain file name beside the index
        int width = 0, height = 0;
    };
    struct Entry {
        std::string name;
        std::size_t atlas = 0;  // position in atlases
        Rect region{};          // pixels, y up from the bottom of the atlas
        Vec2 size{};            // world units at scale 1
        std::string source;     // where the picture comes from ("-" when not said)
    };
    std::vector<Atlas> atlases;
    std::vector<Entry> entries;

    // Parses the text; each bad line adds "<where>:<line>: <why>" to errors.
    static AtlasIndex Parse(std::string_view text, std::string_view where, std::vector<std::string>& errors);
};

// The atlas numbers a frame of this tree would draw as it stands, each once, in tree order:
// those of active, enabled sprites and of visible images, leaving out what an image over the
// whole view hides (every sprite and the images before it) unless behindCovers.
std::vector<int> AtlasesInView(Node& root, bool behindCovers = false);

// The sprites of every index loaded, by name, and the atlas images they are drawn from. Atlas
// numbers start at 1: number 0 is the placeholders' own, which no image backs.
class SpriteLibrary {
public:
    // Reads an index and keeps the sprites of each atlas whose image file beside it is a PNG
    // of the size the index gives (its header is read, nothing decoded); a missing index or
    // image, or one of another size, is reported in errors and its sprites stay out, so
    // whoever asks for them falls back to placeholder art. A name already loaded keeps its
    // first sprite.
    void Load(const std::filesystem::path& indexFile, std::vector<std::string>& errors);
    // Every *.tsv index of a folder, in name order.
    void LoadFolder(const std::filesystem::path& folder, std::vector<std::string>& errors);

    const Sprite* Find(std::string_view name) const;
    std::size_t Count() const { return sprites_.Count(); }
    // The image of atlas number i (entry 0 is empty).
    const std::vector<std::filesystem::path>& AtlasFiles() const { return files_; }
    // Tells a backend where each atlas's pixels are.
    void AttachTo(Backend& backend) const;
    // The images of the atlases a frame of this tree would draw (AtlasesInView). What a
    // window reads before its first frame.
    std::vector<std::filesystem::path> FilesInView(Node& root) const;

private:
    SpriteAtlas sprites_{"library"};
    std::unordered_map<std::string, const Sprite*> byName_;
    std::vector<std::filesystem::path> files_{1};
};

}  // namespace Engine
