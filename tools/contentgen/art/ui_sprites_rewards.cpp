// Reward pieces of the UI atlas: stars, coins, keys, the gift, chests, the lucky wheel and its
// pointer, tier badges and the grade notices.
#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "paint.hpp"
#include "text.hpp"
#include "ui_sprites.hpp"

namespace contentgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Common settings for the thick cartoon outline. Fields not set here keep the Toon defaults, and a
// caller that needs another value changes the returned copy, as the empty star does with shade.
Toon Bold(double outline = 7, double highlight = 0.4) {
    Toon t;
    t.outline = outline;
    t.inkFromBase = true;
    t.highlight = highlight;
    return t;
}

// Both states use the same centre and radii, so swapping star_full and star_empty does not shift
// the outline. The centre is below the middle because a star with one point up reaches r above its
// centre but only about 0.81 r below it. At 128 px that leaves about 13 px free at both top and
// bottom.
void StarShape(cairo_t* cr, double w, double h, bool full) {
    const double cx = w / 2, cy = h * 0.54, r = w * 0.44;
    if (full) {
        SoftGlow(cr, cx, cy, w / 2, Lighten(palette::Gold, 0.4), 0.5);
        Star(cr, cx, cy, r, r * 0.52, 5);
        ToonFill(cr, palette::Gold, Bold(8, 0.45));
        Star(cr, cx, cy, r * 0.55, r * 0.28, 5);
        SetColor(cr, Lighten(palette::Gold, 0.35), 0.7);
        cairo_fill(cr);
    } else {
        Star(cr, cx, cy, r, r * 0.52, 5);
        Toon t = Bold(8, 0);
        t.shade = 0.1;
        ToonFill(cr, Hex(0x6e5f93), t);
        // The dark inner star sits 3 px lower than the outer one, which makes the empty star look
        // hollow. It gets no glow either.
        Star(cr, cx, cy + 3, r * 0.62, r * 0.32, 5);
        SetColor(cr, Hex(0x4d4070), 0.8);
        cairo_fill(cr);
    }
}

// The radii and line widths scale with r, so the same routine serves the large coin and the small
// ones in the chest. The lower ellipse reaches 1.1 r below the centre and shows as the thickness
// of the coin, so leave that much room under cy.
void Coin(cairo_t* cr, double cx, double cy, double r) {
    Ellipse(cr, cx, cy + r * 0.12, r, r * 0.98);
    SetColor(cr, palette::GoldDeep);
    cairo_fill(cr);
    Circle(cr, cx, cy, r);
    ToonFill(cr, palette::Gold, Bold(r * 0.12, 0.45));
    Circle(cr, cx, cy, r * 0.7);
    Stroke(cr, palette::GoldDeep, r * 0.08, 0.8);
    Star(cr, cx, cy, r * 0.42, r * 0.2, 5);
    SetColor(cr, palette::GoldDeep);
    cairo_fill(cr);
    // The light star is moved 1 px left and 2 px up from the dark one, whose uncovered part reads
    // as a raised edge. The shift is in fixed pixels and so looks stronger on small coins.
    Star(cr, cx - 1, cy - 2, r * 0.42, r * 0.2, 5);
    SetColor(cr, Lighten(palette::Gold, 0.45));
    cairo_fill(cr);
}

