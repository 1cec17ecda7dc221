#pragma once
// Renders notes of one General MIDI instrument with FluidSynth. One renderer per thread: the
// soundfont is loaded once and the synth is reset before every layer, so a layer's samples do
// not depend on what the thread rendered before.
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
    void Render(const std::string& instrument, const std::vector<Note>& notes, double secondsPerBeat,
                StereoBuffer& out);

private:
    _fluid_hashtable_t* _settings = nullptr;
    _fluid_synth_t* _synth = nullptr;
    int _fontId = -1;
};

// The first soundfont that exists from our preference list; empty if none.
std::filesystem::path FindSoundfont();

}  // namespace contentgen
