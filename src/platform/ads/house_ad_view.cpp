/*
 * Draws one full-screen ad and runs it from countdown to close. Open builds the widgets and
 * records the view as the one showing; Update adds unscaled time, and Refresh turns the elapsed
 * seconds into the reward, the countdown text, the close button and the automatic close. Close and
 * OnDestroy both set _closed before calling onClosed, so the end is reported once whichever comes
 * first.
 */
#include "platform/ads/house_ad_view.hpp"

#include <cmath>

#include "platform/ads/house_ad_creatives.hpp"
#include "platform/ads/house_ad_widgets.hpp"
#include "platform/game_object.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace lt::platform {
namespace {
Ref<HouseAdView>& Showing() {
    static Ref<HouseAdView> showing;
    return showing;
}
}  // namespace

HouseAdView* HouseAdView::Current() {
    HouseAdView* view = Showing().get();
    // A closed view may still exist until its object is really destroyed, so it is treated as gone
    // already.
    return view && !view->_closed ? view : nullptr;
}

HouseAdView* HouseAdView::Open(const HouseAdOptions& options) {
    Canvas* canvas =
        HouseAdWidgets::CreateCanvas(options.objectName, HouseAdWidgets::kFullscreenOrder, false);
    Transform* root = canvas->transform();

    // The backdrop catches every touch, so nothing of the game underneath can be pressed.
    Image* backdrop =
        DefaultControls::CreateImage("Backdrop", root, nullptr, Color(0.02f, 0.01f, 0.05f, 0.96f));
    backdrop->rectTransform()->StretchToParent();

    Image* creative = HouseAdWidgets::CreateCreative(root, HouseAdCreatives::ForScreen());
    auto* creativeButton = creative->gameObject()->AddComponent<Button>();
    creativeButton->targetGraphic = creative;
    // The whole picture acts as a button, so it must not change its look when pressed.
    creativeButton->transition = Selectable::Transition::None;

    HouseAdWidgets::CreateBadge(root, {0, 1}, {24, -24}, 44);

    // A dark pill in the top-right corner, where the close button comes.
    Image* pill =
        DefaultControls::CreateImage("CountdownPill", root, nullptr, Color(0, 0, 0, 0.55f));
    RectTransform* prt = pill->rectTransform();
    prt->SetAnchors({1, 1}, {1, 1});
    prt->SetPivot({1, 1});
    prt->SetAnchoredPosition({-24, -20});
    prt->SetSizeDelta({88, 88});
    // The pill is only a display and lets presses through to what lies beneath it.
    pill->raycastTarget = false;
    Text* countdown = HouseAdWidgets::CreateLabel("Countdown", prt, "", 44);
    countdown->outlineWidth = 2;

    Button* close =
        HouseAdWidgets::CreateButton("CloseButton", root, "X", {88, 88}, Color(0, 0, 0, 0.75f), 48);
    RectTransform* brt = close->rectTransform();
    brt->SetAnchors({1, 1}, {1, 1});
    brt->SetPivot({1, 1});
    brt->SetAnchoredPosition({-24, -20});
    close->gameObject()->SetActive(false);

    auto* view = canvas->gameObject()->AddComponent<HouseAdView>();
    view->_options = options;
    view->_countdown = countdown;
    view->_closeButton = close;
    Ref<HouseAdView> self(view);
    close->onClick.AddListener([self] {
        if (self) self->PressClose();
    });
    creativeButton->onClick.AddListener([self] {
        if (self) self->Click();
    });
    // Fills in the first countdown text. _running is still false, so neither a reward nor an
    // automatic close can fire before the caller has set the callbacks.
    view->Refresh();
    Showing() = view;
    return view;
}

bool HouseAdView::CanClose() const {
    // The small tolerance absorbs rounding in the summed frame times: ten steps of 0.1 add up to
    // 0.9999999999999999, which must still pass a delay of 1.
    return _elapsed >= _options.closeDelay - 1e-9;
}

void HouseAdView::Update() {
    if (_closed) return;
    // The first Update only starts the clock, so time spent before the ad's first frame is not
    // counted.
    if (_running) _elapsed += Time::unscaledDeltaTime();
    _running = true;
    Refresh();
}

void HouseAdView::Finish() {
    if (_closed) return;
    _running = true;
    // Jumps to the later of the two limits and never backwards: with a close delay of 5 and a
    // reward at 30, elapsed becomes 30. Refresh then grants the reward and shows the button as
    // usual.
    _elapsed = std::max({_elapsed, _options.closeDelay, _options.rewardSeconds});
    Refresh();
}

void HouseAdView::Refresh() {
    if (_closed) return;
    bool rewarded = _options.rewardSeconds > 0;
    // The flag is set before the callback so the reward is granted once, even if the callback
    // leads back here. The callback may also close the ad, hence the check after it.
    if (_running && rewarded && !_rewardEarned && _elapsed >= _options.rewardSeconds - 1e-9) {
        _rewardEarned = true;
        if (onRewardEarned) onRewardEarned();
        if (_closed) return;
    }
    if (_countdown) {
        RectTransform* pill = _countdown->transform()->parent()->rectTransform();
        // Remaining time is rounded up, so 4.2 seconds left reads 5 and the count does not reach 0
        // while there is still time to wait.
        if (rewarded && !_rewardEarned)
            _countdown->text =
                "Reward in " +
                std::to_string(static_cast<int>(std::ceil(_options.rewardSeconds - _elapsed))) +
                " s";
        else if (rewarded)
            _countdown->text = "Reward granted";
        else if (!CanClose())
            _countdown->text =
                std::to_string(static_cast<int>(std::ceil(_options.closeDelay - _elapsed)));
        else
            _countdown->text.clear();
        bool wide = rewarded;
        pill->gameObject()->SetActive(!_countdown->text.empty());
        // Reward texts need the wide pill; a bare number fits a square the size of the close
        // button. That button's left edge lies 24 + 88 = 112 from the screen edge, so moving the
        // pill to 128 leaves a gap of 16.
        pill->SetSizeDelta({wide ? 380.0f : 88.0f, 88});
        // Beside the close button once it shows.
        pill->SetAnchoredPosition({CanClose() ? -128.0f : -24.0f, -20});
    }
    if (_closeButton && CanClose() && !_closeButton->gameObject()->activeSelf())
        _closeButton->gameObject()->SetActive(true);
    // Both limits must have passed: a rewarded ad with a close delay of 5 and a reward at 30 stays
    // open until 30, though the player may leave from 5 on.
    if (_running && _options.autoClose && CanClose() && (!rewarded || _rewardEarned)) Close();
}

void HouseAdView::PressClose() {
    if (CanClose()) Close();
}

void HouseAdView::Close() {
    if (_closed) return;
    _closed = true;
    // Reported before the object is destroyed, while the view is still intact; OnDestroy then
    // finds _closed set and stays silent.
    if (onClosed) onClosed(_rewardEarned);
    GameObject::Destroy(gameObject());
}

void HouseAdView::Click() {
    // Only the first press on the creative counts, and none after closing.
    if (_closed || _clicked) return;
    _clicked = true;
    if (onClicked) onClicked();
}

void HouseAdView::OnDestroy() {
    // Torn down with the world (or by anything else): still report the end once.
    if (!_closed) {
        _closed = true;
        if (onClosed) onClosed(_rewardEarned);
    }
}

}  // namespace lt::platform
