/*
 * Turns a folder of JSON records into one database, or into a list of faults. Load calls Parse,
 * where ContentDatabaseReader fills a fresh database file by file, and then passes the result to
 * ValidateDatabase. Faults from the files gather in one shared list, and reading goes on after a
 * bad file so that one pass can report several. A database is returned only when no fault was
 * found. Inside an album the tracks are read before the campaign, because the campaign entries
 * hold pointers to them.
 */
#include "content/content_database.hpp"

#include <fstream>
#include <optional>

#include "content/content_validator.hpp"
#include "content/json_field_reader.hpp"

namespace lt {

namespace {

using Json = nlohmann::json;

// Serves both as the path to read and as the file name in errors about it.
constexpr const char* kGameConfig = "records/game_config.json";

// An integer key is turned into its decimal text, so 2 and "2" reach ParseScoreType as the same
// input. Other JSON types become an empty text and are refused; out is written on success only.
bool ParseScoreKey(const Json& j, ScoreType& out) {
    std::string text = j.is_string()           ? j.get<std::string>()
                       : j.is_number_integer() ? std::to_string(j.get<long long>())
                                               : "";
    auto v = text.empty() ? std::nullopt : ParseScoreType(text);
    if (v) out = *v;
    return v.has_value();
}

// Same scheme as ParseScoreKey: text or integer, with out untouched on failure.
bool ParseBackgroundKey(const Json& j, BackgroundType& out) {
    std::string text = j.is_string()           ? j.get<std::string>()
                       : j.is_number_integer() ? std::to_string(j.get<long long>())
                                               : "";
    auto v = text.empty() ? std::nullopt : ParseBackgroundType(text);
    if (v) out = *v;
    return v.has_value();
}

// Takes JSON integers only: 2.5, 10.0 and a quoted "10" are refused and leave out as it was.
bool ParseIntValue(const Json& j, std::int32_t& out) {
    if (!j.is_number_integer()) return false;
    out = static_cast<std::int32_t>(j.get<long long>());
    return true;
}

bool ParseStringValue(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

// The id is written as hex text; when FromHex cannot read it, the result is false and out keeps
// its value.
bool ParseSoundValue(const Json& j, platform::SoundEventId& out) {
    if (!j.is_string()) return false;
    auto id = platform::SoundEventId::FromHex(j.get<std::string>());
    if (id) out = *id;
    return id.has_value();
}

}  // namespace

// Fills a database from the files of one folder, collecting every fault.
class ContentDatabaseReader {
public:
    // Keeps references to both, so the database and the list must outlive the reader; Parse uses
    // it as a temporary for a single ReadAll.
    ContentDatabaseReader(ContentDatabase& db, std::vector<ContentError>& errors)
        : _db(db), _errors(errors) {}

    void ReadAll() {
        // These names stand when game_config.json cannot be read, so the album and extra records
        // are still checked in the same pass. That file may name other ones, which is why it is
        // read before them.
        std::string groupFile = "records/album_config_group.json";
        std::string extraFile = "records/extra_feature_config.json";
        if (auto j = ReadFile(kGameConfig)) {
            JsonFieldReader r(kGameConfig, *j, "", _errors);
            r.Read("maxOfflineRemindMinute", _db._game.maxOfflineRemindMinute);
            r.Read("albumConfigGroup", groupFile);
            r.Read("extraFeatureConfig", extraFile);
        }
        ReadAlbumGroup(groupFile);
        ReadExtraFeatures(extraFile);
        ReadSound("records/sound_config.json");
        ReadUi("records/ui_config.json");
        ReadGameSetting("records/game_setting.json");
        ReadStage("records/stage_config.json");
        ReadCharacters("records/characters.json");
    }

private:
    // Opens a file relative to the content folder. A missing file and malformed JSON each add an
    // error with an empty field name and return nothing. The caller then skips that record, and
    // the error alone is enough for Parse to withhold the database.
    std::optional<Json> ReadFile(const std::string& rel) {
        std::ifstream in(_db._dir / rel, std::ios::binary);
        if (!in) {
            _errors.push_back({rel, "", "is missing"});
            return std::nullopt;
        }
        // The last argument turns exceptions off: bad input comes back as a discarded value, which
        // is tested next.
        Json j = Json::parse(in, nullptr, false);
        if (j.is_discarded()) {
            _errors.push_back({rel, "", "is not valid JSON"});
            return std::nullopt;
        }
        return j;
    }

