#pragma once
// Which SDL renderer draws the window. On a machine without a GPU the accelerated renderer
// is a software OpenGL driver: loading it is most of the start-up, and it takes several times
// the memory and the processor time of SDL's own software renderer, which writes the picture
// straight to the window. So the choice is made from what the machine shows before any GL
// library is loaded: a setting, SDL's and the GL driver's own switches, and whether a GPU's
// render device node exists.
#include <string>

namespace Engine {

enum class RendererKind { Accelerated, Software };

struct RendererFacts {
    std::string setting;            // $VARNHOLT_RENDERER: "software", "accelerated" or empty
    std::string sdlDriver;          // $SDL_RENDER_DRIVER, which SDL itself honours
    bool glForcedSoftware = false;  // $LIBGL_ALWAYS_SOFTWARE is true: the GL driver rasterises on the CPU
    bool renderNode = false;        // a GPU's render node (/dev/dri/renderD*) is present
};

struct RendererChoice {
    RendererKind kind = RendererKind::Software;
    std::string warning;  // a setting that was not understood, or empty
};

// The setting wins; then SDL's render driver when named; then a GL driver forced to software;
// then a render node means a GPU.
RendererChoice ChooseRenderer(const RendererFacts& facts);

// The facts of this machine and environment.
RendererFacts ReadRendererFacts();

}  // namespace Engine
