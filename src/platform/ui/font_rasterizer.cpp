/*
 * Holds the rasterizer in use and falls back to an estimate while none is installed. Measuring
 * therefore works at any time, but Render succeeds only with an installed one.
 */
#include "platform/ui/font_rasterizer.hpp"

#include <cmath>

namespace lt::platform {
namespace {

// Proportions of a typical rounded sans-serif, close enough for layout without a font engine.
class EstimatedFont : public FontRasterizer {
public:
    // At pixelSize 16 this gives ascent 15, descent -4, height 19 and lineSkip 20.
    bool Metrics(const FontFace& face, FontMetrics& out) override {
        out.ascent = static_cast<int>(std::lround(face.pixelSize * 0.95));
        out.descent = -static_cast<int>(std::lround(face.pixelSize * 0.25));
        out.height = out.ascent - out.descent;
        out.lineSkip = static_cast<int>(std::lround(face.pixelSize * 1.25));
        return true;
    }
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once. Two
    // letters at size 16 with outline 2 measure 18 + 4 = 22.
    int MeasureWidth(const FontFace& face, std::string_view utf8) override {
        int codePoints = 0;
        for (unsigned char ch : utf8)
            if ((ch & 0xC0) != 0x80) ++codePoints;
        return static_cast<int>(std::lround(codePoints * face.pixelSize * 0.55)) + 2 * face.outline;
    }
    bool Render(const FontFace&, std::string_view, PixelImage&) override { return false; }
};

struct State {
    std::shared_ptr<FontRasterizer> installed;
    EstimatedFont estimate;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

// Installing null brings the estimate back. A reference from Current() may dangle after this,
// since the previous rasterizer loses this owner.
void FontRasterizer::Install(std::shared_ptr<FontRasterizer> rasterizer) {
    S().installed = std::move(rasterizer);
}

FontRasterizer& FontRasterizer::Current() {
    if (S().installed) return *S().installed;
    return S().estimate;
}

bool FontRasterizer::HasReal() {
    return static_cast<bool>(S().installed);
}

}  // namespace lt::platform
