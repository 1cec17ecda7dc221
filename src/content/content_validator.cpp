/*
 * Checks a parsed content database against the rules the game relies on and collects the
 * violations as a list, so one pass can report many problems. It first reads the sound bank and
 * the performer skeleton into sets of known ids, skins and animations. The albums, tuning values,
 * stage and interface sounds are then checked against those sets and against the files on disk.
 * While going through the albums it also notes which special backgrounds the tracks use, and the
 * stage check later requires a template for those.
 */
#include "content/content_validator.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_set>

#include "content/campaign_rules.hpp"
#include "content/content_database.hpp"
#include "platform/audio/sample_loader.hpp"

namespace lt {
namespace {

using Json = nlohmann::json;

// Paths relative to the content folder, as ContentError::file expects. The bank's path is also
// used to open the file.
constexpr const char* kBank = "bank.json";
constexpr const char* kGroupFile = "records/album_config_group.json";
constexpr const char* kExtraFile = "records/extra_feature_config.json";
constexpr const char* kStageFile = "records/stage_config.json";
constexpr const char* kSoundFile = "records/sound_config.json";
constexpr const char* kSettingFile = "records/game_setting.json";
constexpr const char* kUiFile = "records/ui_config.json";

// Builds one step of a dotted field path and can be nested: Index(Index("events", 2) + ".samples",
// 1) gives "events[2].samples[1]".
std::string Index(const std::string& base, std::size_t i) {
    return base + "[" + std::to_string(i) + "]";
}

// Holds the state of a single validation. It keeps a reference to the database, which must outlive
// it.
class Validator {
public:
    explicit Validator(const ContentDatabase& db) : _db(db) {}

    // The order matters. The bank and skeleton must be loaded before anything is looked up in
    // them, and CheckAlbums must run before CheckStage because it fills _usedBackgrounds.
    std::vector<ContentError> Run() {
        LoadBank();
        LoadSkeleton();
        CheckAlbums();
        CheckTuning();
        CheckStage();
        CheckSounds();
        // Moves the list out, so a Validator is good for one run.
        return std::move(_errors);
    }

private:
    // Returns void, which lets a check write "return Error(...)" to report a problem and skip the
    // steps that depend on what was missing.
    void Error(const std::string& file, const std::string& field, const std::string& message) {
        _errors.push_back({file, field, message});
    }

    // An empty path is an error only when the image is required. A path that is given must exist
    // in either case.
    void CheckImage(const std::string& file, const std::string& field, const std::string& image,
                    bool required = true) {
        if (image.empty()) {
            if (required) Error(file, field, "no image given");
            return;
        }
        // Resolve drops the "#name" suffix, so for a sprite this tests the atlas file itself.
        // Returning here avoids a second error about the sprite when the atlas is absent.
        if (!std::filesystem::is_regular_file(_db.Resolve(image)))
            return Error(file, field, "image " + image + " does not exist");
        // "atlas.json#name": the atlas must have that sprite.
        if (auto hash = image.find('#'); hash != std::string::npos) {
            const Json& sprites = AtlasSprites(image.substr(0, hash));
            if (!sprites.contains(image.substr(hash + 1)))
                Error(file, field, "atlas has no sprite \"" + image.substr(hash + 1) + "\"");
        }
    }

    // Returns the "sprites" object of an atlas, reading each file once per run however many images
    // point into it.
    const Json& AtlasSprites(const std::string& atlas) {
        auto it = _atlases.find(atlas);
        if (it != _atlases.end()) return it->second;
        std::ifstream in(_db.Resolve(atlas));
        // Parsing without exceptions turns bad JSON into a discarded value. That, or a missing
        // "sprites" object, is cached as an empty object, so a lookup in such an atlas reports its
        // sprite as missing.
        Json j = Json::parse(in, nullptr, false);
        Json sprites =
            !j.is_discarded() && j.is_object() && j.contains("sprites") && j["sprites"].is_object()
                ? j["sprites"]
                : Json::object();
        // The returned reference stays valid when more atlases are added, because std::map does
        // not move its elements.
        return _atlases[atlas] = sprites;
    }

