#pragma once
// Text through SDL_ttf: one opened font per (file, size, outline), kept for the run. A font
// file that cannot be opened is reported once and replaced by the default font.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/ui/font_rasterizer.hpp"

typedef struct _TTF_Font TTF_Font;

namespace lt::platform {

class SdlFontRasterizer : public FontRasterizer {
public:
    SdlFontRasterizer();
    ~SdlFontRasterizer() override;

    // Installs one (idempotent). False when SDL_ttf cannot start.
    static bool Install();

    bool Metrics(const FontFace& face, FontMetrics& out) override;
    int MeasureWidth(const FontFace& face, std::string_view utf8) override;
    bool Render(const FontFace& face, std::string_view utf8, PixelImage& out) override;

private:
    TTF_Font* Open(const FontFace& face);
    std::map<std::tuple<std::string, int, int>, TTF_Font*> _fonts;
    std::map<std::string, bool> _reported;
    std::string _text;  // NUL-terminated copy for SDL_ttf
};

}  // namespace lt::platform
