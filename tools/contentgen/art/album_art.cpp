// Album covers (title over the album's emblem) and artist portraits (the album's star performer).
#include <cmath>
#include <numbers>

#include "art.hpp"
#include "canvas.hpp"
#include "motif.hpp"
#include "names.hpp"
#include "paint.hpp"
#include "performer_drawings.hpp"
#include "performer_look.hpp"
#include "pictograms.hpp"
#include "rng.hpp"
#include "scene_kit.hpp"
#include "text.hpp"

namespace contentgen::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kCoverSize = 512;
constexpr int kArtistSize = 256;

// Splits the circle into count slices and paints the even ones: 24 gives 12 rays of 15 degrees.
// Pass an even count, because with an odd one the last ray would touch the first.
void Rays(cairo_t* cr, double cx, double cy, double r, int count, Rgb c, double alpha) {
    for (int i = 0; i < count; i += 2) {
        const double a0 = i * 2 * kPi / count, a1 = (i + 1) * 2 * kPi / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    // All rays are filled as one path, so the alpha is applied once, even where they meet at the
    // centre.
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

void Vinyl(cairo_t* cr, double cx, double cy, double r, Rgb label) {
    Circle(cr, cx, cy, r);
    Toon t;
    t.outline = 7;
    t.highlight = 0.12;
    ToonFill(cr, Hex(0x25213a), t);
    // Gives five grooves, at 0.5, 0.61, 0.72, 0.83 and 0.94 of the radius, all outside the label
    // at 0.34.
    for (double k = 0.5; k < 0.95; k += 0.11) {
        // cairo_arc draws a line from the current point if there is one, so a leftover path would
        // add a stray stroke.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * k, 0, 2 * kPi);
        Stroke(cr, palette::White, 2, 0.12);
    }
    Circle(cr, cx, cy, r * 0.34);
    ToonFill(cr, label, t);
    Circle(cr, cx, cy, r * 0.06);
    SetColor(cr, palette::Ink);
    cairo_fill(cr);
}

// Draws the picture for one motif around (cx, cy). Positions and shapes scale with s, but most
// line widths are fixed in pixels, so a much smaller emblem would look heavier. Only the city
// night draws from rng.
void Emblem(cairo_t* cr, Motif motif, double cx, double cy, double s, const AlbumStyle& style,
            Rng& rng) {
    Toon t;
    t.outline = 7;
    switch (motif) {
        case Motif::CityNight: {
            SoftGlow(cr, cx, cy, s * 0.6, Lighten(style.accent, 0.3), 0.5);
            scene::Moon(cr, cx, cy, s * 0.3, Hex(0xfff1b8));
            // The moon's outline needs its path laid out again.
            Circle(cr, cx, cy, s * 0.3);
            Stroke(cr, palette::Ink, 7);
            for (int i = 0; i < 5; ++i) {
                Star(cr, cx + rng.Range(-s * 0.45, s * 0.45), cy + rng.Range(-s * 0.45, s * 0.1),
                     10, 4, 4, 0);
                SetColor(cr, palette::White);
                cairo_fill(cr);
            }
            break;
        }
        case Motif::Disco:
            scene::MirrorBall(cr, cx, cy, s * 0.34, style.accent);
            break;
        case Motif::NeonGrid: {
            SoftGlow(cr, cx, cy, s * 0.6, style.accent, 0.5);
            // The clip lasts until this goes out of scope at the end of the case. Without the
            // restore, everything drawn later on the cover would be cut to the disc.
            SavedState st(cr);
            Circle(cr, cx, cy, s * 0.34);
            cairo_clip(cr);
            cairo_rectangle(cr, cx - s, cy - s, 2 * s, 2 * s);
            // The rectangle is larger than the disc and the clip trims it, but the gradient runs
            // just from the disc's top to its bottom, so the full range of colours shows.
            GradientFill(cr, Lighten(style.accent, 0.5), style.primary, cy - s * 0.34,
                         cy + s * 0.34);
            // The stripes start at the middle and go down at even steps while growing from 4 to 14
            // pixels thick, so the gaps between them narrow towards the bottom.
            for (int i = 0; i < 5; ++i)
                cairo_rectangle(cr, cx - s, cy + i * s * 0.075, 2 * s, 4 + i * 2.5);
            SetColor(cr, Darken(style.secondary, 0.2));
            cairo_fill(cr);
            break;
        }
        case Motif::Concert:
            Star(cr, cx, cy, s * 0.46, s * 0.3, 12, -90);
            ToonFill(cr, style.accent, t);
            KindPictogram(cr, TrackKind::Melody, 0, cx, cy, s * 0.5, palette::Cream,
                          style.secondary);
            break;
        case Motif::Beach:
            SoftGlow(cr, cx, cy, s * 0.6, Lighten(style.accent, 0.3), 0.6);
            Circle(cr, cx, cy, s * 0.3);
            ToonFill(cr, Lighten(style.accent, 0.3), t);
            scene::PalmTree(cr, cx + s * 0.3, cy + s * 0.42, s * 0.75, -s * 0.12, palette::Ink,
                            Darken(style.primary, 0.3));
            break;
        case Motif::Lounge:
            Vinyl(cr, cx, cy, s * 0.38, style.accent);
            KindPictogram(cr, TrackKind::Melody, 2, cx + s * 0.3, cy - s * 0.28, s * 0.32,
                          palette::Cream, style.secondary);
            break;
        case Motif::Haunted:
            scene::Moon(cr, cx, cy, s * 0.3, Hex(0xe8f5c8));
            // Bat is given no colour, so the source is set here, after the moon has been painted.
            SetColor(cr, palette::Ink);
            scene::Bat(cr, cx - s * 0.22, cy - s * 0.18, s * 0.12);
            scene::Bat(cr, cx + s * 0.26, cy - s * 0.05, s * 0.09);
            scene::Pumpkin(cr, cx + s * 0.05, cy + s * 0.22, s * 0.16);
            break;
        case Motif::Winter: {
            SoftGlow(cr, cx, cy, s * 0.6, Hex(0xffe9a8), 0.5);
            // Three tiers from the bottom up, each s * 0.3 tall but only s * 0.2 above the last,
            // so each overlaps the one below. The half width shrinks from 0.3 to 0.16 of s, and
            // the star at s * 0.36 above the centre covers the top tip at s * 0.34.
            for (int i = 0; i < 3; ++i) {
                const double y = cy + s * 0.36 - i * s * 0.2, half = s * (0.3 - i * 0.07);
                Polygon(cr, {{cx - half, y}, {cx + half, y}, {cx, y - s * 0.3}});
                ToonFill(cr, Hex(0x2f9e5a), t);
            }
            Star(cr, cx, cy - s * 0.36, s * 0.1, s * 0.045, 5);
            ToonFill(cr, palette::Gold, t);
            break;
        }
        case Motif::Space: {
            // The ring passes behind the planet at the top and in front of it at the bottom.
            auto ring = [&](double from, double to, double width, Rgb c) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, -0.35);
                cairo_scale(cr, 1, 0.28);
                cairo_new_path(cr);
                cairo_arc(cr, 0, 0, s * 0.46, from, to);
                // The transform is undone before the stroke. Cairo keeps the path across a
                // restore, so the ring stays a tilted ellipse while the pen is round; stroking
                // earlier would squash the line too.
                cairo_restore(cr);
                Stroke(cr, c, width);
            };
            // Angles from pi to 2 pi are the upper half, since y points down. The order makes the
            // ring go round the planet: upper half, planet, lower half. Each half is drawn 16 wide
            // in ink and then 8 wide in colour, leaving an ink edge of 4 on either side.
            ring(kPi, 2 * kPi, 16, palette::Ink);
            ring(kPi, 2 * kPi, 8, Lighten(style.accent, 0.3));
            Circle(cr, cx, cy, s * 0.28);
            ToonFill(cr, style.secondary, t);
            ring(0, kPi, 16, palette::Ink);
            ring(0, kPi, 8, Lighten(style.accent, 0.3));
            break;
        }
    }
}