    void CheckSound(const std::string& file, const std::string& field,
                    const platform::SoundEventId& id) {
        // A null id is reported even without a usable bank, since it is wrong whatever the bank
        // holds.
        if (id.IsNull()) return Error(file, field, "no sound given");
        // Without a readable bank every id would look unknown, so the lookup is skipped and the
        // bank's own error stands alone.
        if (_bankOk && !_bankIds.count(id))
            Error(file, field, "sound " + id.ToHex() + " is not in the bank");
    }

    void LoadBank() {
        std::ifstream in(_db.Dir() / kBank);
        if (!in) return Error(kBank, "", "is missing");
        Json bank = Json::parse(in, nullptr, false);
        if (bank.is_discarded() || !bank.is_object() || !bank.contains("events") ||
            !bank["events"].is_array())
            return Error(kBank, "events", "is not a sound bank");
        // From here on the bank counts as usable. Errors in single events do not reset this, so
        // sounds are still looked up among the ids that could be read.
        _bankOk = true;
        const Json& events = bank["events"];
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Json& e = events[i];
            // contains() is false for an entry that is not an object, so a stray number or string
            // in the list ends as a bad id instead of an exception.
            auto id = e.contains("id") && e["id"].is_string()
                          ? platform::SoundEventId::FromHex(e["id"].get<std::string>())
                          : std::nullopt;
            if (!id) {
                Error(kBank, Index("events", i) + ".id", "is not a sound id of 32 hex digits");
                continue;
            }
            // The id is recorded before the samples are checked, so an event with broken samples
            // is reported once here and not again by every record that plays it.
            _bankIds.insert(*id);
            if (!e.contains("samples") || !e["samples"].is_array() || e["samples"].empty()) {
                Error(kBank, Index("events", i) + ".samples", "needs at least one sample");
                continue;
            }
            for (std::size_t s = 0; s < e["samples"].size(); ++s) {
                const Json& p = e["samples"][s];
                // The type test must come first, because get<std::string>() throws on a value that
                // is not a string.
                if (!p.is_string() ||
                    !platform::audio::SampleFileExists((_db.Dir() / p.get<std::string>()).string()))
                    Error(kBank, Index(Index("events", i) + ".samples", s),
                          "sample file does not exist");
            }
        }
    }

    // Collects the skin and animation names of the performer skeleton. When the file cannot be
    // used, _skeletonOk stays false and the name checks stay silent, leaving one error instead of
    // one per name.
    void LoadSkeleton() {
        const StageConfig& s = _db.Stage();
        if (s.performerSkeleton.empty())
            return Error(kStageFile, "performerSkeleton", "no skeleton given");
        std::ifstream in(_db.Resolve(s.performerSkeleton));
        if (!in)
            return Error(kStageFile, "performerSkeleton",
                         "skeleton " + s.performerSkeleton + " does not exist");
        Json j = Json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            return Error(kStageFile, "performerSkeleton",
                         "skeleton " + s.performerSkeleton + " is not valid JSON");
        _skeletonOk = true;
        // The names are the keys of the two objects. If one object is absent its set stays empty,
        // and any name looked up in it is reported.
        for (const char* member : {"skins", "animations"})
            if (j.contains(member) && j[member].is_object())
                for (const auto& [name, value] : j[member].items())
                    (std::string(member) == "skins" ? _skins : _animations).insert(name);
    }

    // An empty name is accepted as "not set", here and in CheckAnimation.
    void CheckSkin(const std::string& file, const std::string& field, const std::string& skin) {
        if (_skeletonOk && !skin.empty() && !_skins.count(skin))
            Error(file, field, "skin \"" + skin + "\" is not in the performer skeleton");
    }
    void CheckAnimation(const std::string& file, const std::string& field,
                        const std::string& anim) {
        if (_skeletonOk && !anim.empty() && !_animations.count(anim))
            Error(file, field, "animation \"" + anim + "\" is not in the performer skeleton");
    }

