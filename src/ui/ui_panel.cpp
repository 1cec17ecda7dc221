/*
 * Carries a panel through appearing, closing and hiding. OnAppear resets the closing state and
 * starts the in-animation; Close runs OnDisappear, hides the panel at once if it has no
 * out-animation, and then tells the manager. A delayed close is a coroutine that ends in the same
 * Close.
 */
#include "ui/ui_panel.hpp"

#include "music/audio_assistant.hpp"
#include "platform/game_object.hpp"
#include "platform/trace.hpp"
#include "platform/ui/canvas_group.hpp"
#include "ui/gui_manager.hpp"
#include "ui/panel_anim.hpp"

namespace lt {

void UIPanel::OnCreated(GUIManager* manager) {
    gui = manager;
    if (panelAnimator) panelAnimator->Setup(this);
}

void UIPanel::OnAppear() {
    _closing = false;
    // A panel reopened after closing gets back the interactable value it had before, which may
    // have been false.
    if (_inertWhileClosing) {
        if (auto* group = GetComponent<platform::CanvasGroup>())
            group->interactable = _interactableBeforeClosing;
        _inertWhileClosing = false;
    }
    if (panelAnimator) panelAnimator->StartAnimIn();
    RegisterEvent();
    if (auto* audio = AudioAssistant::Instance()) audio->PlaySfx(openSound);
}

void UIPanel::OnDisappear() {
    CancelScheduledClose();
    // The flag guards the saved value: a second call would otherwise record the false set here as
    // the original.
    if (auto* group = GetComponent<platform::CanvasGroup>(); group && !_inertWhileClosing) {
        _interactableBeforeClosing = group->interactable;
        group->interactable = false;
        _inertWhileClosing = true;
    }
    if (panelAnimator) panelAnimator->StartAnimOut();
    UnregisterEvent();
    if (auto* audio = AudioAssistant::Instance()) audio->PlaySfx(closeSound);
    isInited = false;
}

void UIPanel::Close() {
    // Repeated calls do nothing until OnAppear clears the flag, so sounds, events and the
    // manager's dismissal run once per closing.
    if (_closing) return;
    _closing = true;
    platform::Trace::Emit("panel_close", {{"panel", std::string(UiPanelTypeName(GetId()))}});
    OnDisappear();
    if (!panelAnimator || panelAnimator->animOut == AnimOutType::None) Hide();
    // With an out-animation the panel stays visible until the animator hides it.
    GUIManager* manager = gui.get();
    if (!manager) manager = GUIManager::Exists() ? GUIManager::Instance() : nullptr;
    if (manager) {
        manager->Dismiss(this);
        manager->CheckPopupQueue();
    }
}

void UIPanel::ScheduleClose(float seconds) {
    CancelScheduledClose();
    _scheduledClose = StartCoroutine(CloseLater(seconds));
}

void UIPanel::CancelScheduledClose() {
    if (_scheduledClose) StopCoroutine(_scheduledClose);
    _scheduledClose = {};
}

platform::Coroutine UIPanel::CloseLater(float seconds) {
    co_await platform::WaitForSecondsRealtime(seconds);
    // The handle must be dropped before Close, because OnDisappear cancels a scheduled close and
    // would otherwise stop the very coroutine that is running.
    _scheduledClose = {};
    Close();
}

void UIPanel::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}

}  // namespace lt
