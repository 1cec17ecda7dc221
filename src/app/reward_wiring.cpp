#include "app/reward_wiring.hpp"

#include <csignal>
#include <nlohmann/json.hpp>

#include "app/automation/automation.hpp"
#include "app/templates/kit_widgets.hpp"
#include "app/templates/rewards_templates.hpp"
#include "campaign/popup_campaign_complete.hpp"
#include "foundation/event_global_manager.hpp"
#include "home/main_screen.hpp"
#include "platform/date_time.hpp"
#include "platform/game_object.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "player/game_manager.hpp"
#include "rewards/leaderboard_math.hpp"
#include "rewards/popup_chest_room.hpp"
#include "rewards/popup_leaderboard.hpp"
#include "rewards/popup_online_reward.hpp"
#include "rewards/reward_bank.hpp"
#include "ui/gui_manager.hpp"

namespace lt::app {
namespace {

// Once per run, on the first home screen: a player away for the tuning's offline time is
// greeted with the offline gift, queued behind any popup already open.
void OfferOfflineGift() {
    static bool offered = false;
    if (offered) return;
    offered = true;
    auto* gm = GameManager::Instance();
    auto* gui = GUIManager::Instance();
    if (!gm || !gui) return;
    if (!PopupOfflineReward::IsDue(gm->data.user.lastTimeLogOut, platform::DateTime::Now(),
                                   RewardBank::Tuning().offlineRewardMinTime))
        return;
    gui->AddPopupQueue([] {
        if (!PopupOfflineReward::Instance) PopupOfflineReward::Show();
    });
}

nlohmann::json LeaderboardSection() {
    if (!GameManager::Exists()) return nullptr;
    const auto& user = GameManager::Instance()->data.user;
    const auto& tuning = RewardBank::Tuning();
    platform::AnimationCurve toScore, toRank;
    LeaderboardMath::BuildCurves(tuning.rankToScoreCurve, tuning.a, tuning.b, user.totalScoreOffset,
                                 toScore, toRank);
    TierConfig tier;
    PopupLeaderboard::FindTier(user.score, tier, nullptr);
    return {{"score", user.score},
            {"rank", LeaderboardMath::ScoreToRank(toRank, user.score)},
            {"tier", tier.tierName},
            {"offset", user.totalScoreOffset}};
}

// {"kill": true}: ends the process at once, as the system does to an app in the background,
// without the quit path's save (tests check what the store holds afterwards).
platform::Coroutine KillCommand(const nlohmann::json&, CommandContext&) {
    std::raise(SIGKILL);
    co_return;
}

// {"collect_key": [x, y, z]}: a key collected at that stage point, as a won campaign raises it.
platform::Coroutine CollectKeyCommand(const nlohmann::json& line, CommandContext& ctx) {
    const auto& at = line["collect_key"];
    if (!at.is_array() || at.size() != 3 || !at[0].is_number() || !at[1].is_number() ||
        !at[2].is_number()) {
        ctx.Fail("\"collect_key\" needs a world position [x, y, z]");
        co_return;
    }
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnCollectKey.Dispatch(
            platform::Vec3{at[0].get<float>(), at[1].get<float>(), at[2].get<float>()});
    co_await platform::NextFrame();
}

// {"leaderboard_points": N}: the board opened with points to add, as after a won campaign; the
// trace tells when the player left it.
platform::Coroutine LeaderboardPointsCommand(const nlohmann::json& line, CommandContext& ctx) {
    const auto& points = line["leaderboard_points"];
    if (!points.is_number_integer() || points.get<long long>() < 0 ||
        points.get<long long>() > 100000) {
        ctx.Fail("\"leaderboard_points\" needs a whole number from 0 to 100000");
        co_return;
    }
    PopupLeaderboard::ShowWithScore(points.get<int>(), [] {
        platform::Trace::Emit("leaderboard_closed", nlohmann::json::object());
    });
    co_await platform::NextFrame();
}

// {"time_scale": s}: game time runs at s (0 stands still, as in a paused campaign).
platform::Coroutine TimeScaleCommand(const nlohmann::json& line, CommandContext& ctx) {
    const auto& scale = line["time_scale"];
    if (!scale.is_number() || scale.get<double>() < 0 || scale.get<double>() > 100) {
        ctx.Fail("\"time_scale\" needs a number from 0 to 100");
        co_return;
    }
    platform::Time::SetTimeScale(scale.get<float>());
    co_await platform::NextFrame();
}

}  // namespace

void BuildRewardOverlays(GUIManager& gui) {
    if (!gui.root) return;
    // Its own canvas under the interface root, over screens and popups: the panel layers are
    // emptied when the interface is reset, the counter must live for the run.
    platform::RectTransform* layer = kit::NewRect(gui.root->transform(), "KeyStatusLayer");
    kit::Fill(layer);
    auto* canvas = layer->gameObject()->AddComponent<platform::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName("Popup");
    canvas->sortingOrder = 900;
    KeyStatus* status = BuildKeyStatus(layer);
    kit::Place(status->transform()->rectTransform(), {0.5f, 1}, {0, -170}, {360, 104});
}

void RegisterRewards() {
    RegisterRewardTemplates();
    GUIManager::RegisterShow(UiPanelType::MainScreen, [] {
        MainScreen::Show();
        OfferOfflineGift();
    });
    // A won campaign's way on passes through the leaderboard with the run's points first.
    PopupCampaignComplete::SetWayOnHook([](int points, std::function<void()> goOn) {
        PopupLeaderboard::ShowWithScore(points, std::move(goOn));
    });
    Automation::RegisterDumpSection("keys", []() -> nlohmann::json {
        if (!GameManager::Exists()) return nullptr;
        return GameManager::Instance()->data.user.KeyCount();
    });
    Automation::RegisterDumpSection("leaderboard", LeaderboardSection);
    Automation::RegisterCommand("kill", KillCommand);
    Automation::RegisterCommand("collect_key", CollectKeyCommand);
    Automation::RegisterCommand("leaderboard_points", LeaderboardPointsCommand);
    Automation::RegisterCommand("time_scale", TimeScaleCommand);
}

}  // namespace lt::app
