#pragma once
// The game's button: the engine's button plus an optional ButtonAnim, and show / hide
// operations that play its animations.
#include "platform/object.hpp"
#include "platform/ui/button.hpp"

namespace lt {

class ButtonAnim;

class ZOButton : public platform::Button {
public:
    platform::Ref<ButtonAnim> buttonAnim;

    // Activates the button; animates it in unless `instant` or it has no animation.
    void Show(bool instant);
    // Deactivates the button now, or when its hide animation completes.
    void Hide(bool instant);
};

}  // namespace lt