    void CheckAlbums() {
        const auto& albums = _db.Albums().albumConfigs;
        if (albums.size() < 4)
            Error(kGroupFile, "albumConfigs",
                  "needs at least four albums, has " + std::to_string(albums.size()));
        // Ids seen so far. When two albums share an id, the error goes to the later one; an empty
        // id gets its own message and is not entered.
        std::set<std::string> ids;
        for (const AlbumConfig& a : albums) {
            const std::string f = _db.AlbumFile(a);
            if (a.albumId.empty())
                Error(f, "albumId", "is empty");
            else if (!ids.insert(a.albumId).second)
                Error(f, "albumId", "\"" + a.albumId + "\" is used by another album");
            if (a.tempo <= 0) Error(f, "tempo", "must be above 0");
            if (a.totalBeats <= 0) Error(f, "totalBeats", "must be above 0");
            CheckImage(f, "albumIcon", a.albumIcon);
            CheckImage(f, "artistIcon", a.artistIcon);
            CheckSound(f, "preview", a.preview);
            if (a.stageBackgrounds.empty())
                Error(f, "stageBackgrounds", "needs at least one picture");
            for (std::size_t i = 0; i < a.stageBackgrounds.size(); ++i)
                CheckImage(f, Index("stageBackgrounds", i), a.stageBackgrounds[i]);
            if (a.tracks.empty()) Error(f, "tracks", "an album needs tracks");
            // Tracks are checked within their album because the range of their start points
            // depends on its totalBeats.
            for (std::size_t t = 0; t < a.tracks.size(); ++t)
                CheckTrack(a, f, Index("tracks", t), a.tracks[t]);
            CheckCampaign(a, f);
        }
    }

    void CheckTrack(const AlbumConfig& a, const std::string& f, const std::string& field,
                    const TrackConfig& t) {
        // Counts start points over all sounds of the track, so one sound may have none as long as
        // another has some.
        std::size_t points = 0;
        for (std::size_t s = 0; s < t.trackSounds.size(); ++s) {
            const TrackSound& ts = t.trackSounds[s];
            const std::string sf = Index(field + ".trackSounds", s);
            CheckSound(f, sf + ".sound", ts.sound);
            CheckAnimation(f, sf + ".anim", ts.anim);
            for (std::size_t p = 0; p < ts.startPoints.size(); ++p) {
                ++points;
                // Start points count from 1 and include the last beat: with totalBeats 32, beats 1
                // and 32 pass while 0 and 33 are reported.
                if (ts.startPoints[p] < 1 || ts.startPoints[p] > a.totalBeats)
                    Error(f, Index(sf + ".startPoints", p),
                          "start point " + std::to_string(ts.startPoints[p]) + " is outside 1.." +
                              std::to_string(a.totalBeats));
            }
        }
        if (points == 0) Error(f, field + ".trackSounds", "a track needs at least one start point");
        CheckImage(f, field + ".iconOn", t.iconOn);
        CheckImage(f, field + ".iconOff", t.iconOff);
        CheckSkin(f, field + ".skin", t.skin);
        CheckAnimation(f, field + ".idleAnim", t.idleAnim);
        // Remembered for CheckStage. The text becomes part of its message, so the missing template
        // can be traced to a track that needs it.
        if (t.specialBackground != BackgroundType::None)
            _usedBackgrounds.insert({t.specialBackground, f + ": " + field});
    }

