#pragma once
// Our own instruments, where they sound better than the soundfont: the drum kit, the 808 bass,
// the formant-synthesised vocal chops and the effects. Each adds its notes into `out`.
#include <string>
#include <vector>

#include "note.hpp"
#include "stereo_buffer.hpp"

namespace contentgen {

// True when `instrument` is one of ours (not "gm:" / "gmdrum:").
bool IsDspInstrument(const std::string& instrument);

// `secondsPerBeat` converts note times; `seed` makes noise repeatable per layer.
void RenderDsp(const std::string& instrument, const std::vector<Note>& notes, double secondsPerBeat,
               uint64_t seed, StereoBuffer& out);

}  // namespace contentgen
