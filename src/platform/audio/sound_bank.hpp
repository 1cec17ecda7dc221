#pragma once
// A sound bank: the events of a JSON bank file with their decoded samples.
//
//   {"sampleRate":48000,"events":[{"id":"<32 hex digits>","name":"album_x/beat_1",
//     "bus":"bus:/Music","volume":1.0,"fadeOut":0.05,"samples":["audio/album_x/beat_1.wav"]}]}
//
// Sample paths are relative to the bank file's folder; with several samples each instance
// picks one at random. "volume" (default 1) and "fadeOut" in seconds (default 0) are optional.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/mix_bus.hpp"
#include "platform/audio/sample_data.hpp"
#include "platform/audio/sound_event_id.hpp"

namespace lt::platform::audio {

struct SoundEventDescription {
    SoundEventId id;
    std::string name;
    MixBus bus = MixBus::Sfx;
    float volume = 1.0f;
    double fadeOutSeconds = 0.0;
    std::vector<std::shared_ptr<const SampleData>> samples;  // never empty
};

class SoundBank {
public:
    // Reads the bank and decodes every sample it names; any thread. A bank with any fault is
    // refused as a whole: nullopt, and `error` names each fault with its file and event.
    // With `include`, only the events whose name it accepts are decoded and kept (a scene loads
    // the part of the bank it plays); the others are still checked.
    static std::optional<SoundBank> Load(
        const std::string& path, std::string* error,
        const std::function<bool(std::string_view name)>& include = {});

    const std::string& Path() const { return _path; }
    const std::vector<std::shared_ptr<const SoundEventDescription>>& Events() const {
        return _events;
    }

private:
    std::string _path;
    std::vector<std::shared_ptr<const SoundEventDescription>> _events;
};

}  // namespace lt::platform::audio
