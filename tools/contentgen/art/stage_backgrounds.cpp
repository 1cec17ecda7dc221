// The cycling stage pictures of an album: its motif's world behind a stage floor, one lighting
// mood per picture (night, dusk, neon...) so that the cycle is felt at every loop.
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "art.hpp"
#include "canvas.hpp"
#include "motif.hpp"
#include "names.hpp"
#include "paint.hpp"
#include "scene_kit.hpp"
#include "stage_picture.hpp"

namespace contentgen::art {

namespace {

using namespace scene;
constexpr double kPi = std::numbers::pi;

// The colours one picture's scene is painted with, worked out from the album's own. Only CityNight
// and Beach look at night; the other scenes use just the colours.
struct Mood {
    Rgb skyTop, skyBottom, glow;
    bool night;
};

// Picks one of three moods by variant, each mixing the album's three colours in different roles.
// Variant 3 has the mood of variant 0 again, but DrawStagePicture seeds it differently, so its
// random details differ.
Mood MoodOf(const AlbumStyle& s, int variant) {
    const Rgb deep = Hex(0x1c1433);
    // In C++ the remainder of a negative number is negative or zero, so 3 is added before the
    // second remainder: -1 becomes 2 and not an unmatched -1.
    switch (((variant % 3) + 3) % 3) {
        case 0:
            return {Mix(Darken(s.primary, 0.55), deep, 0.5), Mix(s.primary, s.secondary, 0.35),
                    s.accent, true};
        case 1:
            return {Mix(s.secondary, deep, 0.45), Mix(s.accent, s.primary, 0.45),
                    Lighten(s.accent, 0.3), false};
        default:
            return {Mix(Darken(s.accent, 0.5), deep, 0.55), Mix(s.secondary, s.accent, 0.4),
                    s.primary, true};
    }
}

void CityNight(cairo_t* cr, double w, double h, double floorY, const AlbumStyle& s, const Mood& m,
               Rng& rng) {
    Sky(cr, w, floorY, m.skyTop, m.skyBottom);
    // Night and day consume the generator differently, because the stars draw from it and the low
    // sun does not. The windows and lamps that follow therefore vary with the mood too.
    if (m.night) {
        Stars(cr, rng, w, floorY * 0.6, 140, palette::White);
        Moon(cr, w * 0.8, h * 0.18, 70, Hex(0xfff3c4));
    } else {
        SoftGlow(cr, w * 0.25, floorY - 140, 360, Lighten(m.glow, 0.4), 0.8);
        Circle(cr, w * 0.25, floorY - 150, 110);
        SetColor(cr, Lighten(m.glow, 0.55));
        cairo_fill(cr);
    }
    Bokeh(cr, rng, w, floorY, 14, Lighten(m.glow, 0.3), 0.18);
    // The far row goes first and is taller, 220 to 460 against 120 to 300, so its roofs show above
    // the darker near row.
    Skyline(cr, rng, w, floorY, 220, 460, Mix(m.skyBottom, m.skyTop, 0.55), Lighten(s.accent, 0.35),
            0.25);
    Skyline(cr, rng, w, floorY, 120, 300, Mix(m.skyTop, palette::Ink, 0.45), Lighten(s.accent, 0.5),
            0.4);
    Garland(cr, rng, w, 40, 90, Mix(m.skyTop, palette::Ink, 0.5));
    StageFloor(cr, w, h, floorY, Floor::Planks, Mix(Hex(0xa86a45), s.primary, 0.25), Hex(0x5b3426),
               Hex(0x3b2218), m.glow);
}

void Disco(cairo_t* cr, double w, double h, double floorY, const AlbumStyle& s, const Mood& m,
           Rng& rng) {
    Sky(cr, w, floorY, Darken(m.skyTop, 0.2), m.skyTop);
    const Rgb beams[] = {s.primary, s.secondary, s.accent};
    // Each fan is 12 degrees narrower on both sides than the one before: 20 to 160, 32 to 148, 44
    // to 136. All start at (w / 2, 170), the centre of the mirror ball painted over them later.
    for (int i = 0; i < 3; ++i)
        Beams(cr, w / 2, 170, w * 0.9, 20 + i * 12, 160 - i * 12, 4, Lighten(beams[i], 0.3), 0.22);
    Bokeh(cr, rng, w, floorY, 40, m.glow, 0.3);
    // Side lights on stands.
    for (double x : {w * 0.12, w * 0.88}) {
        cairo_rectangle(cr, x - 6, floorY - 300, 12, 300);
        SetColor(cr, Darken(m.skyTop, 0.4));
        cairo_fill(cr);
        // Each lamp aims 200 short of the centre on its own side, so the two beams do not cross.
        Spotlight(cr, x, floorY - 300, w / 2 + (x < w / 2 ? -200 : 200), floorY + 200, 260,
                  Lighten(m.glow, 0.3), 0.3);
        Circle(cr, x, floorY - 305, 26);
        ToonFill(cr, Lighten(m.glow, 0.4));
    }
    MirrorBall(cr, w / 2, 170, 90, m.glow);
    StageFloor(cr, w, h, floorY, Floor::Tiles, Darken(m.skyTop, 0.3), Darken(m.skyTop, 0.6),
               Darken(m.skyTop, 0.7), Lighten(s.secondary, 0.1));
    (void)rng;
}

void NeonGrid(cairo_t* cr, double w, double h, double floorY, const AlbumStyle& s, const Mood& m,
              Rng& rng) {
    Sky(cr, w, floorY, Darken(m.skyTop, 0.2), Mix(m.skyBottom, s.accent, 0.35));
    Stars(cr, rng, w, floorY * 0.5, 90, palette::White);
    // A striped sun on the horizon.
    const double sx = w / 2, sy = floorY - 60, r = 300;
    SoftGlow(cr, sx, sy, r * 1.6, s.accent, 0.45);
    {
        // Limits the clip to this block. If it leaked, the mountains and the stage floor would be
        // cut to the sun's disc.
        SavedState st(cr);
        Circle(cr, sx, sy, r);
        cairo_clip(cr);
        // Clipping uses up the circle's path, so a new shape is needed for the gradient. The
        // square covers the disc and the clip trims it.
        cairo_rectangle(cr, sx - r, sy - r, 2 * r, 2 * r);
        GradientFill(cr, Lighten(s.accent, 0.45), Mix(s.primary, s.accent, 0.3), sy - r, sy + r);
        for (int i = 0; i < 7; ++i) {
            const double y = sy + i * 34 - 20;
            // Bars start every 34 pixels and thicken downwards from 6 to 24, so the gaps between
            // them shrink from 28 to 13.
            cairo_rectangle(cr, sx - r, y, 2 * r, 6 + i * 3);
        }
        // This repeats the bottom colour given to Sky above, which makes the bars look like slits
        // through the sun. Change both together.
        SetColor(cr, Mix(m.skyBottom, s.accent, 0.35));
        cairo_fill(cr);
    }
    // Mountains.
    const Rgb range[] = {Mix(m.skyTop, s.primary, 0.4), Darken(m.skyTop, 0.15)};
    for (int layer = 0; layer < 2; ++layer) {
        cairo_move_to(cr, 0, floorY);
        // Running to w + 120 carries the ridge past the right edge, whatever the width, before the
        // outline returns to the floor line.
        for (double x = 0; x <= w + 120; x += 120) {
            // The back range peaks 75 to 195 above the floor line and the front one 50 to 130, so
            // the back stays visible over it.
            const double peak = floorY - rng.Range(50, 130) * (layer == 0 ? 1.5 : 1.0);
            cairo_line_to(cr, x + 60, peak);
            cairo_line_to(cr, x + 120, floorY - rng.Range(20, 60));
        }
        cairo_line_to(cr, w, floorY);
        cairo_close_path(cr);
        SetColor(cr, range[layer]);
        cairo_fill(cr);
    }
    StageFloor(cr, w, h, floorY, Floor::Grid, Darken(m.skyTop, 0.35), Darken(m.skyTop, 0.7),
               s.secondary, Lighten(s.secondary, 0.2));
}

void Concert(cairo_t* cr, double w, double h, double floorY, const AlbumStyle& s, const Mood& m,
             Rng& rng) {
    Sky(cr, w, floorY, Darken(m.skyTop, 0.35), Darken(m.skyBottom, 0.3));
    // The big screen behind the band.
    RoundedRect(cr, w * 0.2, 110, w * 0.6, floorY - 190, 24);
    // The screen starts at 110 and is floorY - 190 high, so it ends at floorY - 80, the lower end
    // of this gradient. The same rectangle is built three times, for fill, clip and frame, and all
    // must agree.
    GradientFill(cr, Mix(s.primary, m.skyTop, 0.3), Mix(s.secondary, m.skyTop, 0.3), 110,
                 floorY - 80);
    {
        SavedState st(cr);
        RoundedRect(cr, w * 0.2, 110, w * 0.6, floorY - 190, 24);
        cairo_clip(cr);
        for (int i = 0; i < 5; ++i) {
            const double r = 80 + i * 70;
            // Cairo joins an arc to an existing current point with a straight line, so the path is
            // cleared first.
            cairo_new_path(cr);
            // With y pointing down, kPi to 2 * kPi is the upper half circle. The arcs rise from
            // the middle of the screen's bottom edge with radii from 80 to 360.
            cairo_arc(cr, w / 2, floorY - 80, r, kPi, 2 * kPi);
            Stroke(cr, s.accent, 18, 0.35);
        }
        // The lines run on to floorY, 80 past the screen, and rely on the clip to stop at its
        // rounded edge. They collect in one path and are filled once.
        for (int y = 110; y < floorY; y += 8) {
            cairo_rectangle(cr, w * 0.2, y, w * 0.6, 2);
        }
        SetColor(cr, palette::Ink, 0.18);
        cairo_fill(cr);
    }
    // The frame is stroked after the clip has ended, since half of its 14 pixel width lies outside
    // the edge and would be cut off.
    RoundedRect(cr, w * 0.2, 110, w * 0.6, floorY - 190, 24);
    Stroke(cr, Hex(0x22202e), 14);
    // Truss across the top with lamps.
    cairo_rectangle(cr, 0, 40, w, 34);
    SetColor(cr, Hex(0x3a3748));
    cairo_fill(cr);
    // The braces gather in a single path, stroked once after the loop.
    for (double x = 0; x < w; x += 40) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x + 20, 74);
        cairo_line_to(cr, x + 40, 40);
    }
    Stroke(cr, Hex(0x6d6a80), 4);
    const Rgb lamps[] = {s.primary, s.accent, s.secondary, palette::White};
    for (int i = 0; i < 6; ++i) {
        const double x = w * (0.1 + i * 0.16);
        const Rgb c = Lighten(lamps[i % 4], 0.3);
        // A beam lands at 35% of its lamp's distance from the centre, plus up to 80 pixels either
        // way. The first lamp hangs 0.4 of the width left of centre and aims about 0.14 left of
        // it.
        Spotlight(cr, x, 90, w / 2 + (x - w / 2) * 0.35 + rng.Range(-80, 80), floorY + 220, 300, c,
                  0.28);
        // The housing is painted after the beam to cover its start.
        RoundedRect(cr, x - 22, 70, 44, 36, 10);
        ToonFill(cr, Hex(0x2c2a38));
        Circle(cr, x, 100, 12);
        SetColor(cr, c);
        cairo_fill(cr);
    }
    Speaker(cr, 40, floorY - 330, 200, 320, Hex(0x2c2a38), s.secondary);
    Speaker(cr, w - 240, floorY - 330, 200, 320, Hex(0x2c2a38), s.secondary);
    StageFloor(cr, w, h, floorY, Floor::Planks, Hex(0x3d3a4e), Hex(0x1f1d2b), Hex(0x16141f),
               m.glow);
    FrontLights(cr, w, h - 26, Lighten(s.accent, 0.2));
}

