/*
 * Renders UI text in white through SDL_ttf and keeps each result, keyed by the full text and then
 * by pixel size. Open starts the library and stores the path from which Font later opens other
 * sizes, while Target picks whether Get makes a texture or a canvas picture. Get looks in the
 * cache first; on a miss it takes a font, cuts the text to the width bound, renders it and stores
 * it. Fonts and rendered texts belong to the SdlText object, and callers only borrow them.
 */
#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/TextFit.h"

namespace Engine {

// A non-empty VARNHOLT_FONT wins without a check that the file exists, so a wrong path surfaces as
// an error from Open and not as a silent fallback. An empty path means nothing was found.
std::filesystem::path FindFont() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* env = std::getenv("VARNHOLT_FONT"); env && *env) return fs::path(env);
    constexpr const char* kName = "DejaVuSans.ttf";
    std::vector<fs::path> folders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                     "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"); home && *home)
        folders.push_back(fs::path(home) / ".local/share/fonts");
    for (const fs::path& f : folders)
        if (fs::is_regular_file(f / kName, ec)) return f / kName;
    // Last resort: any folder under the system font tree.
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // A missing root sets ec, which skips its loop and goes on to the next root instead of
        // throwing.
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == kName && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

SdlText::~SdlText() {
    Clear();
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    if (ttfInited_) TTF_Quit();
}

bool SdlText::Open(const std::filesystem::path& font, std::string& error) {
    fontPath_ = font;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    // Set before the font is tried, so the destructor still calls TTF_Quit when the font cannot be
    // read.
    ttfInited_ = true;
    if (TTF_Font* probe = TTF_OpenFont(fontPath_.c_str(), 16)) {
        fonts_[16] = probe;
        return true;
    }
    error = "cannot read the font " + fontPath_.string() + ": " + TTF_GetError();
    return false;
}

void SdlText::Target(SDL_Renderer* renderer, bool onCanvas) {
    renderer_ = renderer;
    onCanvas_ = onCanvas;
}

void SdlText::Clear() {
    for (auto& [s, list] : texts_)
        for (auto& c : list)
            if (c.texture) SDL_DestroyTexture(c.texture);
    texts_.clear();
    count_ = 0;
}

TTF_Font* SdlText::Font(int px) {
    if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
    if (!f) {
        std::fprintf(stderr, "varnholt: cannot open the font at %d px: %s\n", px, TTF_GetError());
        return nullptr;
    }
    fonts_[px] = f;
    return f;
}

// The returned pointer holds only until the next miss, which may clear the cache or grow this
// text's vector and move its entries.
const SdlText::Rendered* SdlText::Get(std::string_view text, int px) {
    auto it = texts_.find(text);
    if (it != texts_.end())
        for (const Rendered& c : it->second)
            if (c.px == px) return &c;
    // Texts are few (labels, numbers, menu lines); a window resized many times could pile up
    // sizes, so the cache starts over past a bound.
    if (count_ > 768) {
        Clear();
        // Clear has invalidated the iterator, which may have pointed at this text in another size.
        it = texts_.end();
    }
    TTF_Font* font = Font(px);
    if (!font) return nullptr;
    const std::string s(text);
    const std::string shown(text.substr(0, FitText(text, kMaxTextPixels, [font](std::string_view part) {
        int w = 0, h = 0;
        // A failed measure counts as 8193 pixels, one too wide, so FitText cuts before that part.
        return TTF_SizeUTF8(font, std::string(part).c_str(), &w, &h) == 0 ? w : kMaxTextPixels + 1;
    })));
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, shown.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    std::unique_ptr<CanvasPicture> picture;
    SDL_Texture* tex = nullptr;
    if (onCanvas_)
        picture = CanvasPicture::FromSurface(surf);
    else
        tex = SDL_CreateTextureFromSurface(renderer_, surf);
    const int w = surf->w, h = surf->h;
    SDL_FreeSurface(surf);
    if (!tex && !picture) return nullptr;
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // The key is the uncut text, so the next look-up of an overlong text still hits.
    if (it == texts_.end()) it = texts_.emplace(s, std::vector<Rendered>{}).first;
    it->second.push_back({px, tex, std::move(picture), w, h});
    ++count_;
    return &it->second.back();
}

}  // namespace Engine
