/*
 * Loads the hand-written JSON into the structs of Sources, stopping at the first problem with a
 * SourceError. Load reads the tuning files, then parses the albums named in tuning/game.json in
 * their listed order. Within an album the order matters: tempo and loop length come first, then
 * chords, which the sounds are checked against, then tracks, which the preview list is checked
 * against, and last the campaign, which is planned from the parsed album. Reader carries the file
 * name and the path inside the document, so a failure deep in a nested list still says where it
 * is.
 */
#include "sources.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

#include "campaign_plan.hpp"
#include "stereo_buffer.hpp"

namespace contentgen {
namespace {

using Json = nlohmann::ordered_json;

Json ReadJson(const std::filesystem::path& root, const std::string& rel) {
    std::ifstream in(root / rel);
    if (!in) throw SourceError(rel, "(file)", "cannot be opened");
    try {
        return Json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw SourceError(rel, "(file)", std::string("is not valid JSON: ") + e.what());
    }
}

// Typed member access that names the file and field when something is off.
class Reader {
public:
    // The constructor rejects anything but an object, so a list element of the wrong type fails as
    // soon as Child wraps it.
    Reader(std::string file, const Json& node, std::string path = "")
        : _file(std::move(file)), _node(node), _path(std::move(path)) {
        if (!_node.is_object()) Fail("", "must be an object");
    }
    // Being noreturn lets callers use it as the last statement of a branch or of a function that
    // returns a value, as ParseKind does.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw SourceError(_file, Field(field), message);
    }
    // An empty field means the node itself. With the path "tracks[2].sounds[0]", "bars" gives
    // "tracks[2].sounds[0].bars" and an empty field gives the path alone.
    std::string Field(const std::string& field) const {
        if (_path.empty()) return field;
        return field.empty() ? _path : _path + "." + field;
    }
    bool Has(const std::string& key) const { return _node.contains(key); }
    const Json& Raw(const std::string& key) const {
        if (!Has(key)) Fail(key, "is missing");
        return _node.at(key);
    }
    // A null fallback makes the key required. A key that is present with the wrong type fails even
    // when there is a fallback, so a mistyped value is never silently replaced.
    std::string String(const std::string& key, const std::string* fallback = nullptr) const {
        if (!Has(key)) {
            if (fallback) return *fallback;
            Fail(key, "is missing");
        }
        if (!_node.at(key).is_string()) Fail(key, "must be a string");
        return _node.at(key).get<std::string>();
    }
    std::string StringOr(const std::string& key, const std::string& fallback) const {
        return String(key, &fallback);
    }
    int Int(const std::string& key, std::optional<int> fallback = std::nullopt) const {
        if (!Has(key)) {
            if (fallback) return *fallback;
            Fail(key, "is missing");
        }
        // A number written with a decimal point, such as 4.0, counts as a float in the JSON
        // library and is refused here.
        if (!_node.at(key).is_number_integer()) Fail(key, "must be an integer");
        return _node.at(key).get<int>();
    }
    double Number(const std::string& key, double fallback) const {
        if (!Has(key)) return fallback;
        if (!_node.at(key).is_number()) Fail(key, "must be a number");
        return _node.at(key).get<double>();
    }
    bool Bool(const std::string& key, bool fallback) const {
        if (!Has(key)) return fallback;
        if (!_node.at(key).is_boolean()) Fail(key, "must be true or false");
        return _node.at(key).get<bool>();
    }
    const Json& Array(const std::string& key) const {
        const Json& a = Raw(key);
        if (!a.is_array()) Fail(key, "must be an array");
        return a;
    }
    // A missing key gives an empty list rather than an error; ParseAlbum and Load check the count
    // where entries are required.
    std::vector<std::string> Strings(const std::string& key) const {
        std::vector<std::string> out;
        if (!Has(key)) return out;
        const Json& a = Array(key);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!a[i].is_string()) Fail(key + "[" + std::to_string(i) + "]", "must be a string");
            out.push_back(a[i].get<std::string>());
        }
        return out;
    }
    Reader Child(const Json& node, const std::string& field) const {
        return Reader(_file, node, Field(field));
    }
    const std::string& File() const { return _file; }

private:
    std::string _file;
    // Held by reference: the parsed document must outlive this Reader and its children, which is
    // why callers keep the Json in a named variable.
    const Json& _node;
    std::string _path;
};

Kind ParseKind(const Reader& r, const std::string& text) {
    if (text == "beat") return Kind::Beat;
    if (text == "effect") return Kind::Effect;
    if (text == "melody") return Kind::Melody;
    if (text == "voice") return Kind::Voice;
    r.Fail("kind", "must be beat, effect, melody or voice, not \"" + text + "\"");
}