void Beach(cairo_t* cr, double w, double h, double floorY, const AlbumStyle& s, const Mood& m,
           Rng& rng) {
    // The sky stops 150 above the stage floor, and the sea fills the strip between them.
    const double horizon = floorY - 150;
    Sky(cr, w, horizon, m.night ? m.skyTop : Lighten(m.skyTop, 0.2),
        Lighten(Mix(s.accent, m.skyBottom, 0.4), 0.25));
    if (m.night) Stars(cr, rng, w, horizon * 0.7, 110, palette::White);
    SoftGlow(cr, w * 0.62, horizon, 420, Lighten(s.accent, 0.4), 0.7);
    {
        // The sun's centre is 20 below the horizon with a radius of 150, so the clip leaves 130 of
        // it showing, as if it were setting.
        SavedState st(cr);
        cairo_rectangle(cr, 0, 0, w, horizon);
        cairo_clip(cr);
        Circle(cr, w * 0.62, horizon + 20, 150);
        SetColor(cr, Lighten(s.accent, 0.55));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, horizon, w, floorY - horizon);
    const Rgb sea = Mix(s.secondary, Hex(0x2d8fd8), 0.65);
    GradientFill(cr, Mix(sea, m.skyTop, 0.3), Darken(sea, 0.25), horizon, floorY);
    for (int i = 0; i < 10; ++i) {
        const double y = horizon + 8 + i * 14;
        const double x = w * 0.62 + rng.Range(-140, 140);
        // Glints shorten towards the stage, from 160 to 70 wide. The left edge moves 6 right a row
        // while the width loses 10, which keeps them centred to within a few pixels. The last ends
        // 139 below the horizon, inside the 150 of sea.
        RoundedRect(cr, x - 80 + i * 6, y, 160 - i * 10, 5, 2.5);
        SetColor(cr, Lighten(s.accent, 0.5), 0.6);
        cairo_fill(cr);
    }
    Bokeh(cr, rng, w, horizon, 10, Lighten(s.accent, 0.4), 0.15);
    PalmTree(cr, 120, floorY + 40, 620, 110, Darken(m.skyTop, 0.2), Darken(m.skyTop, 0.1));
    PalmTree(cr, w - 160, floorY + 40, 540, -90, Darken(m.skyTop, 0.2), Darken(m.skyTop, 0.1));
    PalmTree(cr, w - 330, floorY + 40, 380, -40, Darken(m.skyTop, 0.05), Darken(m.skyTop, 0.0));
    Garland(cr, rng, w, 30, 80, Darken(m.skyTop, 0.3));
    StageFloor(cr, w, h, floorY, Floor::Sand, Hex(0xf3d29b), Hex(0xd9a866), Hex(0xb07a3e),
               s.accent);
}