    // Checks the campaign's timeline entry by entry, then its star thresholds. Entries are
    // compared in pairs, because two that are fine alone can still compete for one button or for
    // the performers.
    void CheckCampaign(const AlbumConfig& a, const std::string& f) {
        const CampaignConfig& c = a.campaignConfig;
        const auto& entries = c.trackDatas;
        // Without entries there is no timeline and no graded tap, so the threshold checks are
        // skipped too.
        if (entries.empty())
            return Error(f, "campaignConfig.trackDatas", "a campaign needs at least one entry");
        if (c.totalBeat < 1) Error(f, "campaignConfig.totalBeat", "must be at least 1");
        std::vector<std::int32_t> starts;
        for (const auto& d : entries) starts.push_back(d.startBeat);
        // GradedEntries yields indexes into starts, which has the same order as entries. They are
        // spread into one flag per entry so that the pair check below can ask about any entry
        // directly.
        const std::vector<std::size_t> graded = GradedEntries(starts);
        std::vector<bool> waited(entries.size(), false);
        for (std::size_t i : graded) waited[i] = true;
        const int performers = _db.Stage().performerCount;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CampaignTrackData& d = entries[i];
            const std::string field = Index("campaignConfig.trackDatas", i);
            // The null test must come before the dereference.
            if (!d.track || a.IndexOf(*d.track) < 0)
                Error(f, field + ".track", "is not a track of album " + a.albumId);
            if (d.startBeat < 1) Error(f, field + ".startBeat", "must be at least 1");
            // An invalid totalBeat has its own error above. Without the second condition, it would
            // also mark the entries as starting too late.
            if (d.startBeat > c.totalBeat && c.totalBeat >= 1)
                Error(f, field + ".startBeat",
                      "beat " + std::to_string(d.startBeat) + " comes after totalBeat " +
                          std::to_string(c.totalBeat) + ": the run completes before it");
            if (d.endBeat < d.startBeat) Error(f, field + ".endBeat", "comes before startBeat");
            // Looking only at earlier entries visits each pair once, and the error lands on the
            // one listed later.
            for (std::size_t j = 0; j < i; ++j) {
                const CampaignTrackData& e = entries[j];
                // Entries without a track were reported above and cannot share a button, so they
                // are left out.
                if (!d.track || e.track != d.track) continue;
                const std::string other = "entry " + std::to_string(j) + " of the same track";
                // A second copy on stage, or a set and a clear of one track on one beat, leaves
                // its button showing the wrong state.
                const auto [first, second] =
                    e.startBeat <= d.startBeat ? std::pair(&e, &d) : std::pair(&d, &e);
                // The pair is ordered by start beat, since entries need not be listed in that
                // order. The end beat still counts as on stage: after a run from 4 to 8, the same
                // track may return on 9 but not on 8. Equal start and end beats mean the track is
                // never cleared, so any later entry of it collides.
                if (second->startBeat <= first->endBeat || first->endBeat == first->startBeat)
                    Error(f, field + ".startBeat", "the track is still on stage from " + other);
                // One button runs both waits: the first tap ends both and is graded once.
                if (waited[i] && waited[j] &&
                    std::abs(d.startBeat - e.startBeat) * 2 <
                        (2 * CampaignConfig::WaitBeatOffset + 3))
                    Error(f, field + ".startBeat",
                          "its wait overlaps the wait of " + other + " on one button");
            }
            // Every performer busy: the controller skips the entry.
            int busy = 0;
            // Counts the entries that hold a performer when this one starts. An entry that began
            // earlier counts through its end beat, or for good if it is never cleared. Among
            // entries on the same beat, those listed first take their performer first. With two
            // performers and three entries on beat 1, the third finds two busy and is reported.
            for (std::size_t j = 0; j < entries.size(); ++j) {
                const CampaignTrackData& e = entries[j];
                const bool neverCleared = e.endBeat <= e.startBeat;
                if ((e.startBeat < d.startBeat && (neverCleared || d.startBeat <= e.endBeat)) ||
                    (e.startBeat == d.startBeat && j < i))
                    ++busy;
            }
            if (busy >= performers)
                Error(f, field + ".startBeat",
                      "no idle performer at beat " + std::to_string(d.startBeat) + " (all " +
                          std::to_string(performers) + " busy)");
        }
        // The thresholds must rise strictly: 100, 200, 300 passes, while 100, 100, 300 is reported
        // at the second star.
        const std::string stars = "campaignConfig.min";
        if (c.min1StarScore < 1) Error(f, stars + "1StarScore", "must be at least 1");
        if (c.min2StarScore <= c.min1StarScore)
            Error(f, stars + "2StarScore",
                  std::to_string(c.min2StarScore) + " does not rise above min1StarScore " +
                      std::to_string(c.min1StarScore));
        if (c.min3StarScore <= c.min2StarScore)
            Error(f, stars + "3StarScore",
                  std::to_string(c.min3StarScore) + " does not rise above min2StarScore " +
                      std::to_string(c.min2StarScore));
        // The best score the campaign can give, from the number of graded taps and the shared
        // scoring values. If the third star asks for more, no player can earn it.
        const std::int32_t perfect =
            PerfectRunScore(graded.size(), CampaignScoring::Of(_db.Albums()));
        if (perfect < c.min3StarScore)
            Error(f, stars + "3StarScore",
                  "a perfect run scores " + std::to_string(perfect) + " (" +
                      std::to_string(graded.size()) + " graded taps), less than " +
                      std::to_string(c.min3StarScore));
    }

