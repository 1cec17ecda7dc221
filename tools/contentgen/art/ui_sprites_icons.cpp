// Icons of the UI atlas: white glyphs with the bold ink outline, readable on any button; the
// arrows and the tutorial's pointing hand.
#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "paint.hpp"
#include "text.hpp"
#include "ui_sprites.hpp"

namespace contentgen::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInk = 12;  // outline width around filled glyphs (half of it shows)

using Path = std::function<void(cairo_t*)>;

// A filled glyph: ink outline behind, colour on top. Glyphs are drawn on a 96-unit grid.
void Filled(cairo_t* cr, const Path& path, Rgb fill = palette::White) {
    // The path is built twice because cairo_stroke consumes it. The fill comes second and hides
    // the inner half of the ink, also where shapes in one path overlap, so they merge into one
    // silhouette. Six units of ink remain outside, which glyphs near the edge of the grid must
    // leave room for.
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, palette::Ink);
    cairo_set_line_width(cr, kInk);
    cairo_stroke(cr);
    path(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}

// A stroked glyph (lines and arcs) with the same outline.
void Lined(cairo_t* cr, const Path& path, double width, Rgb c = palette::White) {
    // The ink is the same line drawn wider: a width of 9 gets a stroke of 21 beneath it, leaving 6
    // units on either side.
    cairo_new_path(cr);
    path(cr);
    Stroke(cr, palette::Ink, width + kInk);
    path(cr);
    Stroke(cr, c, width);
}

// Ends at x = 50, which leaves the right half free for the cross or the sound waves.
void Speaker(cairo_t* cr) {
    Filled(cr, [](cairo_t* c) {
        Polygon(c, {{14, 36}, {30, 36}, {50, 18}, {50, 78}, {30, 60}, {14, 60}});
    });
}

// Eight teeth, 45 degrees apart. Each adds two tip points at radius 40 and two root points at
// radius 30. The last root lies at +0.5 rad and the next tooth starts at 0.785 - 0.2 = 0.585, so
// the angles keep rising and the outline never crosses itself.
void Gear(cairo_t* cr) {
    Filled(cr, [](cairo_t* c) {
        std::vector<Point> pts;
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            for (double d : {-0.2, 0.2}) {
                pts.emplace_back(48 + std::cos(a + d) * 40, 48 + std::sin(a + d) * 40);
            }
            for (double d : {0.28, 0.5}) {
                pts.emplace_back(48 + std::cos(a + d) * 30, 48 + std::sin(a + d) * 30);
            }
        }
        Polygon(c, pts);
        // The new sub-path avoids a line from the rim to the hole. The arc runs against the
        // direction of the teeth, so under Cairo's default winding rule the two cancel out and the
        // centre stays open.
        cairo_new_sub_path(c);
        cairo_arc_negative(c, 48, 48, 12, 0, -2 * kPi);
    });
}

// `cy` is the baseline, not the middle: icon_no_ads passes 60 at size 32 to bring the letters
// close to the centre at 48.
void AdText(cairo_t* cr, double cx, double cy, double size, Rgb c) {
    TextStyle t;
    t.font = Font::Sans;
    t.size = size;
    t.fill = c;
    t.outlineWidth = 4;
    DrawText(cr, "AD", cx, cy, t);
}

void Headphones(cairo_t* cr) {
    // With y pointing down, the arc from pi to 2 pi passes over the top. Its ends at y = 52
    // disappear under the cups, which start at 48 and are drawn later.
    Lined(
        cr, [](cairo_t* c) { cairo_arc(c, 48, 52, 30, kPi, 2 * kPi); }, 9);
    Filled(
        cr,
        [](cairo_t* c) {
            RoundedRect(c, 12, 48, 20, 34, 8);
            RoundedRect(c, 64, 48, 20, 34, 8);
        },
        palette::Gold);
}

void House(cairo_t* cr) {
    Filled(cr, [](cairo_t* c) {
        Polygon(c, {{48, 12}, {86, 46}, {76, 46}, {76, 84}, {20, 84}, {20, 46}, {10, 46}});
    });
    // The door has no ink of its own and ends at y = 84, flush with the bottom of the wall.
    RoundedRect(cr, 40, 58, 16, 26, 4);
    SetColor(cr, palette::Secondary);
    cairo_fill(cr);
}