// The album's star: a performer of a kind picked from the album, dressed in its colours.
PerformerLook ArtistLook(const AlbumStyle& style) {
    // Hashing with the extra word "artist" keeps these choices apart from the cover's random
    // numbers, which are seeded with "cover".
    const std::uint64_t h = HashName(style.albumId, HashName("artist"));
    const TrackKind kinds[] = {TrackKind::Voice, TrackKind::Beat, TrackKind::Melody,
                               TrackKind::Effect};
    // The kind comes from the lowest two bits and the variant from the bits above the eighth, so
    // the two do not go hand in hand. A hash of 0x0502 gives 2, the melody, and 5 % 3 = 2.
    return TrackLook(style.albumId + "/artist", kinds[h % 4], style,
                     static_cast<int>((h >> 8) % 3));
}

}  // namespace

std::string WriteAlbumCover(const std::filesystem::path& out, const AlbumStyle& style) {
    Canvas canvas(kCoverSize, kCoverSize, false);
    cairo_t* cr = canvas.Cr();
    const double s = kCoverSize;
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, s, s);
    const Rgb a = Lighten(style.primary, 0.05), b = Darken(style.secondary, 0.1);
    cairo_pattern_add_color_stop_rgb(bg, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(bg, 1, b.r, b.g, b.b);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    // Cairo holds its own reference to the source pattern, so this only gives up ours.
    cairo_pattern_destroy(bg);
    // Seeded by the album, so a cover comes out alike each time. The discs and the emblem share
    // this generator, so an extra draw in the loop would shift the emblem's stars too.
    Rng rng(HashName(style.albumId, HashName("cover")));
    Rays(cr, s / 2, s * 0.4, s, 24, palette::White, 0.09);
    for (int i = 0; i < 9; ++i) {
        Circle(cr, rng.Range(0, s), rng.Range(0, s * 0.7), rng.Range(8, 40));
        SetColor(cr, i % 2 ? style.accent : palette::White, 0.18);
        cairo_fill(cr);
    }
    Emblem(cr, MotifForGenre(style.genre), s / 2, s * 0.37, s * 0.62, style, rng);

    // Title on a dark band.
    RoundedRect(cr, 26, s * 0.69, s - 52, s * 0.26, 34);
    SetColor(cr, palette::Ink, 0.6);
    cairo_fill(cr);
    double size = 58;
    // The width given, 412, is less than the band's 460, which leaves 24 free on each side.
    const std::vector<std::string> lines = FitLines(cr, style.title, Font::Title, s - 100, 2, size);
    TextStyle title;
    title.size = size;
    title.outlineWidth = 4;
    title.shadowOffset = 4;
    title.fill = palette::White;
    const double lineH = size * 1.1;
    // Centres the lines on the band's middle at s * 0.82, then goes down by about a third of the
    // size because text stands on its baseline. Two lines at size 50 are 55 apart and land at
    // about 410 and 465.
    double y = s * 0.82 - (lines.size() - 1) * lineH / 2 + size * 0.35;
    for (const std::string& line : lines) {
        DrawText(cr, line, s / 2, y, title);
        y += lineH;
    }
    // The frame comes last, so that it lies over the rays and discs running to the edge.
    RoundedRect(cr, 10, 10, s - 20, s - 20, 40);
    Stroke(cr, palette::White, 5, 0.45);
    const std::string file = "covers/" + FileSafe(style.albumId) + ".png";
    canvas.WritePng(out, file);
    return file;
}

