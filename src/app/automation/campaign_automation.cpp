/*
 * Lets automation scripts open an album's campaign and read its state. RegisterCampaignAutomation
 * has to be called before a script uses any of it; it adds two dump sections, a command and a tree
 * annotator. ButtonState serves both the "campaign" section and the annotator, so a track button
 * reads the same in either dump. Tracks are given as indexes within their album in both sections,
 * which lets a bot match a live button with the planned entries. A missing screen, controller or
 * content database shows up as null or false in a dump, not as an error.
 */
#include "app/automation/campaign_automation.hpp"

#include <nlohmann/json.hpp>

#include "app/automation/automation.hpp"
#include "campaign/campaign_game_controller.hpp"
#include "campaign/campaign_play_screen.hpp"
#include "campaign/campaign_track_button.hpp"
#include "campaign/popup_campaign_revive.hpp"
#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "content/content_database.hpp"
#include "music/metronome.hpp"
#include "platform/game_object.hpp"
#include "player/game_manager.hpp"

namespace lt::app {
namespace {

using json = nlohmann::json;

// The due moment of a waiting button as a total beat of the stage's clock.
json DueBeat(const CampaignTrackButton& button) {
    // Null means no due beat can be given: the button is not waiting, or there is no ticking clock
    // to measure by. The interval test also keeps the division below from dividing by zero.
    if (!button.IsWaiting() || !CampaignGameController::HasInstance()) return nullptr;
    const Metronome* clock = CampaignGameController::Instance()->Metronome();
    if (!clock || !clock->IsTicking() || clock->BeatInterval() <= 0) return nullptr;
    // Seconds from the last tick to the due time, turned into beats and added to the beat count:
    // at beat 12 with 0.5 s a beat, a tap due 1.25 s after the tick is at 12 + 2.5 = 14.5.
    return clock->CurrentBeatTotal() +
           (button.DueTime() - clock->LastTickTime()) / clock->BeatInterval();
}

json ButtonState(const CampaignTrackButton& button, const AlbumConfig* album) {
    // A track of -1 is written for a button without a track, or when there is no album to look it
    // up in.
    return {{"track", album && button.Track() ? album->IndexOf(*button.Track()) : -1},
            {"indicator", button.IndicatorText()},
            {"waiting", button.IsWaiting()},
            {"start", button.IsStartButton()},
            {"assigned", button.IsAssigned()},
            {"due_beat", DueBeat(button)}};
}

json CampaignSection() {
    CampaignPlayScreen* screen = CampaignPlayScreen::Instance();
    // Without a campaign screen the whole section is null.
    if (!screen) return nullptr;
    const AlbumConfig* album = CampaignGameController::HasInstance()
                                   ? CampaignGameController::Instance()->Album()
                                   : nullptr;
    json buttons = json::array();
    // Empty slots are skipped, so a position in "buttons" need not be the slot's position on the
    // screen.
    for (const auto& b : screen->TrackButtons())
        if (b) buttons.push_back(ButtonState(*b, album));
    json out = {{"album", album ? json(album->albumId) : json(nullptr)},
                {"score", screen->Score()},
                {"shown_score", screen->CurrentScore()},
                {"streak", screen->PerfectStreak()},
                {"complete", screen->IsComplete()},
                {"blocked", screen->IsBlocked()},
                {"paused", CampaignGameController::HasInstance() &&
                               CampaignGameController::Instance()->IsPaused()},
                {"buttons", buttons}};
    // "revive" is present only while the popup has an instance, so a script can test for the key
    // itself.
    if (PopupCampaignRevive* revive = PopupCampaignRevive::Instance.get())
        out["revive"] = {{"remaining", revive->Remaining()}, {"held", revive->IsHeld()}};
    return out;
}

// Every album's campaign as the game loaded it, for bots that plan their taps: tracks by index
// in the album, the score table and the star thresholds.
json AlbumsSection() {
    ConfigManager* config = ConfigManager::Instance();
    const ContentDatabase* content = config ? config->Database() : nullptr;
    if (!content) return nullptr;
    const AlbumConfigGroup& group = content->Albums();
    // Score types without an entry in the table are left out rather than written as 0.
    json scores = json::object();
    for (ScoreType t : {ScoreType::Miss, ScoreType::Good, ScoreType::Great, ScoreType::Perfect})
        if (const std::int32_t* v = group.scoreMap.Find(t)) scores[ToString(t)] = *v;
    json albums = json::array();
    for (const AlbumConfig& a : group.albumConfigs) {
        json entries = json::array();
        for (const CampaignTrackData& e : a.campaignConfig.trackDatas)
            entries.push_back({{"track", e.track ? a.IndexOf(*e.track) : -1},
                               {"startBeat", e.startBeat},
                               {"endBeat", e.endBeat}});
        albums.push_back({{"albumId", a.albumId},
                          {"tempo", a.tempo},
                          {"totalBeats", a.totalBeats},
                          {"tracks", a.tracks.size()},
                          {"unlockWithAds", a.unlockWithAds},
                          {"campaign",
                           {{"totalBeat", a.campaignConfig.totalBeat},
                            {"min1StarScore", a.campaignConfig.min1StarScore},
                            {"min2StarScore", a.campaignConfig.min2StarScore},
                            {"min3StarScore", a.campaignConfig.min3StarScore},
                            {"entries", entries}}}});
    }
    return {{"scoreMap", scores},
            {"bonusPerfectStreakScore", group.bonusPerfectStreakScore},
            {"albums", albums}};
}

// {"open_campaign": "album_id"}: opens the album's campaign as its card's Campaign button does
// for an unlocked album.
platform::Coroutine OpenCampaignCommand(const json& line, CommandContext& ctx) {
    const json& id = line["open_campaign"];
    ConfigManager* config = ConfigManager::Instance();
    const ContentDatabase* content = config ? config->Database() : nullptr;
    // A value that is not a string, content that is not there and an unknown id all end as a null
    // album and share one failure message.
    const AlbumConfig* album =
        id.is_string() && content ? content->Albums().FindAlbum(id.get<std::string>()) : nullptr;
    if (!album) {
        ctx.Fail("\"open_campaign\" needs the id of an album, got " + id.dump());
        co_return;
    }
    if (!GameManager::Exists()) {
        ctx.Fail("the game manager is not running");
        co_return;
    }
    GameManager::Instance()->PlayAlbumCampaign(*album);
    // Lets a frame pass before the next script line runs.
    co_await platform::NextFrame();
}

}  // namespace

void RegisterCampaignAutomation() {
    Automation::RegisterDumpSection("campaign", CampaignSection);
    Automation::RegisterDumpSection("albums", AlbumsSection);
    Automation::RegisterCommand("open_campaign", OpenCampaignCommand);
    Automation::RegisterTreeAnnotator([](platform::GameObject* go, json& node) {
        if (auto* button = go->GetComponent<CampaignTrackButton>()) {
            const AlbumConfig* album = CampaignGameController::HasInstance()
                                           ? CampaignGameController::Instance()->Album()
                                           : nullptr;
            const json state = ButtonState(*button, album);
            // The button's fields go straight into the object's node, beside its name and
            // components, not under a key of their own.
            for (auto& [key, value] : state.items()) node[key] = value;
        }
    });
}

}  // namespace lt::app
