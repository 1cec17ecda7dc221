/*
 * Turns the sections of a campaign into a script of entries with absolute start and end beats,
 * then derives star thresholds, statistics and the album record from it. PlanCampaign comes first:
 * it fills the campaign's entries and totalBeat in place, and the later functions read both. Beats
 * count from 1 across the whole run, four to a bar, and are folded back into the album's loop only
 * to look up start points. Broken rules in the sections surface as a SourceError that names the
 * file and the field.
 */
#include "campaign_plan.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace contentgen {
namespace {

using J = nlohmann::ordered_json;

// Taken from the runtime's own config, so the spacing checks below follow any change made there.
constexpr int kWait = lt::CampaignConfig::WaitBeatOffset;

// Folds the run's 1-based beat into the loop before comparing: with a loop of 16 beats, beat 16
// stays 16 and beat 17 becomes 1. A start point of any one of the track's sounds is enough.
bool IsStartPoint(const TrackSource& track, const AlbumSource& album, int totalBeat) {
    const int inLoop = (totalBeat - 1) % album.totalBeats + 1;
    for (const auto& s : track.sounds)
        for (int p : StartPoints(s, album))
            if (p == inLoop) return true;
    return false;
}

std::string SectionField(std::size_t i) {
    return "sections[" + std::to_string(i) + "]";
}

}  // namespace

// Keeps the order of the entries, so the beats ascend once PlanCampaign has sorted them.
std::vector<std::int32_t> StartBeats(const CampaignSource& campaign) {
    std::vector<std::int32_t> starts;
    for (const auto& e : campaign.entries) starts.push_back(e.startBeat);
    return starts;
}

