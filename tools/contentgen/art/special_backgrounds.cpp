// The five special stage backgrounds a track can bring with it: Horror, Disco, Christmas,
// TrapStem and NewYear.
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "art.hpp"
#include "canvas.hpp"
#include "paint.hpp"
#include "scene_kit.hpp"
#include "stage_picture.hpp"
#include "text.hpp"

namespace contentgen::art {

namespace {

using namespace scene;
constexpr double kPi = std::numbers::pi;

// Strokes one limb, then calls itself for two or three thinner ones from its tip. A call with
// depth 4 draws five levels, between 31 and 121 strokes in total, so raising depth gets expensive
// quickly. Colour and line cap are not set here; they come from whatever the caller left on the
// context.
void Branch(cairo_t* cr, Rng& rng, double x, double y, double angle, double length, double width,
            int depth) {
    // Cairo's y axis points down, so an angle of -kPi / 2 grows straight up.
    const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
    cairo_move_to(cr, x, y);
    // The control points are turned slightly off the limb's angle, which bows the stroke, while
    // the end stays exactly at (ex, ey) so that the children attach without a gap.
    cairo_curve_to(cr, x + std::cos(angle + 0.3) * length * 0.5,
                   y + std::sin(angle + 0.3) * length * 0.5,
                   ex - std::cos(angle - 0.3) * length * 0.2,
                   ey - std::sin(angle - 0.3) * length * 0.2, ex, ey);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The test comes after the stroke, so the last level is still drawn. A negative depth would
    // never reach zero by counting down.
    if (depth == 0) return;
    const int kids = rng.Int(2, 3);
    for (int i = 0; i < kids; ++i)
        Branch(cr, rng, ex, ey, angle + rng.Range(-0.7, 0.7), length * rng.Range(0.55, 0.75),
               width * 0.62, depth - 1);
}

// Painted back to front, since each later shape covers the earlier ones. The scene draws all its
// randomness from one generator, so adding or removing a draw changes the layout of everything
// after it.
void Horror(cairo_t* cr, double w, double h, double floorY, Rng& rng) {
    Sky(cr, w, floorY, Hex(0x120a24), Hex(0x3b2a5c));
    Stars(cr, rng, w, floorY * 0.5, 70, Hex(0xd9f7c4));
    Moon(cr, w * 0.5, 260, 170, Hex(0xe8f5c8));
    SetColor(cr, Hex(0x0d0818));
    for (int i = 0; i < 9; ++i)
        Bat(cr, rng.Range(w * 0.25, w * 0.75), rng.Range(90, 420), rng.Range(24, 52));
    // A graveyard hill behind the stage.
    cairo_move_to(cr, 0, floorY);
    // The ridge rises from the floor line at the left edge and ends 40 above it at the right. The
    // line down and the close along floorY make it a fillable shape.
    cairo_curve_to(cr, w * 0.25, floorY - 170, w * 0.7, floorY - 120, w, floorY - 40);
    cairo_line_to(cr, w, floorY);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x1d1433));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double x = w * (0.18 + i * 0.09) + rng.Range(-20, 20);
        // Half a sine wave lets the row of stones follow the hill: the first has y at about floorY
        // - 75, the third at about floorY - 129. The last one sinks to about floorY + 22, with its
        // top still 48 above the floor line.
        const double y = floorY - 40 - std::sin(i * 0.5 + 0.4) * 90;
        RoundedRect(cr, x - 26, y - 70, 52, 90, 24);
        SetColor(cr, Hex(0x4a3f66));
        cairo_fill(cr);
        // Both bars of the cross go into one path and are filled once. They are wound the same
        // way, so their overlap stays solid.
        cairo_rectangle(cr, x - 3, y - 58, 6, 28);
        cairo_rectangle(cr, x - 12, y - 50, 24, 6);
        SetColor(cr, Hex(0x2a2240));
        cairo_fill(cr);
    }
    // Branch strokes with this colour. The round cap set next hides the joints, because each limb
    // is a separate stroke.
    SetColor(cr, Hex(0x0d0818));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The trunks start 30 below the floor line, before the floor is painted. Adding 0.1 to the
    // angle leans the left tree to the right, and subtracting 0.12 leans the right tree to the
    // left, so both frame the stage.
    Branch(cr, rng, 160, floorY + 30, -kPi / 2 + 0.1, 300, 46, 4);
    Branch(cr, rng, w - 150, floorY + 30, -kPi / 2 - 0.12, 280, 42, 4);
    Bokeh(cr, rng, w, floorY, 10, Hex(0x8cff9e), 0.12);
    StageFloor(cr, w, h, floorY, Floor::Planks, Hex(0x3a2c52), Hex(0x160f24), Hex(0x0f0a19),
               Hex(0x8cff9e));
    // Fog banks.
    for (int i = 0; i < 6; ++i) {
        // The save and restore belong inside the loop: without them every pass would add its shift
        // and its 0.25 squash to the previous ones. A glow of radius 400 comes out 100 high on
        // each side of its centre.
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, w), floorY + rng.Range(-20, 60));
        cairo_scale(cr, 1, 0.25);
        SoftGlow(cr, 0, 0, rng.Range(300, 500), Hex(0xb9f5d0), 0.22);
        cairo_restore(cr);
    }
    Pumpkin(cr, 140, h - 90, 52);
    Pumpkin(cr, w - 150, h - 100, 60);
}

