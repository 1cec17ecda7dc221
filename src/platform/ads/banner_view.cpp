/*
 * Loads a banner through the simulated ad network and raises the SDK events for it. LoadAd passes
 * the request to HouseAdNetwork; a failure raises the load-failed event, while a fill goes to
 * OnLoaded, which builds the strip the first time, refills it later and reports loaded, opened,
 * impression and paid in that order. Deferred callbacks watch _alive through a weak_ptr, and
 * Destroy resets it, so a late answer cannot reach a destroyed view.
 */
#include "platform/ads/banner_view.hpp"

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/ad_trace.hpp"
#include "platform/ads/house_ad_network.hpp"
#include "platform/ads/house_ad_widgets.hpp"
#include "platform/ads/house_banner_view.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/log.hpp"

namespace lt::platform {

namespace {
constexpr const char* kKind = "networkBanner";
}

BannerView::BannerView(std::string adUnit, AdSize size, AdPosition position)
    : _adUnit(std::move(adUnit)), _size(size), _position(position) {}

BannerView::~BannerView() {
    Destroy();
}

HouseBannerView* BannerView::view() const {
    return _view.get();
}

void BannerView::LoadAd(const AdRequest& request) {
    if (_destroyed) return;
    std::weak_ptr<bool> alive = _alive;
    if (!MobileAds::IsInitialized()) {
        // Deferred like a real load result, so the caller's handler does not run inside LoadAd.
        AdSimScheduler::After(0, [this, alive] {
            if (!alive.expired())
                OnBannerAdLoadFailed.Invoke(LoadAdError{3, "The SDK has not started"});
        });
        return;
    }
    _loading = true;
    HouseAdNetwork::Load(
        AdSimKind::NetworkBanner, [this, alive, request](std::optional<AdError> error) {
            if (alive.expired()) return;
            _loading = false;
            if (error) {
                OnBannerAdLoadFailed.Invoke(LoadAdError{error->code, error->message});
                return;
            }
            OnLoaded(request);
        });
}

void BannerView::OnLoaded(const AdRequest& request) {
    std::weak_ptr<bool> alive = _alive;
    // The strip is built once and reused by later loads, so its callbacks are wired only here.
    if (!_view) {
        auto placement = _position == AdPosition::Top ? HouseBannerView::Placement::TopCenter
                                                      : HouseBannerView::Placement::BottomCenter;
        _view = HouseBannerView::Create(
            "AdCollapsibleBanner", HouseAdWidgets::kCollapsibleBannerOrder, placement,
            {static_cast<float>(_size.width), static_cast<float>(_size.height)});
        _view->onClicked = [this, alive] {
            if (!alive.expired()) OnAdClicked.Invoke();
        };
        _view->onCollapsed = [this, alive] {
            AdSimScheduler::After(0, [this, alive] {
                if (!alive.expired()) OnAdFullScreenContentClosed.Invoke();
            });
        };
    }
    _response = {HouseAdNetwork::NextCreativeId(AdSimKind::NetworkBanner), "HouseAdsAdapter"};
    _view->Fill(static_cast<float>(_size.width) / static_cast<float>(_size.height));
    _view->SetVisible(!_hidden);
    std::string collapsible = request.Extra("collapsible");
    std::string requestId = request.Extra("collapsible_request_id");
    // Expands once per request id: with id "a" loaded twice, the first fill expands and the second
    // only refills the strip.
    bool expand = !collapsible.empty() && requestId != _expandedRequestId;
    if (expand) {
        _expandedRequestId = requestId;
        _view->Expand();
    }
    OnBannerAdLoaded.Invoke();
    // A handler may destroy or delete this view. The local weak_ptr can still be tested then,
    // whereas reading a member could touch freed memory; hence the check after each event that
    // more work follows.
    if (alive.expired()) return;
    if (expand) {
        OnAdFullScreenContentOpened.Invoke();
        if (alive.expired()) return;
    }
    // A fill that arrives while hidden counts as loaded, but as neither an impression nor a
    // payment.
    if (!_hidden) {
        AdTrace::Emit(kKind, "", "shown", {{"collapsible", collapsible}});
        OnAdImpressionRecorded.Invoke();
        if (alive.expired()) return;
        AdValue value;
        // Converts to whole millionths; adding 0.5 makes the truncating cast round: 0.0012346
        // becomes 1234.6, then 1235.1, then 1235.
        value.Value =
            static_cast<long long>(AdSimSettings::Revenue(AdSimKind::NetworkBanner) * 1e6 + 0.5);
        OnAdPaid.Invoke(value);
    }
}

void BannerView::Show() {
    if (_destroyed) return;
    _hidden = false;
    // With nothing filled yet, clearing _hidden is enough: OnLoaded shows the strip when the ad
    // arrives.
    if (_view && _view->filled()) _view->SetVisible(true);
}

void BannerView::Hide() {
    if (_destroyed) return;
    _hidden = true;
    if (_view && _view->visible()) {
        _view->SetVisible(false);
        AdTrace::Emit(kKind, "", "closed");
    }
}

void BannerView::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    // Reset before the strip is torn down, so callbacks already queued, or set off by the
    // teardown, find it expired.
    _alive.reset();
    if (_view) {
        if (_view->visible()) AdTrace::Emit(kKind, "", "closed");
        _view->Destroy();
    }
    _view.reset();
}

}  // namespace lt::platform
