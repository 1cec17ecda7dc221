/*
 * Turns the saved tree into JSON text and back, and answers small lookups on the user's maps.
 * Reading starts from a fresh GameData and overwrites only members whose JSON type and range fit.
 * Misfits are gathered through the shared g_reading, which DeserializeGameData sets before the
 * Read and ReadMap calls and clears after them. A key must be spelled alike in the writing and the
 * reading function, or its field falls back to the default on the next load.
 */
#include "player/game_data.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/number_text.hpp"
#include "platform/ordered_json_reader.hpp"
#include "player/game_flow.hpp"

namespace lt {
namespace {

using Json = nlohmann::ordered_json;

// Volumes are single precision; write their shortest text ("0.8", not 0.800000011920929).
double ShortestDouble(float value) {
    // Parsed from the decimal text because a direct widening would carry the float's rounding
    // error into the double.
    return std::strtod(platform::ShortestText(value).c_str(), nullptr);
}

// The dictionary's keys are unique, so members are appended without a lookup each.
template <typename V>
Json MapToJson(const SerializedDictionary<std::string, V>& map) {
    // An empty map comes out as {} this way; a default Json is null, which ReadMap would report as
    // a problem.
    Json out = Json::object();
    for (const auto& [k, v] : map) platform::AppendNewMember(out, k, Json(v));
    return out;
}

// The float test stands before is_number, which is true for fractions too.
const char* KindName(const Json& v) {
    if (v.is_boolean()) return "a boolean";
    if (v.is_number_float()) return "a fraction";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return "null";
}

// Names what TryRead accepts for T, so the two have to change together.
template <typename T>
const char* Expected() {
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    if constexpr (std::is_same_v<T, int>) return "a 32-bit integer";
    if constexpr (std::is_same_v<T, float>) return "a number";
    if constexpr (std::is_same_v<T, std::string>) return "a text";
    if constexpr (std::is_same_v<T, platform::DateTime>) return "a date-time the clock can hold";
    return "a value";
}

// What was found wrong while reading, by field ("user.money: the text "5000", not a 32-bit
// integer"), for the section being read.
struct ReadingContext {
    // Borrowed from the caller of DeserializeGameData; null when that caller wants no list, and
    // Add then does nothing.
    std::vector<std::string>* problems = nullptr;
    // Prefix of the reported names, set before the members of a part are read.
    std::string section;
    void Add(const std::string& field, const std::string& what) {
        if (problems) problems->push_back(field + ": " + what);
    }
};
// Shared by the reading helpers so that their calls need no extra argument; two reads must
// therefore not overlap.
ReadingContext g_reading;

// Reading helpers: a member of the wrong type keeps its default (and is reported).
template <typename T>
bool TryRead(const Json& v, T& out) {
    // On failure `out` is left untouched, which is what keeps a field's default in place.
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        out = v.template get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // True for signed and unsigned whole numbers, but not for 5.0, which counts as a fraction.
        if (!v.is_number_integer()) return false;
        // Large unsigned values are refused before the signed fetch, where they would wrap:
        // 18446744073709551615 would arrive as -1 and pass the range test below.
        if (v.is_number_unsigned() && v.template get<unsigned long long>() > INT32_MAX)
            return false;
        long long n = v.template get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = static_cast<int>(n);
    } else if constexpr (std::is_same_v<T, float>) {
        // Whole numbers are taken as well, so a volume stored as 1 is read. The bound is tested on
        // the double, because a value such as 1e39 does not fit a float.
        if (!v.is_number()) return false;
        double d = v.template get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return false;
        out = v.template get<std::string>();
    } else if constexpr (std::is_same_v<T, platform::DateTime>) {
        if (!v.is_string()) return false;
        auto dt = platform::DateTime::Parse(v.template get<std::string>());
        if (!dt) return false;
        out = *dt;
    }
    // A new field type needs a branch of its own above; without one, the call reports success and
    // leaves `out` as it was.
    return true;
}

// Builds the part of a problem line after the field name. Whole numbers and texts of up to 40
// bytes are quoted, longer texts are named only by kind to keep the line short. For an int field,
// 3000000000 gives "the number 3000000000, not a 32-bit integer" and 1.5 gives "a fraction, not a
// 32-bit integer".
std::string Describe(const Json& v, const char* expected) {
    std::string found = KindName(v);
    if (v.is_number_integer()) found = "the number " + v.dump();
    if (v.is_string() && v.get_ref<const std::string&>().size() <= 40)
        found = "the text " + v.dump();
    return found + ", not " + expected;
}

template <typename T>
void Read(const Json& obj, const char* key, T& out) {
    auto it = obj.find(key);
    // An absent key is not a problem and goes unreported; the default stays.
    if (it == obj.end()) return;
    if (!TryRead(*it, out))
        g_reading.Add(g_reading.section + "." + key, Describe(*it, Expected<T>()));
}

// Fills the map entry by entry, so a bad value costs only its own entry. However many fail, they
// make one problem line with their count and the first key.
template <typename V>
void ReadMap(const Json& obj, const char* key, SerializedDictionary<std::string, V>& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    auto& p = g_reading;
    std::string field = g_reading.section + "." + key;
    if (!it->is_object()) {
        p.Add(field, Describe(*it, "an object"));
        return;
    }
    // Only the note is made here; the loop below does the cutting. It stops on entries accepted,
    // not entries seen: of 10,002 entries with two bad ones, all 10,000 good ones are kept,
    // although the note is made.
    if (it->size() > kMaxSavedMapEntries)
        p.Add(field, std::to_string(it->size()) + " entries, more than the " +
                         std::to_string(kMaxSavedMapEntries) + " kept");
    std::size_t bad = 0;
    std::string firstBad;
    for (auto m = it->begin(); m != it->end() && out.size() < kMaxSavedMapEntries; ++m) {
        V value{};
        if (TryRead(m.value(), value)) {
            out[m.key()] = value;
        } else if (bad++ == 0) {
            firstBad = m.key();
        }
    }
    if (bad > 0)
        p.Add(field, std::to_string(bad) + " entries not " + Expected<V>() + " (first '" +
                         firstBad + "')");
}

}  // namespace