void Christmas(cairo_t* cr, double w, double h, double floorY, Rng& rng) {
    Sky(cr, w, floorY, Hex(0x0f1f4d), Hex(0x3f6fb5));
    Stars(cr, rng, w, floorY * 0.6, 90, palette::White);
    Moon(cr, w * 0.82, 170, 60, Hex(0xfff8dc));
    // Snowy hills.
    for (int layer = 0; layer < 2; ++layer) {
        cairo_move_to(cr, 0, floorY);
        // The second hill is lower at the right edge, 80 above the floor line against 160, so the
        // first one stays visible behind it.
        cairo_curve_to(cr, w * 0.3, floorY - 200 + layer * 90, w * 0.6, floorY - 60 - layer * 40, w,
                       floorY - 160 + layer * 80);
        cairo_line_to(cr, w, floorY);
        cairo_close_path(cr);
        SetColor(cr, layer == 0 ? Hex(0xcfe3ff) : Hex(0xe9f3ff));
        cairo_fill(cr);
    }
    // A decorated tree on the left.
    const double tx = 240, ty = floorY + 40;
    SoftGlow(cr, tx, ty - 280, 340, Hex(0xffe9a8), 0.35);
    RoundedRect(cr, tx - 22, ty - 70, 44, 70, 6);
    ToonFill(cr, Hex(0x7a4a2a));
    for (int i = 0; i < 4; ++i) {
        // Each tier is 170 high but sits only 110 above the last, so they overlap by 60. The top
        // tier starts at ty - 390 and its tip reaches ty - 560, which is where the star is
        // centred; change both together.
        const double y = ty - 60 - i * 110, half = 180 - i * 38;
        Polygon(cr, {{tx - half, y}, {tx + half, y}, {tx, y - 170}});
        Toon t;
        t.inkFromBase = true;
        ToonFill(cr, Hex(0x2f9e5a), t);
    }
    const Rgb balls[] = {Hex(0xff4d6d), Hex(0xffd166), Hex(0x4fb8ff), Hex(0xc77dff)};
    for (int i = 0; i < 16; ++i) {
        const double level = rng.Range(0, 1);
        // The range narrows with height to match the tree: level 0 gives up to 150 either side at
        // ty - 80, level 0.5 gives 75 at ty - 290, and level 1 only the centre line.
        const double y = ty - 80 - level * 420, half = (1 - level) * 150;
        const double x = tx + rng.Range(-half, half);
        Circle(cr, x, y, 11);
        ToonFill(cr, balls[i % 4]);
    }
    Star(cr, tx, ty - 560, 40, 17, 5);
    SoftGlow(cr, tx, ty - 560, 90, Hex(0xffe066), 0.6);
    Star(cr, tx, ty - 560, 40, 17, 5);
    ToonFill(cr, palette::Gold);
    Garland(cr, rng, w, 20, 110, Hex(0x1d6b3a));
    StageFloor(cr, w, h, floorY, Floor::Planks, Hex(0xe9f3ff), Hex(0xb8cfee), Hex(0x9ab4da),
               Hex(0xffe9a8));
    // Presents.
    const double gifts[][4] = {{w - 330, 120, 110, 0}, {w - 210, 90, 140, 1}, {w - 450, 80, 80, 2}};
    for (const auto& g : gifts) {
        // A row holds x, width, height and an index into balls. The index is stored as a double
        // like the rest and must stay below 4. All presents stand on the same line, h - 60.
        const double gx = g[0], gw = g[1], gh = g[2];
        const Rgb c = balls[static_cast<int>(g[3])];
        RoundedRect(cr, gx, h - 60 - gh, gw, gh, 8);
        ToonFill(cr, c);
        cairo_rectangle(cr, gx + gw / 2 - 9, h - 60 - gh, 18, gh);
        SetColor(cr, palette::White);
        cairo_fill(cr);
    }
    // Snow comes last so that it falls in front of the tree, floor and presents.
    Snow(cr, rng, w, h, 260);
}

