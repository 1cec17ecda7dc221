// Every layer of every album fits the others: the composer puts bass on the chord roots,
// chords, arpeggios and vocal chops on chord tones, and melodies on chord tones at the beat with
// scale steps between, all inside the sound's bars.
#include "composer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

// The remainder of a negative number is negative in C++, so 12 is added before the second modulo:
// -1 gives -1, then 11.
int Pc(int pitch) {
    return ((pitch % 12) + 12) % 12;
}

// Only the pitch is reduced to 0..11; the entries of pcs have to be in that range already.
bool In(const std::vector<int>& pcs, int pitch) {
    return std::find(pcs.begin(), pcs.end(), Pc(pitch)) != pcs.end();
}

TEST(Composer, EveryLayerOfEveryAlbumSitsOnItsChords) {
    Sources sources = Sources::Load(std::string(LT_SOURCE_DIR) + "/content");
    int checked = 0;
    for (const AlbumSource& album : sources.albums)
        for (const TrackSource& track : album.tracks)
            for (const SoundSource& sound : track.sounds)
                for (std::size_t li = 0; li < sound.layers.size(); ++li) {
                    const LayerSource& layer = sound.layers[li];
                    const std::string where = album.albumId + "/" + track.id + "_" + sound.id +
                                              " layer " + std::to_string(li);
                    // The last argument differs per layer but is the same on every run, so a
                    // failure can be repeated.
                    std::vector<Note> notes = ComposeLayer(layer, sound, album, 1234 + li);
                    // An empty layer would skip every check in the loop below and pass unnoticed.
                    ASSERT_FALSE(notes.empty()) << where;
                    for (const Note& n : notes) {
                        EXPECT_GE(n.start, 0) << where;
                        EXPECT_LT(n.start, sound.bars * 4.0) << where;
                        EXPECT_GT(n.length, 0) << where;
                        // A layer without a style is held to the time limits only and does not add
                        // to the count.
                        if (layer.style.empty()) continue;
                        // Notes are timed from the start of the sound, so the sound's own offset
                        // is added to find the bar in the album. With an offset of 3, a note at
                        // beat 5 falls in bar 4, which is chord 0 again in a loop of four bars.
                        int bar = sound.offsetBars + static_cast<int>(n.start / 4);
                        const Chord& chord =
                            album.chords[static_cast<std::size_t>(bar % album.LoopBars())];
                        const std::vector<int> pcs = chord.PitchClasses();
                        const std::string at =
                            where + " at beat " + std::to_string(n.start) + " on " + chord.symbol;
                        // Accepts the chord's bass note or the fifth, 7 semitones above the root:
                        // root 9 gives 16 % 12 = 4.
                        if (layer.style == "roots") {
                            EXPECT_TRUE(Pc(n.pitch) == chord.bass ||
                                        Pc(n.pitch) == (chord.root + 7) % 12)
                                << at;
                        } else if (layer.style == "melody") {
                            // A chord may contain notes from outside the scale, and those are
                            // allowed as well.
                            EXPECT_TRUE(album.scale.Contains(n.pitch) || In(pcs, n.pitch))
                                << at << " leaves the key";
                            // Starts are fractions held in floating point, so a whole beat is
                            // recognised with a small tolerance.
                            bool onBeat = std::abs(n.start - std::round(n.start)) < 1e-9;
                            if (onBeat) {
                                EXPECT_TRUE(In(pcs, n.pitch))
                                    << at << " is not a chord tone on the beat";
                            }
                        } else {
                            EXPECT_TRUE(In(pcs, n.pitch)) << at << " is not a chord tone";
                        }
                        ++checked;
                    }
                }
    // Guards against a pass in which hardly any styled note was looked at.
    EXPECT_GT(checked, 1000);
}

TEST(Composer, PatternStepsLandOnTheSixteenthGrid) {
    AlbumSource album;
    album.tempo = 120;
    album.totalBeats = 16;
    album.scale = Scale::FromMode(0, "major");
    for (int i = 0; i < 4; ++i) album.chords.push_back(Chord::Parse("C"));
    SoundSource sound;
    sound.bars = 1;
    LayerSource layer;
    layer.instrument = "kick";
    // Sixteen steps of a quarter beat fill the one bar. By the expected starts, r on step 8 plays
    // twice within its step, at 2 and 2.125, and t on step 12 three times, a twelfth of a beat
    // apart.
    layer.pattern = "x.._o...r...t..-";
    std::vector<Note> notes = ComposeLayer(layer, sound, album, 1);
    std::vector<double> starts;
    for (const Note& n : notes) starts.push_back(n.start);
    EXPECT_EQ(starts, (std::vector<double>{0.0, 1.0, 2.0, 2.125, 3.0, 3.0 + 1.0 / 12,
                                           3.0 + 2.0 / 12, 3.75}));
    EXPECT_DOUBLE_EQ(notes[0].length, 0.25 * layer.gate);  // in "x.._" the rest ends the note
    EXPECT_DOUBLE_EQ(notes[1].length, 0.25 * layer.gate);
    // The x is held for three steps, 0.75 beats, and the o for two, 0.5 beats.
    layer.pattern = "x__.o_..";
    notes = ComposeLayer(layer, sound, album, 1);
    // Held notes lose the same fraction of one step as single ones: legato, not choppy.
    EXPECT_DOUBLE_EQ(notes[0].length, 0.75 - 0.25 * (1 - layer.gate));
    EXPECT_DOUBLE_EQ(notes[1].length, 0.5 - 0.25 * (1 - layer.gate));
    album.swing = 0.5;
    layer.pattern = ".x..";
    notes = ComposeLayer(layer, sound, album, 1);
    // The pattern has four steps and the bar sixteen, so it repeats four times with one note in
    // each.
    ASSERT_EQ(notes.size(), 4u);
    // The delay is the swing times one step: 0.5 * 0.25 = 0.125 beats.
    EXPECT_DOUBLE_EQ(notes[0].start, 0.25 + 0.125);  // odd sixteenths are pushed back by the swing
}

}  // namespace
}  // namespace contentgen
