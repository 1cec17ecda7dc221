#pragma once
// The interface sounds (bus:/Sfx): clicks, panels, coins, rewards, grades and the countdown.
#include <string>
#include <vector>

#include "stereo_buffer.hpp"

namespace contentgen {

struct UiSound {
    std::string name;  // "click", "panel_open", ...
    StereoBuffer audio;
};

std::vector<UiSound> RenderUiSounds();

}  // namespace contentgen
