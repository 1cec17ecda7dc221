// Panels, title bars, buttons, toggles, sliders, badges and rings of the UI atlas. Sliced pieces
// keep their middle rows and columns uniform so that they stretch cleanly.
#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "paint.hpp"
#include "text.hpp"
#include "ui_sprites.hpp"

namespace contentgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

// Paints three stacked shapes, each smaller than the one below. Insets of 2 and 6 with radii r and
// r - 4 keep the corners concentric. The darker layer loses only 0.3 of the lip while the face
// loses all of it, so 0.7 of the lip shows as a dark edge below the face. With h = 108 and lip =
// 10, the face ends at y = 92, the dark edge at 99 and the ink at 106.
void RaisedBlock(cairo_t* cr, double w, double h, double r, Rgb face, double lip, bool gloss) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, r);
    SetColor(cr, InkOf(face));
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 12 - lip * 0.3, r - 4);
    SetColor(cr, Darken(face, 0.22));
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 12 - lip, r - 4);
    SetColor(cr, face);
    cairo_fill(cr);
    if (gloss) {
        // The gloss covers the upper 36% of the face. The radius has a floor of 4, because r - 12
        // would reach zero or go negative for small corners.
        RoundedRect(cr, 14, 11, w - 28, (h - 12 - lip) * 0.36, std::max(4.0, r - 12));
        SetColor(cr, palette::White, 0.28);
        cairo_fill(cr);
    }
}

namespace {

void Block(cairo_t* cr, double w, double h, double r, Rgb face, double lip = 8) {
    RaisedBlock(cr, w, h, r, face, lip, true);
}

// The insets and radii are fixed pixels, not fractions of the size, so the corners keep their
// shape at any w and h. The deepest curve is the face's, which ends 20 + 28 = 48 px from the top,
// inside the 56 passed for the two 160 px panels. Change these numbers together with those
// borders.
void Panel(cairo_t* cr, double w, double h, Rgb rim, Rgb face) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 42);
    SetColor(cr, InkOf(rim));
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 14, 38);
    SetColor(cr, rim);
    cairo_fill(cr);
    RoundedRect(cr, 16, 16, w - 32, h - 36, 28);
    SetColor(cr, Darken(face, 0.08));
    cairo_fill(cr);
    // The face starts 4 px lower than the darker shape but ends at the same y, h - 20, so the
    // darker colour shows only as a thin shadow under the top rim.
    RoundedRect(cr, 16, 20, w - 32, h - 40, 28);
    SetColor(cr, face);
    cairo_fill(cr);
}

// A radius of half the height turns both ends into half circles, so the curved part of each end is
// h / 2 wide.
void Pill(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    RoundedRect(cr, x, y, w, h, h / 2);
    SetColor(cr, c);
    cairo_fill(cr);
}

void Toggle(cairo_t* cr, double w, double h, bool on) {
    const Rgb track = on ? palette::Primary : palette::Grey;
    Pill(cr, 2, 2, w - 4, h - 4, InkOf(track));
    Pill(cr, 6, 6, w - 12, h - 12, Darken(track, 0.15));
    // This starts 3 px below the darker track and ends level with it at h - 6, which leaves a
    // shaded strip along the top and makes the track look sunken.
    Pill(cr, 6, 9, w - 12, h - 15, track);
    // The knob's centre stays 8 + r from its end of the track. For 132 by 68, r is 26 and cx is 98
    // when on and 34 when off.
    const double r = (h - 16) / 2, cx = on ? w - 8 - r : 8 + r;
    // The ink disc sits 1 px below the middle and the white knob 1 px above it. With radii of r +
    // 2 and r their top edges meet, and 4 px of ink remain below as a shadow.
    Circle(cr, cx, h / 2 + 1, r + 2);
    SetColor(cr, InkOf(track));
    cairo_fill(cr);
    Circle(cr, cx, h / 2 - 1, r);
    SetColor(cr, palette::White);
    cairo_fill(cr);
    Circle(cr, cx - r * 0.3, h / 2 - r * 0.4, r * 0.3);
    SetColor(cr, palette::White, 0.8);
    cairo_fill(cr);
}

