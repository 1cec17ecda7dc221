/*
 * Turns a JSON bank file into event descriptions with decoded samples, or into one text naming
 * what is wrong with it. Load returns at once only when the file cannot be opened, parsed or
 * walked as a list of events; otherwise it checks event after event and gathers the faults in one
 * FaultList. An ok flag per event decides whether that event is kept, and the fault list decides
 * at the end whether the bank is returned. Decoding goes through a cache that lives for one call,
 * so events naming the same file share one SampleData.
 */
#include "platform/audio/sound_bank.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "platform/audio/sample_loader.hpp"

namespace lt::platform::audio {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Enough faults to fix a broken bank in one go without flooding the log.
constexpr std::size_t kMaxReportedFaults = 20;

class FaultList {
public:
    explicit FaultList(std::string bankPath) : _bankPath(std::move(bankPath)) {}
    void Add(std::string text) { _faults.push_back(std::move(text)); }
    bool Empty() const { return _faults.empty(); }
    // All faults are stored but only the first 20 are printed, so the remainder is exact: 25
    // faults give 20 lines and then "... and 5 more".
    std::string Text() const {
        std::string text = "cannot load the sound bank '" + _bankPath + "':";
        for (std::size_t i = 0; i < _faults.size() && i < kMaxReportedFaults; ++i)
            text += "\n  " + _faults[i];
        if (_faults.size() > kMaxReportedFaults)
            text += "\n  ... and " + std::to_string(_faults.size() - kMaxReportedFaults) + " more";
        return text;
    }

private:
    std::string _bankPath;
    std::vector<std::string> _faults;
};

// Names an event in fault messages by its place in the list, counted from zero, as in: event 3
// "album_x/beat_1". It runs before the event is checked, so it must accept a value of any JSON
// type.
std::string EventLabel(std::size_t index, const json& event) {
    std::string label = "event " + std::to_string(index);
    if (event.is_object()) {
        auto name = event.find("name");
        if (name != event.end() && name->is_string())
            label += " \"" + name->get<std::string>() + "\"";
    }
    return label;
}

// An absent key is no fault and gives the fallback; a present but unusable one records a fault and
// gives nullopt. Without "volume" the caller gets 1.0, with "volume": -1 it gets nullopt.
std::optional<double> NonNegativeNumber(const json& event, const char* key, double fallback,
                                        const std::string& label, FaultList& faults) {
    auto it = event.find(key);
    if (it == event.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
        faults.Add(label + ": \"" + key + "\" must be a number of zero or more");
        return std::nullopt;
    }
    return it->get<double>();
}

}  // namespace