// IsTutExecuted looks these names up in the stored map, so a changed name no longer matches
// entries saved under the old one.
const char* TutIdName(TutId id) {
    switch (id) {
        case TutId::Tut1:
            return "Tut1";
        case TutId::Tut2:
            return "Tut2";
        case TutId::CampaignTut0:
            return "CampaignTut0";
        case TutId::CampaignTut1:
            return "CampaignTut1";
        case TutId::CampaignTut2:
            return "CampaignTut2";
    }
    // The switch has no default label, which lets compilers point out a TutId without a name; only
    // a value outside the enumerators gets here.
    return "Tut1";
}

int UserData::GetBestScore(const std::string& albumId) const {
    const int* v = albumBestScoreMap.Find(albumId);
    return v ? *v : 0;
}

// An entry that holds false counts the same as no entry.
bool UserData::IsTutExecuted(TutId id) const {
    const bool* v = tutExecutedMap.Find(TutIdName(id));
    return v && *v;
}

// Fields at their defaults are written too, so changing a default in the structs does not reach a
// player whose save already holds the field.
std::string SerializeGameData(const GameData& data) {
    const SettingData& s = data.setting;
    const UserData& u = data.user;
    Json setting = Json::object();
    setting["androidPnIndexes"] = MapToJson(s.androidPnIndexes);
    setting["enablePn"] = s.enablePn;
    setting["requestedPn"] = s.requestedPn;
    setting["haptic"] = s.haptic;
    setting["masterVolume"] = ShortestDouble(s.masterVolume);
    setting["soundVolume"] = ShortestDouble(s.soundVolume);
    setting["musicVolume"] = ShortestDouble(s.musicVolume);
    setting["highPerformance"] = s.highPerformance;
    setting["iOsTrackingRequested"] = s.iOsTrackingRequested;
    setting["timingOffsetMs"] = s.timingOffsetMs;

    Json user = Json::object();
    user["lastTimeLogOut"] = u.lastTimeLogOut.ToIso8601();
    user["level"] = u.level;
    user["money"] = u.money;
    user["score"] = u.score;
    user["name"] = u.name;
    user["luckyWheelProgress"] = u.luckyWheelProgress;
    user["isConsentUpdated"] = u.isConsentUpdated;
    user["isFirstTimeOpen"] = u.isFirstTimeOpen;
    user["lastFreeSpinTime"] = u.lastFreeSpinTime.ToIso8601();
    user["dailyRewardClaimedCount"] = u.dailyRewardClaimedCount;
    user["lastDailyRewardClaimTime"] = u.lastDailyRewardClaimTime.ToIso8601();
    user["tutExecutedMap"] = MapToJson(u.tutExecutedMap);
    user["albumBestScoreMap"] = MapToJson(u.albumBestScoreMap);
    user["albumUnlockedMap"] = MapToJson(u.albumUnlockedMap);
    user["noAdsUntil"] = u.noAdsUntil.ToIso8601();
    user["rated"] = u.rated;
    user["totalScoreOffset"] = u.totalScoreOffset;
    user["sessionPlayed"] = u.sessionPlayed;
    // Written with a capital K, unlike its neighbours; the reader asks for the same spelling.
    user["KeyCount"] = u.KeyCount();

    Json root = Json::object();
    root["setting"] = std::move(setting);
    root["user"] = std::move(user);
    return root.dump();
}

