/*
 * Simulates a mediation SDK on top of the house ads, with its whole state in one State object
 * keyed by ad unit. Full-screen units go from load to ready to shown, and showing uses the ad up.
 * Banners and MRECs are lasting views that reload on a timer while visible and report revenue for
 * a fill once it is on screen. Answers arrive later through the scheduler or the ad network, so
 * they carry an epoch or a view generation and are dropped if that has changed. The SDK key must
 * be set before InitializeSdk, and loads need the start to have finished.
 */
#include "platform/ads/mediation_sdk.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/ad_trace.hpp"
#include "platform/ads/house_ad_network.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/house_ad_widgets.hpp"
#include "platform/ads/house_banner_view.hpp"
#include "platform/log.hpp"
#include "platform/render/screen.hpp"

namespace lt::platform {
namespace {

// A unit goes from Idle to Loading, then to Ready or, on failure, back to Idle. Showing a Ready ad
// returns it to Idle.
enum class SlotState { Idle, Loading, Ready };

// `ad` describes a loaded ad just while the state is Ready; showing clears it.
struct FullscreenUnit {
    SlotState state = SlotState::Idle;
    AdInfo ad;
};

// One banner or MREC. Creating the unit again replaces the whole record, so settings such as
// `adaptive` start over.
struct ViewUnit {
    AdSimKind kind = AdSimKind::Banner;
    Ref<HouseBannerView> view;
    AdInfo ad;
    bool loading = false;
    bool paidForFill = false;  // the current fill's impression was paid
    bool adaptive = false;
    // 0 means that no refresh is pending; SetViewVisible relies on this to know when to start one.
    std::uint64_t refreshTask = 0;
    // Tells this view from an earlier one made for the same unit, so answers meant for the old one
    // are ignored.
    std::uint64_t generation = 0;
};

struct State {
    MediationSdkCallbacks callbacks;
    std::string sdkKey;
    bool initializing = false;
    bool initialized = false;
    SdkConfiguration configuration;
    std::map<std::string, FullscreenUnit> interstitials, rewarded, appOpen;
    std::map<std::string, ViewUnit> banners, mrecs;
    std::uint64_t epoch = 1;  // changes at every reset: answers of an earlier run are dropped
};

// The counter lives outside State, so a reset does not restart it. View loads compare just the
// generation, and a number used before a reset must not turn up again after it.
std::uint64_t NextViewGeneration() {
    static std::uint64_t next = 1;
    return next++;
}

State& S() {
    static State state;
    return state;
}

const char* FormatOf(AdSimKind kind) {
    switch (kind) {
        case AdSimKind::Interstitial:
            return "INTER";
        case AdSimKind::Rewarded:
            return "REWARDED";
        case AdSimKind::AppOpen:
            return "APPOPEN";
        case AdSimKind::Banner:
            return "BANNER";
        case AdSimKind::MRec:
            return "MREC";
        default:
            return "INTER";
    }
}

// Describes one fill, with a newly requested creative identifier. The placement stays empty here,
// as it is known only at the show.
AdInfo NewAd(AdSimKind kind, const std::string& unit) {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = FormatOf(kind);
    info.networkName = AdSimSettings::NetworkName();
    info.networkPlacement = unit;
    info.creativeIdentifier = HouseAdNetwork::NextCreativeId(kind);
    info.revenue = AdSimSettings::Revenue(kind);
    return info;
}

// --- full-screen ads ---------------------------------------------------------------------------

std::map<std::string, FullscreenUnit>& UnitsOf(AdSimKind kind) {
    switch (kind) {
        case AdSimKind::Rewarded:
            return S().rewarded;
        case AdSimKind::AppOpen:
            return S().appOpen;
        default:
            return S().interstitials;
    }
}

FullscreenAdCallbacks& CallbacksOf(AdSimKind kind) {
    switch (kind) {
        case AdSimKind::Rewarded:
            return S().callbacks.Rewarded;
        case AdSimKind::AppOpen:
            return S().callbacks.AppOpen;
        default:
            return S().callbacks.Interstitial;
    }
}

// Delivers an event at the next frame, unless the SDK was reset meanwhile.
void Later(std::function<void()> event) {
    // The epoch is taken when the event is queued and compared when it is delivered.
    std::uint64_t epoch = S().epoch;
    AdSimScheduler::After(0, [epoch, event = std::move(event)] {
        if (S().epoch == epoch) event();
    });
}

// Ends in a loaded or a failed event, except when the unit is already loading or ready: that call
// returns without an event.
void LoadFullscreen(AdSimKind kind, const std::string& unit) {
    if (!S().initialized) {
        Log::Warning(std::string("Mediation SDK: ") + AdSimKindName(kind) +
                     " load before the SDK has started");
        Later([kind, unit] {
            CallbacksOf(kind).OnAdLoadFailedEvent.Invoke(
                unit, AdError{AdError::kNotInitialized, "The SDK has not started"});
        });
        return;
    }
    // The first load of a unit creates its slot here, starting as Idle.
    FullscreenUnit& slot = UnitsOf(kind)[unit];
    if (slot.state != SlotState::Idle) return;  // one load at a time; a loaded ad stays
    slot.state = SlotState::Loading;
    std::uint64_t epoch = S().epoch;
    HouseAdNetwork::Load(kind, [kind, unit, epoch](std::optional<AdError> error) {
        // This test comes before the lookup, because operator[] would otherwise add a slot to the
        // state made by the reset. The slot is looked up again by name since a reset replaces the
        // maps.
        if (S().epoch != epoch) return;
        FullscreenUnit& s = UnitsOf(kind)[unit];
        if (error) {
            // Idle before the event, so a handler can start the next load straight away.
            s.state = SlotState::Idle;
            CallbacksOf(kind).OnAdLoadFailedEvent.Invoke(unit, *error);
            return;
        }
        // The state and the ad are stored before the event, so a handler that asks finds the ad
        // ready.
        s.state = SlotState::Ready;
        s.ad = NewAd(kind, unit);
        CallbacksOf(kind).OnAdLoadedEvent.Invoke(unit, s.ad);
    });
}

// Uses find and not operator[], so asking about an unknown unit does not create a slot.
bool IsReady(AdSimKind kind, const std::string& unit) {
    auto& units = UnitsOf(kind);
    auto it = units.find(unit);
    return S().initialized && it != units.end() && it->second.state == SlotState::Ready;
}

// Takes the loaded ad out of its slot and hands it to the network together with hooks that turn
// its progress into SDK events. With nothing loaded, a display failure follows at a later frame,
// carrying the unit and placement but no creative.
void ShowFullscreen(AdSimKind kind, const std::string& unit, const std::string& placement) {
    if (!IsReady(kind, unit)) {
        Log::Warning(std::string("Mediation SDK: ") + AdSimKindName(kind) +
                     " shown while none is loaded");
        AdInfo none;
        none.adUnitIdentifier = unit;
        none.placement = placement;
        Later([kind, unit, none] {
            AdTrace::Emit(
                AdSimKindName(kind), none.placement, "failed",
                {{"stage", "show"}, {"code", AdError::kNotReady}, {"reason", "No ad loaded"}});
            CallbacksOf(kind).OnAdDisplayFailedEvent.Invoke(
                unit, AdError{AdError::kNotReady, "No ad loaded"}, none);
        });
        return;
    }
    FullscreenUnit& slot = UnitsOf(kind)[unit];
    // The hooks keep their own copy, because the slot is emptied below and may be loading the next
    // ad while this one is still on screen.
    AdInfo ad = slot.ad;
    ad.placement = placement;
    slot.state = SlotState::Idle;  // a shown ad is used up
    slot.ad = {};
    std::uint64_t epoch = S().epoch;
    auto alive = [epoch] { return S().epoch == epoch; };
    FullscreenShowHooks hooks;
    hooks.displayed = [kind, unit, ad, alive] {
        if (!alive()) return;
        CallbacksOf(kind).OnAdDisplayedEvent.Invoke(unit, ad);
        // Asked again because the handler of the displayed event may have reset the SDK. Revenue
        // follows the displayed event.
        if (alive()) CallbacksOf(kind).OnAdRevenuePaidEvent.Invoke(unit, ad);
    };
    hooks.displayFailed = [kind, unit, ad, alive](AdError error) {
        if (alive()) CallbacksOf(kind).OnAdDisplayFailedEvent.Invoke(unit, error, ad);
    };
    hooks.rewardEarned = [kind, unit, ad, alive] {
        if (alive()) CallbacksOf(kind).OnAdReceivedRewardEvent.Invoke(unit, AdReward{}, ad);
    };
    hooks.clicked = [kind, unit, ad, alive] {
        if (alive()) CallbacksOf(kind).OnAdClickedEvent.Invoke(unit, ad);
    };
    hooks.hidden = [kind, unit, ad, alive] {
        if (alive()) CallbacksOf(kind).OnAdHiddenEvent.Invoke(unit, ad);
    };
    HouseAdNetwork::ShowFullscreen(kind, placement, std::move(hooks));
}

// --- banners and MRECs -------------------------------------------------------------------------

std::map<std::string, ViewUnit>& ViewsOf(AdSimKind kind) {
    return kind == AdSimKind::MRec ? S().mrecs : S().banners;
}

ViewAdCallbacks& ViewCallbacksOf(AdSimKind kind) {
    return kind == AdSimKind::MRec ? S().callbacks.MRec : S().callbacks.Banner;
}

// The pointer holds until the unit is destroyed or the SDK is reset, and an event handler can do
// either. LoadView therefore searches again after raising an event.
ViewUnit* FindView(AdSimKind kind, const std::string& unit) {
    auto& views = ViewsOf(kind);
    auto it = views.find(unit);
    return it == views.end() ? nullptr : &it->second;
}

// Pays when the view is both visible and filled, whichever came first, and at most once until
// paidForFill is cleared. A new fill or hiding the view clears it.
void PayImpressionIfShown(ViewUnit& v, const std::string& unit) {
    if (!v.view || !v.view->visible() || !v.view->filled() || v.paidForFill) return;
    v.paidForFill = true;
    AdTrace::Emit(AdSimKindName(v.kind), "", "shown", {{"creative", v.ad.creativeIdentifier}});
    ViewCallbacksOf(v.kind).OnAdRevenuePaidEvent.Invoke(unit, v.ad);
}

// Declared ahead because the two functions lead to each other: a load schedules a refresh, and the
// refresh starts a load.
void LoadView(AdSimKind kind, const std::string& unit);

void ScheduleRefresh(AdSimKind kind, const std::string& unit) {
    ViewUnit* v = FindView(kind, unit);
    if (!v) return;
    // Replaces a pending timer, so a unit does not gather several refreshes.
    AdSimScheduler::Cancel(v->refreshTask);
    std::uint64_t generation = v->generation;
    v->refreshTask =
        AdSimScheduler::After(AdSimSettings::RefreshSeconds(kind), [kind, unit, generation] {
            ViewUnit* u = FindView(kind, unit);
            if (!u || u->generation != generation) return;
            // Cleared even if no load follows. A view hidden at this moment stops its cycle here,
            // and the next show sees 0 and starts it again.
            u->refreshTask = 0;
            if (u->view && u->view->visible()) LoadView(kind, unit);
        });
}

// Does nothing while a load is running or before the SDK has started. The answer is matched by
// generation, so one for a destroyed or re-created view has no effect.
void LoadView(AdSimKind kind, const std::string& unit) {
    ViewUnit* v = FindView(kind, unit);
    if (!v || v->loading || !S().initialized) return;
    v->loading = true;
    std::uint64_t generation = v->generation;
    HouseAdNetwork::Load(kind, [kind, unit, generation](std::optional<AdError> error) {
        ViewUnit* u = FindView(kind, unit);
        if (!u || u->generation != generation) return;
        u->loading = false;
        if (error) {
            // A failed refresh leaves the view as it is, so an earlier creative stays on screen.
            ViewCallbacksOf(kind).OnAdLoadFailedEvent.Invoke(unit, *error);
        } else if (u->view) {
            u->ad = NewAd(kind, unit);
            u->view->Fill(kind == AdSimKind::MRec ? 300.0f / 250.0f : 320.0f / 50.0f);
            // Each fill is a new impression. A visible view pays for it right after the loaded
            // event, a hidden one when it is next shown.
            u->paidForFill = false;
            ViewCallbacksOf(kind).OnAdLoadedEvent.Invoke(unit, u->ad);
            if (ViewUnit* again = FindView(kind, unit); again && again->generation == generation)
                PayImpressionIfShown(*again, unit);
        }
        // The SDK keeps its banners fresh by itself, failed or not.
        if (ViewUnit* again = FindView(kind, unit); again && again->generation == generation)
            ScheduleRefresh(kind, unit);
    });
}

// Creating an existing unit replaces it: the old view and its timer go, and the new generation
// makes a load still under way for it count for nothing. The view starts hidden, and its first
// load is requested at once.
void CreateView(AdSimKind kind, const std::string& unit, HouseBannerView::Placement placement,
                Vec2 size, Vec2 point) {
    auto& views = ViewsOf(kind);
    if (auto it = views.find(unit); it != views.end()) {
        if (it->second.view) it->second.view->Destroy();
        AdSimScheduler::Cancel(it->second.refreshTask);
    }
    ViewUnit v;
    v.kind = kind;
    v.generation = NextViewGeneration();
    const char* name = kind == AdSimKind::MRec ? "AdMRec" : "AdBanner";
    int order = kind == AdSimKind::MRec ? HouseAdWidgets::kMRecOrder : HouseAdWidgets::kBannerOrder;
    v.view = HouseBannerView::Create(name, order, placement, size, point);
    views[unit] = std::move(v);
    LoadView(kind, unit);
}

// Showing pays for a fill that is still unpaid and restarts a stopped refresh cycle. For a unit
// without a view, showing logs a warning and hiding is silent.
void SetViewVisible(AdSimKind kind, const std::string& unit, bool visible) {
    ViewUnit* v = FindView(kind, unit);
    if (!v || !v->view) {
        if (visible)
            Log::Warning(std::string("Mediation SDK: no ") + AdSimKindName(kind) +
                         " was created for this unit");
        return;
    }
    // Read before the change, so hiding a view that is already hidden does not trace a second
    // close.
    bool was = v->view->visible();
    v->view->SetVisible(visible);
    if (visible) {
        PayImpressionIfShown(*v, unit);
        if (!v->loading && v->refreshTask == 0) ScheduleRefresh(kind, unit);
    } else if (was) {
        AdTrace::Emit(AdSimKindName(kind), "", "closed");
        // A hidden banner earns nothing; the next show pays for what it then displays.
        v->paidForFill = false;
    }
}

// Erasing the record is what makes a pending load answer find nothing. The timer is cancelled
// first, while its id is still known.
void DestroyView(AdSimKind kind, const std::string& unit) {
    auto& views = ViewsOf(kind);
    auto it = views.find(unit);
    if (it == views.end()) return;
    if (it->second.view) it->second.view->Destroy();
    AdSimScheduler::Cancel(it->second.refreshTask);
    views.erase(it);
}

// An empty rectangle stands for a unit without a view. A hidden view still reports the place it
// would take.
Rect ViewLayout(AdSimKind kind, const std::string& unit) {
    ViewUnit* v = FindView(kind, unit);
    return v && v->view ? v->view->LayoutRect() : Rect{};
}

}  // namespace

// The subscriptions are part of State, so handlers have to be added again after ResetForTests.
MediationSdkCallbacks& MediationSdk::Callbacks() {
    return S().callbacks;
}

void MediationSdk::SetSdkKey(const std::string& key) {
    S().sdkKey = key;
}

// Calls made during or after the start do nothing, so the initialized event comes once per run.
// Without a key neither flag is set, and a later call can still start the SDK once a key is there.
void MediationSdk::InitializeSdk() {
    State& s = S();
    if (s.initializing || s.initialized) return;
    if (s.sdkKey.empty()) {
        Log::Error(
            "Mediation SDK: no SDK key is set (setting ads.max.sdkKey); ads are off for this run");
        return;
    }
    s.initializing = true;
    std::uint64_t epoch = s.epoch;
    AdSimScheduler::After(AdSimSettings::InitLatencySeconds(), [epoch] {
        State& st = S();
        if (st.epoch != epoch) return;
        st.initializing = false;
        // The flag and the configuration are set before the event, so its handlers can load ads
        // and read the configuration at once.
        st.initialized = true;
        st.configuration = {true, AdSimSettings::CountryCode()};
        st.callbacks.OnSdkInitializedEvent.Invoke(st.configuration);
    });
}

bool MediationSdk::IsInitialized() {
    return S().initialized;
}

SdkConfiguration MediationSdk::GetSdkConfiguration() {
    return S().configuration;
}

float MediationSdk::GetScreenDensity() {
    return AdSimSettings::Density();
}

bool MediationSdk::IsFullscreenAdShowing() {
    return HouseAdView::Current() != nullptr;
}

void MediationSdk::LoadInterstitial(const std::string& adUnit) {
    LoadFullscreen(AdSimKind::Interstitial, adUnit);
}
bool MediationSdk::IsInterstitialReady(const std::string& adUnit) {
    return IsReady(AdSimKind::Interstitial, adUnit);
}
void MediationSdk::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                    const std::string&) {
    ShowFullscreen(AdSimKind::Interstitial, adUnit, placement);
}