void TrapStem(cairo_t* cr, double w, double h, double floorY, Rng& rng) {
    const Rgb red = Hex(0xff2e63), violet = Hex(0x8f5bff);
    Sky(cr, w, floorY, Hex(0x07060d), Hex(0x24102f));
    Beams(cr, w * 0.3, -40, w, 40, 110, 5, red, 0.16);
    Beams(cr, w * 0.7, -40, w, 70, 140, 5, violet, 0.16);
    // Neon signs: a diamond and a crown.
    auto neon = [&](Rgb c, auto path) {
        // The path is rebuilt before each stroke because stroking uses it up. Three passes, wide
        // and faint to narrow and bright, give the glow around the tube, so the callback must only
        // build a path and not paint.
        path();
        Stroke(cr, c, 26, 0.18);
        path();
        Stroke(cr, c, 12, 0.5);
        path();
        Stroke(cr, Lighten(c, 0.7), 5);
    };
    neon(violet, [&] {
        Polygon(cr, {{w * 0.5 - 120, 250},
                     {w * 0.5 - 70, 180},
                     {w * 0.5 + 70, 180},
                     {w * 0.5 + 120, 250},
                     {w * 0.5, 400}});
    });
    // This line joins the gem's two side corners, both at y 250, so it has to move with them.
    neon(violet, [&] {
        cairo_move_to(cr, w * 0.5 - 120, 250);
        cairo_line_to(cr, w * 0.5 + 120, 250);
    });
    neon(red, [&] {
        Polygon(cr, {{w * 0.2 - 80, 260},
                     {w * 0.2 - 80, 180},
                     {w * 0.2 - 40, 220},
                     {w * 0.2, 160},
                     {w * 0.2 + 40, 220},
                     {w * 0.2 + 80, 180},
                     {w * 0.2 + 80, 260}});
    });
    neon(red, [&] {
        cairo_move_to(cr, w * 0.8 - 20, 160);
        cairo_line_to(cr, w * 0.8 - 70, 260);
        cairo_line_to(cr, w * 0.8 + 10, 250);
        cairo_line_to(cr, w * 0.8 - 30, 350);
    });
    // Smoke.
    for (int i = 0; i < 10; ++i)
        SoftGlow(cr, rng.Range(0, w), floorY - rng.Range(0, 160), rng.Range(160, 320),
                 Hex(0x6b4a8a), 0.18);
    // Subwoofer stacks.
    for (int side = 0; side < 2; ++side) {
        // The right stack starts at w - 250 and is 220 wide, leaving the same margin of 30 as on
        // the left.
        const double x = side == 0 ? 30 : w - 250;
        Speaker(cr, x, floorY - 260, 220, 260, Hex(0x1c1a26), red);
        // The upper box is 160 wide, so an offset of 30 centres it on the 220 below. Its bottom,
        // at floorY - 470 + 210, meets the lower box's top at floorY - 260.
        Speaker(cr, x + 30, floorY - 470, 160, 210, Hex(0x1c1a26), violet);
    }
    StageFloor(cr, w, h, floorY, Floor::Grid, Hex(0x1a0f24), Hex(0x07050c), red, red);
    FrontLights(cr, w, h - 26, red);
}

