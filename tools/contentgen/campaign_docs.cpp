/*
 * Builds a Markdown report on the campaigns, with one chart image per album. RunCampaignDocs loads
 * the sources and goes over the albums twice, first for the summary table and the console lines,
 * then for the chart and the details of each album. Chart and text both take the start tap and the
 * graded taps from StartBeats and the lt functions, so they agree. The page is collected in memory
 * and written last, so an exception before that leaves an existing campaigns.md untouched,
 * although charts already drawn remain.
 */
#include "campaign_docs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/text.hpp"
#include "campaign_plan.hpp"

namespace contentgen {
namespace {

namespace fs = std::filesystem;

std::string Fixed(double v, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

art::Rgb KindColor(Kind k) {
    switch (k) {
        case Kind::Beat:
            return art::Hex(0xe4572e);
        case Kind::Melody:
            return art::Hex(0x3f88c5);
        case Kind::Voice:
            return art::Hex(0x8e44ad);
        case Kind::Effect:
            return art::Hex(0x2a9d8f);
    }
    // Reached only by a value outside the four cases. Leaving out a default label lets the
    // compiler warn when Kind gains a member that has no colour here.
    return art::palette::Ink;
}

void Fill(cairo_t* cr, art::Rgb c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_fill(cr);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double size,
           art::Align align = art::Align::Left, art::Rgb color = art::palette::Ink) {
    art::TextStyle style;
    style.font = art::Font::Sans;
    style.size = size;
    style.fill = color;
    art::DrawText(cr, text, x, y, style, align);
}

// Layers as rows (in the order they first join), beats left to right, sections as bands; a bar
// while a layer is on stage, a dot for each tap, a diamond for the start tap, and along the
// bottom the taps per bar.
void DrawChart(const AlbumSource& album, const fs::path& file) {
    const CampaignSource& c = album.campaign;
    std::vector<std::string> rows;
    for (const auto& e : c.entries)
        if (std::find(rows.begin(), rows.end(), e.track) == rows.end()) rows.push_back(e.track);
    const double left = 100, top = 40, rowH = 16, width = 760, density = 40;
    // The baseline of the tap strip lies below all rows, so the image grows with the number of
    // layers. Ten rows give 40 + 160 + 14 + 40 = 254, and a canvas 276 px high.
    const double base = top + rowH * rows.size() + 14 + density;
    art::Canvas canvas(static_cast<int>(left + width + 16), static_cast<int>(base + 22), false);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, canvas.Width(), canvas.Height());
    Fill(cr, art::Hex(0xffffff));
    // Beats count from 1, so beat 1 falls on the left edge and totalBeat on the right edge, which
    // requires totalBeat to be above 1. With 129 beats, one beat is 760 / 128 = 5.94 px wide.
    auto x = [&](double beat) { return left + (beat - 1) * width / (c.totalBeat - 1); };
    Label(cr, album.albumName + " (" + std::to_string(album.tempo) + " BPM)", 6, 16, 13);
    int beat = 1;
    for (std::size_t i = 0; i < c.sections.size(); ++i) {
        // A bar has 4 beats and the end is exclusive: 8 bars from beat 1 end at beat 33, where the
        // next section begins.
        const int end = beat + 4 * c.sections[i].bars;
        cairo_rectangle(cr, x(beat), top - 14, x(end) - x(beat), rowH * rows.size() + 14);
        Fill(cr, art::Hex(i % 2 ? 0xeeeeee : 0xf8f8f8));
        Label(cr, c.sections[i].name, x(beat) + 2, top - 4, 9, art::Align::Left,
              art::Hex(0x666666));
        beat = end;
    }
    // The indexes into starts are also used for c.entries below, so StartBeats has to keep one
    // value per entry in the same order.
    const auto starts = StartBeats(c);
    const std::size_t startEntry = lt::StartEntryIndex(starts);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = top + rowH * r;
        const TrackSource* t = album.FindTrack(rows[r]);
        Label(cr, rows[r], left - 6, y + 12, 10, art::Align::Right);
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const auto& e = c.entries[i];
            if (e.track != rows[r]) continue;
            cairo_rectangle(cr, x(e.startBeat), y + 4, x(e.endBeat) - x(e.startBeat), 8);
            Fill(cr, KindColor(t->kind), 0.5);
            const double cx = x(e.startBeat), cy = y + 8;
            // Either branch only builds a path, and the Fill after it paints whichever shape was
            // chosen. The mark is centred on the 8 px bar.
            if (i == startEntry) {
                cairo_move_to(cr, cx, cy - 6);
                cairo_line_to(cr, cx + 6, cy);
                cairo_line_to(cr, cx, cy + 6);
                cairo_line_to(cr, cx - 6, cy);
                cairo_close_path(cr);
            } else
                cairo_arc(cr, cx, cy, 4.5, 0, 2 * M_PI);
            Fill(cr, art::palette::Ink);
        }
    }
    std::map<int, int> perBar;
    // Integer division turns beats into bars counted from 0: beats 1 to 4 give bar 0 and beat 5
    // gives bar 1. The start tap is not among the graded entries and so is not counted.
    for (std::size_t i : lt::GradedEntries(starts)) ++perBar[(starts[i] - 1) / 4];
    for (const auto& [bar, count] : perBar) {
        // Each tap adds 12 px, so up to four fit into the 54 px between the rows and the baseline.
        // Columns are one bar wide less a 1 px gap, with a minimum of 2 px so that they stay
        // visible in long campaigns.
        cairo_rectangle(cr, x(bar * 4 + 1), base - count * 12, std::max(2.0, x(5) - x(1) - 1),
                        count * 12);
        Fill(cr, art::palette::Ink);
    }
    cairo_rectangle(cr, left, base, width, 1);
    Fill(cr, art::Hex(0x999999));
    Label(cr, "taps per bar", left - 6, base - 2, 9, art::Align::Right);
    // One label every 32 beats, that is every 8 bars: 1, 33, 65 and so on.
    for (int b = 1; b <= c.totalBeat; b += 32)
        Label(cr, std::to_string(b), x(b), base + 14, 9, art::Align::Center, art::Hex(0x666666));
    canvas.WritePng(file);
}

}  // namespace