void MediationSdk::LoadRewardedAd(const std::string& adUnit) {
    LoadFullscreen(AdSimKind::Rewarded, adUnit);
}
bool MediationSdk::IsRewardedAdReady(const std::string& adUnit) {
    return IsReady(AdSimKind::Rewarded, adUnit);
}
void MediationSdk::ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                  const std::string&) {
    ShowFullscreen(AdSimKind::Rewarded, adUnit, placement);
}

void MediationSdk::LoadAppOpenAd(const std::string& adUnit) {
    LoadFullscreen(AdSimKind::AppOpen, adUnit);
}
bool MediationSdk::IsAppOpenAdReady(const std::string& adUnit) {
    return IsReady(AdSimKind::AppOpen, adUnit);
}
void MediationSdk::ShowAppOpenAd(const std::string& adUnit, const std::string& placement,
                                 const std::string&) {
    ShowFullscreen(AdSimKind::AppOpen, adUnit, placement);
}

// A position other than TopCenter gives a bottom banner. The strip spans the screen, so of 320x50
// just the height shapes it.
void MediationSdk::CreateBanner(const std::string& adUnit, BannerPosition position) {
    auto placement = position == BannerPosition::TopCenter
                         ? HouseBannerView::Placement::TopCenter
                         : HouseBannerView::Placement::BottomCenter;
    CreateView(AdSimKind::Banner, adUnit, placement, {320, 50}, {0, 0});
}

