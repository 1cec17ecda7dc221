#pragma once
// The alpha of a group of drawn things under one object, as the animator drives it. The
// interface's CanvasGroup is one (it lives above render, so the animator knows only this base).
#include "platform/component.hpp"

namespace lt::platform {

class GroupAlpha : public Component {
public:
    float alpha = 1;
};

}  // namespace lt::platform