int RunCampaignDocs(const fs::path& sourcesDir, const fs::path& docsDir) {
    try {
        Sources src = Sources::Load(sourcesDir);
        // A missing key or a value of the wrong type throws here and ends in the handler below,
        // which prints the message and returns 1.
        const auto fractions = src.game.at("starFractions").get<std::vector<double>>();
        const lt::CampaignScoring scoring = CampaignScoringOf(src.game);
        // Also creates docsDir itself when needed, and does nothing if the folders exist. It has
        // to come before the charts are written.
        fs::create_directories(docsDir / "campaigns");
        std::ostringstream md;
        md << "# Campaigns\n\n"
           << "Each album's campaign is planned by `tools/contentgen` from its arrangement in\n"
           << "`content/campaigns/` (sections in which layers join and leave, how closely, which\n"
           << "join on one beat), on the start points of the album's own tracks. Written by\n"
           << "`contentgen campaigns --sources content --docs docs`.\n\n"
           << "| Album | BPM | Length | Taps | Taps/min | Shortest gap | Most on one beat | "
              "Perfect run | Stars 1 / 2 / 3 |\n"
           << "|---|---|---|---|---|---|---|---|---|\n";
        for (const auto& a : src.albums) {
            CampaignStats s = Stats(a, scoring, fractions);
            // Rounds to whole seconds before splitting into minutes and seconds, so 119.7 s
            // becomes 2:00 and not 1:60. Seconds below 10 get a leading zero in the table.
            const int seconds = static_cast<int>(std::lround(s.minutes * 60));
            md << "| " << a.albumName << " | " << a.tempo << " | " << seconds / 60 << ":"
               << (seconds % 60 < 10 ? "0" : "") << seconds % 60 << " | " << s.taps << " | "
               << Fixed(s.tapsPerMinute, 1) << " | " << s.shortestGap << " beats ("
               << Fixed(s.shortestGap * 60.0 / a.tempo, 2) << " s) | " << s.mostTogether << " | "
               << s.perfectScore << " | " << s.stars[0] << " / " << s.stars[1] << " / "
               << s.stars[2] << " |\n";
            std::cout << a.albumId << ": " << s.taps << " taps, " << Fixed(s.tapsPerMinute, 1)
                      << "/min, shortest gap " << s.shortestGap << ", together " << s.mostTogether
                      << ", perfect " << s.perfectScore << ", stars " << s.stars[0] << "/"
                      << s.stars[1] << "/" << s.stars[2] << "\n";
        }
        md << "\nTaps are the entries after the start tap (the start tap only starts the clock).\n"
           << "In the charts a bar is a layer on stage, a dot a tap, the diamond the start tap;\n"
           << "the strip at the bottom counts the taps of each bar.\n";
        for (const auto& a : src.albums) {
            // The path is relative to docsDir, because it serves both as the output location and
            // as the image link inside campaigns.md, which lies in that folder.
            std::string file = "campaigns/" + a.albumId + ".png";
            DrawChart(a, docsDir / file);
            md << "\n## " << a.albumName << "\n\n![" << a.albumName << " campaign](" << file
               << ")\n\n";
            const auto starts = StartBeats(a.campaign);
            // Counts the taps that share a beat. The map also sorts the beats, so the list below
            // is in ascending order even if the entries are not.
            std::map<int, int> perBeat;
            for (std::size_t i : lt::GradedEntries(starts)) ++perBeat[starts[i]];
            md << "Start tap on beat " << starts[lt::StartEntryIndex(starts)]
               << ", the run completes on beat " << a.campaign.totalBeat << ". Taps on beats ";
            for (auto it = perBeat.begin(); it != perBeat.end(); ++it)
                md << (it == perBeat.begin() ? "" : ", ") << it->first
                   << (it->second > 1 ? " (×" + std::to_string(it->second) + ")" : "");
            md << ".\n\n";
            for (const auto& sec : a.campaign.sections) {
                md << "- " << sec.name << " (" << sec.bars << " bars)";
                if (!sec.leave.empty()) md << ": " << sec.leave.size() << " leave";
                int joining = 0;
                // Layers enter in groups, so the group sizes are added up: groups of 2, 1 and 3
                // print as 6 join. The separator depends on whether a leave count came first, and
                // a section without changes shows only its bars.
                for (const auto& g : sec.enter) joining += static_cast<int>(g.size());
                if (joining) md << (sec.leave.empty() ? ": " : ", ") << joining << " join";
                md << "\n";
            }
        }
        std::ofstream(docsDir / "campaigns.md") << md.str();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "contentgen campaigns: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace contentgen
