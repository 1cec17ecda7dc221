#pragma once
// An on/off switch: a click flips isOn, shows `graphic` (the check mark) exactly while on and
// runs onValueChanged. In a ToggleGroup only one toggle is on at a time.
#include "platform/object.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace lt::platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return _group.get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

}  // namespace lt::platform
