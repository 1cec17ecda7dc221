#pragma once
// The notice before an interstitial: "Ads will start in 3s" counting down to 0 on real time (so
// it also runs while the game is paused), then the ad starts: the callback runs, then the popup
// closes. Closed any other way before the end, no callback runs and no ad is shown. Opening it
// again while it is up restarts the countdown with the new callback.
#include <functional>

#include "platform/coroutine.hpp"
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class Text;
}

namespace lt {

class PopupInterAdsNotif : public UIPanel {
public:
    platform::Ref<platform::Text> timer;

    // The open popup, or empty.
    static inline platform::Ref<PopupInterAdsNotif> Instance;
    // `delay` whole seconds: the player reads delay, ..., 1, 0, one second each.
    static void Show(std::function<void()> onClose, int delay);

    UiPanelType GetId() const override { return UiPanelType::PopupInterAdsNotif; }
    using UIPanel::OnAppear;
    void OnAppear(std::function<void()> onClose, int delay);
    void OnDisappear() override;

    static std::string CountdownText(int remaining);  // "Ads will start in {0}s"

private:
    platform::Coroutine Countdown(int delay);

    platform::CoroutineHandle _timerRoutine;
    std::function<void()> _onClose;
};

}  // namespace lt