// Decides whether ParseAlbum compares the chords under a sound's start points. A set style is
// enough by itself, and "vox" is matched as a prefix.
bool IsPitched(const LayerSource& layer) {
    return !layer.style.empty() || layer.instrument == "808" ||
           layer.instrument.rfind("vox", 0) == 0 || layer.instrument == "fx:riser" ||
           layer.instrument == "fx:laser" || layer.instrument == "fx:impact";
}

LayerSource ParseLayer(const Reader& r) {
    LayerSource l;
    // The name is stored unchecked; one that RenderDsp doesn't know throws there when a note is
    // rendered.
    l.instrument = r.String("instrument");
    l.style = r.StringOr("style", "");
    l.pattern = r.StringOr("pattern", "x");
    l.role = r.StringOr("role", "");
    l.vowels = r.Strings("vowels");
    l.octave = r.Int("octave", 4);
    l.gate = r.Number("gate", 0.9);
    l.gainDb = r.Number("gainDb", 0);
    l.pan = r.Number("pan", 0);
    l.reverb = r.Number("reverb", 0.15);
    l.lowpass = r.Number("lowpass", 0);
    l.seed = r.Int("seed", 0);
    static const std::set<std::string> styles = {"", "roots", "chords", "melody", "arp", "chop"};
    if (!styles.count(l.style)) r.Fail("style", "unknown style \"" + l.style + "\"");
    // The word "hold" stands for a whole pattern, so it is swapped for an empty string; otherwise
    // its first letter would be refused as an unknown step.
    for (char c : l.pattern == "hold" ? std::string() : l.pattern)
        if (std::string(".xXo-rt_^f| ").find(c) == std::string::npos)
            r.Fail("pattern", std::string("unknown step '") + c + "'");
    return l;
}

CampaignSource ParseCampaign(const Reader& r, const AlbumSource& album) {
    CampaignSource c;
    c.file = r.File();
    if (r.String("album") != album.albumId)
        r.Fail("album", "names another album than " + album.albumId);
    if (r.Has("stars")) {
        const Json& stars = r.Array("stars");
        for (std::size_t k = 0; k < stars.size(); ++k)
            if (!stars[k].is_number() || stars[k].get<double>() <= 0 || stars[k].get<double>() > 1)
                r.Fail("stars[" + std::to_string(k) + "]", "must be a fraction above 0, at most 1");
            else
                c.stars.push_back(stars[k].get<double>());
        // The list may be left out, but once present it needs exactly three strictly rising
        // values: 0.5, 0.7, 0.9 passes, 0.5, 0.5, 0.9 does not.
        if (c.stars.size() != 3 || !(c.stars[0] < c.stars[1] && c.stars[1] < c.stars[2]))
            r.Fail("stars", "needs three rising fractions");
    }
    const Json& sections = r.Array("sections");
    for (std::size_t i = 0; i < sections.size(); ++i) {
        Reader sr = r.Child(sections[i], "sections[" + std::to_string(i) + "]");
        CampaignSectionSource s;
        s.name = sr.String("name");
        s.bars = sr.Int("bars");
        s.at = sr.Int("at", 0);
        s.gap = sr.Int("gap", 16);
        s.leaveAt = sr.Int("leaveAt", 0);
        s.leaveGap = sr.Int("leaveGap", 0);
        if (s.at < 0 || s.gap < 0 || s.leaveAt < 0 || s.leaveGap < 0)
            sr.Fail("gap", "beats must not be negative");
        s.leave = sr.Strings("leave");
        if (sr.Has("enter")) {
            const Json& enter = sr.Array("enter");
            for (std::size_t g = 0; g < enter.size(); ++g) {
                const std::string gf = "enter[" + std::to_string(g) + "]";
                std::vector<std::string> group;
                // A bare id is a group of one: ["a", ["b", "c"]] becomes the groups {a} and {b,
                // c}.
                if (enter[g].is_string())
                    group.push_back(enter[g].get<std::string>());
                else if (enter[g].is_array()) {
                    for (const auto& id : enter[g]) {
                        if (!id.is_string()) sr.Fail(gf, "a group lists track ids");
                        group.push_back(id.get<std::string>());
                    }
                } else
                    sr.Fail(gf, "must be a track id or a list of track ids joining together");
                s.enter.push_back(std::move(group));
            }
        }
        c.sections.push_back(std::move(s));
    }
    return c;
}

