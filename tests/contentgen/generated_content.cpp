/*
 * Loads the generated content once and serves it to the tests as parsed album records and a
 * decoded sound bank. The constructor loads the bank, then indexes its events by hex id, then
 * reads the album files in the order the group record lists them. Track joins the two halves by
 * looking up the sound ids of a track's JSON in that index.
 */
#include "generated_content.hpp"

#include <fstream>
#include <stdexcept>

namespace lt::testing {

const GeneratedContent& GeneratedContent::Get() {
    static GeneratedContent content;
    return content;
}

GeneratedContent::GeneratedContent() {
    const std::string dir = LT_CONTENT_DIR;
    std::string error;
    auto bank = platform::audio::SoundBank::Load(dir + "/bank.json", &error);
    if (!bank) throw std::runtime_error("generated bank cannot be loaded: " + error);
    _bank = std::make_unique<platform::audio::SoundBank>(std::move(*bank));
    // The index holds plain pointers to events the bank owns, so they last only as long as the
    // bank.
    for (const auto& e : _bank->Events()) _events[e->id.ToHex()] = e.get();
    std::ifstream groupIn(dir + "/records/album_config_group.json");
    nlohmann::json group = nlohmann::json::parse(groupIn);
    for (const auto& file : group.at("albumConfigs")) {
        std::ifstream in(dir + "/" + file.get<std::string>());
        _albums.push_back(nlohmann::json::parse(in));
    }
}

const platform::audio::SoundEventDescription* GeneratedContent::Event(
    const std::string& hex) const {
    auto it = _events.find(hex);
    return it == _events.end() ? nullptr : it->second;
}

std::vector<PlacedSample> GeneratedContent::Track(const nlohmann::json& track) const {
    std::vector<PlacedSample> out;
    for (const auto& ts : track.at("trackSounds")) {
        const auto* e = Event(ts.at("sound"));
        if (!e)
            throw std::runtime_error("sound of " + track.at("trackId").get<std::string>() +
                                     " not in the bank");
        // Only the event's first sample is used.
        out.push_back({e->samples.at(0).get(), ts.at("startPoints").get<std::vector<int>>(),
                       ts.at("bars").get<int>()});
    }
    return out;
}

}  // namespace lt::testing