std::optional<SoundBank> SoundBank::Load(
    const std::string& path, std::string* error,
    const std::function<bool(std::string_view name)>& include) {
    FaultList faults(path);
    auto fail = [&]() -> std::optional<SoundBank> {
        if (error) *error = faults.Text();
        return std::nullopt;
    };

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        faults.Add("the file cannot be opened");
        return fail();
    }
    std::stringstream text;
    text << in.rdbuf();
    json root;
    try {
        root = json::parse(text.str());
    } catch (const json::exception& e) {
        // Not only syntax: a number too large for a double is an out-of-range error.
        faults.Add(std::string("not valid JSON: ") + e.what());
        return fail();
    }
    if (!root.is_object()) {
        faults.Add("the top level must be an object");
        return fail();
    }
    // The key may be absent. A bad rate is recorded without returning, so the events are still
    // checked in the same run.
    if (auto rate = root.find("sampleRate");
        rate != root.end() && !(rate->is_number_integer() && rate->get<long long>() > 0))
        faults.Add("\"sampleRate\" must be a positive whole number");
    auto events = root.find("events");
    if (events == root.end() || !events->is_array()) {
        faults.Add("\"events\" must be a list");
        return fail();
    }

    const fs::path folder = fs::path(path).parent_path();
    std::map<std::string, std::shared_ptr<const SampleData>>
        decoded;  // a file named twice loads once
    // Ids enter this set before the include filter runs, so a clash with an event that is then
    // left out is still a fault.
    std::unordered_set<SoundEventId> seen;
    SoundBank bank;
    bank._path = path;

    for (std::size_t i = 0; i < events->size(); ++i) {
        const json& e = (*events)[i];
        const std::string label = EventLabel(i, e);
        if (!e.is_object()) {
            faults.Add(label + ": must be an object");
            continue;
        }
        auto description = std::make_shared<SoundEventDescription>();
        bool ok = true;

        auto id = e.find("id");
        std::optional<SoundEventId> parsed;
        if (id != e.end() && id->is_string())
            parsed = SoundEventId::FromHex(id->get<std::string>());
        if (!parsed) {
            faults.Add(label + ": \"id\" must be 32 hex digits");
            ok = false;
        } else if (parsed->IsNull()) {
            faults.Add(label + ": \"id\" must not be all zero (that means no sound)");
            ok = false;
        } else if (!seen.insert(*parsed).second) {
            faults.Add(label + ": the id " + parsed->ToHex() + " is used by an earlier event");
            ok = false;
        } else {
            description->id = *parsed;
        }

        auto name = e.find("name");
        if (name == e.end() || !name->is_string() || name->get<std::string>().empty()) {
            faults.Add(label + ": \"name\" must be a non-empty text");
            ok = false;
        } else {
            description->name = name->get<std::string>();
        }

        auto bus = e.find("bus");
        std::optional<MixBus> mixBus;
        if (bus != e.end() && bus->is_string()) mixBus = MixBusFromPath(bus->get<std::string>());
        if (!mixBus) {
            faults.Add(label + ": \"bus\" must be one of \"bus:/\", \"bus:/Music\", \"bus:/Sfx\"");
            ok = false;
        } else {
            description->bus = *mixBus;
        }

        // Both numbers are read before either result is tested, so one event can report both.
        auto volume = NonNegativeNumber(e, "volume", 1.0, label, faults);
        auto fadeOut = NonNegativeNumber(e, "fadeOut", 0.0, label, faults);
        if (!volume || !fadeOut) ok = false;
        if (volume) description->volume = static_cast<float>(*volume);
        if (fadeOut) description->fadeOutSeconds = *fadeOut;

        // Placed after the checks of id, name, bus and numbers, so these also cover events that
        // are left out; only their sample list goes unread. The filter is not asked about a faulty
        // event, whose name may be unset, and the walk goes on to report its samples too.
        if (ok && include && !include(description->name)) continue;

        auto samples = e.find("samples");
        if (samples == e.end() || !samples->is_array() || samples->empty()) {
            faults.Add(label + ": \"samples\" must be a non-empty list of file paths");
            ok = false;
        } else {
            for (const json& s : *samples) {
                if (!s.is_string() || s.get<std::string>().empty()) {
                    faults.Add(label + ": every entry of \"samples\" must be a file path");
                    ok = false;
                    continue;
                }
                fs::path relative(s.get<std::string>());
                if (relative.is_absolute()) {
                    faults.Add(label + ": the sample path '" + relative.string() +
                               "' must be relative to the bank's folder");
                    ok = false;
                    continue;
                }
                // The normalised path is also the cache key: in a bank in "banks", both
                // "audio/a.wav" and "audio/../audio/a.wav" become "banks/audio/a.wav" and decode
                // once.
                const std::string file = (folder / relative).lexically_normal().string();
                auto cached = decoded.find(file);
                if (cached == decoded.end()) {
                    std::string why;
                    auto data = LoadSampleFile(file, &why);
                    std::shared_ptr<const SampleData> shared;
                    if (data) shared = std::make_shared<const SampleData>(std::move(*data));
                    // A failed load is cached as a null pointer, so the file is not tried again
                    // and later uses get the short message below instead of the same reason twice.
                    cached = decoded.emplace(file, shared).first;
                    if (!data) faults.Add(label + ": " + why);
                } else if (!cached->second) {
                    faults.Add(label + ": the sample '" + file + "' cannot be read (see above)");
                }
                if (!cached->second) {
                    ok = false;
                    continue;
                }
                description->samples.push_back(cached->second);
            }
        }
        // This keeps the rule that a description's samples are never empty: ok is still true only
        // if the list had entries and each one gave a decoded sample.
        if (ok) bank._events.push_back(std::move(description));
    }
    if (!faults.Empty()) return fail();
    return bank;
}

}  // namespace lt::platform::audio
