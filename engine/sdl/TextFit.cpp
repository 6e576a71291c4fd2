#include "engine/sdl/TextFit.h"

#include <vector>

namespace Engine {

std::size_t FitText(std::string_view text, int maxWidth, const std::function<int(std::string_view)>& widthOf) {
    if (widthOf(text) <= maxWidth) return text.size();
    // Where characters start: a cut anywhere else would split one.
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) cuts.push_back(i);
    // The widest start that fits, in a few measures: widths grow with the length.
    std::size_t lo = 0, hi = cuts.size();  // cuts[lo] fits (the empty start); cuts[hi] does not
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (widthOf(text.substr(0, cuts[mid])) <= maxWidth)
            lo = mid;
        else
            hi = mid;
    }
    return cuts.empty() ? 0 : cuts[lo];
}

}  // namespace Engine
