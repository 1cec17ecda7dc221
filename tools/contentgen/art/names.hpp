#pragma once
// File and key names made from outside ids: letters, digits, '_' and '-' kept, the rest '_'.
#include <cctype>
#include <string>

namespace contentgen::art {

inline std::string FileSafe(const std::string& id) {
    std::string out = id;
    for (char& c : out)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) c = '_';
    return out;
}

}  // namespace contentgen::art
