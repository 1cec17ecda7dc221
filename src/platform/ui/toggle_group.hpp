#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff the on toggle can be turned off.
#include <vector>

#include "platform/component.hpp"

namespace lt::platform {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns the others off when `toggle` turns on.
    void NotifyToggleOn(Toggle* toggle, bool notify);
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& toggles() const { return _toggles; }

private:
    std::vector<Toggle*> _toggles;
};

}  // namespace lt::platform
