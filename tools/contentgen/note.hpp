#pragma once
// A composed note, in beats from the start of its sound.
#include <string>

namespace contentgen {

struct Note {
    double start = 0;    // beats
    double length = 0;   // beats
    int pitch = 60;      // MIDI
    float velocity = 1;  // 0..1
    std::string vowel;   // vocal notes only
};

}  // namespace contentgen