    void CheckTuning() {
        const ExtraFeatureConfig& e = _db.GameCfg().extraFeatureConfig;
        if (e.tierConfigs.empty())
            Error(kExtraFile, "tierConfigs", "needs at least one tier");
        else {
            // Tiers may be listed in any order, so the lowest is searched for. Requirements of 50,
            // 0 and 200 pass; 50 and 100 are reported at index 0, because a score below 50 would
            // have no tier.
            auto lowest = std::min_element(
                e.tierConfigs.begin(), e.tierConfigs.end(),
                [](const auto& x, const auto& y) { return x.scoreRequire < y.scoreRequire; });
            if (lowest->scoreRequire != 0)
                Error(
                    kExtraFile,
                    Index("tierConfigs", static_cast<std::size_t>(lowest - e.tierConfigs.begin())) +
                        ".scoreRequire",
                    "the lowest tier must require 0");
        }
        for (std::size_t i = 0; i < e.tierConfigs.size(); ++i)
            CheckImage(kExtraFile, Index("tierConfigs", i) + ".icon", e.tierConfigs[i].icon);
        // The name list arrives as raw JSON text and is parsed here. Bad JSON, a missing "names"
        // array and an array of empty strings all end with a count of 0 and share one error.
        Json names = Json::parse(e.nameList.text, nullptr, false);
        std::size_t count = 0;
        if (!names.is_discarded() && names.is_object() && names.contains("names") &&
            names["names"].is_array())
            for (const auto& n : names["names"])
                count += n.is_string() && !n.get<std::string>().empty();
        // The error names the list's own file when its path is known, and otherwise the record
        // that should refer to it.
        if (count == 0)
            Error(e.nameList.path.empty() ? kExtraFile : e.nameList.path,
                  e.nameList.path.empty() ? "nameList" : "names", "needs at least one name");
        // The record stores a and b next to the curve they derive from, so the line is computed
        // again and compared. This catches a curve that was edited without updating them.
        float a = 0, b = 0;
        if (!ExtraFeatureConfig::LineThroughLargestRanks(e.rankToScoreCurve, a, b))
            Error(kExtraFile, "rankToScoreCurve", "needs two keys of different rank");
        else {
            // The tolerance grows with the value but never drops below 1e-5: for a slope of -200 a
            // difference of up to about 0.002 is accepted. An exact comparison could fail on
            // rounding alone.
            if (std::abs(a - e.a) > 1e-5f * std::max(1.f, std::abs(a)))
                Error(kExtraFile, "a", "does not match the curve's last two keys");
            if (std::abs(b - e.b) > 1e-5f * std::max(1.f, std::abs(b)))
                Error(kExtraFile, "b", "does not match the curve's last two keys");
            if (a == 0) Error(kExtraFile, "a", "the last segment of the curve must fall");
        }
        if (e.dailyRewardCoinRewardValues.size() < 6)
            Error(kExtraFile, "dailyRewardCoinRewardValues", "needs six days");
        if (e.chestRoomCoinRewardValues.size() < 8)
            Error(kExtraFile, "chestRoomCoinRewardValues", "needs at least eight values");
        if (e.luckyWheelCoinRewardValues.empty())
            Error(kExtraFile, "luckyWheelCoinRewardValues", "needs values");
        if (e.decreaseRankTimeInterval < 0)
            Error(kExtraFile, "decreaseRankTimeInterval", "must not be negative");
        // The two lists are parallel, so a different length would leave a milestone without an
        // amount or an amount without a milestone.
        if (e.luckyWheelMilestones.size() != e.luckyWheelMilestoneCoins.size())
            Error(kExtraFile, "luckyWheelMilestoneCoins", "needs one amount per milestone");
        // A gift that pays nothing looks broken to the player who opens it.
        const std::pair<const char*, const GiftContent*> gifts[] = {
            {"dailyGiftCoins", &e.dailyGift},
            {"wheelGiftCoins", &e.wheelGift},
            {"chestGiftCoins", &e.chestGift},
            {"tierGiftCoins", &e.tierGift}};
        // Coins or keys alone are enough: 0 coins and 1 key pass, 0 and 0 do not. Negative amounts
        // are refused separately, so they cannot hide in the sum.
        for (const auto& [field, gift] : gifts)
            if (gift->coins < 0 || gift->keys < 0 || gift->coins + gift->keys == 0)
                Error(kExtraFile, field, "a gift must hold coins or keys");
        if (e.albumUnlockPrice < 0 || e.trackUnlockPrice < 0)
            Error(kExtraFile, "albumUnlockPrice", "prices must not be negative");
        // The game icon is optional, but one that is named must exist.
        CheckImage(kSettingFile, "gameIcon", _db.GameSetting().gameIcon, false);
        for (std::size_t i = 0; i < _db.UiCfg().atlas.size(); ++i)
            if (!std::filesystem::is_regular_file(_db.Resolve(_db.UiCfg().atlas[i])))
                Error(kUiFile, Index("atlas", i),
                      "file " + _db.UiCfg().atlas[i] + " does not exist");
    }

