/*
 * Gives each performer state a fixed name.
 */
#include "music/character_state.hpp"

namespace lt {

const char* ToString(CharacterState state) {
    switch (state) {
        case CharacterState::Idle:
            return "Idle";
        case CharacterState::Playing:
            return "Playing";
        case CharacterState::PlayingSolo:
            return "PlayingSolo";
        case CharacterState::Muted:
            return "Muted";
    }
    // Reached only by a number cast from outside the enum.
    return "Idle";
}

}  // namespace lt