void Key(cairo_t* cr, double w, double h, bool filled) {
    SavedState s(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The key is laid out along the x axis in a 96 unit design and then turned 45 degrees
    // counterclockwise. The bow at x = -24 lands at the lower left and the shank points to the
    // upper right.
    cairo_rotate(cr, -kPi / 4);
    const double k = w / 96.0;
    cairo_scale(cr, k, k);
    const Rgb c = filled ? palette::Gold : Hex(0x6e5f93);
    // One outline around bow, shank and bits.
    cairo_new_path(cr);
    Circle(cr, -24, 0, 18);
    RoundedRect(cr, -10, -6, 48, 12, 5);
    RoundedRect(cr, 24, 4, 8, 14, 3);
    RoundedRect(cr, 34, 4, 8, 10, 3);
    // The path is needed twice, but cairo_stroke clears it, so a copy is kept and appended again.
    // Ink is stroked first at width 12, and the fill then hides the inner half along with the
    // outlines where the parts overlap, leaving 6 units of ink around the joined shape. The copy
    // belongs to this function and has to be destroyed.
    cairo_path_t* p = cairo_copy_path(cr);
    SetColor(cr, InkOf(c));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    SetColor(cr, c);
    cairo_fill(cr);
    cairo_path_destroy(p);
    // The hole in the bow is an ink disc painted over the fill, not a transparent cut.
    Circle(cr, -24, 0, 7);
    SetColor(cr, InkOf(c));
    cairo_fill(cr);
    if (filled) {
        Ellipse(cr, -30, -8, 6, 3.5);
        SetColor(cr, palette::White, 0.6);
        cairo_fill(cr);
    }
}

// Painted from back to front: glow, box, lid, ribbon, loops and knot. Each piece hides the edges
// of those below it, so the order matters.
void Gift(cairo_t* cr, double w, double h) {
    const Rgb box = palette::Magenta, ribbon = palette::Gold;
    const double x = w * 0.14, bw = w * 0.72, top = h * 0.42;
    SoftGlow(cr, w / 2, h * 0.6, w * 0.5, Lighten(palette::Gold, 0.4), 0.4);
    RoundedRect(cr, x, top, bw, h * 0.52, 14);
    ToonFill(cr, box, Bold());
    RoundedRect(cr, x - 10, top - h * 0.12, bw + 20, h * 0.16, 12);
    ToonFill(cr, Lighten(box, 0.1), Bold());
    // The ribbon starts at the top of the lid. Its height of 0.64 h is the 0.12 h of lid above the
    // box plus the 0.52 h of the box, so it ends exactly at the bottom edge.
    RoundedRect(cr, w / 2 - 13, top - h * 0.12, 26, h * 0.64, 4);
    ToonFill(cr, ribbon, Bold(5, 0.3));
    // The sign mirrors the horizontal offsets, so one curve gives both the left and the right
    // loop. Their shared starting point is covered by the knot drawn afterwards.
    for (double dir : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, top - h * 0.13);
        cairo_curve_to(cr, w / 2 + dir * w * 0.1, top - h * 0.42, w / 2 + dir * w * 0.36,
                       top - h * 0.32, w / 2 + dir * w * 0.04, top - h * 0.12);
        cairo_close_path(cr);
        ToonFill(cr, ribbon, Bold(5, 0.3));
    }
    Circle(cr, w / 2, top - h * 0.13, 12);
    ToonFill(cr, Darken(ribbon, 0.1), Bold(5, 0));
}