// Walks the sections in order, handling the leaves of each before its enters, then closes and
// sorts the entries and checks the finished script. A throw can leave the campaign partly planned,
// so its entries are usable only after a normal return.
void PlanCampaign(AlbumSource& album, int performers) {
    CampaignSource& c = album.campaign;
    const std::string& f = c.file;
    if (c.sections.empty()) throw SourceError(f, "sections", "a campaign needs sections");
    // Lets the same album be planned again without old entries counting as layers on stage.
    c.entries.clear();
    // Holds indices because push_back may move the entries. They stay right only until the sort
    // below, after which the map is not used.
    std::map<std::string, std::size_t> onStage;  // track -> its open entry
    int sectionStart = 1;
    for (std::size_t si = 0; si < c.sections.size(); ++si) {
        const CampaignSectionSource& s = c.sections[si];
        const std::string field = SectionField(si);
        if (s.bars < 1) throw SourceError(f, field + ".bars", "must be at least 1");
        // A section of 8 bars that starts on beat 1 ends before beat 33.
        const int sectionEnd = sectionStart + 4 * s.bars;  // first beat of the next section
        // Leaves are matched against the stage as earlier sections left it, so a track cannot
        // leave in the section it joins in. It can leave here and join again later in the same
        // section.
        for (std::size_t k = 0; k < s.leave.size(); ++k) {
            const std::string& id = s.leave[k];
            const std::string lf = field + ".leave[" + std::to_string(k) + "]";
            auto it = onStage.find(id);
            if (it == onStage.end())
                throw SourceError(f, lf, id + " is not on stage before the section");
            // With sectionStart 17, leaveAt 4 and leaveGap 2, the tracks leave on beats 21, 23 and
            // 25. In a section of two bars the third is refused, because beat 25 already belongs
            // to the next one.
            const int beat = sectionStart + s.leaveAt + static_cast<int>(k) * s.leaveGap;
            if (beat < sectionStart || beat >= sectionEnd)
                throw SourceError(
                    f, lf, "leaves on beat " + std::to_string(beat) + ", outside the section");
            CampaignEntrySource& e = c.entries[it->second];
            if (beat <= e.startBeat)
                throw SourceError(f, lf, id + " would leave before it has joined");
            e.endBeat = beat;
            onStage.erase(it);
        }
        for (std::size_t g = 0; g < s.enter.size(); ++g) {
            const auto& group = s.enter[g];
            const std::string gf = field + ".enter[" + std::to_string(g) + "]";
            if (group.empty()) throw SourceError(f, gf, "an empty group");
            std::vector<const TrackSource*> tracks;
            for (const auto& id : group) {
                const TrackSource* t = album.FindTrack(id);
                if (!t) throw SourceError(f, gf, "no track \"" + id + "\" in " + album.albumId);
                tracks.push_back(t);
            }
            // The nominal beat counts from the section's start, not from where the previous group
            // landed, so a group that is pushed back does not delay the ones after it.
            int beat = sectionStart + s.at + static_cast<int>(g) * s.gap;
            // One beat must suit the whole group, since its tracks join together.
            auto fits = [&](int b) {
                return std::all_of(tracks.begin(), tracks.end(), [&](const TrackSource* t) {
                    return IsStartPoint(*t, album, b);
                });
            };
            while (beat < sectionEnd && !fits(beat)) ++beat;
            // Reached when the search ran out of beats, and also when the nominal beat already lay
            // past the section.
            if (beat >= sectionEnd)
                throw SourceError(f, gf, "no start point of all its tracks is left in the section");
            for (const auto& id : group) {
                // The map is updated inside this loop, so an id listed twice in one group is
                // caught here too.
                if (onStage.count(id)) throw SourceError(f, gf, id + " is already on stage");
                // The end beat still belongs to the old entry: a track that leaves on beat 21 can
                // join from beat 22.
                for (const auto& e : c.entries)
                    if (e.track == id && e.endBeat >= beat)
                        throw SourceError(f, gf,
                                          id + " joins on beat " + std::to_string(beat) +
                                              " before it has left (beat " +
                                              std::to_string(e.endBeat) + ")");
                // Measured from start to start, however early the layer left. After a start on
                // beat 20 the next is allowed from beat 22 + kWait.
                for (const auto& e : c.entries)
                    if (e.track == id && beat - e.startBeat < kWait + 2)
                        throw SourceError(f, gf,
                                          id + " joins again on beat " + std::to_string(beat) +
                                              " while its button still waits for beat " +
                                              std::to_string(e.startBeat));
                // The size before the push is the index the new entry gets. Its end beat of 0
                // marks it as open.
                onStage[id] = c.entries.size();
                c.entries.push_back({id, beat, 0, si});
            }
        }
        sectionStart = sectionEnd;
    }
    // One past the last beat of the last section: 32 bars in total give 129.
    c.totalBeat = sectionStart;
    // Leave beats are at least 1, so 0 can only mean that the layer stayed on stage.
    for (auto& e : c.entries)
        if (e.endBeat == 0) e.endBeat = c.totalBeat;
    // Groups may land out of order, and the checks below take the front entry as the start tap. A
    // stable sort keeps the planned order of entries that share a beat.
    std::stable_sort(c.entries.begin(), c.entries.end(),
                     [](const auto& x, const auto& y) { return x.startBeat < y.startBeat; });

    if (c.entries.size() < 10 || c.entries.size() > 40)
        throw SourceError(f, "sections",
                          "needs 10 to 40 entries, has " + std::to_string(c.entries.size()));
    const int first = c.entries.front().startBeat;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        const CampaignEntrySource& e = c.entries[i];
        const std::string field = SectionField(e.section);
        // Not null, because each entry's track was found in the album when its group was placed.
        const TrackSource* t = album.FindTrack(e.track);
        if (!IsStartPoint(*t, album, e.startBeat))
            throw SourceError(f, field,
                              e.track + " joins on beat " + std::to_string(e.startBeat) +
                                  ", which is not one of its start points");
        // Every entry but the start tap is a tap the player makes.
        if (i > 0 && e.startBeat < first + kWait)
            throw SourceError(f, field,
                              e.track + " joins on beat " + std::to_string(e.startBeat) +
                                  ", under " + std::to_string(kWait) +
                                  " beats after the start tap: it would never be graded");
        // The performer of a layer that leaves on this beat is still busy while it joins.
        int busy = 0;
        // Entries on the same beat take performers in list order, so three of them count 0, 1 and
        // 2 from that beat. A layer that ends on beat 9 is busy for a join on 9 but not on 10.
        for (std::size_t j = 0; j < c.entries.size(); ++j) {
            const auto& o = c.entries[j];
            busy += (o.startBeat < e.startBeat && e.startBeat <= o.endBeat) ||
                    (o.startBeat == e.startBeat && j < i);
        }
        if (busy >= performers)
            throw SourceError(f, field,
                              e.track + " joins on beat " + std::to_string(e.startBeat) +
                                  " while all " + std::to_string(performers) +
                                  " performers are busy");
    }
    // The last tap's window (1.5 beats) closes before the result opens.
    if (c.entries.back().startBeat + 2 > c.totalBeat)
        throw SourceError(f, "sections", "the last tap needs two beats before the run completes");
}

