/*
 * Draws single lines of text with optional outline and drop shadow, and breaks longer text into
 * lines that fit a width. Measuring and drawing both pick their font through SelectFont, so a
 * width measured here agrees with what is painted at the same size. FitLines only measures: the
 * caller draws the returned lines itself, with the size that FitLines wrote back.
 */
#include "text.hpp"

#include <sstream>

#include "canvas.hpp"
#include "paint.hpp"

namespace contentgen::art {

namespace {

void SelectFont(cairo_t* cr, Font font, double size) {
    switch (font) {
        case Font::Title:
            cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_BOLD);
            break;
        case Font::Label:
            cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_BOLD);
            break;
        case Font::Sans:
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_BOLD);
            break;
    }
    cairo_set_font_size(cr, size);
    // Fixed rendering options, so that output does not depend on the desktop's font settings.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Without metrics hinting, advances are not rounded to whole pixels, so widths shrink smoothly
    // as FitLines lowers the size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    // The context keeps its own copy of the options, so the local object must be released here.
    cairo_font_options_destroy(options);
}

}  // namespace

double TextWidth(cairo_t* cr, const std::string& utf8, Font font, double size) {
    SavedState s(cr);
    SelectFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    // The advance, unlike the ink width, includes side bearings and trailing spaces.
    return e.x_advance;
}

void DrawText(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& style,
              Align align) {
    SavedState s(cr);
    SelectFont(cr, style.font, style.size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    // With an advance of 120 and x = 500, Center starts at 440, Right at 380 and Left at 500.
    double left = x;
    if (align == Align::Center) left = x - e.x_advance / 2;
    if (align == Align::Right) left = x - e.x_advance;
    // cairo_text_path appends to the current path, so leftovers of the caller would be painted
    // along with the text.
    cairo_new_path(cr);
    if (style.shadowOffset > 0) {
        cairo_move_to(cr, left, y + style.shadowOffset);
        cairo_text_path(cr, utf8.c_str());
        // The shadow gets the outline's width too, so that it matches the silhouette of the
        // outlined text.
        if (style.outlineWidth > 0) {
            SetColor(cr, style.shadow, style.shadowAlpha);
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_stroke_preserve(cr);
        }
        SetColor(cr, style.shadow, style.shadowAlpha);
        cairo_fill(cr);
    }
    // Filling the shadow consumed its path, so the glyphs are laid out again at the real baseline.
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, utf8.c_str());
    if (style.outlineWidth > 0) {
        SetColor(cr, style.outline);
        cairo_set_line_width(cr,
                             style.outlineWidth * 2);  // half of the stroke hides under the fill
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, style.fill);
    cairo_fill(cr);
}

// `size` goes in as the largest size to try. Each pass wraps greedily, and a pass that fails is
// repeated at 92 % of the size: 48, 44.16, 40.6 and so on while above 8.
std::vector<std::string> FitLines(cairo_t* cr, const std::string& utf8, Font font, double maxWidth,
                                  int maxLines, double& size) {
    std::vector<std::string> words;
    std::istringstream in(utf8);
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return {};
    for (; size > 8; size *= 0.92) {
        std::vector<std::string> lines;
        std::string line;
        bool tooWide = false;
        for (const std::string& w : words) {
            const std::string candidate = line.empty() ? w : line + " " + w;
            if (TextWidth(cr, candidate, font, size) <= maxWidth) {
                line = candidate;
                continue;
            }
            // A single word wider than the line cannot be helped by wrapping, only by a smaller
            // size.
            if (line.empty()) {
                tooWide = true;
                break;
            }
            lines.push_back(line);
            line = w;
            if (TextWidth(cr, line, font, size) > maxWidth) {
                tooWide = true;
                break;
            }
        }
        if (!line.empty()) lines.push_back(line);
        // Returning here skips the loop's multiplication, so `size` still holds the value these
        // lines were measured with.
        if (!tooWide && static_cast<int>(lines.size()) <= maxLines) return lines;
    }
    // No size above 8 worked: the text comes back unsplit, with its original spacing, and may
    // exceed maxWidth.
    return {utf8};
}

}  // namespace contentgen::art
