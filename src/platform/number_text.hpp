#pragma once
// The shortest text that reads back as the same number ("0.1" for 0.1f, not 0.100000001).
// std::to_chars does this where the C++ library has it for floating point; Emscripten's does not,
// and there the fewest printf digits that read back the same are used.
#include <string>

namespace lt::platform {

std::string ShortestText(float value);
std::string ShortestText(double value);

}  // namespace lt::platform
