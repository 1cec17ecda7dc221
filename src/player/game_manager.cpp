/*
 * Runs the application's course around the saved data. Waking loads the data and sees to
 * notifications, starting brings up the services and then home, and picking an album hands a scene
 * load to the loading manager. Steps that belong to other folders are looked up in GameFlow when
 * needed and skipped when absent. Play and money calls change `data` in memory only; the methods
 * here save it after loading, when the reminder is set up and at logout.
 */
#include "player/game_manager.hpp"

#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/application_settings.hpp"
#include "platform/date_time.hpp"
#include "platform/log.hpp"
#include "platform/services/network.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "player/database.hpp"
#include "player/game_flow.hpp"
#include "player/loading_manager.hpp"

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
    // Must come before SetupPushNotification, which reads data.setting.requestedPn: with the
    // defaults still in place that is false, and the request step would run at every start.
    LoadGameData();
    SetupPushNotification();
    if (auto& init = GameFlow::Installed().initInterface) init();
    lastClaimOnlineGiftTime = static_cast<float>(platform::Time::time());
}

void GameManager::OnEnable() {
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateSetting.AddListener(this, &GameManager::UpdateGraphicSetting);
}

// The hub was given a bare `this`, so the listener is taken off before the object goes. Exists is
// asked first because the hub may already be gone.
void GameManager::OnDestroy() {
    if (EventGlobalManager::Exists())
        EventGlobalManager::Instance()->OnUpdateSetting.RemoveListener(
            this, &GameManager::UpdateGraphicSetting);
}

void GameManager::Start() {
    if (auto& start = GameFlow::Installed().startServices) start();
    LoadHome();
}

void GameManager::LoadGameData() {
    auto loaded = Database::LoadData();
    data = loaded ? std::move(*loaded) : GameData{};
    // Creates the entry on a first start. After a partial load it writes defaults over the
    // unreadable fields, which is why LoadData must have set its copy aside by now.
    Database::SaveData(data);
}

void GameManager::SetupPushNotification() {
    // Twelve hours, used while no loaded configuration gives a number.
    int minutes = 720;
    if (auto* cfg = ConfigManager::Instance(); cfg && cfg->IsLoaded())
        minutes = cfg->gameCfg().maxOfflineRemindMinute;
    const GameFlow& flow = GameFlow::Installed();
    // Worked out before the branch, because arming the reminder passes this value on.
    if (flow.secondToRemindComeback) _secondToRemindComeback = flow.secondToRemindComeback(minutes);
    if (data.setting.requestedPn)
        SetupRemindOfflinePushNotification();
    else if (flow.requestPushNotification)
        flow.requestPushNotification();
}

void GameManager::SetupRemindOfflinePushNotification() {
    if (auto& arm = GameFlow::Installed().armRemindComeback) arm(_secondToRemindComeback);
    Database::SaveData(data);
}

void GameManager::LoadHome() {
    // The step is looked up once the scene is ready, not now. As the action is never empty, the
    // final flag makes no difference here.
    LoadingManager::Instance()->LoadScene(
        SceneIndex::Main,
        [] {
            if (auto& show = GameFlow::Installed().showHome) show();
        },
        false);
}

void GameManager::PlayAlbum(const AlbumConfig& albumConfig) {
    // Asked before anything changes. LoadScene would refuse as well, but by then _playingAlbum
    // would name the wrong album and the pick would be counted.
    if (SceneLoadRunning()) return;
    // The action uses this pointer when the scene is ready and _playingAlbum holds it longer
    // still, so the album must outlive both uses.
    const AlbumConfig* album = &albumConfig;
    _playingAlbum = album;
    LoadingManager::Instance()->LoadScene(
        SceneIndex::Gameplay,
        [album] {
            if (auto& start = GameFlow::Installed().startFreePlay) start(*album);
        },
        false);
    ++_selectAlbumCount;
    // Runs before the flag is cleared below, so the first free-play pick passes a count of 1 and
    // the flag as it was loaded.
    if (auto& picked = GameFlow::Installed().freePlayPicked)
        picked(albumConfig, _selectAlbumCount, data.user.isFirstTimeOpen);
    data.user.isFirstTimeOpen = false;
}

