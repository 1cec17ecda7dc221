#pragma once
// Sound event ids are derived from the event names (FNV-1a, 128 bit), so the same name always
// gets the same id and renaming a sound is the only way to change its id.
#include <string>
#include <string_view>

namespace contentgen {

// 32 lower-case hex digits, never all zero.
std::string SoundIdHex(std::string_view eventName);

}  // namespace contentgen
