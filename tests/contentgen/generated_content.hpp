#pragma once
// The content folder the build generated, with its bank decoded by the audio engine's loader
// and its album records as JSON, for tests that measure what the generator made.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/sound_bank.hpp"

namespace lt::testing {

struct PlacedSample {
    const platform::audio::SampleData* sample;
    std::vector<int> startPoints;
    int bars;
};

class GeneratedContent {
public:
    static const GeneratedContent& Get();  // loads once per process

    const std::vector<nlohmann::json>& Albums() const { return _albums; }
    const platform::audio::SoundEventDescription* Event(const std::string& hex) const;
    const platform::audio::SoundBank& Bank() const { return *_bank; }
    // A track's sounds as the stage plays them.
    std::vector<PlacedSample> Track(const nlohmann::json& track) const;

private:
    GeneratedContent();
    std::vector<nlohmann::json> _albums;
    std::unique_ptr<platform::audio::SoundBank> _bank;
    std::map<std::string, const platform::audio::SoundEventDescription*> _events;
};

inline int FramesPerBeat(int tempo) {
    return 48000 * 60 / tempo;
}

// The left/right sample at frame i (0 outside the sample).
inline float At(const platform::audio::SampleData& s, std::int64_t frame, int channel) {
    if (frame < 0 || frame >= s.FrameCount()) return 0.f;
    return s.frames[static_cast<std::size_t>(frame * 2 + channel)];
}

}  // namespace lt::testing