// Unlike PlayAlbum, this neither counts the pick nor clears isFirstTimeOpen, so a campaign does
// not use up the first free-play pick.
void GameManager::PlayAlbumCampaign(const AlbumConfig& albumConfig) {
    if (SceneLoadRunning()) return;
    // The campaign scene holds the album's stage; what starts on it is the campaign's own
    // (none when nothing installed it).
    const AlbumConfig* album = &albumConfig;
    _playingAlbum = album;
    LoadingManager::Instance()->LoadScene(
        SceneIndex::Campaign,
        [album] {
            if (auto& start = GameFlow::Installed().startCampaign) start(*album);
        },
        true);
    data.user.ExecuteTut(TutId::CampaignTut0);
    if (auto& picked = GameFlow::Installed().campaignPicked) picked(albumConfig);
}

bool GameManager::SceneLoadRunning() {
    auto* loading = LoadingManager::Instance();
    if (!loading || !loading->IsLoading()) return false;
    platform::Log::Warning("A scene is already loading; the album is not opened");
    return true;
}

void GameManager::AddMoney(int value, std::string_view source) {
    data.user.money += value;
    platform::Trace::Emit("money", {{"value", value},
                                    {"ok", true},
                                    {"balance", data.user.money},
                                    {"source", std::string(source)}});
    if (auto* hub = EventGlobalManager::Instance()) hub->OnMoneyChange.Dispatch(true);
}

// All or nothing: with 50 coins, a price of 80 leaves 50 and returns false, while a price of 50
// leaves 0. A refusal is traced and dispatched too, so listeners have to look at the flag instead
// of assuming that the balance changed.
bool GameManager::SpendMoney(int value, std::string_view source) {
    bool ok = data.user.money >= value;
    if (ok) data.user.money -= value;
    platform::Trace::Emit("money", {{"value", -value},
                                    {"ok", ok},
                                    {"balance", data.user.money},
                                    {"source", std::string(source)}});
    if (auto* hub = EventGlobalManager::Instance()) hub->OnMoneyChange.Dispatch(ok);
    return ok;
}

void GameManager::UpdateGraphicSetting() {
    // On the desktop the setting picks the rendering resolution: the window's full size, or
    // half of it in each direction, scaled up when presented.
    platform::ApplicationSettings::renderScale = data.setting.highPerformance == 1 ? 1.0f : 0.5f;
}

void GameManager::Logout() {
    // Set before the save so that the stored text carries it.
    data.user.lastTimeLogOut = platform::DateTime::Now();
    Database::SaveData(data);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) Logout();
}

// Losing the focus counts as leaving, so progress is saved even if no quit event follows. When
// several of these events come in a row, the last one's time stays.
void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) Logout();
}

void GameManager::OnApplicationQuit() {
    Logout();
    Singleton<GameManager>::OnApplicationQuit();
}

std::string GameManager::GameVersion() const {
    return gameSetting.VersionText();
}

// The remote switch covers these ads and the reward ads alike, while noAdsUntil stops only these.
// Without a game manager the remote switch alone decides. The comparison is strict, so ads are
// allowed again from the very moment of noAdsUntil.
bool GameManager::EnableAds() {
    if (!EnableRewardAds()) return false;
    if (!GameManager::Exists()) return true;
    auto* gm = GameManager::Instance();
    if (platform::DateTime::Now() < gm->data.user.noAdsUntil) return false;
    return true;
}

bool GameManager::EnableRewardAds() {
    auto& allows = GameFlow::Installed().remoteAllowsAds;
    return !allows || allows();
}

bool GameManager::NetworkAvailable() {
    return platform::Network::internetReachability() != platform::NetworkReachability::NotReachable;
}

}  // namespace lt
