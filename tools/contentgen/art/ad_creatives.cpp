// House ads for the simulated ad networks: the troupe on a bright poster with a call to play, in
// full-screen (landscape and portrait), medium-rectangle and banner sizes.
#include <cmath>
#include <numbers>

#include "art.hpp"
#include "canvas.hpp"
#include "paint.hpp"
#include "performer_drawings.hpp"
#include "performer_look.hpp"
#include "rng.hpp"
#include "text.hpp"
#include "ui_sprites.hpp"

namespace contentgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

void Poster(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    GradientFill(cr, palette::Violet, palette::Magenta, 0, h);
    // The radius is the full diagonal, longer than the way from the centre to any corner, so the
    // rays always run off the poster.
    const double cx = w / 2, cy = h * 0.45, r = std::hypot(w, h);
    // The circle is cut into 32 slices of 11.25 degrees and every second one is drawn, giving 16
    // rays with gaps of the same width. They all go into one path, filled once below.
    for (int i = 0; i < 32; i += 2) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, i * kPi / 16, (i + 1) * kPi / 16);
        cairo_close_path(cr);
    }
    SetColor(cr, palette::White, 0.08);
    cairo_fill(cr);
    // The seed is a fixed name and the generator starts afresh for each poster, so the stars do
    // not change from run to run.
    Rng rng(HashName("house-ad"));
    for (int i = 0; i < 24; ++i) {
        Star(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(6, 18), 3, 4, 0);
        SetColor(cr, palette::White, rng.Range(0.3, 0.8));
        cairo_fill(cr);
    }
}

// Callers pick by position: 0 is the beat, 1 the voice and 2 the melody performer.
std::vector<PerformerLook> Troupe() {
    const AlbumStyle style{"house_ad",    "Loop Troupe", Hex(0x3aa7ff),
                           Hex(0xffc933), Hex(0xff5fc8), "pop"};
    return {TrackLook("ad_beat", TrackKind::Beat, style, 0),
            TrackLook("ad_voice", TrackKind::Voice, style, 0),
            TrackLook("ad_melody", TrackKind::Melody, style, 0)};
}

// The performers standing in a row with their feet on `groundY`, each `scale` big.
void Row(cairo_t* cr, double cx, double groundY, double scale, double spacing) {
    const auto looks = Troupe();
    const double order[] = {-1, 1, 0};  // the middle one is drawn last, in front
    // Indices into Troupe in drawing order: the beat on the left, the melody on the right, then
    // the voice in the middle.
    const int pick[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        // Restores the transform at the end of each pass; otherwise the moves and scales would
        // pile up from one performer to the next.
        SavedState s(cr);
        const bool middle = order[i] == 0;
        // The outer two stand a little higher, as if further back: 40.5 pixels at a scale of 1.35.
        // Moving before scaling keeps spacing in canvas pixels.
        cairo_translate(cr, cx + order[i] * spacing, groundY - (middle ? 0 : scale * 30));
        cairo_scale(cr, scale * (middle ? 1.1 : 0.95), scale * (middle ? 1.1 : 0.95));
        drawing::WholePerformer(cr, looks[pick[i]]);
    }
}

// Outline and shadow grow with the size, so the title looks alike on every format: a size of 128
// gives an outline of about 11.5 and a shadow of about 10.2.
void Title(cairo_t* cr, double cx, double y, double size) {
    TextStyle t;
    t.size = size;
    t.fill = palette::Gold;
    t.outline = palette::Ink;
    t.outlineWidth = size * 0.09;
    t.shadowOffset = size * 0.08;
    DrawText(cr, "Loop Troupe", cx, y, t);
}

void Tagline(cairo_t* cr, double cx, double y, double size, const char* text) {
    TextStyle t;
    t.font = Font::Label;
    t.size = size;
    t.fill = palette::White;
    t.outlineWidth = size * 0.08;
    DrawText(cr, text, cx, y, t);
}

void PlayButton(cairo_t* cr, double cx, double cy, double w, double h) {
    SavedState s(cr);
    // Moves the origin to the button's top left corner, so block and text are laid out from 0 to w
    // and 0 to h. A height of 150 gives a text size of 63 at y = 90.
    cairo_translate(cr, cx - w / 2, cy - h / 2);
    RaisedBlock(cr, w, h, h * 0.42, palette::Primary, h * 0.1, true);
    TextStyle t;
    t.size = h * 0.42;
    t.outline = InkOf(palette::Primary);
    t.outlineWidth = h * 0.04;
    DrawText(cr, "PLAY NOW", w / 2, h * 0.6, t);
}

}  // namespace

// Each picture has its own canvas in its own block and is painted from back to front, the poster
// first. The returned names are relative to out, in the order written, so a name has to be the
// same in WritePng and push_back.
std::vector<std::string> WriteAdCreatives(const std::filesystem::path& out) {
    std::vector<std::string> written;
    {
        Canvas c(1920, 1080, false);
        Poster(c.Cr(), 1920, 1080);
        // The row takes the left of the poster, with performers at 270, 600 and 930, and leaves
        // the right to the text and the button.
        Row(c.Cr(), 600, 1010, 1.35, 330);
        Title(c.Cr(), 1430, 380, 128);
        Tagline(c.Cr(), 1420, 500, 56, "Drag. Drop. Drop the beat!");
        PlayButton(c.Cr(), 1420, 720, 500, 150);
        c.WritePng(out, "ads/house_fullscreen.png");
        written.push_back("ads/house_fullscreen.png");
    }
    {
        Canvas c(1080, 1920, false);
        Poster(c.Cr(), 1080, 1920);
        Title(c.Cr(), 540, 330, 150);
        Tagline(c.Cr(), 540, 450, 56, "Drag. Drop. Drop the beat!");
        Row(c.Cr(), 540, 1440, 1.8, 330);
        PlayButton(c.Cr(), 540, 1640, 560, 160);
        c.WritePng(out, "ads/house_fullscreen_portrait.png");
        written.push_back("ads/house_fullscreen_portrait.png");
    }
    {
        Canvas c(600, 500, false);
        Poster(c.Cr(), 600, 500);
        Title(c.Cr(), 300, 92, 70);
        Row(c.Cr(), 300, 390, 0.62, 150);
        // The button spans 400 to 480, just under the performers' ground at 390.
        PlayButton(c.Cr(), 300, 440, 300, 80);
        c.WritePng(out, "ads/house_mrec.png");
        written.push_back("ads/house_mrec.png");
    }
    {
        Canvas c(640, 100, false);
        Poster(c.Cr(), 640, 100);
        {
            SavedState s(c.Cr());
            // A banner 100 high has no room for the row or the tagline, so the voice performer
            // stands alone, with the ground at 97.
            cairo_translate(c.Cr(), 60, 97);
            cairo_scale(c.Cr(), 0.21, 0.21);
            drawing::WholePerformer(c.Cr(), Troupe()[1]);
        }
        Title(c.Cr(), 275, 64, 46);
        // The button reaches from 455 to 625 across, which leaves a margin of 15 at the right
        // edge.
        PlayButton(c.Cr(), 540, 50, 170, 62);
        c.WritePng(out, "ads/house_banner.png");
        written.push_back("ads/house_banner.png");
    }
    return written;
}

}  // namespace contentgen::art
