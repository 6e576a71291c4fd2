/*
 * Turns index text into sprites found by name, and works out which atlas images a node tree needs.
 * Parse checks the text alone and opens no file; Load runs it, compares each image's header with
 * the index and gives each accepted image the next free place in files_. That place is the atlas
 * number which ties the rest together: sprites carry it, AttachTo hands it to the backend, and
 * FilesInView turns the numbers found by AtlasesInView back into paths.
 */
#include "engine/AtlasIndex.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <system_error>

#include "engine/Backend.h"
#include "engine/Files.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace Engine {

namespace {
// Empty fields are kept, so two tabs in a row still count as a field between them and the field
// counts in Parse stay exact. The result holds at least one field even for an empty line, which is
// why f[0] can be read unchecked. The views point into the caller's text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// The whole field must be the number: "12px", an empty field and a value too large for int all
// fail. On failure v may already have been written, as "12px" leaves 12 in it.
bool ToInt(std::string_view s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

bool ToFloat(std::string_view s, float& v) {
    // from_chars for floats accepts "inf" and "nan", which no world size may be.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// A file named by an index stays beside it: no folders, no way up.
bool PlainFileName(std::string_view f) {
    return !f.empty() && f != "." && f != ".." && f.find('/') == std::string_view::npos &&
           f.find('\\') == std::string_view::npos && f.find('\0') == std::string_view::npos;
}

// Sides within this limit are far below 2^24, so the pixel positions of a region convert to float
// exactly.
constexpr int kMaxAtlasSide = 16384;

// The width and height a PNG file's header gives, read from its first 24 bytes (the
// signature, then the IHDR chunk), so a picture is checked before anything decodes it.
bool PngSize(const std::filesystem::path& file, int& width, int& height, std::string& why) {
    FileStatus status = FileStatus::ok;
    const int fd = OpenRegularFile(file, why, &status);
    if (fd < 0) {
        if (status == FileStatus::missing) why = "missing";
        return false;
    }
    unsigned char h[24] = {};
    std::size_t got = 0;
    // read may return fewer bytes than asked for or be interrupted by a signal, so the loop goes
    // on until the header is full, the file ends or an error stops it. A short result is then
    // refused below.
    while (got < sizeof h) {
        const ssize_t n = ::read(fd, h + got, sizeof h - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The first chunk's type stands at bytes 12 to 15, after the 8 signature bytes and the 4 bytes
    // of the chunk's length. The length test comes first, so a cut-off header is not compared.
    if (got < sizeof h || !std::equal(std::begin(kSignature), std::end(kSignature), h) ||
        std::string_view(reinterpret_cast<const char*>(h + 12), 4) != "IHDR") {
        why = "not a PNG picture";
        return false;
    }
    // PNG stores the high byte first: 00 00 04 00 is 1024. Each byte is widened to unsigned 32
    // bits before its shift, since a byte of 0x80 or more moved up by 24 would not fit an int.
    auto be32 = [&](int at) {
        return (std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) | (std::uint32_t{h[at + 2]} << 8) |
               std::uint32_t{h[at + 3]};
    };
    const std::uint32_t w = be32(16), hh = be32(20);
    // A side too large for int becomes -1, which equals no size Parse accepts, so Load refuses the
    // picture.
    width = w > 0x7fffffff ? -1 : static_cast<int>(w);
    height = hh > 0x7fffffff ? -1 : static_cast<int>(hh);
    return true;
}
}  // namespace

// Each line is checked against what was accepted above it, so an atlas has to come before its
// sprites, and a refused atlas line makes the sprites naming it fail too. Entries are added only
// after their last check, so a refused line leaves nothing half filled.
AtlasIndex AtlasIndex::Parse(std::string_view text, std::string_view where,
                             std::vector<std::string>& errors) {
    AtlasIndex index;
    const std::string file = Printable(where);
    MessageCap messages(errors, file);
    std::size_t lineNo = 0, start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // For a last line without a newline this goes one past the size, which ends the loop.
        start = end + 1;
        ++lineNo;
        // With CRLF line ends the carriage return would otherwise stay in the last field and make
        // an atlas height unreadable.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        auto bad = [&](const std::string& why) {
            messages.Add(file + ":" + std::to_string(lineNo) + ": " + why);
        };
        const std::vector<std::string_view> f = Fields(line);
        if (f[0] == "atlas") {
            Atlas a;
            // The count is tested first, so the later fields are read only when they exist.
            if (f.size() != 5 || !ToInt(f[3], a.width) || !ToInt(f[4], a.height)) {
                bad("an atlas line is: atlas, id, file, width, height");
                continue;
            }
            if (a.width <= 0 || a.height <= 0 || a.width > kMaxAtlasSide || a.height > kMaxAtlasSide) {
                bad("atlas size out of range");
                continue;
            }
            if (!PlainFileName(f[2])) {
                bad("the atlas file must be a plain file name beside the index");
                continue;
            }
            a.id = std::string(f[1]);
            a.file = std::string(f[2]);
            // Sprite lines take the first atlas with a matching id, so ids must be unique within
            // an index.
            if (std::any_of(index.atlases.begin(), index.atlases.end(),
                            [&](const Atlas& o) { return o.id == a.id; })) {
                bad("atlas \"" + Printable(a.id) + "\" declared twice");
                continue;
            }
            index.atlases.push_back(std::move(a));
        } else if (f[0] == "sprite") {
            int x = 0, y = 0, w = 0, h = 0;
            Entry e;
            if ((f.size() != 9 && f.size() != 10) || f[1].empty() || !ToInt(f[3], x) || !ToInt(f[4], y) ||
                !ToInt(f[5], w) || !ToInt(f[6], h) || !ToFloat(f[7], e.size.x) || !ToFloat(f[8], e.size.y)) {
                bad("a sprite line is: sprite, name, atlas id, x, y, width, height, world width, world "
                    "height[, source]");
                continue;
            }
            const auto a = std::find_if(index.atlases.begin(), index.atlases.end(),
                                        [&](const Atlas& o) { return o.id == f[2]; });
            if (a == index.atlases.end()) {
                bad("sprite \"" + Printable(f[1]) + "\" names an atlas not declared above it");
                continue;
            }
            // Written as a subtraction because x + w could overflow for a large x, while the
            // difference of two positive ints cannot. In an atlas 256 wide, a sprite 64 wide may
            // start at x 192 but not at 193.
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x > a->width - w || y > a->height - h) {
                bad("sprite \"" + Printable(f[1]) + "\" lies outside its atlas");
                continue;
            }
            if (e.size.x <= 0 || e.size.y <= 0) {
                bad("sprite \"" + Printable(f[1]) + "\" has no world size");
                continue;
            }
            // The region's y is the distance from the atlas bottom to the sprite's lower edge: in
            // an atlas 256 high, a sprite 20 high at y 10 gets 256 - 10 - 20 = 226.
            e.name = std::string(f[1]);
            // Kept as a position, since a pointer or iterator would break when a later atlas line
            // makes the vector grow.
            e.atlas = static_cast<std::size_t>(a - index.atlases.begin());
            // Rows counted from the top in the file, from the bottom for the renderers.
            e.region = {static_cast<float>(x), static_cast<float>(a->height - y - h), static_cast<float>(w),
                        static_cast<float>(h)};
            e.source = f.size() == 10 ? std::string(f[9]) : "-";
            index.entries.push_back(std::move(e));
        } else {
            bad("unknown line kind \"" + Printable(f[0], 32) + "\"");
        }
    }
    return index;
}

// Adds to what earlier calls loaded. Atlas ids matter only within their own index, so two indexes
// may use the same id for different images.
void SpriteLibrary::Load(const std::filesystem::path& indexFile, std::vector<std::string>& errors) {
    std::string text, why;
    if (ReadRegularFile(indexFile, text, why) != FileStatus::ok) {
        errors.push_back("cannot read the atlas index " + Printable(indexFile.string(), 400) + ": " + why);
        return;
    }
    const AtlasIndex index = AtlasIndex::Parse(text, indexFile.filename().string(), errors);
    // Maps a position in this index to the library's own atlas number.
    std::vector<int> number(index.atlases.size(), 0);  // 0: the image is missing
    MessageCap messages(errors, Printable(indexFile.filename().string()));
    for (std::size_t i = 0; i < index.atlases.size(); ++i) {
        const AtlasIndex::Atlas& atlas = index.atlases[i];
        const std::filesystem::path image = indexFile.parent_path() / atlas.file;
        // A picture larger than its index says would cost its whole size when drawn, for
        // nothing any sprite uses; one of another size is not the picture the index means.
        const std::string shown = Printable(image.string(), 400);
        int width = 0, height = 0;
        std::string bad;
        if (!PngSize(image, width, height, bad))
            bad = "atlas image " + shown + ": " + bad;
        else if (width != atlas.width || height != atlas.height)
            bad = "atlas image " + shown + ": " + std::to_string(width) + " x " + std::to_string(height) +
                  ", not the " + std::to_string(atlas.width) + " x " + std::to_string(atlas.height) +
                  " its index says";
        if (!bad.empty()) {
            messages.Add(bad + " (its pictures stay placeholders)");
            continue;
        }
        // The number is the place the path takes in the next line, so the two must stay in this
        // order. files_ starts with one empty entry, which makes the first image number 1 and
        // leaves 0 to mean that the image was refused.
        number[i] = static_cast<int>(files_.size());
        files_.push_back(image);
    }
    for (const AtlasIndex::Entry& e : index.entries) {
        // A sprite whose image was refused does not claim its name, so a later entry of the same
        // name can still supply it. The test comes before Add, so a duplicate leaves no
        // unreachable sprite in sprites_.
        if (number[e.atlas] == 0 || byName_.count(e.name)) continue;
        Sprite s;
        s.name = e.name;
        s.atlas = number[e.atlas];
        s.region = e.region;
        s.size = e.size;
        // The map holds the address of the sprite that Add returns, so this relies on stored
        // sprites staying where they are as more are added.
        byName_.emplace(e.name, &sprites_.Add(std::move(s)));
    }
}

void SpriteLibrary::LoadFolder(const std::filesystem::path& folder, std::vector<std::string>& errors) {
    std::vector<std::filesystem::path> indexes;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".tsv") indexes.push_back(it->path());
    // A failure part way through the listing also ends here, so the indexes already found are not
    // loaded either.
    if (ec) {
        errors.push_back("cannot list the art folder " + folder.string() + ": " + ec.message());
        return;
    }
    // A directory lists its entries in no set order. Sorting keeps the atlas numbers, and the
    // winner among sprites of one name, the same from run to run.
    std::sort(indexes.begin(), indexes.end());
    for (const auto& p : indexes) Load(p, errors);
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

void SpriteLibrary::AttachTo(Backend& backend) const {
    // Passes on only the images known at this moment, so an index loaded later needs another call.
    for (std::size_t i = 1; i < files_.size(); ++i) backend.UseAtlas(static_cast<int>(i), files_[i]);
}

std::vector<int> AtlasesInView(Node& root, bool behindCovers) {
    // Sprites are all drawn before the images, so a cover hides every sprite wherever it
    // lies in the tree, and the images before it.
    struct Drawn {
        int atlas;
        bool sprite;
    };
    std::vector<Drawn> drawn;
    // Sprites met after the cover are hidden as well, so this is remembered for the final filter
    // rather than handled by the erase alone.
    bool covered = false;
    const CameraView view = FindView(root);
    root.Walk(
        [&](Node& n) {
            if (const auto* r = n.GetComponent<SpriteRenderer>(); r && r->enabled && r->sprite)
                drawn.push_back({r->sprite->atlas, true});
            const auto* img = n.GetComponent<Image>();
            // Comes before the cover test, so a disabled or fully faded image hides nothing.
            if (!img || !img->enabled || CanvasAlpha(n) <= 0) return;
            if (!behindCovers && CoversView(n, view)) {
                std::erase_if(drawn, [](const Drawn& d) { return !d.sprite; });
                covered = true;
            }
            // Follows the erase, so a covering image keeps its own atlas. A cover without a sprite
            // still hides what lies before it but adds no atlas.
            if (img->sprite) drawn.push_back({img->sprite->atlas, false});
        },
        true);
    // For a sprite of atlas 1, an image of atlas 2, a cover of atlas 3 and another image of atlas
    // 2, the erase drops the first image and the filter drops the sprite, which leaves 3, 2.
    std::vector<int> atlases;
    for (const Drawn& d : drawn)
        if (d.atlas > 0 && !(covered && d.sprite) && std::find(atlases.begin(), atlases.end(), d.atlas) == atlases.end())
            atlases.push_back(d.atlas);
    return atlases;
}

std::vector<std::filesystem::path> SpriteLibrary::FilesInView(Node& root) const {
    std::vector<std::filesystem::path> files;
    // A sprite in the tree need not come from this library, so its number is checked before it
    // indexes files_.
    for (const int a : AtlasesInView(root))
        if (static_cast<std::size_t>(a) < files_.size()) files.push_back(files_[static_cast<std::size_t>(a)]);
    return files;
}

}  // namespace Engine