std::string WriteArtistPicture(const std::filesystem::path& out, const AlbumStyle& style) {
    Canvas canvas(kArtistSize, kArtistSize);
    cairo_t* cr = canvas.Cr();
    // The radius stays 10 short of the edge: the ink ring below is 12 wide and reaches 6 beyond
    // the circle, so it still fits.
    const double c = kArtistSize / 2.0, r = c - 10;
    {
        // Holds the clip and the transforms of the portrait, both of which must be gone before the
        // rings are drawn.
        SavedState s(cr);
        Circle(cr, c, c, r);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, kArtistSize, kArtistSize);
        GradientFill(cr, Lighten(style.secondary, 0.2), Darken(style.secondary, 0.15), 0,
                     kArtistSize);
        Rays(cr, c, c * 0.9, kArtistSize, 20, palette::White, 0.12);
        // Head and shoulders of the performer.
        cairo_translate(cr, c, c * 0.98);
        cairo_scale(cr, 0.62, 0.62);
        // This shift is in the performer's own units, as it follows the scale. The point 300 above
        // the performer's origin lands near the middle of the picture, and the origin itself at
        // about 125 + 186 = 311, below the 256 pixel edge.
        cairo_translate(cr, 0, 300);
        PerformerLook look = ArtistLook(style);
        // Props and glow are left out, as only head and shoulders are in view.
        look.propLeft = look.propRight = HandProp::None;
        look.bodyProp = BodyProp::None;
        look.glow = false;
        // The parts overlap, so they go from back to front: back hair, torso, head, face, front
        // hair and then headwear.
        drawing::HairBack(cr, look);
        drawing::Torso(cr, look);
        drawing::Head(cr, look);
        drawing::FaceEyes(cr, look, drawing::Eyes::Happy);
        drawing::Brows(cr, look);
        drawing::FaceMouth(cr, drawing::Mouth::Smile);
        drawing::HairFront(cr, look);
        drawing::HeadwearPiece(cr, look);
    }
    Circle(cr, c, c, r);
    Stroke(cr, palette::Ink, 12);
    // The first stroke used up the path, so the circle is laid out again. White 6 wide over ink 12
    // wide leaves 3 of ink on either side.
    Circle(cr, c, c, r);
    Stroke(cr, palette::White, 6);
    const std::string file = "artists/" + FileSafe(style.albumId) + ".png";
    canvas.WritePng(out, file);
    return file;
}

}  // namespace contentgen::art
