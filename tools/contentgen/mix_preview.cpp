/*
 * Builds a listening mix from a generated content folder. The album record gives tempo, tracks and
 * start points, bank.json leads from a sound id to its WAV file, and each sound is added to one
 * buffer at its start points in each cycle. A missing album or track throws, as do malformed JSON
 * and absent keys.
 */
#include "mix_preview.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "wav_file.hpp"

namespace contentgen {

StereoBuffer RenderStageMix(const std::filesystem::path& content, const std::string& albumId,
                            std::vector<std::string> tracks, int cycles) {
    std::ifstream in(content / "records" / "albums" / (albumId + ".json"));
    if (!in) throw std::runtime_error("no album " + albumId + " in " + content.string());
    nlohmann::json album = nlohmann::json::parse(in);
    std::ifstream bankIn(content / "bank.json");
    nlohmann::json bank = nlohmann::json::parse(bankIn);
    // Sound id to the first sample path of its event; an id not in the bank makes `at` throw
    // below.
    std::map<std::string, std::string> samples;
    for (const auto& e : bank.at("events"))
        samples[e.at("id").get<std::string>()] = e.at("samples").at(0).get<std::string>();

    const int tempo = album.at("tempo");
    const int totalBeats = album.at("totalBeats");
    // Tempo 120 at 48 kHz gives 24000 frames per beat; a fraction is dropped.
    const std::size_t fpb = static_cast<std::size_t>(kSampleRate * 60 / tempo);
    if (tracks.empty())
        for (const auto& t : album.at("tracks"))
            if (tracks.size() < 7) tracks.push_back(t.at("trackId"));
    StereoBuffer mix(fpb * static_cast<std::size_t>(totalBeats * cycles));
    for (const auto& id : tracks) {
        const nlohmann::json* track = nullptr;
        for (const auto& t : album.at("tracks"))
            if (t.at("trackId") == id) track = &t;
        if (!track) throw std::runtime_error("no track " + id + " in " + albumId);
        for (const auto& ts : track->at("trackSounds")) {
            StereoBuffer audio = ReadWav(content / samples.at(ts.at("sound").get<std::string>()));
            // With 32 beats in a cycle, start point 5 of the second cycle lies 32 + 5 - 1 = 36
            // beats in.
            for (int cycle = 0; cycle < cycles; ++cycle)
                for (int p : ts.at("startPoints"))
                    mix.MixIn(audio, fpb * static_cast<std::size_t>(cycle * totalBeats + p - 1));
        }
    }
    return mix;
}

}  // namespace contentgen