void Lounge(cairo_t* cr, double w, double h, double floorY, const AlbumStyle& s, const Mood& m,
            Rng& rng) {
    const Rgb wall = Mix(Darken(s.primary, 0.45), Hex(0x3a2232), 0.5);
    Sky(cr, w, floorY, Darken(wall, 0.25), wall);
    // Brick wall.
    for (int row = 0; row * 42 < floorY; ++row) {
        // Odd rows start 60 to the left, half of the 120 brick pitch, so the vertical joints are
        // staggered and no gap opens at the left edge.
        for (double x = (row % 2) * -60; x < w; x += 120) {
            // Bricks of 112 by 34 in cells of 120 by 42 leave 8 pixels of wall colour between them
            // as mortar.
            RoundedRect(cr, x + 4, row * 42 + 4, 112, 34, 5);
            SetColor(cr, Lighten(wall, rng.Range(0.02, 0.1)), 0.8);
            cairo_fill(cr);
        }
    }
    // Warm wall lamps.
    for (double x : {w * 0.3, w * 0.7}) {
        SoftGlow(cr, x, 300, 300, Lighten(m.glow, 0.45), 0.55);
        Polygon(cr, {{x - 40, 280}, {x + 40, 280}, {x + 26, 240}, {x - 26, 240}});
        ToonFill(cr, Lighten(m.glow, 0.5));
    }
    // A neon sign with a note.
    {
        SavedState st(cr);
        cairo_translate(cr, w / 2, 250);
        SoftGlow(cr, 0, 0, 200, s.accent, 0.4);
        cairo_new_path(cr);
        Ellipse(cr, -40, 60, 32, 24);
        Ellipse(cr, 80, 40, 32, 24);
        // Moving here starts a separate line for the stems and beam, so none is drawn from the
        // last ellipse. The stems drop just inside the right edges of the note heads, at x -8 and
        // 112.
        cairo_move_to(cr, -10, 60);
        cairo_line_to(cr, -10, -70);
        cairo_line_to(cr, 110, -90);
        cairo_line_to(cr, 110, 40);
        Stroke(cr, Lighten(s.accent, 0.6), 10);
    }
    Curtain(cr, 0, w * 0.17, floorY + 60, Mix(s.primary, Hex(0xc2224a), 0.6), true);
    Curtain(cr, w * 0.83, w, floorY + 60, Mix(s.primary, Hex(0xc2224a), 0.6), false);
    // The strip across the top is painted after both curtains to hide their upper ends.
    cairo_rectangle(cr, 0, 0, w, 60);
    SetColor(cr, Darken(Mix(s.primary, Hex(0xc2224a), 0.6), 0.3));
    cairo_fill(cr);
    StageFloor(cr, w, h, floorY, Floor::Carpet, Hex(0x6b3b2a), Hex(0x3a1f17), Hex(0x2a150f),
               Mix(s.primary, Hex(0xc2224a), 0.5));
    FrontLights(cr, w, h - 26, Lighten(m.glow, 0.4));
}