    void ReadAlbumGroup(const std::string& file) {
        auto j = ReadFile(file);
        if (!j) return;
        JsonFieldReader r(file, *j, "", _errors);
        AlbumConfigGroup& g = _db._game.albumConfigGroup;
        r.ReadTable<ScoreType, std::int32_t>("scoreMap", g.scoreMap, ParseScoreKey, ParseIntValue);
        r.Read("bonusPerfectStreakScore", g.bonusPerfectStreakScore);
        std::vector<std::string> albumFiles;
        r.Read("albumConfigs", albumFiles);
        g.albumConfigs.reserve(albumFiles.size());
        for (const auto& f : albumFiles) {
            if (auto a = ReadFile(f)) {
                // Moving the album into the list keeps the heap buffer of its tracks, so the
                // campaign's pointers to them stay valid, also when the list itself grows.
                g.albumConfigs.push_back(ReadAlbum(f, *a));
                // Added together with the album, and left out together with it, so that an index
                // means the same album in both lists; AlbumFile relies on this.
                _db._albumFiles.push_back(f);
            }
        }
    }

    AlbumConfig ReadAlbum(const std::string& file, const Json& j) {
        AlbumConfig a;
        JsonFieldReader r(file, j, "", _errors);
        r.Read("albumId", a.albumId);
        r.Read("albumName", a.albumName);
        r.Read("artistName", a.artistName);
        r.Read("artistIcon", a.artistIcon);
        r.Read("albumIcon", a.albumIcon);
        r.Read("tempo", a.tempo);
        r.Read("totalBeats", a.totalBeats);
        r.Read("unlockWithAds", a.unlockWithAds);
        r.Read("preview", a.preview);
        r.Read("stageBackgrounds", a.stageBackgrounds);
        r.Read("genre", a.genre);
        const Json* tracks = r.Array("tracks");
        // Only saves regrowth: no pointer into the tracks is taken until the list is complete. A
        // null array counts as 0.
        a.tracks.reserve(tracks ? tracks->size() : 0);
        r.ForEachObject("tracks", [&](const JsonFieldReader& tr, std::size_t) {
            TrackConfig t;
            tr.Read("trackId", t.trackId);
            tr.Read("trackName", t.trackName);
            tr.ReadEnum("kind", t.kind, ParseTrackKind);
            tr.Read("iconOn", t.iconOn);
            tr.Read("iconOff", t.iconOff);
            tr.Read("skin", t.skin);
            tr.Read("idleAnim", t.idleAnim);
            tr.Read("isLocked", t.isLocked);
            tr.ReadEnum("specialBackground", t.specialBackground, ParseBackgroundType);
            tr.ForEachObject("trackSounds", [&](const JsonFieldReader& sr, std::size_t) {
                TrackSound s;
                sr.Read("sound", s.sound);
                sr.Read("anim", s.anim);
                sr.Read("startPoints", s.startPoints);
                t.trackSounds.push_back(std::move(s));
            });
            a.tracks.push_back(std::move(t));
        });
        // Nothing may be added to a.tracks from here on: growing the vector would move the tracks
        // and leave the campaign's pointers dangling.
        if (const Json* c = r.Object("campaignConfig")) {
            JsonFieldReader cr(file, *c, "campaignConfig", _errors);
            CampaignConfig& cc = a.campaignConfig;
            cr.Read("totalBeat", cc.totalBeat);
            cr.Read("min1StarScore", cc.min1StarScore);
            cr.Read("min2StarScore", cc.min2StarScore);
            cr.Read("min3StarScore", cc.min3StarScore);
            cr.ForEachObject("trackDatas", [&](const JsonFieldReader& er, std::size_t) {
                CampaignTrackData d;
                std::string trackId;
                er.Read("track", trackId);
                er.Read("startBeat", d.startBeat);
                er.Read("endBeat", d.endBeat);
                // Turns the id written in the script into the address of the track. Should two
                // tracks share an id, the first one is taken.
                d.track = a.FindTrack(trackId);
                // An unknown id is reported and its entry left out, which keeps the pointer
                // non-null in what is stored.
                if (!d.track)
                    er.Error("track", "\"" + trackId + "\" is not a track of album " + a.albumId);
                else
                    cc.trackDatas.push_back(d);
            });
        }
        // Built in place or moved out, since copying is deleted; either way the tracks keep their
        // addresses.
        return a;
    }

