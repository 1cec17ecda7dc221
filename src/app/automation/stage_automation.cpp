/*
 * Gives the automation two dump sections and one wait condition about the running stage, and works
 * out when a beat is heard. RegisterStageAutomation hands the callbacks over by name, so it has to
 * run before a script uses those names. The callbacks look their objects up in the scene when
 * called and keep no pointer between calls.
 */
#include "app/automation/stage_automation.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/automation/automation.hpp"
#include "content/album_config.hpp"
#include "music/character_state.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "platform/audio/audio_engine.hpp"
#include "platform/scene_manager.hpp"

namespace lt::app {
namespace {

using json = nlohmann::json;

// Performers of the stage in stage order: state, track index in the album (null when idle) and
// its id.
json PerformersSection() {
    std::vector<PlayableCharacter*> performers =
        platform::SceneManager::FindObjectsOfType<PlayableCharacter>();
    // Sorted by stage index, so the dump does not depend on the order in which the scene search
    // finds the performers.
    std::sort(performers.begin(), performers.end(),
              [](const PlayableCharacter* a, const PlayableCharacter* b) {
                  return a->stageIndex < b->stageIndex;
              });
    json out = json::array();
    for (const PlayableCharacter* p : performers) {
        const TrackConfig* track = p->Track();
        const Metronome* clock = p->beatClock.get();
        const AlbumConfig* album = clock ? clock->Album() : nullptr;
        json entry = {
            {"performer", p->stageIndex}, {"state", ToString(p->GetState())}, {"track", nullptr}};
        // The id needs just a track, the index also a clock with an album: an entry may carry
        // trackId while "track" is still null.
        if (track) {
            entry["trackId"] = track->trackId;
            if (album) entry["track"] = album->IndexOf(*track);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

json ClockSection() {
    const Metronome* clock = platform::SceneManager::FindObjectOfType<Metronome>();
    if (!clock) return nullptr;
    return {{"ticking", clock->IsTicking()},
            {"beat", clock->CurrentBeat()},
            {"total", clock->CurrentBeatTotal()},
            {"interval", clock->BeatInterval()},
            {"tick_time", clock->LastTickTime()}};
}

// True once the stage's clock has counted at least that many beats since it started.
bool BeatTotalReached(const json& argument, CommandContext& ctx) {
    // The type is tested before get<int>() converts: "4" and 2.5 are refused here, and so is 0.
    if (!argument.is_number_integer() || argument.get<int>() < 1) {
        ctx.Fail("the beat_total condition needs a whole number of beats, 1 or more");
        return false;
    }
    const Metronome* clock = platform::SceneManager::FindObjectOfType<Metronome>();
    return clock && clock->IsTicking() && clock->CurrentBeatTotal() >= argument.get<int>();
}

}  // namespace

std::optional<double> HeardBeatTime(double beatTotal) {
    const Metronome* clock = platform::SceneManager::FindObjectOfType<Metronome>();
    if (!clock || !clock->IsTicking()) return std::nullopt;
    // Counts on from the last tick. With beat 8 ticked at 10.0 s and an interval of 0.5 s, beat
    // 9.5 gives 10.0 + 1.5 * 0.5 = 10.75 s, plus the latency. A beat already past gives an earlier
    // time.
    return clock->LastTickTime() +
           (beatTotal - clock->CurrentBeatTotal()) * static_cast<double>(clock->BeatInterval()) +
           platform::AudioEngine::Get().OutputLatencySeconds();
}

void RegisterStageAutomation() {
    Automation::RegisterDumpSection("performers", PerformersSection);
    Automation::RegisterDumpSection("clock", ClockSection);
    Automation::RegisterCondition("beat_total", BeatTotalReached);
}

}  // namespace lt::app