AlbumSource ParseAlbum(const std::filesystem::path& root, const std::string& rel, int performers) {
    Json j = ReadJson(root, rel);
    Reader r(rel, j);
    AlbumSource a;
    a.file = rel;
    a.albumId = r.String("albumId");
    a.albumName = r.String("albumName");
    a.artistName = r.String("artistName");
    a.genre = r.String("genre");
    a.tempo = r.Int("tempo");
    if (a.tempo < 85 || a.tempo > 140) r.Fail("tempo", "must be 85 to 140 BPM");
    // FramesPerBeat truncates its division, so a remainder would make sounds shorter than their
    // beats. 48000 * 60 is 2880000: tempo 100 gives 28800 frames per beat, while 110 leaves a
    // remainder and is refused.
    if (((kSampleRate * 60) % a.tempo) != 0)
        r.Fail("tempo", "must give a whole number of samples per beat");
    a.totalBeats = r.Int("totalBeats");
    if (a.totalBeats < 16 || a.totalBeats > 64 || a.totalBeats % 4)
        r.Fail("totalBeats", "must be 16..64 whole bars");
    a.keyName = r.String("key");
    a.mode = r.String("mode");
    int keyRoot = PitchClass(a.keyName);
    if (keyRoot < 0) r.Fail("key", "unknown key \"" + a.keyName + "\"");
    // An exception from FromMode is turned into a SourceError, which adds the file and the field.
    try {
        a.scale = Scale::FromMode(keyRoot, a.mode);
    } catch (const std::exception& e) {
        r.Fail("mode", e.what());
    }
    a.swing = r.Number("swing", 0);
    a.unlockWithAds = r.Bool("unlockWithAds", false);
    a.primary = r.String("primary");
    a.secondary = r.String("secondary");
    a.accent = r.String("accent");
    a.stageBackgrounds = r.Int("stageBackgrounds", 2);
    if (a.stageBackgrounds < 2) r.Fail("stageBackgrounds", "needs at least two cycling pictures");
    auto chords = r.Strings("chords");
    // The pitched-sound check below indexes chords by bar, so the count has to match the loop: 32
    // beats need 8 chords.
    if (static_cast<int>(chords.size()) != a.LoopBars())
        r.Fail("chords", "needs one chord per bar (" + std::to_string(a.LoopBars()) + ")");
    for (std::size_t i = 0; i < chords.size(); ++i) {
        try {
            a.chords.push_back(Chord::Parse(chords[i]));
        } catch (const std::exception& e) {
            r.Fail("chords[" + std::to_string(i) + "]", e.what());
        }
    }
    a.previewTracks = r.Strings("previewTracks");
    a.previewBars = r.Int("previewBars", 4);

    const Json& tracks = r.Array("tracks");
    std::set<std::string> ids;
    // Indexed by the enum's values, Beat 0 to Voice 3; a new Kind needs a longer array and a
    // higher limit in the loop below.
    int kindCount[4] = {0, 0, 0, 0};
    for (std::size_t ti = 0; ti < tracks.size(); ++ti) {
        Reader tr = r.Child(tracks[ti], "tracks[" + std::to_string(ti) + "]");
        TrackSource t;
        t.id = tr.String("id");
        // Ids must be unique because FindTrack returns the first match.
        if (!ids.insert(t.id).second) tr.Fail("id", "duplicate track id \"" + t.id + "\"");
        t.name = tr.String("name");
        t.kind = ParseKind(tr, tr.String("kind"));
        ++kindCount[static_cast<int>(t.kind)];
        t.isLocked = tr.Bool("isLocked", false);
        t.specialBackground = tr.StringOr("specialBackground", "None");
        static const std::set<std::string> bgs = {"None",      "Horror",   "Disco",
                                                  "Christmas", "TrapStem", "NewYear"};
        if (!bgs.count(t.specialBackground)) tr.Fail("specialBackground", "unknown background");
        // Without a variant the track takes its position in the list, so tracks that name none all
        // differ.
        t.variant = tr.Int("variant", static_cast<int>(ti));
        const Json& sounds = tr.Array("sounds");
        if (sounds.empty()) tr.Fail("sounds", "a track needs at least one sound");
        for (std::size_t si = 0; si < sounds.size(); ++si) {
            Reader sr = tr.Child(sounds[si], "sounds[" + std::to_string(si) + "]");
            SoundSource s;
            s.id = sr.StringOr(
                "id", sounds.size() == 1 ? std::string("a") : std::string(1, char('a' + si)));
            s.bars = sr.Int("bars", 1);
            // Without a spacing the sound repeats back to back: two bars in an eight-bar loop
            // start at bars 0, 2, 4 and 6.
            s.everyBars = sr.Int("everyBars", s.bars);
            s.offsetBars = sr.Int("offsetBars", 0);
            if (s.bars < 1 || a.LoopBars() % s.everyBars || s.everyBars < s.bars ||
                s.offsetBars < 0 || s.offsetBars >= s.everyBars)
                sr.Fail("bars", "bars, everyBars and offsetBars must tile the loop");
            const Json& layers = sr.Array("layers");
            for (std::size_t li = 0; li < layers.size(); ++li)
                s.layers.push_back(
                    ParseLayer(sr.Child(layers[li], "layers[" + std::to_string(li) + "]")));
            // A pitched sound must meet the same chords wherever it starts.
            bool pitched = std::any_of(s.layers.begin(), s.layers.end(), IsPitched);
            // RenderSound makes one recording per sound, so it can fit only one run of chords. The
            // first start is the reference, and the remainder wraps a sound past the loop's end:
            // with 8 loop bars, bars 2, everyBars 4 and offsetBars 3, the second start covers bars
            // 7 and 0, compared with 3 and 4.
            if (pitched)
                for (int start = s.offsetBars + s.everyBars; start < a.LoopBars();
                     start += s.everyBars)
                    for (int b = 0; b < s.bars; ++b)
                        if (!(a.chords[(start + b) % a.LoopBars()] ==
                              a.chords[(s.offsetBars + b) % a.LoopBars()]))
                            sr.Fail("bars", "starts on bars with different chords");
            t.sounds.push_back(std::move(s));
        }
        a.tracks.push_back(std::move(t));
    }
    if (a.tracks.size() < 10 || a.tracks.size() > 16) r.Fail("tracks", "needs 10 to 16 tracks");
    for (int k = 0; k < 4; ++k)
        if (kindCount[k] < 2)
            r.Fail("tracks", std::string("needs at least two ") + KindName(Kind(k)) + " tracks");
    // Runs after the track loop because FindTrack searches the finished list.
    for (const auto& p : a.previewTracks)
        if (!a.FindTrack(p)) r.Fail("previewTracks", "no track \"" + p + "\"");

    // The campaign path is taken from the content root, not from the album's folder.
    std::string campaignFile = r.String("campaign");
    Json cj = ReadJson(root, campaignFile);
    a.campaign = ParseCampaign(Reader(campaignFile, cj), a);
    // Fills in the campaign's entries and totalBeat, which ParseCampaign leaves at their defaults.
    PlanCampaign(a, performers);
    return a;
}

}  // namespace

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Beat:
            return "beat";
        case Kind::Effect:
            return "effect";
        case Kind::Melody:
            return "melody";
        case Kind::Voice:
            return "voice";
    }
    return "?";
}