    // The gifts are flat keys in the JSON but nested records in memory: dailyGiftCoins goes to
    // dailyGift.coins.
    void ReadExtraFeatures(const std::string& file) {
        auto j = ReadFile(file);
        if (!j) return;
        JsonFieldReader r(file, *j, "", _errors);
        ExtraFeatureConfig& e = _db._game.extraFeatureConfig;
        r.Read("onlineRewardInterval", e.onlineRewardInterval);
        r.Read("onlineRewardValue", e.onlineRewardValue);
        r.Read("freeSpinInterval", e.freeSpinInterval);
        r.Read("luckyWheelCoinRewardValues", e.luckyWheelCoinRewardValues);
        r.Read("chestRoomCoinRewardValues", e.chestRoomCoinRewardValues);
        r.Read("dailyRewardCoinRewardValues", e.dailyRewardCoinRewardValues);
        r.Read("tierConfigPath", e.tierConfigPath);
        r.Read("a", e.a);
        r.Read("b", e.b);
        r.Read("minDecreaseRankOfflineTime", e.minDecreaseRankOfflineTime);
        r.Read("decreaseRankTimeInterval", e.decreaseRankTimeInterval);
        r.Read("decreaseRankScoreOffset", e.decreaseRankScoreOffset);
        r.Read("offlineRewardMinTime", e.offlineRewardMinTime);
        r.Read("albumUnlockPrice", e.albumUnlockPrice);
        r.Read("trackUnlockPrice", e.trackUnlockPrice);
        r.Read("dailyGiftCoins", e.dailyGift.coins);
        r.Read("dailyGiftKeys", e.dailyGift.keys);
        r.Read("wheelGiftCoins", e.wheelGift.coins);
        r.Read("wheelGiftKeys", e.wheelGift.keys);
        r.Read("chestGiftCoins", e.chestGift.coins);
        r.Read("chestGiftKeys", e.chestGift.keys);
        r.Read("tierGiftCoins", e.tierGift.coins);
        r.Read("tierGiftKeys", e.tierGift.keys);
        r.Read("luckyWheelMilestones", e.luckyWheelMilestones);
        r.Read("luckyWheelMilestoneCoins", e.luckyWheelMilestoneCoins);
        r.ForEachObject("tierConfigs", [&](const JsonFieldReader& tr, std::size_t) {
            TierConfig t;
            tr.Read("tierName", t.tierName);
            tr.Read("scoreRequire", t.scoreRequire);
            tr.Read("icon", t.icon);
            tr.ReadEnum("rewardType", t.rewardType, ParseRewardType);
            tr.Read("coinRewardValue", t.coinRewardValue);
            e.tierConfigs.push_back(t);
        });
        // Collected first because the curve is built from the whole list of keys at once; without
        // keys it is built from an empty list.
        std::vector<platform::CurveKey> keys;
        r.ForEachObject("rankToScoreCurve", [&](const JsonFieldReader& kr, std::size_t) {
            platform::CurveKey k;
            kr.Read("time", k.time);
            kr.Read("value", k.value);
            kr.Read("inTangent", k.inTangent);
            kr.Read("outTangent", k.outTangent);
            keys.push_back(k);
        });
        e.rankToScoreCurve = platform::AnimationCurve(std::move(keys));
        std::string names;
        r.Read("nameList", names);
        // An empty name means there is no names file: nothing is opened and no error is added
        // here.
        if (!names.empty()) {
            e.nameList.path = names;
            // The path is relative to the content folder, not to the record that names it. A file
            // that cannot be opened is reported against the nameList field of that record;
            // otherwise its bytes are kept whole as one text, line breaks included.
            std::ifstream in(_db._dir / names, std::ios::binary);
            if (!in)
                _errors.push_back({file, "nameList", "names file " + names + " is missing"});
            else
                e.nameList.text.assign(std::istreambuf_iterator<char>(in), {});
        }
    }

    void ReadSound(const std::string& file) {
        auto j = ReadFile(file);
        if (!j) return;
        JsonFieldReader r(file, *j, "", _errors);
        r.Read("MusicVolume", _db._audio.MusicVolume);
        r.Read("SfxVolume", _db._audio.SfxVolume);
        // Keys are plain strings and values hex event ids, each checked by its own parser.
        r.ReadTable<std::string, platform::SoundEventId>("uiSounds", _db._audio.uiSounds,
                                                         ParseStringValue, ParseSoundValue);
    }