// Needs the banner to exist already, and ignores keys other than the adaptive one. A value other
// than "true" brings back the height of 50.
void MediationSdk::SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                           const std::string& value) {
    ViewUnit* v = FindView(AdSimKind::Banner, adUnit);
    if (!v || key != "adaptive_banner") return;
    v->adaptive = value == "true";
    // Adaptive banners follow the screen's width: 50 to 90 units high, at most 15 % of the height.
    float d = AdSimSettings::Density();
    float width = static_cast<float>(Screen::width()) / d;
    float height = static_cast<float>(Screen::height()) / d;
    // A 360x640 screen gives min(56.25, 96) = 56.25, and 800x1280 gives 125, cut to 90. The lower
    // bound wins over the 15 % limit: on 640x300 the limit is 45, but the banner stays 50 high.
    float h = v->adaptive
                  ? std::clamp(std::min(width * 50.0f / 320.0f, height * 0.15f), 50.0f, 90.0f)
                  : 50.0f;
    if (v->view) v->view->SetSize({320, h});
}

// Colours the current view; a banner created again for the unit starts transparent.
void MediationSdk::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    if (ViewUnit* v = FindView(AdSimKind::Banner, adUnit); v && v->view)
        v->view->SetBackground(color);
}

void MediationSdk::ShowBanner(const std::string& adUnit) {
    SetViewVisible(AdSimKind::Banner, adUnit, true);
}
void MediationSdk::HideBanner(const std::string& adUnit) {
    SetViewVisible(AdSimKind::Banner, adUnit, false);
}
void MediationSdk::DestroyBanner(const std::string& adUnit) {
    DestroyView(AdSimKind::Banner, adUnit);
}
Rect MediationSdk::GetBannerLayout(const std::string& adUnit) {
    return ViewLayout(AdSimKind::Banner, adUnit);
}
bool MediationSdk::IsBannerVisible(const std::string& adUnit) {
    ViewUnit* v = FindView(AdSimKind::Banner, adUnit);
    return v && v->view && v->view->visible();
}

