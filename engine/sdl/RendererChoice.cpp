/*
 * Gathers environment variables and the presence of a render node into RendererFacts, then picks a
 * renderer from them. ChooseRenderer reads nothing but the facts passed to it, so any combination
 * can be tried without touching the machine.
 */
#include "engine/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {
std::string Lower(std::string s) {
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

RendererChoice ChooseRenderer(const RendererFacts& f) {
    RendererChoice c;
    const std::string setting = Lower(f.setting);
    if (setting == "software") return {RendererKind::Software, {}};
    if (setting == "accelerated") return {RendererKind::Accelerated, {}};
    // An unknown setting only adds the warning; the choice still falls through to the facts below.
    if (!setting.empty())
        c.warning = "VARNHOLT_RENDERER=" + f.setting +
                    " is neither \"software\" nor \"accelerated\"; choosing by what the machine has";
    if (!f.sdlDriver.empty())
        c.kind = Lower(f.sdlDriver) == "software" ? RendererKind::Software : RendererKind::Accelerated;
    else if (f.glForcedSoftware)
        c.kind = RendererKind::Software;
    else
        c.kind = f.renderNode ? RendererKind::Accelerated : RendererKind::Software;
    return c;
}

RendererFacts ReadRendererFacts() {
    RendererFacts f;
    f.setting = Env("VARNHOLT_RENDERER");
    f.sdlDriver = Env("SDL_RENDER_DRIVER");
    const std::string gl = Lower(Env("LIBGL_ALWAYS_SOFTWARE"));
    f.glForcedSoftware = gl == "1" || gl == "true" || gl == "yes" || gl == "y";
    std::error_code ec;
    // The error_code forms do not throw on file system errors: a missing directory skips the loop,
    // leaving renderNode false. A name must start with "renderD", so renderD128 counts and card0
    // does not.
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0) f.renderNode = true;
    return f;
}

}  // namespace Engine