    void ReadUi(const std::string& file) {
        auto j = ReadFile(file);
        if (!j) return;
        JsonFieldReader r(file, *j, "", _errors);
        r.ReadTable<std::string, std::string>("panelInstances", _db._ui.panelInstances,
                                              ParseStringValue, ParseStringValue);
        r.Read("screenTemplate", _db._ui.screenTemplate);
        r.Read("popupTemplate", _db._ui.popupTemplate);
        r.Read("buttonTemplate", _db._ui.buttonTemplate);
        r.Read("atlas", _db._ui.atlas);
    }

    void ReadGameSetting(const std::string& file) {
        auto j = ReadFile(file);
        if (!j) return;
        JsonFieldReader r(file, *j, "", _errors);
        ZOGameSetting& s = _db._setting;
        r.Read("gameName", s.gameName);
        r.Read("gameIcon", s.gameIcon);
        r.Read("gameVersion", s.gameVersion);
        r.Read("bundleVersion", s.bundleVersion);
        r.Read("buildVersion", s.buildVersion);
        r.Read("analyticsEventPrefix", s.analyticsEventPrefix);
        // Comes last, once the fields of the record have been read into s.
        s.ReadDeploymentSettings();
    }

    void ReadStage(const std::string& file) {
        auto j = ReadFile(file);
        if (!j) return;
        JsonFieldReader r(file, *j, "", _errors);
        StageConfig& s = _db._stage;
        r.Read("performerSkeleton", s.performerSkeleton);
        r.Read("performerCount", s.performerCount);
        r.Read("defaultSkin", s.defaultSkin);
        r.Read("staticIdleAnim", s.staticIdleAnim);
        r.Read("idleAnims", s.idleAnims);
        r.ReadTable<BackgroundType, std::string>("specialBackgroundTemplateMap",
                                                 s.specialBackgroundTemplateMap, ParseBackgroundKey,
                                                 ParseStringValue);
    }

    void ReadCharacters(const std::string& file) {
        auto j = ReadFile(file);
        if (!j) return;
        JsonFieldReader r(file, *j, "", _errors);
        // Characters are appended in file order, repeated ids included.
        r.ForEachObject("characterConfigs", [&](const JsonFieldReader& cr, std::size_t) {
            CharacterConfig c;
            cr.ReadEnum("id", c.id, ParseCharacter);
            cr.Read("skeletonData", c.skeletonData);
            cr.Read("avatar", c.avatar);
            cr.Read("goldPrice", c.goldPrice);
            cr.Read("adsPrice", c.adsPrice);
            _db._characters.push_back(c);
        });
    }

    ContentDatabase& _db;
    std::vector<ContentError>& _errors;
};

// Reads without validating: a database from here had no reading errors, but its values have not
// been through ValidateDatabase.
ContentDatabase::LoadResult ContentDatabase::Parse(const std::filesystem::path& dir) {
    LoadResult result;
    std::unique_ptr<ContentDatabase> db(new ContentDatabase());
    db->_dir = dir;
    // Stops early so that a wrong folder gives one error instead of one for each file not found in
    // it.
    if (!std::filesystem::is_directory(dir)) {
        result.errors.push_back({dir.string(), "", "is not a content folder"});
        return result;
    }
    ContentDatabaseReader(*db, result.errors).ReadAll();
    // A partly filled database is not handed out: after an error it is destroyed when db goes out
    // of scope.
    if (result.errors.empty()) result.database = std::move(db);
    return result;
}

ContentDatabase::LoadResult ContentDatabase::Load(const std::filesystem::path& dir) {
    LoadResult result = Parse(dir);
    if (!result.database) return result;
    // Parse delivered a database, so its error list is empty and the assignment loses nothing.
    result.errors = ValidateDatabase(*result.database);
    // Keeps the rule that a result holds either a database or errors, not both.
    if (!result.errors.empty()) result.database.reset();
    return result;
}

// Drops everything from the first # on: "ui/a.json#b" gives the content folder plus "ui/a.json".
// Without a # find returns npos, and substr keeps the whole text.
std::filesystem::path ContentDatabase::Resolve(const std::string& relative) const {
    return _dir / relative.substr(0, relative.find('#'));
}

// Compares addresses, so the album must be the very object held by this database; an equal one
// from elsewhere gives an empty string. The second bound keeps the index inside _albumFiles.
std::string ContentDatabase::AlbumFile(const AlbumConfig& album) const {
    const auto& albums = _game.albumConfigGroup.albumConfigs;
    for (std::size_t i = 0; i < albums.size() && i < _albumFiles.size(); ++i)
        if (&albums[i] == &album) return _albumFiles[i];
    return "";
}

}  // namespace lt
