#include "player/game_manager.hpp"

#include "ads/ad_manager.hpp"
#include "ads/admob_manager.hpp"
#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "freeplay/play_screen.hpp"
#include "platform/application_settings.hpp"
#include "platform/date_time.hpp"
#include "platform/log.hpp"
#include "platform/services/network.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "player/database.hpp"
#include "player/loading_manager.hpp"
#include "services/analytic_event.hpp"
#include "services/analytic_manager.hpp"
#include "services/game_services.hpp"
#include "services/push_notification_manager.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

const char* SceneIndexName(SceneIndex index) {
    switch (index) {
        case SceneIndex::None:
            return "None";
        case SceneIndex::Logo:
            return "Logo";
        case SceneIndex::Splash:
            return "Splash";
        case SceneIndex::Main:
            return "Main";
        case SceneIndex::Gameplay:
            return "Gameplay";
        case SceneIndex::Campaign:
            return "Campaign";
    }
    return "None";
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    if (auto* cfg = ConfigManager::Instance()) gameSetting = cfg->gameSetting();
    LoadGameData();
    SetupPushNotification();
    if (auto* gui = GUIManager::Instance()) gui->Init();
    lastClaimOnlineGiftTime = static_cast<float>(platform::Time::time());
}

void GameManager::OnEnable() {
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateSetting.AddListener(this, &GameManager::UpdateGraphicSetting);
}

void GameManager::OnDestroy() {
    if (EventGlobalManager::Exists())
        EventGlobalManager::Instance()->OnUpdateSetting.RemoveListener(
            this, &GameManager::UpdateGraphicSetting);
}

void GameManager::Start() {
    if (auto* services = GameServices::Instance()) services->Init();
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateSetting.Dispatch();
    if (auto* ads = AdManager::Instance()) ads->Init();
    if (auto* admob = AdmobManager::Instance()) admob->Init(nullptr);
    LoadHome();
}

void GameManager::LoadGameData() {
    auto loaded = Database::LoadData();
    data = loaded ? std::move(*loaded) : GameData{};
    Database::SaveData(data);
}

void GameManager::SetupPushNotification() {
    int minutes = 720;
    if (auto* cfg = ConfigManager::Instance(); cfg && cfg->IsLoaded())
        minutes = cfg->gameCfg().maxOfflineRemindMinute;
    _secondToRemindComeback = PushNotificationManager::SecondToRemindComeback(minutes);
    if (data.setting.requestedPn)
        SetupRemindOfflinePushNotification();
    else if (auto* pn = PushNotificationManager::Instance())
        pn->StartRequest();
}

void GameManager::SetupRemindOfflinePushNotification() {
    if (auto* pn = PushNotificationManager::Instance())
        pn->ArmRemindComeback(_secondToRemindComeback);
    Database::SaveData(data);
}

void GameManager::LoadHome() {
    LoadingManager::Instance()->LoadScene(
        SceneIndex::Main, [] { GUIManager::ShowPanel(UiPanelType::MainScreen); }, false);
}

void GameManager::PlayAlbum(const AlbumConfig& albumConfig) {
    if (SceneLoadRunning()) return;
    const AlbumConfig* album = &albumConfig;
    _playingAlbum = album;
    LoadingManager::Instance()->LoadScene(
        SceneIndex::Gameplay,
        [album] {
            if (auto* controller = GameplayController::Instance()) controller->Init(*album);
            PlayScreen::Show();
        },
        false);
    ++_selectAlbumCount;
    if (_selectAlbumCount > 1)
        if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd("SelectAlbum", false);
    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum, AnalyticParam::id, albumConfig.albumId);
    if (data.user.isFirstTimeOpen) {
        AnalyticManager::LogEvent(AnalyticEvent::FirstPlayAlbum, AnalyticParam::id,
                                  albumConfig.albumId);
        data.user.isFirstTimeOpen = false;
    }
}

void GameManager::PlayAlbumCampaign(const AlbumConfig& albumConfig) {
    if (SceneLoadRunning()) return;
    // The campaign scene holds the album's stage; its controller and screen are not part of
    // this build, so the scene has no action of its own yet.
    _playingAlbum = &albumConfig;
    LoadingManager::Instance()->LoadScene(SceneIndex::Campaign, nullptr, true);
    data.user.ExecuteTut(TutId::CampaignTut0);
    AnalyticManager::LogEvent(AnalyticEvent::PlayCampaign, AnalyticParam::id, albumConfig.albumId);
}

bool GameManager::SceneLoadRunning() {
    auto* loading = LoadingManager::Instance();
    if (!loading || !loading->IsLoading()) return false;
    platform::Log::Warning("A scene is already loading; the album is not opened");
    return true;
}

void GameManager::AddMoney(int value) {
    data.user.money += value;
    platform::Trace::Emit("money", {{"value", value}, {"ok", true}, {"balance", data.user.money}});
    if (auto* hub = EventGlobalManager::Instance()) hub->OnMoneyChange.Dispatch(true);
}

bool GameManager::SpendMoney(int value) {
    bool ok = data.user.money >= value;
    if (ok) data.user.money -= value;
    platform::Trace::Emit("money", {{"value", -value}, {"ok", ok}, {"balance", data.user.money}});
    if (auto* hub = EventGlobalManager::Instance()) hub->OnMoneyChange.Dispatch(ok);
    return ok;
}

void GameManager::UpdateGraphicSetting() {
    // On the desktop the setting picks the rendering resolution: the window's full size, or
    // half of it in each direction, scaled up when presented.
    platform::ApplicationSettings::renderScale = data.setting.highPerformance == 1 ? 1.0f : 0.5f;
}

void GameManager::Logout() {
    data.user.lastTimeLogOut = platform::DateTime::Now();
    Database::SaveData(data);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) Logout();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) Logout();
}

void GameManager::OnApplicationQuit() {
    Logout();
    Singleton<GameManager>::OnApplicationQuit();
}

std::string GameManager::GameVersion() const {
    return gameSetting.gameVersion + "." + std::to_string(gameSetting.bundleVersion) + "." +
           std::to_string(gameSetting.buildVersion);
}

bool GameManager::EnableAds() {
    if (RemoteConfigManager::Exists() && !RemoteConfigManager::Instance()->shouldShowAds)
        return false;
    if (!GameManager::Exists()) return true;
    auto* gm = GameManager::Instance();
    if (platform::DateTime::Now() < gm->data.user.noAdsUntil) return false;
    return true;
}

bool GameManager::EnableRewardAds() {
    return !(RemoteConfigManager::Exists() && !RemoteConfigManager::Instance()->shouldShowAds);
}

bool GameManager::NetworkAvailable() {
    return platform::Network::internetReachability() != platform::NetworkReachability::NotReachable;
}

}  // namespace lt
