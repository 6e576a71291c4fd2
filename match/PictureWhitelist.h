#pragma once
// Which pictures of a card theme a deal may use on the lower AI difficulties. Each theme has
// an Easy and a Normal list over its picture indexes; Hard admits every picture. The lists
// are fixed data, kept as bit sets built from inclusive index ranges.
#include <array>
#include <cstdint>
#include <span>

namespace Varnholt {

class PictureWhitelist {
public:
    struct Span {
        std::uint8_t first, last;  // inclusive
    };
    static constexpr int maxLength = 128;

    PictureWhitelist() = default;
    // Ranges past length are cut off at it.
    PictureWhitelist(int length, std::span<const Span> admitted);

    // False for an index outside the list, so a picture array longer than its list only
    // offers its listed pictures instead of reading past the end.
    bool Allows(int index) const {
        if (index < 0 || index >= length_) return false;
        return (bits_[index >> 6] >> (index & 63)) & 1u;
    }
    int Length() const { return length_; }
    int Count() const;

private:
    std::uint64_t bits_[2] = {0, 0};
    int length_ = 0;
};

struct PictureWhitelists {
    PictureWhitelists() = delete;

    static constexpr int themeCount = 8;
    // Length of both lists of themes 1..8 (weapons, armor, food, fruit, magic, nature,
    // things, tools): the size each theme's picture array is made for.
    static constexpr std::array<int, themeCount> lengths = {110, 110, 100, 110, 110, 110, 110, 90};
    static int Length(int theme) { return theme >= 1 && theme <= themeCount ? lengths[theme - 1] : 0; }

    // The fixed list of a theme 1..8; normal false gives the Easy list. Any other theme
    // gives an empty list.
    static PictureWhitelist Build(int theme, bool normal);
};

}  // namespace Varnholt