// Returns a pointer into tracks, or null when no id matches; adding tracks may move the elements
// and leave the pointer dangling.
const TrackSource* AlbumSource::FindTrack(const std::string& id) const {
    for (const auto& t : tracks)
        if (t.id == id) return &t;
    return nullptr;
}

// everyBars must be above zero or the loop never ends; the struct's own default is 0, and
// ParseAlbum puts bars there when no spacing is written. In a four-bar loop, offsetBars 1 and
// everyBars 2 give bars 1 and 3, so beats 5 and 13.
std::vector<int> StartPoints(const SoundSource& sound, const AlbumSource& album) {
    std::vector<int> points;
    for (int bar = sound.offsetBars; bar < album.LoopBars(); bar += sound.everyBars)
        points.push_back(bar * 4 + 1);
    return points;
}

Sources Sources::Load(const std::filesystem::path& root) {
    Sources s;
    s.root = root;
    s.game = ReadJson(root, "tuning/game.json");
    s.extraFeatures = ReadJson(root, "tuning/extra_features.json");
    s.names = ReadJson(root, "tuning/names.json");
    s.sound = ReadJson(root, "tuning/sound.json");
    s.ui = ReadJson(root, "tuning/ui.json");
    s.gameSetting = ReadJson(root, "tuning/game_setting.json");
    s.characters = ReadJson(root, "tuning/characters.json");
    s.deployment = ReadJson(root, "settings/deployment.json");
    Reader game("tuning/game.json", s.game);
    int performers = game.Int("performers");
    auto albums = game.Strings("albums");
    if (albums.size() < 4) game.Fail("albums", "needs at least four albums");
    std::set<std::string> ids;
    for (const auto& rel : albums) {
        s.albums.push_back(ParseAlbum(root, rel, performers));
        if (!ids.insert(s.albums.back().albumId).second)
            throw SourceError(rel, "albumId",
                              "duplicate album id \"" + s.albums.back().albumId + "\"");
    }
    return s;
}

}  // namespace contentgen
