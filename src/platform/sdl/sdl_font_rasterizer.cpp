/*
 * Measures and draws text with SDL_ttf behind the FontRasterizer interface. Metrics, MeasureWidth
 * and Render each start with Open, which looks the face up in a shared map and loads it on a miss.
 * SDL_ttf must be running before a font can be opened, and Install sees to that before it hands
 * over an instance. Drawn text leaves as a PixelImage through SdlImageIo.
 */
#include "platform/sdl/sdl_font_rasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/ui/text.hpp"

namespace lt::platform {

SdlFontRasterizer::SdlFontRasterizer() = default;

SdlFontRasterizer::~SdlFontRasterizer() {
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

// The flag is set only on success, so a call after a failed start tries again.
bool SdlFontRasterizer::Install() {
    static bool installed = false;
    if (installed) return true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the text renderer: ") + TTF_GetError());
        return false;
    }
    FontRasterizer::Install(std::make_shared<SdlFontRasterizer>());
    installed = true;
    return true;
}

TTF_Font* SdlFontRasterizer::Open(const FontFace& face) {
    auto key = std::make_tuple(face.file, face.pixelSize, face.outline);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(face.file.c_str(), face.pixelSize);
    if (!font) {
        // Keyed by file alone: one missing file asked for in three sizes is logged once.
        if (!_reported[face.file]) {
            _reported[face.file] = true;
            Log::Error("Cannot open the font '" + face.file + "': " + TTF_GetError() +
                       "; using the default font");
        }
        // The default font does not fall back on itself, which ends the recursion after one step.
        if (face.file != Text::kDefaultFont) {
            FontFace fallback = face;
            fallback.file = Text::kDefaultFont;
            font = Open(fallback);
        }
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (face.outline > 0) TTF_SetFontOutline(font, face.outline);
    }
    // A null result is stored too, so a face that failed is not tried again on each call.
    _fonts[key] = font;
    return font;
}

bool SdlFontRasterizer::Metrics(const FontFace& face, FontMetrics& out) {
    TTF_Font* font = Open(face);
    if (!font) return false;
    out.ascent = TTF_FontAscent(font);
    out.descent = TTF_FontDescent(font);
    out.height = TTF_FontHeight(font);
    out.lineSkip = TTF_FontLineSkip(font);
    return true;
}

// -1 means failure, which keeps it apart from a real width of 0.
int SdlFontRasterizer::MeasureWidth(const FontFace& face, std::string_view utf8) {
    TTF_Font* font = Open(face);
    if (!font) return -1;
    _text.assign(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, _text.c_str(), &w, &h) != 0) return -1;
    return w;
}

bool SdlFontRasterizer::Render(const FontFace& face, std::string_view utf8, PixelImage& out) {
    TTF_Font* font = Open(face);
    if (!font || utf8.empty()) return false;
    _text.assign(utf8);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, _text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    std::string error;
    // TakeSurface frees the surface whether or not it succeeds, so it must not be freed here.
    return SdlImageIo::TakeSurface(s, out, error);
}

}  // namespace lt::platform
