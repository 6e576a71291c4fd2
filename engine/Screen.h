#pragma once
// The screen the game is shown on, as the backend last measured it: the drawable size in
// pixels and the dots per inch (0 when unknown). The headless backend leaves the values
// tests set.
namespace Engine {

struct Screen {
    static inline int pixelWidth = 1920;
    static inline int pixelHeight = 1080;
    static inline float dpi = 0;

    static void Reset() {
        pixelWidth = 1920;
        pixelHeight = 1080;
        dpi = 0;
    }
};

}  // namespace Engine
