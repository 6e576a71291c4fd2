#pragma once
// The bound on a text's texture. A text is drawn from one texture as wide as the line, so a
// damaged or runaway text of a hundred thousand characters would ask for gigabytes; a line
// is cut where it passes the widest texture made, wider than any window shows.
#include <cstddef>
#include <functional>
#include <string_view>

namespace Engine {

inline constexpr int kMaxTextPixels = 8192;

// The length in bytes of the longest start of text, cut between characters (UTF-8), that
// widthOf measures at most maxWidth pixels wide: the whole text when it fits.
std::size_t FitText(std::string_view text, int maxWidth, const std::function<int(std::string_view)>& widthOf);

}  // namespace Engine
