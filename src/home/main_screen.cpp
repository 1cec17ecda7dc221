/*
 * Builds the home screen's album cards and runs two timers over them: a coroutine that previews
 * the cards in turn and a looping tween that offers interstitials. Show creates the panel and
 * OnAppear leads to Init, which clears what an earlier run left before it starts anything. The
 * cycle and the player's taps both end in OnAlbumPreview, which keeps a single card previewing.
 * OnDisappear takes down the ads and the tween, while the start of a scene load silences the
 * previews.
 */
#include "home/main_screen.hpp"

#include <algorithm>

#include "ads/ad_manager.hpp"
#include "ads/admob_immersive_ad_loader.hpp"
#include "ads/popup_no_ads.hpp"
#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "home/album_select_ui.hpp"
#include "home/medium_rectangle_ad.hpp"
#include "home/popup_setting.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/text_size_group.hpp"

namespace lt {

namespace {

constexpr int kFirstRunAlbumCount = 4;
constexpr const char* kIdleInterPlacement = "MainScreenIdle";

}  // namespace

void MainScreen::Show() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<MainScreen>(UiPanelType::MainScreen);
    if (!panel) return;
    Instance = panel;
    panel->OnAppear();
}

// Once `isInited` is set, a further call leaves the cards, the cycle and the timer as they are.
void MainScreen::OnAppear() {
    if (isInited) return;
    UIPanel::OnAppear();
    Init();
}

void MainScreen::Init() {
    // A screen shown again without being hidden must not run two cycles or two idle timers.
    StopAllCoroutines();

    if (listAlbumContainer) {
        Utils::DestroyChildren(listAlbumContainer.get());
        // Destruction happens at the end of the frame; the container must be empty now.
        auto children = listAlbumContainer->children();
        for (platform::Transform* child : children) child->SetParent(nullptr, false);
    }
    // The preview cycle uses positions in this list, so it must hold only the cards built below.
    _albumSelectUIs.clear();
    _immersiveAds.clear();

    const auto& albums = Cfg()->gameCfg().albumConfigGroup.albumConfigs;
    const bool firstTimeOpen = Gm()->data.user.isFirstTimeOpen;
    // With ten albums a first run shows four and later runs ten; with three albums both show
    // three.
    int count = firstTimeOpen ? kFirstRunAlbumCount : static_cast<int>(albums.size());
    // Content with fewer albums than the first run asks for shows what there is.
    count = std::min(count, static_cast<int>(albums.size()));
    if (albumCardTemplate && listAlbumContainer) {
        for (int i = 0; i < count; ++i) {
            AlbumSelectUI* card = albumCardTemplate(listAlbumContainer.get());
            if (!card) continue;
            // Runs only for a preview the player starts. It ends the cycle for good, so the chosen
            // card plays on until another is tapped or Init runs again.
            card->Init(albums[static_cast<std::size_t>(i)], [this](AlbumSelectUI* previewed) {
                StopAllCoroutines();
                OnAlbumPreview(previewed);
            });
            _albumSelectUIs.emplace_back(card);
        }
        // The titles side by side share one size.
        TextSizeGroup* titles = listAlbumContainer->gameObject()->GetComponent<TextSizeGroup>();
        if (!titles) titles = listAlbumContainer->gameObject()->AddComponent<TextSizeGroup>();
        // The group stays on the container when the cards are replaced, so the old titles must be
        // dropped before the new ones are added.
        titles->Clear();
        for (const auto& card : _albumSelectUIs)
            if (card) titles->Add(card->albumTitle.get());
    }

    UpdateNoAdsButton();
    if (btnSetting) btnSetting->SetActive(!firstTimeOpen);
    if (AdManager::Exists()) AdManager::Instance()->ShowBanner(AdsNetwork::Admob);
    MediumRectangleAd::Show();
    if (!_albumSelectUIs.empty()) StartCoroutine(PreviewCycle(0));
    ShowIdleInter();
}