void Space(cairo_t* cr, double w, double h, double floorY, const AlbumStyle& s, const Mood& m,
           Rng& rng) {
    Sky(cr, w, floorY, Darken(m.skyTop, 0.4), Mix(m.skyTop, s.primary, 0.3));
    Bokeh(cr, rng, w, floorY, 8, s.secondary, 0.35);
    Bokeh(cr, rng, w, floorY, 6, s.accent, 0.3);
    Stars(cr, rng, w, floorY, 220, palette::White);
    // A ringed planet and a small moon.
    const double px = w * 0.76, py = 260;
    Circle(cr, px, py, 130);
    // Shared by the planet and the small moon, so both go without an outline.
    Toon t;
    t.outline = 0;
    t.highlight = 0.15;
    ToonFill(cr, s.secondary, t);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.3);
    // The squash is applied in the ring's own axes before the tilt, giving an ellipse of 230 by
    // about 60. Swapping the rotate and scale would skew it.
    cairo_scale(cr, 1, 0.26);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 230, 0, 2 * kPi);
    cairo_restore(cr);  // the path keeps its shape; the stroke width stays round
    // The whole ellipse is stroked over the planet, so its far side passes in front as well.
    Stroke(cr, Lighten(s.accent, 0.3), 10, 0.85);
    Circle(cr, w * 0.2, 200, 46);
    ToonFill(cr, Lighten(s.primary, 0.3), t);
    StageFloor(cr, w, h, floorY, Floor::Grid, Darken(m.skyTop, 0.3), Darken(m.skyTop, 0.65),
               s.accent, Lighten(s.accent, 0.2));
}

}  // namespace

