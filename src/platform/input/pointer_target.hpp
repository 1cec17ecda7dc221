#pragma once
// Where to put the pointer to act on an object, as a player would: the centre of its on-screen
// rectangle (interface), collider or drawable (world). Used by automation and tests to tap,
// press and drag objects found by PATH.
#include <string>

#include "platform/math.hpp"

namespace lt::platform {

class GameObject;

class PointerTarget {
public:
    // The object's centre in screen pixels (origin lower left); false when it has no place on
    // screen (no rectangle, collider or drawable; or no camera for a world object).
    static bool ScreenPointOf(const GameObject* object, Vec2& out);
    // Screen rectangle (interface: its rectangle; world: its collider's or drawable's bounds).
    static bool ScreenRectOf(const GameObject* object, Rect& out);
    // Whether the pointer at `point` reaches `object` (the topmost hit is the object, inside it,
    // or one of its parents). On failure `error` says what is there instead.
    static bool Reaches(GameObject* object, Vec2 point, std::string& error);
};

}  // namespace lt::platform