// The campaign's own fractions replace the defaults as a whole. Fewer than three make at() throw,
// and further ones are ignored. Halves round up: 0.75 of 1250 is 937.5 and becomes 938.
std::array<int, 3> StarThresholds(const CampaignSource& campaign, int perfectScore,
                                  const std::vector<double>& defaultFractions) {
    const std::vector<double>& fr = campaign.stars.empty() ? defaultFractions : campaign.stars;
    std::array<int, 3> t{};
    for (std::size_t k = 0; k < 3; ++k)
        t[k] = static_cast<int>(std::lround(perfectScore * fr.at(k)));
    return t;
}

// Needs a planned campaign with at least one entry, as it indexes the start tap.
CampaignStats Stats(const AlbumSource& album, const lt::CampaignScoring& scoring,
                    const std::vector<double>& defaultFractions) {
    const CampaignSource& c = album.campaign;
    CampaignStats s;
    const auto starts = StartBeats(c);
    const auto graded = lt::GradedEntries(starts);
    s.taps = static_cast<int>(graded.size());
    const int first = starts[lt::StartEntryIndex(starts)];
    // Beats divided by beats per minute: from beat 1 to 129 at tempo 128 is one minute.
    s.minutes = (c.totalBeat - first) / static_cast<double>(album.tempo);
    s.tapsPerMinute = s.minutes > 0 ? s.taps / s.minutes : 0;
    // Grouping by beat keeps simultaneous taps from counting as a gap of 0. Taps on 5, 5, 9 and 16
    // give mostTogether 2 and shortestGap 4.
    std::map<int, int> perBeat;
    for (std::size_t i : graded) ++perBeat[starts[i]];
    int previous = -1;
    for (const auto& [beat, count] : perBeat) {
        s.mostTogether = std::max(s.mostTogether, count);
        // A shortestGap of 0 means none was measured yet, and it stays 0 when all taps share one
        // beat.
        if (previous >= 0 && (s.shortestGap == 0 || beat - previous < s.shortestGap))
            s.shortestGap = beat - previous;
        previous = beat;
    }
    s.perfectScore = lt::PerfectRunScore(graded.size(), scoring);
    s.stars = StarThresholds(c, s.perfectScore, defaultFractions);
    return s;
}

lt::CampaignScoring CampaignScoringOf(const J& game) {
    lt::CampaignScoring s;
    const J& table = game.at("scoreMap");
    // By ScoreType: Miss, Good, Great, Perfect.
    const char* names[] = {"Miss", "Good", "Great", "Perfect"};
    // The position in names is the index of the grade, so the order must not change. A grade
    // absent from the table scores 0, whereas a missing table or streak bonus throws.
    for (std::size_t t = 0; t < s.gradePoints.size(); ++t)
        s.gradePoints[t] = table.value(names[t], 0);
    s.bonusPerfectStreakScore = game.at("bonusPerfectStreakScore").get<int>();
    return s;
}

J CampaignRecord(const AlbumSource& album, const lt::CampaignScoring& scoring,
                 const std::vector<double>& defaultFractions) {
    const CampaignSource& c = album.campaign;
    // Recomputed from the graded entries, so the stars and bestScore in the record rest on the
    // same script.
    const int best = lt::PerfectRunScore(lt::GradedEntries(StartBeats(c)).size(), scoring);
    const auto stars = StarThresholds(c, best, defaultFractions);
    // Rounding can merge thresholds of a small score: with a best of 3, fractions 0.5, 0.7 and 0.9
    // give 2, 2 and 3, which is refused.
    if (stars[0] < 1 || stars[1] <= stars[0] || stars[2] <= stars[1] || stars[2] > best)
        throw SourceError(c.file, "stars",
                          "thresholds do not rise within a perfect run of " + std::to_string(best));
    J entries = J::array();
    for (const auto& e : c.entries)
        entries.push_back(
            J{{"track", e.track}, {"startBeat", e.startBeat}, {"endBeat", e.endBeat}});
    return J{{"totalBeat", c.totalBeat},  {"trackDatas", entries},     {"min1StarScore", stars[0]},
             {"min2StarScore", stars[1]}, {"min3StarScore", stars[2]}, {"bestScore", best}};
}

}  // namespace contentgen
