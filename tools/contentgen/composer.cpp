/*
 * Expands a layer's pattern into timed onsets and gives each one a pitch by the layer's style,
 * using the chord of the bar it falls in. Melody, arpeggio, chop and chord styles carry state from
 * one onset to the next, so the onsets must be handled in order. Random choices come from one
 * generator whose draws follow a fixed sequence, so the same inputs and seed give the same notes,
 * and an added or moved draw changes what follows it. A separate function classifies the layer for
 * the art.
 */
#include "composer.hpp"

#include <algorithm>
#include <map>

#include "dsp.hpp"

namespace contentgen {
namespace {

// A step is a quarter of a beat in bars of four beats; the 0.25 literals below depend on this.
constexpr int kStepsPerBar = 16;

// A hit before it has a pitch. The step ignores swing, so bar and chord lookups stay exact while
// the start carries the delay. The symbol is kept because some styles read a pitch change from it.
struct Onset {
    int step = 0;       // within the sound
    double start = 0;   // beats
    double length = 0;  // beats, before gate
    float velocity = 1;
    char symbol = 'x';
};

// Bar lines and spaces are dropped, and the rest repeats until the sound is full, so a pattern of
// 6 steps drifts against the bar. A symbol without a case of its own is a plain hit at 0.92.
std::vector<Onset> ExpandPattern(const LayerSource& layer, int bars, double swing) {
    std::string p;
    for (char c : layer.pattern)
        if (c != '|' && c != ' ') p += c;
    std::vector<Onset> out;
    // Tested before the step loop, which would read the letters as four hits.
    if (p == "hold") {  // one note across the whole sound
        out.push_back({0, 0.0, bars * 4.0, 0.92f, 'x'});
        return out;
    }
    if (p.empty()) return out;
    const int steps = bars * kStepsPerBar;
    // Swing delays the odd steps only: with 0.2, step 3 moves from beat 0.75 to 0.80. Lengths are
    // not adjusted.
    auto stepStart = [&](int s) { return s * 0.25 + ((s % 2) ? swing * 0.25 : 0.0); };
    bool holding = false;  // a '_' only extends a note that is still sounding
    for (int s = 0; s < steps; ++s) {
        char c = p[static_cast<std::size_t>(s) % p.size()];
        if (c == '.' || c == '_') {
            // In "x__._" the first note grows to 0.75 beats, and the last '_' stays silent because
            // the '.' ended the hold.
            holding = c == '_' && holding;
            if (holding) out.back().length += 0.25;
            continue;
        }
        // Rolls cannot be held, since a following '_' would stretch just their last short hit.
        holding = c != 'r' && c != 't';
        float vel = c == 'o'   ? 0.72f
                    : c == '-' ? 0.45f
                    : c == 'r' ? 0.6f
                    : c == 't' ? 0.55f
                    : c == 'X' ? 1.f
                               : 0.92f;
        // Splits the step evenly: 'r' gives two hits of 0.125 beats at velocities 0.6 and 0.48,
        // 't' gives three.
        if (c == 'r' || c == 't') {
            int n = c == 'r' ? 2 : 3;
            for (int k = 0; k < n; ++k)
                out.push_back(
                    {s, stepStart(s) + k * 0.25 / n, 0.25 / n, vel * (k == 0 ? 1.f : 0.8f), c});
        } else {
            out.push_back({s, stepStart(s), 0.25, vel, c});
        }
    }
    return out;
}

// There is one chord per bar, counted from the sound's offset and wrapped at the loop: offset 6
// and step 40 reach bar 8, which is bar 0 of an 8-bar loop.
const Chord& ChordAt(const AlbumSource& album, const SoundSource& sound, int step) {
    int bar = sound.offsetBars + step / kStepsPerBar;
    return album.chords[static_cast<std::size_t>(bar % album.LoopBars())];
}

// MIDI number of the octave's C: octave 4 gives 60.
int OctaveBase(int octave) {
    return 12 * (octave + 1);
}

// Places each pitch class as close to the centre as it can, so successive chords move little.
// Sorting lets unique remove equal pitches, which would otherwise sound twice.
std::vector<int> Voicing(const Chord& chord, int center) {
    std::vector<int> pcs = chord.PitchClasses();
    if (pcs.size() > 4) pcs.erase(pcs.begin() + 2);  // drop the fifth of extended chords
    std::vector<int> notes;
    for (int pc : pcs) notes.push_back(NearestPitch(center, {pc}));
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

}  // namespace

// An explicit role wins, then the instrument, then the style. An unknown role is no error and
// falls through to the guesses, with Melody as the last resort. An 808 played in the chop style is
// therefore still Bass.
art::NoteRole RoleOf(const LayerSource& layer) {
    static const std::map<std::string, art::NoteRole> roles = {
        {"kick", art::NoteRole::Kick},     {"snare", art::NoteRole::Snare},
        {"hihat", art::NoteRole::HiHat},   {"bass", art::NoteRole::Bass},
        {"melody", art::NoteRole::Melody}, {"chord", art::NoteRole::Chord},
        {"vocal", art::NoteRole::Vocal},   {"effect", art::NoteRole::Effect}};
    if (auto it = roles.find(layer.role); it != roles.end()) return it->second;
    const std::string& i = layer.instrument;
    if (i == "kick" || i == "heartbeat") return art::NoteRole::Kick;
    if (i == "snare" || i == "clap" || i == "rim") return art::NoteRole::Snare;
    if (i == "hat" || i == "openhat" || i == "shaker" || i.rfind("gmdrum:", 0) == 0)
        return art::NoteRole::HiHat;
    if (i == "808") return art::NoteRole::Bass;
    if (i.rfind("vox", 0) == 0) return art::NoteRole::Vocal;
    if (i.rfind("fx:", 0) == 0) return art::NoteRole::Effect;
    if (layer.style == "roots") return art::NoteRole::Bass;
    if (layer.style == "chords") return art::NoteRole::Chord;
    if (layer.style == "chop") return art::NoteRole::Vocal;
    return art::NoteRole::Melody;
}

std::vector<Note> ComposeLayer(const LayerSource& layer, const SoundSource& sound,
                               const AlbumSource& album, uint64_t seed) {
    std::vector<Onset> onsets = ExpandPattern(layer, sound.bars, album.swing);
    std::vector<Note> notes;
    // Mixes in the layer's own seed, so layers given the same seed argument can still differ. A
    // layer seed of 0 leaves the argument as it is.
    Rng rng(seed ^ static_cast<uint64_t>(layer.seed) * 0x9E37ull);
    const int base = OctaveBase(layer.octave);
    const Scale& scale = album.scale;

    // Starts the melody on a tone of the first chord, near four semitones above the scale root.
    int prevMelody = NearestPitch(base + scale.root + 4, ChordAt(album, sound, 0).PitchClasses());
    std::map<int, int> motif;  // step within bar -> scale move, so bars echo each other
    int arpIndex = 0;
    int chopIndex = 0;
    int center = base + 4;
    std::vector<int> chopCycle;
    // Drawn for every style, so these eight draws come before any velocity or melody draw.
    for (int k = 0; k < 8; ++k) chopCycle.push_back(rng.Below(4));

    for (std::size_t n = 0; n < onsets.size(); ++n) {
        const Onset& o = onsets[n];
        const Chord& chord = ChordAt(album, sound, o.step);
        const std::vector<int> pcs = chord.PitchClasses();
        const int stepInBar = o.step % kStepsPerBar;
        const bool lastBar = o.step / kStepsPerBar == sound.bars - 1;
        // Scales the velocity by 0.94 to 1.0. This draw happens once per onset, ahead of any
        // melody draw.
        float vel = o.velocity * static_cast<float>(0.94 + 0.06 * rng.Uniform());
        // The gate shortens a note by a fraction of one step, so held notes stay legato while
        // single steps get their staccato.
        double len =
            o.length <= 0.25 ? o.length * layer.gate : o.length - (1.0 - layer.gate) * 0.25;
        // A negative v selects the varied velocity. With a gate of 0.5, a single step lasts 0.125
        // beats and a note held over four steps 0.875.
        auto push = [&](int pitch, float v = -1.f) {
            notes.push_back({o.start, len, pitch, v < 0 ? vel : v, ""});
        };
        if (layer.style == "roots") {
            int root = base + chord.bass;
            if (o.symbol == '^') root += 12;
            // The fifth is taken from the chord's root even when the bass differs: for root 9 it
            // is class 4, placed near a fifth above the bass note.
            if (o.symbol == 'f') root = NearestPitch(root + 7, {(chord.root + 7) % 12});
            push(root);
        } else if (layer.style == "chords") {
            std::vector<int> v = Voicing(chord, center);
            int sum = 0;
            for (int p : v) sum += p;
            // The old centre weighs twice the new chord's mean: from 52, the voicing 48, 52, 55
            // has mean 51 and gives (104 + 51) / 3 = 51.
            center = (center * 2 + sum / static_cast<int>(v.size())) /
                     3;  // voice-lead, stay in register
            // Keeps the slow following from drifting out of the layer's octave.
            center = std::clamp(center, base, base + 10);
            for (int p : v) push(p, vel * 0.8f);
        } else if (layer.style == "arp") {
            std::vector<int> tones;
            for (int oct = 0; oct < 2; ++oct)
                for (int i : chord.intervals)
                    if (i < 12) tones.push_back(base + chord.root + i + 12 * oct);
            // Skips one tone. The index runs on across bars and chords: for a triad, an index of 2
            // becomes 3, the root an octave up.
            if (o.symbol == '^') ++arpIndex;
            push(tones[static_cast<std::size_t>(arpIndex++) % tones.size()]);
        } else if (layer.style == "melody") {
            int move;
            auto it = motif.find(stepInBar);
            // The last bar of a longer sound draws fresh moves and does not store them, so it
            // departs from the motif.
            bool vary = lastBar && sound.bars > 1;
            if (it == motif.end() || vary) {
                // Repeated values are weights: 1 comes up three times in ten, -1 twice.
                static const int moves[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3, 1};
                move = moves[rng.Below(10)];
                if (!vary) motif[stepInBar] = move;
            } else {
                move = it->second;
            }
            int p = scale.Step(prevMelody, move == 0 ? 0 : move);
            // Notes on a beat or held for half a beat go to a chord tone, and the others may pass
            // between them.
            bool strong = stepInBar % 4 == 0 || o.length >= 0.5;
            if (strong) p = NearestPitch(p, pcs);
            while (p > base + scale.root + 14) p -= 12;
            while (p < base + scale.root - 5) p += 12;
            // The octave folding above keeps the line within -5 to +14 of the scale root. The
            // ending is aimed at the chord's root or second tone afterwards, so it may land
            // slightly outside. This needs a chord with at least two intervals.
            bool lastNote = n + 1 == onsets.size();
            if (lastNote) p = NearestPitch(p, {chord.root, (chord.root + chord.intervals[1]) % 12});
            // Chord tones outside the scale are kept; any other foreign pitch is snapped.
            if (!scale.Contains(p) &&
                std::find(pcs.begin(), pcs.end(), ((p % 12) + 12) % 12) == pcs.end())
                p = scale.Snap(p);
            // Stores the corrected pitch, so the next move starts from the note that is heard.
            prevMelody = p;
            push(p);
        } else if (layer.style == "chop") {
            // Top chord tones (root, third, fifth, octave) in a cycle that repeats bar by bar.
            std::vector<int> tones;
            for (int i : chord.intervals)
                if (i < 12) tones.push_back(base + chord.root + i);
            tones.push_back(base + chord.root + 12);
            // The cycle counts hits, so the ninth hit takes the first pick again, applied to the
            // chord of its own bar.
            int pick = chopCycle[static_cast<std::size_t>(chopIndex++) % chopCycle.size()];
            int p = tones[static_cast<std::size_t>(pick) % tones.size()];
            push(p);
            // The index has already moved on, hence the minus one. Vowels cycle at their own
            // length.
            if (!layer.vowels.empty())
                notes.back().vowel =
                    layer.vowels[static_cast<std::size_t>(chopIndex - 1) % layer.vowels.size()];
        } else {
            // Unpitched hits and effects; pitched effects take the chord root.
            int p = base + chord.root;
            // The number after the 7-character prefix is the pitch itself, whatever the chord;
            // stoi throws if no number is there.
            if (layer.instrument.rfind("gmdrum:", 0) == 0)
                p = std::stoi(layer.instrument.substr(7));
            if (layer.instrument == "808") p = base + chord.bass;
            push(p);
            if (layer.instrument.rfind("vox", 0) == 0 && !layer.vowels.empty())
                notes.back().vowel = layer.vowels[n % layer.vowels.size()];
        }
    }
    return notes;
}

}  // namespace contentgen
