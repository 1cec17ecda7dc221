/*
 * Turns names of notes, modes and chords into semitone numbers and moves pitches within a scale.
 * Pitch classes run from 0 for C to 11 for B, and intervals count up from a root. Parsing rests on
 * PitchClass and fixed tables, and an unknown mode or chord throws. Snap and Step both rely on
 * NearestPitch to get onto a scale note first.
 */
#include "music_theory.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace contentgen {

int PitchClass(const std::string& name) {
    static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || !base.count(name[0])) return -1;
    int pc = base.at(name[0]);
    // Accidentals add up: "C##" is 2, and "Cb" reaches -1, which the final wrap turns into 11.
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] == '#')
            ++pc;
        else if (name[i] == 'b')
            --pc;
        else
            return -1;
    }
    return ((pc % 12) + 12) % 12;
}

Scale Scale::FromMode(int root, const std::string& mode) {
    static const std::map<std::string, std::vector<int>> modes = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},      {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},     {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
        {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"phrygian", {0, 1, 3, 5, 7, 8, 10}}};
    auto it = modes.find(mode);
    if (it == modes.end()) throw std::invalid_argument("unknown mode \"" + mode + "\"");
    return Scale{root, it->second};
}

bool Scale::Contains(int pitch) const {
    // % keeps the sign in C++, so 12 is added: pitch 0 against root 2 gives -2, then 10.
    int rel = ((pitch - root) % 12 + 12) % 12;
    return std::find(intervals.begin(), intervals.end(), rel) != intervals.end();
}

int Scale::Snap(int pitch) const {
    std::vector<int> classes;
    for (int i : intervals) classes.push_back((root + i) % 12);
    return NearestPitch(pitch, classes);
}

// From 60 in C major, two steps pass 62 and stop at 64. Zero steps return the snapped pitch. The
// scale needs at least one interval, or the search for the next note would not end.
int Scale::Step(int pitch, int steps) const {
    int p = Snap(pitch);
    int dir = steps > 0 ? 1 : -1;
    for (int s = 0; s != steps; s += dir) {
        do p += dir;
        while (!Contains(p));
    }
    return p;
}

Chord Chord::Parse(const std::string& symbol) {
    Chord c;
    c.symbol = symbol;
    std::string body = symbol, bassName;
    if (auto slash = symbol.find('/'); slash != std::string::npos) {
        body = symbol.substr(0, slash);
        bassName = symbol.substr(slash + 1);
    }
    // The root is one letter and at most one accidental, so "Bbmaj7" splits into "Bb" and "maj7".
    std::size_t n = 1;
    if (body.size() > 1 && (body[1] == '#' || body[1] == 'b')) n = 2;
    c.root = PitchClass(body.substr(0, n));
    // This check must precede the next substr, which would throw a different exception for an
    // empty body.
    if (c.root < 0) throw std::invalid_argument("bad chord root in \"" + symbol + "\"");
    std::string q = body.substr(n);
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},      {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},   {"m9", {0, 3, 7, 10, 14}},
        {"9", {0, 4, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}},
        {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},  {"dim", {0, 3, 6}},
        {"m7b5", {0, 3, 6, 10}},   {"dim7", {0, 3, 6, 9}},
        {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
        {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
        {"aug", {0, 4, 8}},        {"7b9", {0, 4, 7, 10, 13}},
        {"m11", {0, 3, 7, 10, 17}}};
    // The rest must match a table entry as a whole; an empty rest is a major triad.
    auto it = qualities.find(q);
    if (it == qualities.end())
        throw std::invalid_argument("unknown chord quality in \"" + symbol + "\"");
    c.intervals = it->second;
    // Without a slash, or with nothing after it, the bass is the root. "C/E" gives root 0 and bass
    // 4.
    c.bass = c.root;
    if (!bassName.empty()) {
        c.bass = PitchClass(bassName);
        if (c.bass < 0) throw std::invalid_argument("bad bass note in \"" + symbol + "\"");
    }
    return c;
}

std::vector<int> Chord::PitchClasses() const {
    std::vector<int> pcs;
    // Intervals beyond an octave fold back: the 14 in "Dm9" becomes (2 + 14) % 12 = 4, an E.
    for (int i : intervals) pcs.push_back((root + i) % 12);
    return pcs;
}

// Searches outward one semitone at a time, so the first hit is the nearest. The lower candidate is
// tried first and wins a tie: 61 between C and D gives 60. With no classes the target comes back
// unchanged.
int NearestPitch(int target, const std::vector<int>& classes) {
    int best = target, bestDist = 100;
    for (int d = 0; d <= 12; ++d) {
        for (int cand : {target - d, target + d}) {
            int pc = ((cand % 12) + 12) % 12;
            if (std::find(classes.begin(), classes.end(), pc) != classes.end() && d < bestDist) {
                best = cand;
                bestDist = d;
            }
        }
        if (bestDist <= d) break;
    }
    return best;
}

}  // namespace contentgen
