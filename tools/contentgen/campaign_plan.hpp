#pragma once
// A campaign is authored as an arrangement of its album (sections in which layers join and
// leave, how closely, which join together); the script is planned from it on the album's own
// start points, so that every tap falls on a beat on which the joining layer is heard.
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "content/campaign_rules.hpp"
#include "sources.hpp"

namespace contentgen {

// Places every group of the sections (on the first beat at or after its nominal beat that is a
// start point of all its tracks), ends what is still on stage on the last beat, and checks the
// rules of the stage: a layer never joins twice at once, one button never waits twice at once,
// there is an idle performer for every entry, every entry after the start tap is graded and the
// last tap is settled before the run completes. Throws SourceError naming file and field.
void PlanCampaign(AlbumSource& album, int performers);

// The star thresholds of a campaign: its fractions (or the game's) of a perfect run, rounded.
std::array<int, 3> StarThresholds(const CampaignSource& campaign, int perfectScore,
                                  const std::vector<double>& defaultFractions);

std::vector<std::int32_t> StartBeats(const CampaignSource& campaign);

struct CampaignStats {
    int taps = 0;        // graded taps (the start tap is not one)
    double minutes = 0;  // from the start tap to the last beat
    double tapsPerMinute = 0;
    int shortestGap = 0;   // beats between two tap beats that follow each other
    int mostTogether = 0;  // most taps on one beat
    int perfectScore = 0;
    std::array<int, 3> stars{};
};

// Points per grade and streak bonus of the game's tuning (tuning/game.json).
lt::CampaignScoring CampaignScoringOf(const nlohmann::ordered_json& game);

// The album record's campaignConfig: the planned script and its star thresholds.
nlohmann::ordered_json CampaignRecord(const AlbumSource& album, const lt::CampaignScoring& scoring,
                                      const std::vector<double>& defaultFractions);

CampaignStats Stats(const AlbumSource& album, const lt::CampaignScoring& scoring,
                    const std::vector<double>& defaultFractions);

}  // namespace contentgen