// Only the lid and the contents depend on the open flag. The body, bands and lock plate are
// painted afterwards for both states, so they hide the lower edge of whatever stands behind them
// and the body stays the same when the sprites are swapped.
void Chest(cairo_t* cr, double w, double h, bool open) {
    const Rgb wood = palette::Wood, band = palette::Gold;
    const double x = w * 0.1, bw = w * 0.8, bodyTop = h * 0.5, bodyH = h * 0.44;
    if (open) {
        SoftGlow(cr, w / 2, bodyTop, w * 0.55, Lighten(palette::Gold, 0.45), 0.9);
        // Lid tipped back.
        RoundedRect(cr, x + 8, h * 0.1, bw - 16, h * 0.3, 18);
        ToonFill(cr, Darken(wood, 0.1), Bold());
        RoundedRect(cr, x + 8, h * 0.3, bw - 16, h * 0.08, 4);
        ToonFill(cr, band, Bold(5));
        // Treasure.
        for (int i = 0; i < 5; ++i)
            Coin(cr, x + bw * (0.2 + i * 0.15), bodyTop - 6 - (i % 2) * 12, w * 0.07);
        Star(cr, w * 0.5, bodyTop - 36, 16, 6, 4, 0);
        SetColor(cr, palette::White);
        cairo_fill(cr);
    } else {
        cairo_new_path(cr);
        // The lid begins 6 px below the top of the body, which later covers the seam. The control
        // points at 0.16 h are not reached by the curve: at 180 px its top lies at 0.25 * 96 +
        // 0.75 * 28.8 = 45.6.
        cairo_move_to(cr, x, bodyTop + 6);
        cairo_curve_to(cr, x, h * 0.16, x + bw, h * 0.16, x + bw, bodyTop + 6);
        cairo_close_path(cr);
        ToonFill(cr, wood, Bold());
        cairo_move_to(cr, x + bw * 0.25, bodyTop);
        cairo_curve_to(cr, x + bw * 0.25, h * 0.26, x + bw * 0.25, h * 0.24, x + bw * 0.27,
                       h * 0.24);
        Stroke(cr, InkOf(wood), 4, 0.6);
    }
    RoundedRect(cr, x, bodyTop, bw, bodyH, 14);
    ToonFill(cr, wood, Bold());
    // The two plank lines divide the body into thirds. They are collected in one path, stroked
    // after the loop and then partly covered by the metal bands.
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x + 8, bodyTop + bodyH * i / 3.0);
        cairo_line_to(cr, x + bw - 8, bodyTop + bodyH * i / 3.0);
    }
    Stroke(cr, InkOf(wood), 3, 0.5);
    for (double bx : {x + bw * 0.18, x + bw * 0.82}) {
        RoundedRect(cr, bx - 10, bodyTop, 20, bodyH, 4);
        ToonFill(cr, band, Bold(5, 0.3));
    }
    // The lock plate straddles the seam, 10 px above the body's top edge and 30 px below it, so it
    // has to come after both lid and body.
    RoundedRect(cr, w / 2 - 18, bodyTop - 10, 36, 40, 8);
    ToonFill(cr, band, Bold(5, 0.3));
    Circle(cr, w / 2, bodyTop + 8, 5);
    SetColor(cr, InkOf(band));
    cairo_fill(cr);
}

// Works inwards from the rim. At 512 px, r is 250, the coloured rim ends at 244 and the segments
// reach 216. The segment colours follow the item order, so reordering the array changes which
// colour an item gets.
void Wheel(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 6;
    const Rgb segments[] = {palette::Magenta, palette::Gold,   palette::Secondary,
                            palette::Primary, palette::Violet, palette::Warning,
                            Hex(0x31d5c8),    palette::Danger};
    Circle(cr, cx, cy, r);
    SetColor(cr, InkOf(palette::PanelRim));
    cairo_fill(cr);
    Circle(cr, cx, cy, r - 6);
    SetColor(cr, palette::PanelRim);
    cairo_fill(cr);
    const double inner = r - 34;
    // Item i is centred at 45 degrees times i, clockwise from the top.
    for (int i = 0; i < 8; ++i) {
        // Subtracting half a step centres the segment on its direction. For i = 0 it spans -112.5
        // to -67.5 degrees, with -90 being the top, and for i = 2 it is centred on 0, the right
        // side. The step of pi / 4 has to match the eight colours.
        const double a0 = -kPi / 2 + (i - 0.5) * kPi / 4, a1 = a0 + kPi / 4;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, inner, a0, a1);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, inner * 0.2, cx, cy, inner);
        const Rgb a = Lighten(segments[i], 0.25), b = segments[i];
        cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
        cairo_set_source(cr, p);
        // The path is kept after the fill so that the white divider can be stroked along the same
        // wedge.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        Stroke(cr, palette::White, 5);
    }
    for (int i = 0; i < 16; ++i) {
        // The half step of pi / 16 places two bulbs on each segment, 11.25 degrees either side of
        // its centre, so none falls on a divider. The radius r - 17 is the middle of the band
        // between the segments and the outer edge.
        const double a = -kPi / 2 + i * kPi / 8 + kPi / 16;
        const double bx = cx + std::cos(a) * (r - 17), by = cy + std::sin(a) * (r - 17);
        SoftGlow(cr, bx, by, 14, Lighten(palette::Gold, 0.4), 0.8);
        Circle(cr, bx, by, 7);
        SetColor(cr, i % 2 ? palette::White : Lighten(palette::Gold, 0.4));
        cairo_fill(cr);
    }
    // This ring comes after the segments so that it covers the outer ends of the white dividers.
    Circle(cr, cx, cy, inner);
    Stroke(cr, InkOf(palette::PanelRim), 6);
    Circle(cr, cx, cy, w * 0.1);
    ToonFill(cr, palette::Gold, Bold(7, 0.45));
    Star(cr, cx, cy, w * 0.055, w * 0.026, 5);
    SetColor(cr, palette::White);
    cairo_fill(cr);
}

