#pragma once
// Where the ad surfaces that stay on screen with the game go, so that none meets another or
// covers a control, on a landscape screen as on a portrait one:
// - the bottom banner (either source) has the bottom slot, at most kBannerSlot units high, and
//   screens keep their controls above it;
// - the medium rectangle is centred, its bottom edge at 85 % of the screen height but never
//   inside the banner slot; screens that show it leave that rectangle free (home: between the
//   two halves of the troupe; settings: between its tiles);
// - a popup opened over the panel that showed the medium rectangle was not laid out around it:
//   the rectangle waits until it is gone;
// - the expanded part of the collapsible banner takes the medium rectangle's place while it is
//   open: the rectangle is held back until it collapses, which it does after a few seconds, at
//   the first tap elsewhere, and at once when a popup opens (it would cover the popup).
#include "platform/math.hpp"

namespace lt {

class AdManager;

class AdLayout {
public:
    // Density-independent units: the tallest adaptive banner.
    static constexpr float kBannerSlot = 90;
    static constexpr float kMRecWidth = 300;
    static constexpr float kMRecHeight = 250;

    // Top-left corner of the medium rectangle on a screen of w x h units.
    static platform::Vec2 MRecPoint(float w, float h);

    // Keeps the rule for this frame (the facade calls it every frame).
    static void Apply(AdManager& ads);
};

}  // namespace lt