// The radius is that of the stroke's centre line, so half the width is taken off to keep the
// coloured band inside the canvas. At 160 px and width 18, r is 69 and the colour runs from 60 to
// 78 of the 80 px available.
void Ring(cairo_t* cr, double w, double h, Rgb c, double width) {
    const double r = std::min(w, h) / 2 - width / 2 - 2;
    // cairo_arc draws a straight line from an existing current point to the start of the arc, so
    // any leftover path has to be cleared first.
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    Stroke(cr, InkOf(c), width + 6);
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    Stroke(cr, c, width);
    // Cairo angles grow clockwise because y points down, so 1.1 pi to 1.45 pi is the upper left
    // part of the ring. The slightly smaller radius moves the highlight towards the inner edge.
    cairo_arc(cr, w / 2, h / 2, r - width * 0.2, kPi * 1.1, kPi * 1.45);
    Stroke(cr, palette::White, width * 0.25, 0.5);
}

void Badge(cairo_t* cr, double w, double h, Rgb c, const char* text) {
    // Half the height as radius gives the badge round ends, and the lip is 5 instead of the 10 of
    // the buttons because the badges are only 56 px high.
    Block(cr, w, h, h / 2, c, 5);
    TextStyle t;
    t.font = Font::Label;
    t.size = h * 0.5;
    t.outlineWidth = 2.5;
    t.outline = InkOf(c);
    DrawText(cr, text, w / 2, h * 0.62, t);
}

}  // namespace