// The first card previews before any wait. With four cards the index runs 0, 1, 2, 3 and, on
// reaching 4, returns to 0; a lone card simply restarts its own preview.
platform::Coroutine MainScreen::PreviewCycle(int index) {
    _currentPreviewAlbumIndex = index;
    PreviewCard(_currentPreviewAlbumIndex);
    while (true) {
        co_await platform::WaitForSeconds(kPreviewSeconds);
        ++_currentPreviewAlbumIndex;
        if (_currentPreviewAlbumIndex >= static_cast<int>(_albumSelectUIs.size()))
            _currentPreviewAlbumIndex = 0;
        PreviewCard(_currentPreviewAlbumIndex);
    }
}

void MainScreen::PreviewCard(int index) {
    if (index < 0 || index >= static_cast<int>(_albumSelectUIs.size())) return;
    AlbumSelectUI* card = _albumSelectUIs[static_cast<std::size_t>(index)].get();
    if (!card) return;
    // False keeps the card's callback from running: it would stop the coroutine that is making
    // this call. The other cards are therefore stopped by hand on the next line.
    card->PreviewAlbum(false);
    OnAlbumPreview(card);
}

void MainScreen::OnAlbumPreview(AlbumSelectUI* previewingAlbum) {
    for (const auto& card : _albumSelectUIs)
        if (card && card.get() != previewingAlbum) card->StopPreview();
}

void MainScreen::StopAllPreviews() {
    StopAllCoroutines();
    for (const auto& card : _albumSelectUIs)
        if (card) card->StopPreview();
}

void MainScreen::ShowIdleInter() {
    // Init may run again, so the former sequence is killed first; otherwise two would offer ads
    // side by side. The wait also starts over from zero.
    platform::TweenManager::KillById(IdleInter);
    platform::TweenManager::NewSequence()
        .AppendInterval(kIdleInterSeconds)
        .AppendCallback([] {
            // Checked on every loop, as the sequence repeats without end and the ad manager may
            // not exist when a turn comes.
            if (AdManager::Exists())
                AdManager::Instance()->ShowInterstitialAd(kIdleInterPlacement, true, {}, {});
        })
        .SetLoops(-1)
        .SetId(IdleInter)
        .SetLink(LifeToken());
}

// Called by Init and again when no-ads is granted, so the button goes away without rebuilding the
// screen.
void MainScreen::UpdateNoAdsButton() {
    if (btnNoAds) btnNoAds->SetActive(GameManager::EnableAds() && !Gm()->data.user.isFirstTimeOpen);
}

void MainScreen::ShowSetting() {
    if (PopupSetting::Instance) return;
    PopupSetting::Show(false);
}

void MainScreen::ShowNoAds() {
    PopupNoAds::Show();
}

// Each listener added here needs its matching removal in UnregisterEvent, or the hub would keep a
// callback to a screen that has gone.
void MainScreen::RegisterEvent() {
    if (auto* hub = Evm()) {
        hub->OnNoAdsGranted.AddListener(this, &MainScreen::UpdateNoAdsButton);
        hub->OnStartLoadScene.AddListener(this, &MainScreen::StopAllPreviews);
    }
}

void MainScreen::UnregisterEvent() {
    // The hub may be gone (or going) when the application quits.
    auto* hub = EventGlobalManager::Exists() ? EventGlobalManager::Instance() : nullptr;
    if (!hub) return;
    hub->OnNoAdsGranted.RemoveListener(this, &MainScreen::UpdateNoAdsButton);
    hub->OnStartLoadScene.RemoveListener(this, &MainScreen::StopAllPreviews);
}

void MainScreen::OnDisappear() {
    UIPanel::OnDisappear();
    Instance.reset();
    for (const auto& loader : _immersiveAds)
        if (loader) loader->DestroyAd();
    MediumRectangleAd::Hide();
    // Ends the idle timer with the screen, so its interstitials are not offered over whatever is
    // shown next.
    platform::TweenManager::KillById(IdleInter);
}

}  // namespace lt
