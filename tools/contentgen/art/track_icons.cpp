// Track buttons: the kind's pictogram on a rounded tile in the album's colours; the "off" picture
// (track on a performer) is the same tile greyed out.
#include <cmath>

#include "art.hpp"
#include "canvas.hpp"
#include "names.hpp"
#include "paint.hpp"
#include "pictograms.hpp"

namespace contentgen::art {

namespace {

// The coordinates in TilePattern and DrawIcon are written for 256 pixels; changing this number
// alone would not rescale them.
constexpr int kIconSize = 256;

// A background pattern per variant so that tracks of one kind stay apart at a glance.
void TilePattern(cairo_t* cr, int variant, Rgb c) {
    SetColor(cr, c, 0.22);
    // The remainder of a negative number is negative in C++; the second step brings it back to
    // 0..3, so variant -1 becomes 3 and gets the checkerboard.
    switch (((variant % 4) + 4) % 4) {
        case 0:
            // The stripes lean by 45 degrees, so they must begin left of the canvas to cover its
            // lower left corner: i = -6 runs from x = -240 at the top to 16 at the bottom.
            for (int i = -6; i < 10; ++i) {
                cairo_move_to(cr, i * 40, 0);
                cairo_line_to(cr, i * 40 + 256, 256);
            }
            cairo_set_line_width(cr, 14);
            cairo_stroke(cr);
            break;
        case 1:
            // Odd rows shift by 16, half the spacing of 32, which staggers the dots.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) Circle(cr, 16 + x * 32 + (y % 2) * 16, 16 + y * 32, 6);
            cairo_fill(cr);
            break;
        case 2:
            // The radii are 30, 64, 98, 132 and 166; the caller's clip trims whatever passes the
            // tile's edge.
            for (int r = 30; r < 200; r += 34) {
                cairo_new_path(cr);
                cairo_arc(cr, 128, 128, r, 0, 6.2832);
                cairo_set_line_width(cr, 10);
                cairo_stroke(cr);
            }
            break;
        default:
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if ((x + y) % 2 == 0) cairo_rectangle(cr, x * 32, y * 32, 32, 32);
            cairo_fill(cr);
            break;
    }
}

// Paints from back to front: shadow, gradient face, pattern and gloss, white inner line, dark rim,
// pictogram. The rim comes after the pattern so that it covers the pattern's cut edge.
void DrawIcon(Canvas& canvas, TrackKind kind, const AlbumStyle& style, int variant) {
    cairo_t* cr = canvas.Cr();
    const double x = 14, y = 10, w = 228, h = 228, r = 54;
    RoundedRect(cr, x, y + 10, w, h, r);
    SetColor(cr, palette::Ink, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, r);
    GradientFill(cr, Lighten(style.primary, 0.18), Darken(style.primary, 0.18), y, y + h);
    {
        // The clip keeps the pattern within the rounded corners. It has to end with this block,
        // because the rim's 8-pixel stroke lies half outside the tile.
        SavedState s(cr);
        RoundedRect(cr, x, y, w, h, r);
        cairo_clip(cr);
        TilePattern(cr, variant, Lighten(style.secondary, 0.3));
        // Gloss on the upper half.
        RoundedRect(cr, x + 12, y + 10, w - 24, h * 0.42, r - 14);
        SetColor(cr, palette::White, 0.16);
        cairo_fill(cr);
    }
    RoundedRect(cr, x + 7, y + 7, w - 14, h - 14, r - 7);
    Stroke(cr, palette::White, 4, 0.55);
    RoundedRect(cr, x, y, w, h, r);
    Stroke(cr, InkOf(style.primary), 8);
    // An accent about as bright as the tile would be lost on it: lumas of 0.55 and 0.50 differ by
    // 0.05, below 0.08, so the secondary colour is used.
    const Rgb accent =
        std::abs(Luma(style.accent) - Luma(style.primary)) < 0.08 ? style.secondary : style.accent;
    KindPictogram(cr, kind, variant, 128, 124, 150, palette::Cream, accent);
}

}  // namespace

// Returns the paths relative to `out`, the "on" picture first.
std::vector<std::string> WriteTrackIcons(const std::filesystem::path& out,
                                         const std::string& trackId, TrackKind kind,
                                         const AlbumStyle& style, int variant) {
    const std::string stem = "icons/tracks/" + FileSafe(trackId);
    Canvas on(kIconSize, kIconSize);
    DrawIcon(on, kind, style, variant);
    on.WritePng(out, stem + "_on.png");
    // The icon is drawn afresh because Desaturate works on the canvas itself, and the "on" picture
    // must keep its colours.
    Canvas off(kIconSize, kIconSize);
    DrawIcon(off, kind, style, variant);
    Desaturate(off, 0.85, 0.25);
    off.WritePng(out, stem + "_off.png");
    return {stem + "_on.png", stem + "_off.png"};
}

}  // namespace contentgen::art
