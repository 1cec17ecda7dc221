#pragma once
// One problem found in a content folder, naming the file and the field at fault.
#include <string>

namespace lt {

struct ContentError {
    std::string file;   // relative to the content folder
    std::string field;  // dotted path, "tracks[2].trackSounds[0].startPoints[1]"; may be empty
    std::string message;

    std::string ToString() const {
        return file + (field.empty() ? "" : ": " + field) + ": " + message;
    }
};

}  // namespace lt