// Each entry pairs a name and a pixel size with a callback that paints the sprite in a w by h
// space. The callbacks take their geometry from those two arguments, so a changed size reaches the
// drawing by itself, but fixed insets, radii and slice borders have to be checked by hand.
std::vector<UiSprite> PanelSprites() {
    std::vector<UiSprite> s;
    s.push_back(SlicedSprite("panel", 160, 160, 56, [](cairo_t* cr, double w, double h) {
        Panel(cr, w, h, palette::PanelRim, palette::Cream);
    }));
    s.push_back(SlicedSprite("panel_dark", 160, 160, 56, [](cairo_t* cr, double w, double h) {
        Panel(cr, w, h, palette::PanelDeep, Hex(0x5a428f));
    }));
    s.push_back(SlicedSprite("card", 128, 128, 44, [](cairo_t* cr, double w, double h) {
        Panel(cr, w, h, Hex(0xb995ff), palette::White);
    }));
    s.push_back(
        {"title_bar", 320, 104, {64, 46, 64, 50}, 0.5, 0.5, [](cairo_t* cr, double w, double h) {
             Block(cr, w, h, 40, palette::Magenta, 10);
         }});
    const std::pair<const char*, Rgb> buttons[] = {{"button_primary", palette::Primary},
                                                   {"button_secondary", palette::Secondary},
                                                   {"button_warning", palette::Warning},
                                                   {"button_danger", palette::Danger},
                                                   {"button_disabled", palette::Grey}};
    // The callbacks live on in the returned vector, while the buttons array ends with this
    // function, so c = c stores a copy of the colour in each one. The borders 46 and 54 leave 108
    // - 100 = 8 rows to stretch, and the two 54s leave 132 columns.
    for (const auto& [name, c] : buttons)
        s.push_back(
            {name, 240, 108, {54, 46, 54, 54}, 0.5, 0.5, [c = c](cairo_t* cr, double w, double h) {
                 Block(cr, w, h, 44, c, 10);
             }});
    s.push_back(PlainSprite("button_close", 96, 96, [](cairo_t* cr, double w, double h) {
        Circle(cr, w / 2, h / 2, w / 2 - 2);
        SetColor(cr, InkOf(palette::Danger));
        cairo_fill(cr);
        // The darker disc is centred 3 px below the face and is 1 px larger, so it shows as a 4 px
        // edge at the bottom (y = 91 against 87) and not at the top.
        Circle(cr, w / 2, h / 2 + 2, w / 2 - 7);
        SetColor(cr, Darken(palette::Danger, 0.2));
        cairo_fill(cr);
        Circle(cr, w / 2, h / 2 - 1, w / 2 - 8);
        SetColor(cr, palette::Danger);
        cairo_fill(cr);
        Ellipse(cr, w / 2, h * 0.3, w * 0.26, h * 0.1);
        SetColor(cr, palette::White, 0.3);
        cairo_fill(cr);
        // Both arms of the cross go into one path per pass. Ink at width 18 comes first and white
        // at 11 on top, which leaves an outline of 3.5 px. Finishing one arm before the other
        // would put ink across the white where they meet.
        const double k = w * 0.17;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, w / 2 - k, h / 2 - k);
            cairo_line_to(cr, w / 2 + k, h / 2 + k);
            cairo_move_to(cr, w / 2 + k, h / 2 - k);
            cairo_line_to(cr, w / 2 - k, h / 2 + k);
            Stroke(cr, pass == 0 ? InkOf(palette::Danger) : palette::White, pass == 0 ? 18 : 11);
        }
    }));
    s.push_back(PlainSprite("toggle_on", 132, 68,
                            [](cairo_t* cr, double w, double h) { Toggle(cr, w, h, true); }));
    s.push_back(PlainSprite("toggle_off", 132, 68,
                            [](cairo_t* cr, double w, double h) { Toggle(cr, w, h, false); }));
    // The round ends take 2 + 20 = 22 px for the outer pill and 6 + 16 = 22 px for the inner one,
    // exactly the side borders, so only straight edges are stretched. The zeros mean no slicing in
    // the other direction.
    s.push_back(UiSprite{
        "slider_track", 96, 44, {22, 0, 22, 0}, 0.5, 0.5, [](cairo_t* cr, double w, double h) {
            Pill(cr, 2, 2, w - 4, h - 4, palette::PanelDeep);
            Pill(cr, 6, 8, w - 12, h - 14, Darken(palette::PanelDeep, 0.3));
        }});
    // The size and borders equal those of slider_track, so the two pieces stretch alike when one
    // lies over the other. The light strip is 11.2 px high and its ends finish before x = 22 as
    // well.
    s.push_back(UiSprite{
        "slider_fill", 96, 44, {22, 0, 22, 0}, 0.5, 0.5, [](cairo_t* cr, double w, double h) {
            Pill(cr, 2, 2, w - 4, h - 4, InkOf(palette::Primary));
            Pill(cr, 6, 6, w - 12, h - 12, palette::Primary);
            Pill(cr, 12, 9, w - 24, (h - 12) * 0.35, Lighten(palette::Primary, 0.45));
        }});
    s.push_back(UiSprite{
        "bar_fill_gold", 96, 44, {22, 0, 22, 0}, 0.5, 0.5, [](cairo_t* cr, double w, double h) {
            Pill(cr, 2, 2, w - 4, h - 4, InkOf(palette::Gold));
            Pill(cr, 6, 6, w - 12, h - 12, palette::Gold);
            Pill(cr, 12, 9, w - 24, (h - 12) * 0.35, Lighten(palette::Gold, 0.5));
        }});
    s.push_back(PlainSprite("slider_knob", 64, 64, [](cairo_t* cr, double w, double h) {
        Circle(cr, w / 2, h / 2, w / 2 - 2);
        SetColor(cr, palette::PanelDeep);
        cairo_fill(cr);
        Circle(cr, w / 2, h / 2 - 2, w / 2 - 7);
        // The gradient limits 5 and h - 9 = 55 are the top and bottom of this disc, whose centre
        // is at y = 30 and whose radius is 25. Move them along with the disc.
        GradientFill(cr, palette::White, palette::CreamShade, 5, h - 9);
        Circle(cr, w / 2, h / 2 - 2, w * 0.16);
        SetColor(cr, palette::Gold);
        cairo_fill(cr);
    }));
    s.push_back(PlainSprite("badge_dot", 44, 44, [](cairo_t* cr, double w, double h) {
        Circle(cr, w / 2, h / 2, w / 2 - 2);
        SetColor(cr, palette::White);
        cairo_fill(cr);
        Circle(cr, w / 2, h / 2, w / 2 - 7);
        SetColor(cr, palette::Danger);
        cairo_fill(cr);
        Circle(cr, w * 0.4, h * 0.38, w * 0.09);
        SetColor(cr, palette::White, 0.7);
        cairo_fill(cr);
    }));
    s.push_back(PlainSprite("badge_new", 116, 56, [](cairo_t* cr, double w, double h) {
        Badge(cr, w, h, palette::Danger, "NEW");
    }));
    s.push_back(PlainSprite("badge_free", 116, 56, [](cairo_t* cr, double w, double h) {
        Badge(cr, w, h, palette::Primary, "FREE");
    }));
    s.push_back(PlainSprite("badge_ad", 96, 56, [](cairo_t* cr, double w, double h) {
        Badge(cr, w, h, palette::Warning, "AD");
    }));
    s.push_back(PlainSprite("radial_ring", 192, 192, [](cairo_t* cr, double w, double h) {
        Ring(cr, w, h, palette::White, 22);
    }));
    s.push_back(PlainSprite("indicator_start", 160, 160, [](cairo_t* cr, double w, double h) {
        Ring(cr, w, h, palette::Primary, 18);
    }));
    s.push_back(PlainSprite("indicator_wait", 160, 160, [](cairo_t* cr, double w, double h) {
        Ring(cr, w, h, palette::Secondary, 18);
    }));
    s.push_back(PlainSprite("indicator_tap", 160, 160, [](cairo_t* cr, double w, double h) {
        Ring(cr, w, h, palette::Gold, 18);
    }));
    s.push_back(PlainSprite("glow", 192, 192, [](cairo_t* cr, double w, double h) {
        SoftGlow(cr, w / 2, h / 2, w / 2, palette::White, 1);
    }));
    s.push_back(PlainSprite("sparkle", 64, 64, [](cairo_t* cr, double w, double h) {
        SoftGlow(cr, w / 2, h / 2, w / 2, palette::White, 0.6);
        Star(cr, w / 2, h / 2, w * 0.45, w * 0.1, 4, 0);
        SetColor(cr, palette::White);
        cairo_fill(cr);
    }));
    // The glow and the ring are drawn as circles in a space squashed by h / w = 0.35. The glow
    // radius of 158 becomes 55.3 vertically, just inside the half height of 56.
    s.push_back(PlainSprite("stage_highlight", 320, 112, [](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, 1, h / w);
        SoftGlow(cr, 0, 0, w / 2 - 2, Lighten(palette::Gold, 0.3), 0.9);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, w / 2 - 26, 0, 2 * kPi);
        // The scale is undone before stroking, so the line is 6 px wide all round instead of thin
        // at the top and bottom. The ellipse survives because cairo_restore does not touch the
        // current path.
        cairo_restore(cr);
        Stroke(cr, palette::White, 6, 0.9);
    }));
    s.push_back(PlainSprite("performer_shadow", 200, 52, [](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, 1, h / w);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, w / 2 - 2);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.75);
        // cairo_paint covers the whole canvas, and beyond the outer circle a gradient repeats its
        // last stop. That stop must therefore have alpha 0, or the corners would be filled.
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        // cairo_set_source holds its own reference to the pattern, so ours can be dropped here.
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }));
    return s;
}

}  // namespace contentgen::art