void NewYear(cairo_t* cr, double w, double h, double floorY, Rng& rng) {
    Sky(cr, w, floorY, Hex(0x0b1033), Hex(0x2c2470));
    Stars(cr, rng, w, floorY * 0.7, 120, palette::White);
    const Rgb colours[] = {Hex(0xffd166), Hex(0xff5fc8), Hex(0x4fe3ff), Hex(0x7dff8a),
                           Hex(0xff7b54)};
    // The first column is a fraction of the width, the other two are pixels. The loop below pairs
    // each row with the colour at the same index, so both arrays need five entries.
    const double bursts[][3] = {
        {0.14, 210, 120}, {0.32, 130, 90}, {0.7, 150, 130}, {0.88, 260, 100}, {0.52, 330, 70}};
    for (int i = 0; i < 5; ++i)
        Firework(cr, w * bursts[i][0], bursts[i][1], bursts[i][2], colours[i]);
    Skyline(cr, rng, w, floorY, 120, 320, Hex(0x171339), Hex(0xffd98a), 0.35);
    // The banner.
    RoundedRect(cr, w / 2 - 420, 40, 840, 110, 55);
    Toon t;
    t.outline = 8;
    ToonFill(cr, palette::Danger, t);
    TextStyle title;
    title.size = 64;
    title.outlineWidth = 6;
    title.shadowOffset = 5;
    DrawText(cr, "HAPPY NEW YEAR!", w / 2, 120, title);
    // Confetti.
    for (int i = 0; i < 180; ++i) {
        // The saved state ends with each piece, which keeps one piece's shift and turn from adding
        // to the next.
        SavedState s(cr);
        cairo_translate(cr, rng.Range(0, w), rng.Range(0, h));
        // Half a turn is enough, because the rectangle is centred on the origin and looks the same
        // upside down.
        cairo_rotate(cr, rng.Range(0, kPi));
        cairo_rectangle(cr, -7, -3, 14, 6);
        SetColor(cr, colours[rng.Int(0, 4)], 0.9);
        cairo_fill(cr);
    }
    StageFloor(cr, w, h, floorY, Floor::Planks, Hex(0x3b2f7a), Hex(0x1a1540), Hex(0x120f2e),
               palette::Gold);
    FrontLights(cr, w, h - 26, palette::Gold);
}

}  // namespace

// Paints the scene named by kind, matching case exactly. An unknown name returns false before
// anything is painted, and the caller decides whether that is an error.
bool DrawSpecialScene(cairo_t* cr, double w, double h, const std::string& kind, Rng& rng) {
    const double floorY = h * 0.66;
    if (kind == "Horror") {
        Horror(cr, w, h, floorY, rng);
    } else if (kind == "Disco") {
        const AlbumStyle rainbow{"special_disco", "Disco",       Hex(0xff3fa4),
                                 Hex(0x3fd8ff),   Hex(0xffd23f), "disco"};
        // The picture seeds its own generator from the style, so the rng passed in is not used for
        // this scene. DrawStagePicture calls back into this function only for Horror and
        // Christmas, so the two cannot loop through this branch.
        DrawStagePicture(cr, w, h, rainbow, 0);
        const Rgb colours[] = {Hex(0xff5f7a), Hex(0xffd166), Hex(0x5ee07a), Hex(0x4fb8ff),
                               Hex(0xc77dff)};
        // Five nested fans share one origin and narrow by 8 degrees a side, from 10 to 170 down to
        // 42 to 138. They lie on top of the finished picture, vignette included.
        for (int i = 0; i < 5; ++i)
            Beams(cr, w / 2, 170, w, 10 + i * 8, 170 - i * 8, 3, colours[i], 0.12);
    } else if (kind == "Christmas") {
        Christmas(cr, w, h, floorY, rng);
    } else if (kind == "TrapStem") {
        TrapStem(cr, w, h, floorY, rng);
    } else if (kind == "NewYear") {
        NewYear(cr, w, h, floorY, rng);
    } else {
        return false;
    }
    return true;
}

// Renders one scene and returns its path relative to out. The seed depends on the name alone, so a
// repeated run draws the same layout. An unknown kind throws before a file is written.
std::string WriteSpecialBackground(const std::filesystem::path& out, const std::string& kind) {
    Canvas canvas(kStageWidth, kStageHeight, false);
    Rng rng(HashName("special/" + kind));
    if (!DrawSpecialScene(canvas.Cr(), kStageWidth, kStageHeight, kind, rng))
        throw std::invalid_argument("unknown special background \"" + kind +
                                    "\" (expected Horror, Disco, Christmas, TrapStem or NewYear)");
    std::string lower = kind;
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string file = "backgrounds/special_" + lower + ".png";
    canvas.WritePng(out, file);
    return file;
}

}  // namespace contentgen::art
