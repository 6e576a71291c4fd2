#pragma once
// Pixel checks shared by the frame tests.
#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "engine/sdl/SdlBackend.h"

namespace Varnholt::Testing {

// The window every frame test draws into: hidden, w x h, on the software renderer; null, with
// the reason in error, when it cannot be opened.
inline std::unique_ptr<Engine::SdlBackend> OpenTestWindow(int w, int h, bool audio, std::string& error) {
    Engine::SdlOptions o;
    o.width = w;
    o.height = h;
    o.hidden = true;
    o.software = true;
    o.audio = audio;
    return Engine::SdlBackend::Create(o, error);
}

inline bool Near(Engine::Color a, Engine::Color b, float tol) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// Quantised colours inside r: a drawn picture has dozens, a placeholder's fill and label a
// few.
inline std::size_t Colours(const Engine::PixelImage& img, Engine::PixelRect r) {
    std::set<int> seen;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Engine::Color c = img.At(x, y);
            auto q = [](float v) { return static_cast<int>(v * 31 + 0.5f); };
            seen.insert((q(c.r) << 10) | (q(c.g) << 5) | q(c.b));
        }
    return seen.size();
}

}  // namespace Varnholt::Testing
