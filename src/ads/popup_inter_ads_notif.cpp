/*
 * Counts down in a coroutine and hands the caller's callback over when the count runs out. The
 * panel holds the callback until either the coroutine moves it out or OnDisappear drops it, so
 * each one runs at most once.
 */
#include "ads/popup_inter_ads_notif.hpp"

#include "platform/ui/text.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

void PopupInterAdsNotif::Show(std::function<void()> onClose, int delay) {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupInterAdsNotif>(UiPanelType::PopupInterAdsNotif);
    if (!panel) return;
    Instance = panel;
    panel->OnAppear(std::move(onClose), delay);
}

std::string PopupInterAdsNotif::CountdownText(int remaining) {
    return "Ads will start in " + std::to_string(remaining) + "s";
}

void PopupInterAdsNotif::OnAppear(std::function<void()> onClose, int delay) {
    UIPanel::OnAppear();
    _onClose = std::move(onClose);
    if (_timerRoutine) StopCoroutine(_timerRoutine);
    _timerRoutine = StartCoroutine(Countdown(delay));
}

platform::Coroutine PopupInterAdsNotif::Countdown(int delay) {
    int remaining = delay;
    while (true) {
        // With a delay of 3 the text reads 3, 2, 1, 0 and the callback runs after four one-second
        // waits; a negative delay runs it without any wait.
        if (remaining < 0) {
            // Cleared first, so an OnDisappear during Close does not stop the coroutine it is
            // running in.
            _timerRoutine = {};
            // The ad starts before the popup goes.
            auto onClose = std::move(_onClose);
            _onClose = nullptr;
            if (onClose) onClose();
            Close();
            co_return;
        }
        if (timer) timer->text = CountdownText(remaining);
        co_await platform::WaitForSecondsRealtime(1);
        --remaining;
    }
}

void PopupInterAdsNotif::OnDisappear() {
    // Closed before the end: the ad does not start.
    if (_timerRoutine) StopCoroutine(_timerRoutine);
    _timerRoutine = {};
    _onClose = nullptr;
    UIPanel::OnDisappear();
    if (Instance == this) Instance.reset();
}

}  // namespace lt