void Pointer(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h - 6);
    cairo_curve_to(cr, w * 0.2, h * 0.55, w * 0.06, h * 0.42, w * 0.1, h * 0.28);
    // Going clockwise from 1.06 pi to 1.94 pi takes the arc over the top. Cairo links the end of
    // the previous curve to the start of the arc with a short straight line, so the curve's end
    // point has to stay close to it.
    cairo_arc(cr, w / 2, h * 0.32, w * 0.4, kPi * 1.06, kPi * 1.94);
    cairo_curve_to(cr, w * 0.94, h * 0.42, w * 0.8, h * 0.55, w / 2, h - 6);
    cairo_close_path(cr);
    ToonFill(cr, palette::Danger, Bold(7, 0.35));
    Circle(cr, w / 2, h * 0.32, w * 0.15);
    ToonFill(cr, palette::White, Bold(5, 0));
}

// The shield is traced clockwise from the top middle, and its right and left halves mirror each
// other, so a change to a control point on one side needs its counterpart on the other.
void Tier(cairo_t* cr, double w, double h, Rgb metal, int stars, bool gem) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 6);
    cairo_curve_to(cr, w * 0.72, h * 0.12, w * 0.88, h * 0.1, w - 8, h * 0.14);
    cairo_curve_to(cr, w - 6, h * 0.55, w * 0.8, h * 0.82, w / 2, h - 6);
    cairo_curve_to(cr, w * 0.2, h * 0.82, 6, h * 0.55, 8, h * 0.14);
    cairo_curve_to(cr, w * 0.12, h * 0.1, w * 0.28, h * 0.12, w / 2, 6);
    cairo_close_path(cr);
    ToonFill(cr, metal, Bold(7, 0.45));
    if (gem) {
        Polygon(cr,
                {{w / 2, h * 0.26}, {w * 0.68, h * 0.42}, {w / 2, h * 0.66}, {w * 0.32, h * 0.42}});
        ToonFill(cr, palette::Gem, Bold(5, 0.5));
    } else {
        Star(cr, w / 2, h * 0.44, w * 0.2, w * 0.1, 5);
        ToonFill(cr, Lighten(metal, 0.35), Bold(5, 0.3));
    }
    for (int i = 0; i < stars; ++i) {
        // Centres the row of stars for any count. Dividing by 2.0 keeps the half step for even
        // counts: two stars at w = 128 sit 10.24 px left and right of the middle, while three sit
        // at -20.48, 0 and 20.48.
        const double sx = w / 2 + (i - (stars - 1) / 2.0) * w * 0.16;
        Star(cr, sx, h * 0.76, w * 0.06, w * 0.028, 5);
        SetColor(cr, palette::White);
        cairo_fill(cr);
    }
}

void Grade(cairo_t* cr, double w, double h, const char* text, Rgb fill) {
    TextStyle t;
    t.font = Font::Title;
    t.size = h * 0.62;
    t.fill = fill;
    t.outline = InkOf(fill);
    t.outlineWidth = 7;
    t.shadowOffset = 6;
    // The size shrinks by 5% at a time until the text leaves 20 px free on each side. At 380 by
    // 112 it starts from 69.44, then tries 65.97 and so on until the width is at most 340. The
    // width must be above 40, or no size could satisfy the loop.
    double size = t.size;
    while (TextWidth(cr, text, Font::Title, size) > w - 40) size *= 0.95;
    t.size = size;
    DrawText(cr, text, w / 2, h * 0.68, t);
}

}  // namespace

