#pragma once
// Base of every screen and popup. The panel manager creates a panel once from its template and
// afterwards only shows (activates) and hides it, so every show runs the full life cycle:
//
//   static Show(...)    -> GUIManager::NewPanel(id), Instance = panel, panel->OnAppear(...)
//   OnAppear()          -> in-animation starts, RegisterEvent(), open sound; then the class's Init
//   Close()             -> OnDisappear() (out-animation, UnregisterEvent(), close sound),
//                          Hide() now or when the out-animation completes, Dismiss, popup queue
//
// A panel class overrides GetId() with its UiPanelType and usually keeps a static Instance that
// its Show sets and its OnDisappear clears. An OnAppear overload with arguments hides the base
// one in C++: add `using UIPanel::OnAppear;` next to it.
#include "foundation/zo_behaviour.hpp"
#include "platform/audio/sound_event_id.hpp"
#include "platform/object.hpp"
#include "ui/panel_type.hpp"

namespace lt::platform {
class Canvas;
}

namespace lt {

class GUIManager;
class PanelAnim;

class UIPanel : public ZOBehaviour {
public:
    platform::Ref<GUIManager> gui;
    // While set, OnAppear of a class that tests it does nothing; OnDisappear clears it.
    bool isInited = false;
    // The panel's own canvas: what the animation moves, scales and measures.
    platform::Ref<platform::Canvas> root;
    platform::SoundEventId openSound;
    platform::SoundEventId closeSound;
    platform::Ref<PanelAnim> panelAnimator;

    virtual UiPanelType GetId() const { return UiPanelType::None; }
    // The appear sequence.
    virtual void OnAppear();
    // The disappear sequence.
    virtual void OnDisappear();
    // Closes the panel; public so that a template's close control can be bound to it. A panel
    // that is closing already (a second tap on its close button) is not closed again.
    virtual void Close();
    // From Close until the panel appears again.
    bool IsClosing() const { return _closing; }
    // Deactivates the panel's object.
    virtual void Hide();

protected:
    // Add listeners to global events here and remove them in UnregisterEvent (only while the
    // event hub still exists: it may be gone when the application quits).
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    // Closes the panel `seconds` of real time from now (toasts): a toast shown while the game is
    // paused must still go. Arming it again replaces the pending close; the disappear sequence
    // cancels it.
    void ScheduleClose(float seconds);
    void CancelScheduledClose();

private:
    friend class GUIManager;
    // The creation step, run by the manager right after the template has built the panel.
    void OnCreated(GUIManager* manager);
    platform::Coroutine CloseLater(float seconds);
    platform::CoroutineHandle _scheduledClose;
    bool _closing = false;
    // While its out-animation runs, a closing panel still shows; its controls are made inert
    // so that a tap on it (a second close, the pause of a screen being left) does nothing.
    bool _inertWhileClosing = false;
    bool _interactableBeforeClosing = true;
};

}  // namespace lt
