#pragma once
// Text drawn with Debian's rounded fonts through Cairo's own text API: titles in Comfortaa,
// labels in Quicksand, digits and fallbacks in DejaVu Sans.
#include <cairo.h>

#include <string>
#include <vector>

#include "art.hpp"
#include "palette.hpp"

namespace contentgen::art {

enum class Font { Title, Label, Sans };
enum class Align { Left, Center, Right };

struct TextStyle {
    Font font = Font::Title;
    double size = 48;
    Rgb fill = palette::White;
    Rgb outline = palette::Ink;
    double outlineWidth = 0;  // 0: no outline
    double shadowOffset = 0;  // drop shadow straight down, in pixels
    Rgb shadow = palette::Ink;
    double shadowAlpha = 0.45;
};

// Draws one line with its baseline at y; x is the left edge, centre or right edge.
void DrawText(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& style,
              Align align = Align::Center);
// Width of one line in the given font and size.
double TextWidth(cairo_t* cr, const std::string& utf8, Font font, double size);
// Splits text into at most `maxLines` lines no wider than `maxWidth`, shrinking the size until it
// fits; returns the lines and writes the chosen size.
std::vector<std::string> FitLines(cairo_t* cr, const std::string& utf8, Font font, double maxWidth,
                                  int maxLines, double& size);

}  // namespace contentgen::art