std::vector<UiSprite> RewardSprites() {
    std::vector<UiSprite> s;
    s.push_back(PlainSprite("star_full", 128, 128,
                            [](cairo_t* cr, double w, double h) { StarShape(cr, w, h, true); }));
    s.push_back(PlainSprite("star_empty", 128, 128,
                            [](cairo_t* cr, double w, double h) { StarShape(cr, w, h, false); }));
    s.push_back(PlainSprite("coin", 96, 96, [](cairo_t* cr, double w, double h) {
        Coin(cr, w / 2, h / 2 - 2, w * 0.42);
    }));
    // The upper coin is drawn last and slightly larger, so it overlaps the two below it.
    s.push_back(PlainSprite("coin_stack", 128, 128, [](cairo_t* cr, double w, double h) {
        Coin(cr, w * 0.34, h * 0.62, w * 0.26);
        Coin(cr, w * 0.66, h * 0.62, w * 0.26);
        Coin(cr, w * 0.5, h * 0.38, w * 0.28);
    }));
    s.push_back(
        PlainSprite("key", 96, 96, [](cairo_t* cr, double w, double h) { Key(cr, w, h, true); }));
    s.push_back(PlainSprite("key_empty", 96, 96,
                            [](cairo_t* cr, double w, double h) { Key(cr, w, h, false); }));
    s.push_back(
        PlainSprite("gift", 160, 160, [](cairo_t* cr, double w, double h) { Gift(cr, w, h); }));
    s.push_back(PlainSprite("chest_closed", 200, 180,
                            [](cairo_t* cr, double w, double h) { Chest(cr, w, h, false); }));
    s.push_back(PlainSprite("chest_open", 200, 180,
                            [](cairo_t* cr, double w, double h) { Chest(cr, w, h, true); }));
    s.push_back(
        PlainSprite("wheel", 512, 512, [](cairo_t* cr, double w, double h) { Wheel(cr, w, h); }));
    // The point 0.5, 0.95 of a 96 by 128 sprite is (48, 121.6), right beside the tip that Pointer
    // draws at (48, 122). If the tip moves, these fractions have to follow.
    s.push_back(
        {"wheel_pointer", 96, 128, {0, 0, 0, 0}, 0.5, 0.95, [](cairo_t* cr, double w, double h) {
             Pointer(cr, w, h);
         }});
    const struct {
        const char* name;
        Rgb metal;
        int stars;
        bool gem;
    } tiers[] = {{"tier_1", palette::Bronze, 1, false},
                 {"tier_2", palette::Silver, 2, false},
                 {"tier_3", palette::Gold, 3, false},
                 {"tier_4", Hex(0x9fe7e0), 4, false},
                 {"tier_5", Hex(0xc9b6ff), 5, true}};
    // Capturing t copies the whole row, which the callback needs because the tiers array is gone
    // once this function returns. The name is a string literal and stays valid.
    for (const auto& t : tiers)
        s.push_back(PlainSprite(t.name, 128, 144, [t](cairo_t* cr, double w, double h) {
            Tier(cr, w, h, t.metal, t.stars, t.gem);
        }));
    const std::pair<const char*, Rgb> grades[] = {{"grade_perfect", palette::Gold},
                                                  {"grade_great", palette::Primary},
                                                  {"grade_good", palette::Secondary},
                                                  {"grade_miss", palette::Grey}};
    // The words are matched to the grades by index, so both arrays and the loop count of 4 have to
    // change together. The callbacks keep only the pointer, which is fine for string literals.
    const char* words[] = {"PERFECT!", "GREAT!", "GOOD", "MISS"};
    for (int i = 0; i < 4; ++i)
        s.push_back(
            PlainSprite(grades[i].first, 380, 112,
                        [c = grades[i].second, word = words[i]](cairo_t* cr, double w, double h) {
                            Grade(cr, w, h, word, c);
                        }));
    return s;
}

}  // namespace contentgen::art
