/*
 * Joins the game's subsystems to the app by registering callbacks. RegisterGameFlow fills a
 * GameFlow with lambdas for start-up, the play modes, ads, analytics and the loading overlay, and
 * RegisterGame adds templates, script commands and dump sections around it. The lambdas look up
 * their managers when they run, not when they are registered, so the wiring can be installed
 * before those managers exist.
 */
#include "app/game_wiring.hpp"

#include <nlohmann/json.hpp>

#include "ads/ad_manager.hpp"
#include "ads/admob_manager.hpp"
#include "ads/max_mediation_controller.hpp"
#include "app/automation/automation.hpp"
#include "app/automation/campaign_automation.hpp"
#include "app/automation/stage_automation.hpp"
#include "app/reward_wiring.hpp"
#include "app/scenes/campaign_scene.hpp"
#include "app/templates/ads_templates.hpp"
#include "app/templates/campaign_templates.hpp"
#include "app/templates/freeplay_templates.hpp"
#include "app/templates/home_templates.hpp"
#include "app/templates/ui_automation.hpp"
#include "app/templates/ui_templates.hpp"
#include "content/album_config.hpp"
#include "foundation/event_global_manager.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "freeplay/play_screen.hpp"
#include "platform/ads/ad_simulation.hpp"
#include "player/game_data.hpp"
#include "player/game_flow.hpp"
#include "player/game_manager.hpp"
#include "services/analytic_event.hpp"
#include "services/analytic_manager.hpp"
#include "services/game_services.hpp"
#include "services/push_notification_manager.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/ui_loading.hpp"

namespace lt::app {
namespace {

// Both sections give null while there is no game manager, so a script can ask for a dump before
// the game is up.
void RegisterPlayerDump() {
    Automation::RegisterDumpSection("money", []() -> nlohmann::json {
        if (!GameManager::Exists()) return nullptr;
        return GameManager::Instance()->data.user.money;
    });
    // The saved game exactly as it would be written now.
    Automation::RegisterDumpSection("saved", []() -> nlohmann::json {
        if (!GameManager::Exists()) return nullptr;
        // The serialised text is parsed back so that the dump holds nested JSON rather than one
        // long quoted string.
        return nlohmann::json::parse(SerializeGameData(GameManager::Instance()->data));
    });
}

// Applies the line's "ads" value in one go and fails the command with the simulation's own message
// when it is refused. There is no co_await because nothing here has to wait for a frame.
platform::Coroutine AdsCommand(const nlohmann::json& line, CommandContext& ctx) {
    std::string error;
    if (!platform::AdSimulation::Apply(line["ads"], &error)) ctx.Fail(error);
    co_return;
}

}  // namespace

// Collects the callbacks in a local GameFlow and hands them over in one Install at the end, so a
// half-filled set is never installed.
void RegisterGameFlow() {
    GameFlow flow;
    flow.secondToRemindComeback = [](int minutes) {
        return PushNotificationManager::SecondToRemindComeback(minutes);
    };
    flow.requestPushNotification = [] {
        if (auto* pn = PushNotificationManager::Instance()) pn->StartRequest();
    };
    flow.armRemindComeback = [](int seconds) {
        if (auto* pn = PushNotificationManager::Instance()) pn->ArmRemindComeback(seconds);
    };
    flow.initInterface = [] {
        if (auto* gui = GUIManager::Instance()) gui->Init();
    };
    // Runs in a fixed order: the services first, then the settings broadcast, then the two ad
    // managers. A manager that is absent is skipped on its own and does not stop the steps after
    // it.
    flow.startServices = [] {
        if (auto* services = GameServices::Instance()) services->Init();
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateSetting.Dispatch();
        if (auto* ads = AdManager::Instance()) ads->Init();
        if (auto* admob = AdmobManager::Instance()) admob->Init(nullptr);
    };
    flow.showHome = [] { GUIManager::ShowPanel(UiPanelType::MainScreen); };
    // The controller is given the album before the screen is shown, so the screen opens on a
    // controller already initialised for it.
    flow.startFreePlay = [](const AlbumConfig& album) {
        if (auto* controller = GameplayController::Instance()) controller->Init(album);
        PlayScreen::Show();
    };
    flow.freePlayPicked = [](const AlbumConfig& album, int selectAlbumCount, bool firstPlay) {
        // The first pick passes without an ad: a count of 1 skips this call, a count of 2 asks for
        // the interstitial.
        if (selectAlbumCount > 1)
            if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd("SelectAlbum", false);
        // Logged for every pick; a first play logs FirstPlayAlbum as well, not instead.
        AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum, AnalyticParam::id, album.albumId);
        if (firstPlay)
            AnalyticManager::LogEvent(AnalyticEvent::FirstPlayAlbum, AnalyticParam::id,
                                      album.albumId);
    };
    flow.startCampaign = StartCampaignScene;
    flow.campaignPicked = [](const AlbumConfig& album) {
        AnalyticManager::LogEvent(AnalyticEvent::PlayCampaign, AnalyticParam::id, album.albumId);
    };
    flow.tutorialPassed = [](TutId id) {
        AnalyticManager::LogEvent(AnalyticEvent::TutorialPass, AnalyticParam::id, TutIdName(id));
    };
    // Ads are refused only when a remote config manager exists and its flag is off. Without the
    // manager the answer is yes.
    flow.remoteAllowsAds = [] {
        return !(RemoteConfigManager::Exists() && !RemoteConfigManager::Instance()->shouldShowAds);
    };
    flow.loadingReset = [] {
        if (auto* gui = GUIManager::Instance(); gui && gui->loadingUi)
            gui->loadingUi->SetProgressImmediate(0);
    };
    // Returns a function tied to the present loading overlay, or an empty one when there is no
    // overlay, so the caller must test it before calling. The overlay is tested again on each
    // call, because the returned function can be kept and used later.
    flow.loadingProgress = []() -> std::function<void(float, float)> {
        GUIManager* gui = GUIManager::Instance();
        platform::Ref<UILoading> loading = gui ? gui->loadingUi : platform::Ref<UILoading>();
        if (!loading) return {};
        return [loading](float progress, float speed) {
            if (loading) loading->Progress(progress, speed);
        };
    };
    flow.loadingFinish = [] {
        if (auto* gui = GUIManager::Instance()) gui->FinishLoading();
    };
    flow.firstOpenAdShown = [] { return MaxMediationController::showedFirstOpenAd; };
    // Sets the same flag that firstOpenAdShown reads, so an ad that was given up counts as shown
    // from then on.
    flow.giveUpFirstOpenAd = [] { MaxMediationController::showedFirstOpenAd = true; };
    GameFlow::Install(std::move(flow));
}

void RegisterGame() {
    RegisterGameFlow();
    RegisterUiTemplates();
    RegisterHomeTemplates();
    // Has to follow RegisterHomeTemplates: it registers its own show operation for the main
    // screen, which adds the offline gift.
    RegisterRewards();
    RegisterFreePlayTemplates();
    RegisterCampaignTemplates();
    RegisterUiAutomation();
    RegisterAdsTemplates();
    Automation::RegisterCommand("ads", AdsCommand);
    RegisterPlayerDump();
    RegisterStageAutomation();
    RegisterCampaignAutomation();
}

}  // namespace lt::app