void Padlock(cairo_t* cr) {
    // The shackle goes first so that the body, which starts at y = 44, covers the ends of its legs
    // at 46. The legs stand at x = 30 and 66, exactly where the arc of radius 18 around 48 begins
    // and ends.
    Lined(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 30, 46);
            cairo_line_to(c, 30, 34);
            cairo_arc(c, 48, 34, 18, kPi, 2 * kPi);
            cairo_line_to(c, 66, 46);
        },
        9, Hex(0xd9e2ef));
    Filled(
        cr, [](cairo_t* c) { RoundedRect(c, 18, 44, 60, 42, 10); }, palette::Gold);
    Circle(cr, 48, 62, 6);
    RoundedRect(cr, 45, 62, 6, 14, 3);
    SetColor(cr, InkOf(palette::Gold));
    cairo_fill(cr);
}

void Trash(cairo_t* cr) {
    // Bin, lid and handle share one path, so ink surrounds the whole can and no dark line is left
    // where they meet.
    Filled(cr, [](cairo_t* c) {
        Polygon(c, {{24, 32}, {72, 32}, {66, 86}, {30, 86}});
        RoundedRect(c, 16, 20, 64, 12, 5);
        RoundedRect(c, 38, 12, 20, 10, 4);
    });
    for (double x : {38.0, 48.0, 58.0}) {
        cairo_move_to(cr, x, 42);
        // The grooves lean inwards like the sides of the bin: the one at 38 ends at 39, the one at
        // 58 at 57, and the middle one stays upright.
        cairo_line_to(cr, x - (x - 48) * 0.1, 76);
    }
    Stroke(cr, palette::Grey, 4);
}

void Phone(cairo_t* cr) {
    Filled(cr, [](cairo_t* c) { RoundedRect(c, 32, 14, 32, 68, 8); });
    RoundedRect(cr, 37, 22, 22, 46, 3);
    SetColor(cr, palette::Secondary);
    cairo_fill(cr);
    // `dir` mirrors the zigzag: on the right it swings between x = 74 and 80, on the left between
    // 22 and 16.
    for (double dir : {-1.0, 1.0}) {
        Lined(
            cr,
            [dir](cairo_t* c) {
                const double x = 48 + dir * 26;
                cairo_move_to(c, x, 30);
                cairo_line_to(c, x + dir * 6, 38);
                cairo_line_to(c, x, 46);
                cairo_line_to(c, x + dir * 6, 54);
                cairo_line_to(c, x, 62);
            },
            4);
    }
}

void Note(cairo_t* cr) {
    // Each stem's right edge lines up with that of its head, 30 + 14 = 44 and 68 + 14 = 82, and
    // the shared path fuses heads, stems and beam.
    Filled(cr, [](cairo_t* c) {
        Ellipse(c, 30, 72, 14, 11);
        Ellipse(c, 68, 64, 14, 11);
        cairo_rectangle(c, 36, 22, 8, 50);
        cairo_rectangle(c, 74, 14, 8, 50);
        Polygon(c, {{36, 22}, {82, 12}, {82, 26}, {36, 36}});
    });
}

void Replay(cairo_t* cr) {
    // The arc sweeps from -63 to 261 degrees and leaves a gap of 36 degrees at the top. The
    // arrowhead is drawn over the arc's end there and points right, the way a clockwise turn
    // continues.
    Lined(
        cr, [](cairo_t* c) { cairo_arc(c, 48, 50, 26, -kPi * 0.35, kPi * 1.45); }, 10);
    Filled(cr, [](cairo_t* c) { Polygon(c, {{38, 8}, {60, 24}, {38, 40}}); });
}

void Trophy(cairo_t* cr) {
    Lined(
        cr,
        [](cairo_t* c) {
            // The left handle bulges left through pi; the right one needs the negative direction
            // to bulge right through 0. Both are drawn before the cup, which covers their inner
            // ends at x = 24 and 72.
            cairo_arc(c, 24, 34, 12, kPi * 0.5, kPi * 1.5);
            cairo_new_sub_path(c);
            cairo_arc_negative(c, 72, 34, 12, kPi * 0.5, -kPi * 0.5);
        },
        6, palette::Gold);
    Filled(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 24, 18);
            cairo_line_to(c, 72, 18);
            cairo_curve_to(c, 72, 50, 60, 62, 48, 62);
            cairo_curve_to(c, 36, 62, 24, 50, 24, 18);
            cairo_close_path(c);
            // The stem starts at 60, two units above the cup's lowest point at 62, so that the
            // shapes join without a gap.
            cairo_rectangle(c, 42, 60, 12, 12);
            RoundedRect(c, 28, 72, 40, 12, 4);
        },
        palette::Gold);
    Star(cr, 48, 38, 10, 4.5, 5);
    SetColor(cr, palette::White);
    cairo_fill(cr);
}

