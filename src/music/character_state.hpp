#pragma once
// What a performer is doing with its track.
#include <cstdint>

namespace lt {

enum class CharacterState : std::int32_t { Idle = 0, Playing = 1, PlayingSolo = 2, Muted = 3 };

const char* ToString(CharacterState state);

}  // namespace lt
