/*
 * Switches toggles and keeps a group's toggles exclusive. Clicks and both setters end in Set,
 * which may refuse the change, then updates the check mark, has the group turn the others off, and
 * last runs the listeners. Turning the others off goes back through their own Set, so the order of
 * steps there matters.
 */
#include "platform/ui/toggle.hpp"

#include <algorithm>

#include "platform/input/pointer_event_data.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/toggle_group.hpp"

namespace lt::platform {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) {
        UpdateGraphic();
        return;
    }
    // The last on toggle of a group that may not be empty stays on.
    if (!on && _group && !_group->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : _group->toggles())
            if (t != this && t->isOn()) othersOn = true;
        if (!othersOn) return;
    }
    _isOn = on;
    UpdateGraphic();
    // _isOn is already true here, so the others' last-on check finds this toggle and lets them go
    // off. With A on and B clicked, A's listeners run before B's.
    if (on && _group) _group->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) _group->Unregister(this);
    _group = group;
    if (group) {
        group->Register(this);
        // Joining while on turns the others off silently; Register came first so that their
        // last-on check can see this toggle.
        if (_isOn) group->NotifyToggleOn(this, false);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    // The group holds plain pointers, so a destroyed toggle has to leave its list.
    if (_group) _group->Unregister(this);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(_isOn);
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end())
        _toggles.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase(_toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Iterates over a copy, because listeners run by SetIsOn may register or unregister toggles.
    auto others = _toggles;
    for (Toggle* t : others) {
        if (t == toggle || !t->isOn()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->isOn(); });
}

}  // namespace lt::platform
