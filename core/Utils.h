#pragma once
// Small helpers shared by the menus, the HUD, the critters and the online service: index
// stepping with wrap-around or clamping, the angle between two points, the frames-per-second
// meter, signed number texts, roman list numbers; and WaitCache, one shared wait object per
// duration for routines that pause on the frame scheduler.
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/Scheduler.h"
#include "engine/Slider.h"

namespace Varnholt {

struct Utils {
    Utils() = delete;

    static int NextCyclic(int index, int count);
    static int PrevCyclic(int index, int count);
    static int IncrementClamped(int value, int min, int max);
    static int DecrementClamped(int value, int min, int max);
    // Direction from one point to another in the x/y plane, degrees in [0, 360].
    static float AngleTo(Engine::Vec3 from, Engine::Vec3 to);
    // Call once per frame; measures with the engine's frame delta, not the fixed step.
    static double UpdateFps();
    static std::string SignedNumberText(int n);
    // "I." .. "XXIV."; empty outside 1..24.
    static std::string RomanNumeral(int n);
    // Sets a slider's value without telling its listeners (the start-up fill and the mirror
    // of a slider's second copy must not run the change handlers again).
    static void SetSliderSilently(Engine::Slider& slider, float value) { slider.SetValueWithoutNotify(value); }

    static inline int fpsFrames = 0;
    static inline double fpsElapsed = 0;
    static inline double fpsValue = 0;
    static constexpr float fpsUpdateRate = 1;

    static void Reset() {
        fpsFrames = 0;
        fpsElapsed = 0;
        fpsValue = 0;
    }
};

struct WaitCache {
    WaitCache() = delete;
    // The same object for the same exact duration; the first request creates it.
    static const Engine::WaitForSeconds& ForSeconds(float seconds);
    static void Reset() { waits.clear(); }
    static inline std::map<float, Engine::WaitForSeconds> waits;
};

}  // namespace Varnholt