void Calendar(cairo_t* cr) {
    Filled(cr, [](cairo_t* c) { RoundedRect(c, 14, 20, 68, 64, 10); });
    // The header is laid over the finished page and therefore adds no ink line between the two.
    RoundedRect(cr, 14, 20, 68, 20, 8);
    SetColor(cr, palette::Danger);
    cairo_fill(cr);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            RoundedRect(cr, 24 + c * 18, 48 + r * 16, 12, 10, 3);
            // Only the last of the six days, bottom right, is gold.
            SetColor(cr, r == 1 && c == 2 ? palette::Gold : palette::Grey);
            cairo_fill(cr);
        }
    // The binding rings come last so that they lie on top of the header; each move_to starts a
    // separate line.
    Lined(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 32, 12);
            cairo_line_to(c, 32, 26);
            cairo_move_to(c, 64, 12);
            cairo_line_to(c, 64, 26);
        },
        6);
}

void MiniWheel(cairo_t* cr) {
    const Rgb cols[] = {palette::Magenta, palette::Gold, palette::Secondary, palette::Primary};
    Filled(cr, [](cairo_t* c) { Circle(c, 48, 50, 36); });
    // Eight wedges of 45 degrees go through the four colours twice, so opposite wedges match.
    // Their radius of 32 on a disc of 36 leaves a white ring of 4 units.
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, 48, 50);
        cairo_arc(cr, 48, 50, 32, i * kPi / 4, (i + 1) * kPi / 4);
        cairo_close_path(cr);
        SetColor(cr, cols[i % 4]);
        cairo_fill(cr);
    }
    Filled(
        cr,
        [](cairo_t* c) {
            Polygon(c, {{40, 6}, {56, 6}, {48, 22}});
        },
        palette::Danger);
    // The hub hides the point where the wedges meet.
    Circle(cr, 48, 50, 7);
    SetColor(cr, palette::White);
    cairo_fill(cr);
}

// Cairo applies the latest transformation first: the shape is centred on the origin, turned, then
// moved to the middle of the sprite. `w` and `h` only set that middle and do not scale the arrow.
void Arrow(cairo_t* cr, double w, double h, double angle) {
    SavedState s(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -48, -48);
    cairo_new_path(cr);
    Polygon(cr, {{14, 36}, {46, 36}, {46, 14}, {84, 48}, {46, 82}, {46, 60}, {14, 60}});
    Toon t;
    t.outline = 8;
    t.inkFromBase = true;
    ToonFill(cr, palette::Gold, t);
}

void PointingHand(cairo_t* cr, double w, double h) {
    const Rgb glove = palette::White;
    Toon t;
    t.outline = 7;
    t.highlight = 0.0;
    t.shade = 0.12;
    SavedState s(cr);
    // The hand is laid out on 128 x 160 units and stretched to the requested size.
    cairo_scale(cr, w / 128.0, h / 160.0);
    // Index finger up, the others curled into the palm, a cuff below.
    RoundedRect(cr, 42, 6, 30, 86, 15);
    ToonFill(cr, glove, t);
    RoundedRect(cr, 30, 62, 76, 64, 26);
    ToonFill(cr, glove, t);
    for (int i = 0; i < 3; ++i) {
        // The curled fingers are 22 high but only 18 apart, so each covers the lowest 4 units of
        // the one before.
        RoundedRect(cr, 68 + i * 0.1, 62 + i * 18, 42, 22, 11);
        ToonFill(cr, glove, t);
    }
    RoundedRect(cr, 14, 76, 34, 22, 11);
    ToonFill(cr, glove, t);
    RoundedRect(cr, 34, 120, 68, 30, 8);
    ToonFill(cr, palette::Secondary, t);
}

}  // namespace

