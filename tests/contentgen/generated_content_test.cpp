// What the generator made, checked against what the game and the players need of it.
#include "generated_content.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "campaign_plan.hpp"
#include "content/campaign_rules.hpp"
#include "content/content_database.hpp"
#include "content/content_validator.hpp"
#include "sources.hpp"

namespace lt::testing {
namespace {

using Json = nlohmann::json;

// Joins all errors into one text, so a single failing run shows the whole list.
TEST(GeneratedContent, PassesTheValidator) {
    auto errors = ValidateContent(LT_CONTENT_DIR);
    std::string all;
    for (const auto& e : errors) all += e.ToString() + "\n";
    EXPECT_TRUE(errors.empty()) << all;
}

// Collects genre, key and tempo in sets. A value shared by two albums is stored once, so a set
// smaller than the album count reveals the clash.
TEST(GeneratedContent, AlbumsDifferInGenreKeyAndTempo) {
    const auto& albums = GeneratedContent::Get().Albums();
    ASSERT_GE(albums.size(), 6u);
    std::set<std::string> genres, keys;
    std::set<int> tempos;
    int unlockWithAds = 0, locked = 0;
    std::set<std::string> backgrounds;
    for (const Json& a : albums) {
        const std::string id = a.at("albumId");
        genres.insert(a.at("genre").get<std::string>());
        // Keeps the text before the first space, so "A minor" and "A major" would both count as
        // "A" and clash. Without a space, find gives npos and the whole string stays.
        keys.insert(
            a.at("key").get<std::string>().substr(0, a.at("key").get<std::string>().find(' ')));
        int tempo = a.at("tempo");
        tempos.insert(tempo);
        EXPECT_GE(tempo, 85) << id;
        EXPECT_LE(tempo, 140) << id;
        int beats = a.at("totalBeats");
        EXPECT_GE(beats, 16) << id;
        EXPECT_LE(beats, 64) << id;
        unlockWithAds += a.at("unlockWithAds").get<bool>();
        const Json& tracks = a.at("tracks");
        EXPECT_GE(tracks.size(), 10u) << id;
        EXPECT_LE(tracks.size(), 16u) << id;
        std::map<std::string, int> kinds;
        for (const Json& t : tracks) {
            ++kinds[t.at("kind")];
            locked += t.at("isLocked").get<bool>();
            // Only values other than "None" are gathered. The comparison after the loop then
            // demands exactly the five listed, neither one missing nor one extra.
            if (t.at("specialBackground") != "None") backgrounds.insert(t.at("specialBackground"));
        }
        // Indexing the map yields 0 for a kind the album lacks, so a missing kind fails the check
        // with a message instead of throwing.
        for (const char* k : {"beat", "effect", "melody", "voice"})
            EXPECT_GE(kinds[k], 2) << id << " " << k;
    }
    EXPECT_EQ(genres.size(), albums.size());
    EXPECT_EQ(keys.size(), albums.size());
    EXPECT_EQ(tempos.size(), albums.size());
    EXPECT_GE(unlockWithAds, 2);
    EXPECT_GE(locked, 1);
    EXPECT_EQ(backgrounds,
              (std::set<std::string>{"Horror", "Disco", "Christmas", "TrapStem", "NewYear"}));
}

// The campaign records are the scripts planned from the arrangements in content/campaigns, with
// the star thresholds those give, and a perfect run reaches all three stars by the game's rules.
TEST(GeneratedContent, CampaignsAreThePlannedScriptsAndAPerfectRunEarnsThreeStars) {
    auto loaded = ContentDatabase::Load(LT_CONTENT_DIR);
    ASSERT_TRUE(loaded.database);
    // A reference into loaded, which must stay alive for the whole test.
    const ContentDatabase& db = *loaded.database;
    const CampaignScoring scoring = CampaignScoring::Of(db.Albums());
    const auto sources = contentgen::Sources::Load(std::string(LT_SOURCE_DIR) + "/content");
    const auto fractions = sources.game.at("starFractions").get<std::vector<double>>();
    // With equal sizes, finding every source album by id below also rules out a built album
    // without a source, as long as the source ids differ.
    ASSERT_EQ(sources.albums.size(), db.Albums().albumConfigs.size());
    for (const auto& src : sources.albums) {
        const AlbumConfig* a = db.Albums().FindAlbum(src.albumId);
        ASSERT_TRUE(a) << src.albumId;
        const CampaignConfig& c = a->campaignConfig;
        EXPECT_EQ(c.totalBeat, src.campaign.totalBeat) << src.albumId;
        ASSERT_EQ(c.trackDatas.size(), src.campaign.entries.size()) << src.albumId;
        // The size assertion above keeps i in range for both lists. Entries are compared by
        // position, so a changed order fails too.
        for (std::size_t i = 0; i < c.trackDatas.size(); ++i) {
            const auto& e = src.campaign.entries[i];
            EXPECT_EQ(a->tracks[a->IndexOf(*c.trackDatas[i].track)].trackId, e.track);
            EXPECT_EQ(c.trackDatas[i].startBeat, e.startBeat) << src.albumId << " entry " << i;
            EXPECT_EQ(c.trackDatas[i].endBeat, e.endBeat) << src.albumId << " entry " << i;
        }
        // The same perfect score feeds the expected thresholds and the final star count, so both
        // depend on the game's own scoring of this script.
        const std::int32_t perfect = PerfectRunScore(c, scoring);
        const auto stars = contentgen::StarThresholds(src.campaign, perfect, fractions);
        EXPECT_EQ(c.min1StarScore, stars[0]) << src.albumId;
        EXPECT_EQ(c.min2StarScore, stars[1]) << src.albumId;
        EXPECT_EQ(c.min3StarScore, stars[2]) << src.albumId;
        EXPECT_EQ(StarCount(c, perfect), 3) << src.albumId;
    }
}

struct Taps {
    std::map<int, int> perBeat;  // graded taps by beat
    int first = 0;               // the start tap's beat
    int count = 0;
};

// Reduces a script to its taps. StartEntryIndex and GradedEntries return positions in the list of
// start beats, which keeps the order of trackDatas. Graded entries on beats 9, 9 and 17 give
// perBeat {9: 2, 17: 1} and a count of 3.
Taps TapsOf(const CampaignConfig& c) {
    Taps t;
    std::vector<std::int32_t> starts;
    for (const auto& d : c.trackDatas) starts.push_back(d.startBeat);
    t.first = starts[StartEntryIndex(starts)];
    for (std::size_t i : GradedEntries(starts)) ++t.perBeat[starts[i]], ++t.count;
    return t;
}

// Counts the entries sounding on a beat. The end beat is exclusive: an entry from 1 to 9 counts on
// beats 1 to 8, so one that ends where another starts does not overlap it.
int OnStage(const CampaignConfig& c, int beat) {
    int n = 0;
    for (const auto& d : c.trackDatas) n += d.startBeat <= beat && beat < d.endBeat;
    return n;
}

// Each script follows its song: layers join on beats on which they are heard, a breakdown lets
// layers go and brings them back, a drop joins several on one beat, the taps come thicker in the
// second half, and the run lasts to a bar line with the music still playing.
TEST(GeneratedContent, CampaignsFollowTheArrangementOfTheirSong) {
    auto loaded = ContentDatabase::Load(LT_CONTENT_DIR);
    ASSERT_TRUE(loaded.database);
    for (const AlbumConfig& a : loaded.database->Albums().albumConfigs) {
        const CampaignConfig& c = a.campaignConfig;
        const std::string& id = a.albumId;
        for (const auto& d : c.trackDatas) {
            // Folds a campaign beat into the album's loop, both counted from 1. With 16 beats in
            // the loop, beat 16 stays 16 and beat 17 becomes 1. Without the shift by one, beat 16
            // would become 0 and match no start point counted from 1.
            const int inLoop = (d.startBeat - 1) % a.totalBeats + 1;
            bool heard = false;
            for (const auto& ts : d.track->trackSounds)
                heard |= std::count(ts.startPoints.begin(), ts.startPoints.end(), inLoop) > 0;
            EXPECT_TRUE(heard) << id << ": " << d.track->trackId << " on beat " << d.startBeat
                               << " is silent until a later start point";
            EXPECT_LE(d.endBeat, c.totalBeat) << id;
        }
        const Taps t = TapsOf(c);
        int together = 0;
        // The largest number of graded taps sharing one beat; two or more count as a drop.
        for (const auto& [beat, n] : t.perBeat) together = std::max(together, n);
        EXPECT_GE(together, 2) << id << " has no drop";
        bool breakdown = false;
        // Looks for a beat with at least two layers fewer than the beat before, followed by a
        // later beat with at least two more than that low. A fall from 6 to 3 needs a return to 5;
        // a return to 4 is not enough. The search stops at the first fall that recovers.
        for (int beat = t.first + 1; beat <= c.totalBeat && !breakdown; ++beat) {
            const int low = OnStage(c, beat);
            if (OnStage(c, beat - 1) - low < 2) continue;
            for (int later = beat + 1; later < c.totalBeat; ++later)
                breakdown |= OnStage(c, later) > low + 1;
        }
        EXPECT_TRUE(breakdown) << id << " never lets layers go and brings them back";
        // Halfway between the start tap and the end. A start on 1 and an end on 65 give 33, and
        // taps on beat 33 itself count as late.
        const int middle = (t.first + c.totalBeat) / 2;
        int early = 0, late = 0;
        for (const auto& [beat, n] : t.perBeat) (beat < middle ? early : late) += n;
        EXPECT_GT(late, early) << id << ": the taps do not come thicker as the song goes on";
        // Beats count from 1 in bars of four, so the end must be the first beat of a bar: 65
        // passes because 64 divides by 4, while 64 fails.
        EXPECT_EQ((c.totalBeat - 1) % 4, 0) << id << " ends inside a bar";
        EXPECT_LE(t.perBeat.rbegin()->first + 2, c.totalBeat) << id;
        // End beats are exclusive, so the beat before totalBeat is the last one that can still
        // sound.
        EXPECT_GT(OnStage(c, c.totalBeat - 1), 0) << id << " falls silent before its end";
    }
}

// Six different scripts, from a gentle first album to a hard last one: more taps a minute, the
// shortest gap between taps shrinking, more taps joining on one beat.
TEST(GeneratedContent, CampaignsDifferAndGrowHarderAlbumByAlbum) {
    auto loaded = ContentDatabase::Load(LT_CONTENT_DIR);
    ASSERT_TRUE(loaded.database);
    const auto& albums = loaded.database->Albums().albumConfigs;
    std::set<std::vector<std::pair<std::string, int>>> scripts;
    std::set<std::vector<int>> rhythms;
    // Starting values that put no real demand on the first album: its rate need only be above 0
    // and its gap at most 1e9 seconds.
    double lastRate = 0, lastGap = 1e9;
    int lastTogether = 0;
    for (const AlbumConfig& a : albums) {
        const CampaignConfig& c = a.campaignConfig;
        std::vector<std::pair<std::string, int>> script;
        // End beats are left out, so two scripts that differ only in when layers leave count as
        // the same.
        for (const auto& d : c.trackDatas) script.push_back({d.track->trackId, d.startBeat});
        scripts.insert(script);
        const Taps t = TapsOf(c);
        std::vector<int> rhythm;
        // Beats are taken relative to the start tap, so a rhythm merely shifted in time is no new
        // rhythm. How many taps share a beat is not recorded either.
        for (const auto& [beat, n] : t.perBeat) rhythm.push_back(beat - t.first);
        rhythms.insert(rhythm);
        // Beats divided by beats per minute: 64 beats at tempo 80 last 0.8 minutes, so 40 taps
        // make a rate of 50.
        const double minutes = (c.totalBeat - t.first) / static_cast<double>(a.tempo);
        const double rate = t.count / minutes;
        double gap = 1e9;
        // The map is sorted by beat, so neighbours are consecutive tap times. The gap is in
        // seconds, which lets albums of different tempo be compared: 4 beats at tempo 120 are 2
        // seconds.
        for (auto it = t.perBeat.begin(); std::next(it) != t.perBeat.end(); ++it)
            gap = std::min(gap, (std::next(it)->first - it->first) * 60.0 / a.tempo);
        int together = 0;
        for (const auto& [beat, n] : t.perBeat) together = std::max(together, n);
        // The rate must rise strictly from album to album, while the shortest gap and the largest
        // joint entry may stay level. The order is that of albumConfigs.
        EXPECT_GT(rate, lastRate) << a.albumId << ": fewer taps a minute than the album before";
        EXPECT_LE(gap, lastGap) << a.albumId << ": a longer shortest gap than the album before";
        EXPECT_GE(together, lastTogether) << a.albumId;
        lastRate = rate, lastGap = gap, lastTogether = together;
    }
    EXPECT_EQ(scripts.size(), albums.size());
    EXPECT_EQ(rhythms.size(), albums.size());
}

TEST(GeneratedContent, TuningHasTiersNamesAndALinearCurve) {
    std::ifstream in(std::string(LT_CONTENT_DIR) + "/records/extra_feature_config.json");
    Json e = Json::parse(in);
    EXPECT_GE(e.at("tierConfigs").size(), 5u);
    std::set<std::string> rewards;
    for (const Json& t : e.at("tierConfigs")) rewards.insert(t.at("rewardType"));
    EXPECT_EQ(rewards, (std::set<std::string>{"Coin", "Gift"}));
    std::ifstream namesIn(std::string(LT_CONTENT_DIR) + "/" + e.at("nameList").get<std::string>());
    Json names = Json::parse(namesIn).at("names");
    // The set drops repeats, so the check asks for 100 different names, not 100 entries.
    EXPECT_GE(std::set<std::string>(names.begin(), names.end()).size(), 100u);
    // Made linear: each key's tangents are the slopes of the segments beside it.
    const Json& keys = e.at("rankToScoreCurve");
    // Walks the segments between neighbouring keys, checking the left key's outTangent and the
    // right key's inTangent. The first key's inTangent and the last key's outTangent belong to no
    // segment and are not looked at. Writing i + 1 < size also avoids unsigned wraparound on an
    // empty list.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        double slope = (keys[i + 1]["value"].get<double>() - keys[i]["value"].get<double>()) /
                       (keys[i + 1]["time"].get<double>() - keys[i]["time"].get<double>());
        // The tolerance is a thousandth of the slope, so a slope of 200 allows 0.2 either way and
        // a flat segment needs a tangent of exactly 0.
        EXPECT_NEAR(keys[i]["outTangent"].get<double>(), slope, 1e-3 * std::abs(slope));
        EXPECT_NEAR(keys[i + 1]["inTangent"].get<double>(), slope, 1e-3 * std::abs(slope));
    }
}

}  // namespace
}  // namespace lt::testing