// Paints one picture: the mood comes from variant, the scene from the genre, and the vignette goes
// on top of either. The seed combines album and variant, so the same pair gives the same picture.
// Variant 0 leaves the album's hash as it is, and the unsigned product wraps without harm for
// large values.
void DrawStagePicture(cairo_t* cr, double w, double h, const AlbumStyle& style, int variant) {
    Rng rng(HashName(style.albumId) ^
            (static_cast<std::uint64_t>(variant) * 0x9e3779b97f4a7c15ull));
    const Mood mood = MoodOf(style, variant);
    const double floorY = h * 0.66;
    // There is no default, so a motif added without a case here would get only the vignette.
    switch (MotifForGenre(style.genre)) {
        case Motif::CityNight:
            CityNight(cr, w, h, floorY, style, mood, rng);
            break;
        case Motif::Disco:
            Disco(cr, w, h, floorY, style, mood, rng);
            break;
        case Motif::NeonGrid:
            NeonGrid(cr, w, h, floorY, style, mood, rng);
            break;
        case Motif::Concert:
            Concert(cr, w, h, floorY, style, mood, rng);
            break;
        case Motif::Beach:
            Beach(cr, w, h, floorY, style, mood, rng);
            break;
        case Motif::Lounge:
            Lounge(cr, w, h, floorY, style, mood, rng);
            break;
        case Motif::Space:
            Space(cr, w, h, floorY, style, mood, rng);
            break;
        case Motif::Haunted:
        // The scene's own colours are fixed, so variants differ through the seeded rng handed on
        // and through the wash.
        case Motif::Winter: {
            // The holiday scene itself, washed in the album's colours; each picture its own layout.
            DrawSpecialScene(cr, w, h,
                             MotifForGenre(style.genre) == Motif::Haunted ? "Horror" : "Christmas",
                             rng);
            // The wash ends at floorY, which leaves the stage floor in the scene's own colours.
            cairo_rectangle(cr, 0, 0, w, floorY);
            GradientFill(cr, mood.skyTop, mood.glow, 0, floorY, 0.22);
            break;
        }
    }
    // Vignette pulls the eye to the stage.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(w / 2, h * 0.6, h * 0.45, w / 2, h * 0.6, w * 0.72);
    // The middle stays clear up to a radius of 0.45 of the height and darkens to 35% black at 0.72
    // of the width. Cairo extends the last stop outwards, so the corners keep that shade.
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(v);
}

// Writes count pictures and returns their relative paths in cycle order. Variants count from 0 but
// file names from 1, so variant 0 of an album ends in _1.png. If one fails, the pictures before it
// are already on disk.
std::vector<std::string> WriteStageBackgrounds(const std::filesystem::path& out,
                                               const AlbumStyle& style, int count) {
    if (count < 1) throw std::invalid_argument("an album needs at least one stage background");
    std::vector<std::string> written;
    for (int i = 0; i < count; ++i) {
        Canvas canvas(kStageWidth, kStageHeight, false);
        DrawStagePicture(canvas.Cr(), kStageWidth, kStageHeight, style, i);
        const std::string file =
            "backgrounds/" + FileSafe(style.albumId) + "_" + std::to_string(i + 1) + ".png";
        canvas.WritePng(out, file);
        written.push_back(file);
    }
    return written;
}

}  // namespace contentgen::art
