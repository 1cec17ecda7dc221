#pragma once
// Keys, scales and chord symbols ("Dm9", "G7", "Bbmaj7", "F#m7b5", "C/E").
#include <string>
#include <vector>

namespace contentgen {

// Pitch class 0..11 of a note name ("C", "F#", "Bb"); -1 when unknown.
int PitchClass(const std::string& name);

struct Scale {
    int root = 0;                // pitch class
    std::vector<int> intervals;  // from the root, ascending, within one octave

    static Scale FromMode(
        int root, const std::string& mode);  // major, minor, dorian, harmonic, mixolydian, phrygian
    bool Contains(int pitch) const;
    // The pitch `steps` scale steps from `pitch` (snapped into the scale first).
    int Step(int pitch, int steps) const;
    int Snap(int pitch) const;
};

struct Chord {
    std::string symbol;
    int root = 0;                // pitch class
    int bass = 0;                // pitch class of the lowest note (slash chords)
    std::vector<int> intervals;  // from the root, ascending

    static Chord Parse(const std::string& symbol);  // throws std::invalid_argument on nonsense
    std::vector<int> PitchClasses() const;
    bool operator==(const Chord& o) const { return symbol == o.symbol; }
};

// Nearest pitch to `target` whose pitch class is in `classes`.
int NearestPitch(int target, const std::vector<int>& classes);

}  // namespace contentgen
