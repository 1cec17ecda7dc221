#include "sources.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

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
    Reader(std::string file, const Json& node, std::string path = "")
        : _file(std::move(file)), _node(node), _path(std::move(path)) {
        if (!_node.is_object()) Fail("", "must be an object");
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw SourceError(_file, Field(field), message);
    }
    std::string Field(const std::string& field) const {
        if (_path.empty()) return field;
        return field.empty() ? _path : _path + "." + field;
    }
    bool Has(const std::string& key) const { return _node.contains(key); }
    const Json& Raw(const std::string& key) const {
        if (!Has(key)) Fail(key, "is missing");
        return _node.at(key);
    }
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

bool IsPitched(const LayerSource& layer) {
    return !layer.style.empty() || layer.instrument == "808" ||
           layer.instrument.rfind("vox", 0) == 0 || layer.instrument == "fx:riser" ||
           layer.instrument == "fx:laser" || layer.instrument == "fx:impact";
}

LayerSource ParseLayer(const Reader& r) {
    LayerSource l;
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
    for (char c : l.pattern == "hold" ? std::string() : l.pattern)
        if (std::string(".xXo-rt_^f| ").find(c) == std::string::npos)
            r.Fail("pattern", std::string("unknown step '") + c + "'");
    return l;
}

void CheckCampaign(const AlbumSource& album, int performers) {
    const CampaignSource& c = album.campaign;
    const std::string& f = c.file;
    if (c.entries.size() < 10 || c.entries.size() > 25)
        throw SourceError(f, "entries",
                          "needs 10 to 25 entries, has " + std::to_string(c.entries.size()));
    std::vector<int> starts;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        const auto& e = c.entries[i];
        std::string field = "entries[" + std::to_string(i) + "]";
        const TrackSource* t = album.FindTrack(e.track);
        if (!t)
            throw SourceError(f, field + ".track",
                              "no track \"" + e.track + "\" in " + album.albumId);
        if (e.startBeat < 1) throw SourceError(f, field + ".startBeat", "must be at least 1");
        if (e.endBeat <= e.startBeat || e.endBeat > c.totalBeat)
            throw SourceError(f, field + ".endBeat",
                              "must be after startBeat and at most totalBeat");
        int inLoop = (e.startBeat - 1) % album.totalBeats + 1;
        bool onStart = false;
        for (const auto& s : t->sounds)
            for (int p : StartPoints(s, album)) onStart |= p == inLoop;
        if (!onStart)
            throw SourceError(f, field + ".startBeat",
                              "beat " + std::to_string(inLoop) +
                                  " of the loop is not a start point of " + e.track);
        starts.push_back(e.startBeat);
    }
    // The stage would put a second copy of a track that is still playing on another performer.
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        for (std::size_t j = i + 1; j < c.entries.size(); ++j) {
            const auto& x = c.entries[i];
            const auto& y = c.entries[j];
            if (x.track == y.track && x.startBeat < y.endBeat && y.startBeat < x.endBeat)
                throw SourceError(f, "entries[" + std::to_string(j) + "]",
                                  "track " + y.track + " is already on stage");
        }
    std::sort(starts.begin(), starts.end());
    for (std::size_t i = 1; i < starts.size(); ++i)
        if (starts[i] - starts[i - 1] < 8)
            throw SourceError(f, "entries",
                              "entries at beats " + std::to_string(starts[i - 1]) + " and " +
                                  std::to_string(starts[i]) + " are less than 8 beats apart");
    if (c.totalBeat <= starts.back())
        throw SourceError(f, "totalBeat", "must come after the last entry");
    for (int beat = 1; beat <= c.totalBeat; ++beat) {
        int active = 0;
        for (const auto& e : c.entries) active += e.startBeat <= beat && beat < e.endBeat;
        if (active > performers)
            throw SourceError(f, "entries",
                              std::to_string(active) + " tracks on stage at beat " +
                                  std::to_string(beat) + ", more than the performers");
    }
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
    if (((kSampleRate * 60) % a.tempo) != 0)
        r.Fail("tempo", "must give a whole number of samples per beat");
    a.totalBeats = r.Int("totalBeats");
    if (a.totalBeats < 16 || a.totalBeats > 64 || a.totalBeats % 4)
        r.Fail("totalBeats", "must be 16..64 whole bars");
    a.keyName = r.String("key");
    a.mode = r.String("mode");
    int keyRoot = PitchClass(a.keyName);
    if (keyRoot < 0) r.Fail("key", "unknown key \"" + a.keyName + "\"");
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
    int kindCount[4] = {0, 0, 0, 0};
    for (std::size_t ti = 0; ti < tracks.size(); ++ti) {
        Reader tr = r.Child(tracks[ti], "tracks[" + std::to_string(ti) + "]");
        TrackSource t;
        t.id = tr.String("id");
        if (!ids.insert(t.id).second) tr.Fail("id", "duplicate track id \"" + t.id + "\"");
        t.name = tr.String("name");
        t.kind = ParseKind(tr, tr.String("kind"));
        ++kindCount[static_cast<int>(t.kind)];
        t.isLocked = tr.Bool("isLocked", false);
        t.specialBackground = tr.StringOr("specialBackground", "None");
        static const std::set<std::string> bgs = {"None",      "Horror",   "Disco",
                                                  "Christmas", "TrapStem", "NewYear"};
        if (!bgs.count(t.specialBackground)) tr.Fail("specialBackground", "unknown background");
        t.variant = tr.Int("variant", static_cast<int>(ti));
        const Json& sounds = tr.Array("sounds");
        if (sounds.empty()) tr.Fail("sounds", "a track needs at least one sound");
        for (std::size_t si = 0; si < sounds.size(); ++si) {
            Reader sr = tr.Child(sounds[si], "sounds[" + std::to_string(si) + "]");
            SoundSource s;
            s.id = sr.StringOr(
                "id", sounds.size() == 1 ? std::string("a") : std::string(1, char('a' + si)));
            s.bars = sr.Int("bars", 1);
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
    for (const auto& p : a.previewTracks)
        if (!a.FindTrack(p)) r.Fail("previewTracks", "no track \"" + p + "\"");

    std::string campaignFile = r.String("campaign");
    Json cj = ReadJson(root, campaignFile);
    Reader cr(campaignFile, cj);
    a.campaign.file = campaignFile;
    a.campaign.totalBeat = cr.Int("totalBeat");
    const Json& entries = cr.Array("entries");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Reader er = cr.Child(entries[i], "entries[" + std::to_string(i) + "]");
        a.campaign.entries.push_back({er.String("track"), er.Int("startBeat"), er.Int("endBeat")});
    }
    CheckCampaign(a, performers);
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

const TrackSource* AlbumSource::FindTrack(const std::string& id) const {
    for (const auto& t : tracks)
        if (t.id == id) return &t;
    return nullptr;
}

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
