#pragma once
// Renders notes of one General MIDI instrument with FluidSynth. A synth carries state from one
// render to the next (its voices remember their last use), so every layer gets a synth of its
// own; the renderer keeps one synth alive so that FluidSynth's sample cache holds the decoded
// soundfont and a new synth loads it in a fraction of a second.
#include <filesystem>
#include <string>
#include <vector>

#include "note.hpp"
#include "stereo_buffer.hpp"

struct _fluid_synth_t;
struct _fluid_hashtable_t;

namespace contentgen {

class FluidRenderer {
public:
    explicit FluidRenderer(const std::filesystem::path& soundfont);
    ~FluidRenderer();
    FluidRenderer(const FluidRenderer&) = delete;
    FluidRenderer& operator=(const FluidRenderer&) = delete;

    // `instrument` is "gm:<program>" or "gmdrum:<note>"; adds into `out` (grown as needed).
    void Render(const std::string& instrument, const std::vector<Note>& notes,
                double secondsPerBeat, StereoBuffer& out);

private:
    std::filesystem::path _soundfont;
    _fluid_hashtable_t* _settings = nullptr;
    _fluid_synth_t* _cacheKeeper = nullptr;
};

// The first soundfont that exists from our preference list; empty if none.
std::filesystem::path FindSoundfont();

}  // namespace contentgen
