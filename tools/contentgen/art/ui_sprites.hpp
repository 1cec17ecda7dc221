#pragma once
// The pieces of the UI atlas, each a named drawing of a fixed size with its 9-slice borders and
// pivot, in the palette of palette.hpp.
#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art.hpp"

namespace contentgen::art {

struct UiSprite {
    std::string name;
    int w = 0, h = 0;
    std::array<int, 4> border{0, 0, 0, 0};  // left, top, right, bottom: 9-slice; all 0: not sliced
    double pivotX = 0.5, pivotY = 0.5;      // 0..1 from the top left
    std::function<void(cairo_t*, double w, double h)> draw;
};

inline UiSprite PlainSprite(std::string name, int w, int h,
                            std::function<void(cairo_t*, double, double)> draw) {
    return {std::move(name), w, h, {0, 0, 0, 0}, 0.5, 0.5, std::move(draw)};
}
inline UiSprite SlicedSprite(std::string name, int w, int h, int border,
                             std::function<void(cairo_t*, double, double)> draw) {
    return {std::move(name), w, h, {border, border, border, border}, 0.5, 0.5, std::move(draw)};
}

// A raised rounded block (buttons, bars) at the origin: a darker lip below, the face, a gloss band.
void RaisedBlock(cairo_t* cr, double w, double h, double r, Rgb face, double lip = 8,
                 bool gloss = true);

std::vector<UiSprite>
PanelSprites();  // panels, title bars, buttons, toggles, sliders, badges, rings
std::vector<UiSprite> RewardSprites();  // stars, coins, keys, gift, chests, wheel, tiers, grades
std::vector<UiSprite> IconSprites();    // icons, arrows, the pointing hand

}  // namespace contentgen::art