// x and y are the top-left corner in density-independent units, measured from the screen's top
// left.
void MediationSdk::CreateMRec(const std::string& adUnit, float x, float y) {
    CreateView(AdSimKind::MRec, adUnit, HouseBannerView::Placement::TopLeftPoint, {300, 250},
               {x, y});
}
void MediationSdk::ShowMRec(const std::string& adUnit) {
    SetViewVisible(AdSimKind::MRec, adUnit, true);
}
void MediationSdk::HideMRec(const std::string& adUnit) {
    SetViewVisible(AdSimKind::MRec, adUnit, false);
}
void MediationSdk::DestroyMRec(const std::string& adUnit) {
    DestroyView(AdSimKind::MRec, adUnit);
}
Rect MediationSdk::GetMRecLayout(const std::string& adUnit) {
    return ViewLayout(AdSimKind::MRec, adUnit);
}
bool MediationSdk::IsMRecVisible(const std::string& adUnit) {
    ViewUnit* v = FindView(AdSimKind::MRec, adUnit);
    return v && v->view && v->view->visible();
}

// Destroys the views and cancels their timers first, because the fresh State below forgets them.
// The SDK key, the callbacks and the initialized flag go too, so a test has to set everything up
// again.
void MediationSdk::ResetForTests() {
    State& s = S();
    for (auto* views : {&s.banners, &s.mrecs})
        for (auto& [unit, v] : *views) {
            if (v.view) v.view->Destroy();
            AdSimScheduler::Cancel(v.refreshTask);
        }
    // Taken from the old state before it is overwritten, since a new State begins at 1. The higher
    // number makes answers still pending from the earlier run fail their epoch test.
    std::uint64_t epoch = s.epoch + 1;
    s = State{};
    s.epoch = epoch;
}

}  // namespace lt::platform