    void CheckStage() {
        const StageConfig& s = _db.Stage();
        CheckSkin(kStageFile, "defaultSkin", s.defaultSkin);
        CheckAnimation(kStageFile, "staticIdleAnim", s.staticIdleAnim);
        for (std::size_t i = 0; i < s.idleAnims.size(); ++i)
            CheckAnimation(kStageFile, Index("idleAnims", i), s.idleAnims[i]);
        // Templates are required only for backgrounds that some track uses, so a type that no
        // track uses may lack one without an error.
        for (const auto& [type, where] : _usedBackgrounds) {
            // Find gives a null pointer when the map has no entry for the type, which is a
            // different error from an entry whose picture is missing.
            const std::string* image = s.specialBackgroundTemplateMap.Find(type);
            if (!image)
                Error(kStageFile, std::string("specialBackgroundTemplateMap.") + ToString(type),
                      std::string("no template for the ") + ToString(type) +
                          " background used by " + where);
            else
                CheckImage(kStageFile,
                           std::string("specialBackgroundTemplateMap.") + ToString(type), *image);
        }
        // skeletonData is looked up as the name of a skin in the shared performer skeleton, not as
        // a file.
        for (std::size_t i = 0; i < _db.Characters().size(); ++i)
            CheckSkin("records/characters.json", Index("characterConfigs", i) + ".skeletonData",
                      _db.Characters()[i].skeletonData);
    }

    void CheckSounds() {
        for (const auto& [name, id] : _db.AudioCfg().uiSounds)
            CheckSound(kSoundFile, "uiSounds." + name, id);
    }

    // Compares the type alone, so the set treats two users of one background as equal and ignores
    // the second insert. If tracks[0] and tracks[3] both use Disco, the message names tracks[0].
    struct BgLess {
        bool operator()(const std::pair<BackgroundType, std::string>& x,
                        const std::pair<BackgroundType, std::string>& y) const {
            return x.first < y.first;
        }
    };

    const ContentDatabase& _db;
    std::vector<ContentError> _errors;
    std::unordered_set<platform::SoundEventId> _bankIds;
    bool _bankOk = false;
    bool _skeletonOk = false;
    std::set<std::string> _skins, _animations;
    std::map<std::string, Json> _atlases;
    std::set<std::pair<BackgroundType, std::string>, BgLess>
        _usedBackgrounds;  // first user of each type
};

}  // namespace

// Expects a database that has been parsed already, and returns an empty list when every check
// passes.
std::vector<ContentError> ValidateDatabase(const ContentDatabase& db) {
    return Validator(db).Run();
}

// Stops at the parse errors when there are any, because the rule checks need a complete database.
// Those errors and the rule errors therefore never appear in one list.
std::vector<ContentError> ValidateContent(const std::filesystem::path& dir) {
    auto parsed = ContentDatabase::Parse(dir);
    if (!parsed.database) return parsed.errors;
    return ValidateDatabase(*parsed.database);
}

}  // namespace lt
