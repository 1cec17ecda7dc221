#pragma once
// Turns text into pixels. The display backend installs the real one (SDL_ttf); without it an
// estimate of the metrics stands in, so that layout and raycasts work in tests that draw
// nothing (Render then fails and texts are not drawn).
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/pixel_image.hpp"

namespace lt::platform {

struct FontFace {
    std::string file;  // a TrueType file
    int pixelSize = 16;
    int outline = 0;  // pixels of outline around each glyph (0 = plain)
    bool operator==(const FontFace&) const = default;
};

struct FontMetrics {
    int ascent = 0;
    int descent = 0;   // negative, below the baseline
    int height = 0;    // of one rendered line image
    int lineSkip = 0;  // from one baseline to the next
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    virtual bool Metrics(const FontFace& face, FontMetrics& out) = 0;
    // Width in pixels of one line of UTF-8 text; negative when the font cannot be used.
    virtual int MeasureWidth(const FontFace& face, std::string_view utf8) = 0;
    // One line as white glyphs with alpha coverage, `Metrics().height` (+2 outline) high.
    virtual bool Render(const FontFace& face, std::string_view utf8, PixelImage& out) = 0;

    static void Install(std::shared_ptr<FontRasterizer> rasterizer);
    static FontRasterizer& Current();
    static bool HasReal();
};

}  // namespace lt::platform