bool DeserializeGameData(const std::string& text, GameData& data, std::string* error,
                         std::vector<std::string>* problems) {
    // Reset first, so that nothing of the caller's earlier values survives, even when the result
    // is false.
    data = GameData{};
    // Tested before parsing, so an oversized text costs no parse. The limit is 4,194,304 bytes,
    // and a text of exactly that size is still read.
    if (text.size() > kMaxSavedTextBytes) {
        if (error)
            *error = "the saved game is " + std::to_string(text.size()) + " bytes, more than " +
                     std::to_string(kMaxSavedTextBytes);
        return false;
    }
    std::string parseError;
    auto parsed = platform::ReadOrderedJson(text, &parseError);
    if (!parsed) {
        if (error) *error = parseError;
        return false;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        if (error) *error = "the saved game is not a JSON object";
        return false;
    }
    // From here on the result is true, even if both parts are absent or unusable; what went wrong
    // shows only in the problems list.
    g_reading = {problems, ""};
    // The section is still empty here, so a part that is not an object is reported under its bare
    // name; the blocks below then skip it.
    for (const char* part : {"setting", "user"})
        if (auto it = root.find(part); it != root.end() && !it->is_object())
            g_reading.Add(part, Describe(*it, "an object"));
    if (auto it = root.find("setting"); it != root.end() && it->is_object()) {
        const Json& j = *it;
        g_reading.section = "setting";
        SettingData& s = data.setting;
        ReadMap(j, "androidPnIndexes", s.androidPnIndexes);
        Read(j, "enablePn", s.enablePn);
        Read(j, "requestedPn", s.requestedPn);
        Read(j, "haptic", s.haptic);
        Read(j, "masterVolume", s.masterVolume);
        Read(j, "soundVolume", s.soundVolume);
        Read(j, "musicVolume", s.musicVolume);
        Read(j, "highPerformance", s.highPerformance);
        Read(j, "iOsTrackingRequested", s.iOsTrackingRequested);
        // A stored 900 ends as 300. That is not reported as a problem, since Read accepted the
        // number.
        Read(j, "timingOffsetMs", s.timingOffsetMs);
        // A hand-edited or damaged value must not throw every tap out of its window.
        s.timingOffsetMs = std::clamp(s.timingOffsetMs, -300, 300);
    }
    if (auto it = root.find("user"); it != root.end() && it->is_object()) {
        const Json& j = *it;
        g_reading.section = "user";
        UserData& u = data.user;
        // The default is the moment of this load, set by GameData{} above, so without a readable
        // value the player counts as having left just now.
        Read(j, "lastTimeLogOut", u.lastTimeLogOut);
        Read(j, "level", u.level);
        Read(j, "money", u.money);
        Read(j, "score", u.score);
        Read(j, "name", u.name);
        Read(j, "luckyWheelProgress", u.luckyWheelProgress);
        Read(j, "isConsentUpdated", u.isConsentUpdated);
        Read(j, "isFirstTimeOpen", u.isFirstTimeOpen);
        Read(j, "lastFreeSpinTime", u.lastFreeSpinTime);
        Read(j, "dailyRewardClaimedCount", u.dailyRewardClaimedCount);
        Read(j, "lastDailyRewardClaimTime", u.lastDailyRewardClaimTime);
        ReadMap(j, "tutExecutedMap", u.tutExecutedMap);
        ReadMap(j, "albumBestScoreMap", u.albumBestScoreMap);
        ReadMap(j, "albumUnlockedMap", u.albumUnlockedMap);
        Read(j, "noAdsUntil", u.noAdsUntil);
        Read(j, "rated", u.rated);
        Read(j, "totalScoreOffset", u.totalScoreOffset);
        Read(j, "sessionPlayed", u.sessionPlayed);
        // Read through a local because the field is private and its setter limits the range: a
        // stored 7 becomes 3, and -2 or a missing key gives 0.
        int keys = 0;
        Read(j, "KeyCount", keys);
        u.SetKeyCount(keys);
    }
    // Drops the pointer to the caller's list, which may not outlive this call.
    g_reading = {};
    return true;
}

}  // namespace lt