// Builds the list of sprites with their drawing functions; nothing is painted until `draw` is
// called. The names must be unique among all sprites of the atlas, or WriteUiAtlas throws.
std::vector<UiSprite> IconSprites() {
    std::vector<UiSprite> s;
    auto icon = [&](const char* name, std::function<void(cairo_t*)> draw) {
        // Adapts a glyph to the signature of UiSprite::draw. The size is ignored because glyphs
        // use the fixed 96-unit grid, and `draw` is captured by value because the sprite outlives
        // this call.
        s.push_back(PlainSprite(name, 96, 96, [draw](cairo_t* cr, double, double) { draw(cr); }));
    };
    icon("icon_settings", Gear);
    icon("icon_pause", [](cairo_t* cr) {
        Filled(cr, [](cairo_t* c) {
            RoundedRect(c, 24, 18, 18, 60, 7);
            RoundedRect(c, 54, 18, 18, 60, 7);
        });
    });
    icon("icon_play", [](cairo_t* cr) {
        Filled(cr, [](cairo_t* c) {
            // The outline is symmetric about y = 48, with curves in place of all three corners.
            cairo_move_to(c, 30, 20);
            cairo_curve_to(c, 30, 12, 36, 10, 42, 14);
            cairo_line_to(c, 78, 40);
            cairo_curve_to(c, 84, 44, 84, 52, 78, 56);
            cairo_line_to(c, 42, 82);
            cairo_curve_to(c, 36, 86, 30, 84, 30, 76);
            cairo_close_path(c);
        });
    });
    icon("icon_home", House);
    icon("icon_no_ads", [](cairo_t* cr) {
        Lined(
            cr, [](cairo_t* c) { cairo_arc(c, 48, 48, 34, 0, 2 * kPi); }, 8, palette::Danger);
        // The letters lie between ring and slash, so that the slash visibly crosses them out. Its
        // ends are about 34 units from the centre, right on the ring.
        AdText(cr, 48, 60, 32, palette::White);
        Lined(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, 24, 24);
                cairo_line_to(c, 72, 72);
            },
            8, palette::Danger);
    });
    icon("icon_lock", Padlock);
    icon("icon_ad", [](cairo_t* cr) {
        Filled(
            cr, [](cairo_t* c) { RoundedRect(c, 10, 22, 76, 54, 12); }, palette::Warning);
        Filled(cr, [](cairo_t* c) { Polygon(c, {{40, 36}, {62, 49}, {40, 62}}); });
    });
    icon("icon_mute", [](cairo_t* cr) {
        Speaker(cr);
        Lined(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, 60, 36);
                cairo_line_to(c, 82, 60);
                cairo_move_to(c, 82, 36);
                cairo_line_to(c, 60, 60);
            },
            7, palette::Danger);
    });
    icon("icon_sound", [](cairo_t* cr) {
        Speaker(cr);
        Lined(
            cr,
            [](cairo_t* c) {
                // Both waves share the centre (50, 48) and open to the right by about 51 degrees
                // up and down. Without the new sub-path, a line would join the first arc to the
                // second.
                cairo_arc(c, 50, 48, 14, -kPi / 3.5, kPi / 3.5);
                cairo_new_sub_path(c);
                cairo_arc(c, 50, 48, 28, -kPi / 3.5, kPi / 3.5);
            },
            6);
    });
    icon("icon_solo", Headphones);
    icon("icon_clear", Trash);
    icon("icon_vibrate", Phone);
    icon("icon_music", Note);
    icon("icon_replay", Replay);
    icon("icon_next", [](cairo_t* cr) {
        // The first triangle's tip at x = 48 reaches into the second, which starts at 46, so the
        // two join.
        Filled(cr, [](cairo_t* c) {
            Polygon(c, {{14, 20}, {48, 48}, {14, 76}});
            Polygon(c, {{46, 20}, {80, 48}, {46, 76}});
        });
    });
    icon("icon_close", [](cairo_t* cr) {
        Lined(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, 26, 26);
                cairo_line_to(c, 70, 70);
                cairo_move_to(c, 70, 26);
                cairo_line_to(c, 26, 70);
            },
            12);
    });
    icon("icon_check", [](cairo_t* cr) {
        Lined(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, 20, 50);
                cairo_line_to(c, 40, 70);
                cairo_line_to(c, 78, 28);
            },
            12, palette::Primary);
    });
    icon("icon_trophy", Trophy);
    icon("icon_calendar", Calendar);
    icon("icon_spin", MiniWheel);
    const std::pair<const char*, double> arrows[] = {
        {"arrow_right", 0}, {"arrow_down", kPi / 2}, {"arrow_left", kPi}, {"arrow_up", -kPi / 2}};
    // The angle is copied into the lambda because the array is gone by the time the sprite is
    // drawn. With y pointing down, positive angles turn clockwise, so pi / 2 points down.
    for (const auto& [name, angle] : arrows)
        s.push_back(PlainSprite(
            name, 96, 96, [a = angle](cairo_t* cr, double w, double h) { Arrow(cr, w, h, a); }));
    // The pivot lies at the fingertip: 0.44 * 128 is about 56 and 0.04 * 160 is 6.4, while the
    // finger is centred on x = 57 with its top at y = 6. Moving the finger in PointingHand means
    // adjusting these two numbers.
    s.push_back(
        {"hand_point", 128, 160, {0, 0, 0, 0}, 0.44, 0.04, [](cairo_t* cr, double w, double h) {
             PointingHand(cr, w, h);
         }});
    return s;
}

}  // namespace contentgen::art
