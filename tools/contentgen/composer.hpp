#pragma once
// Turns a layer's step pattern into notes that sit on the album's chords and scale: bass on
// roots, chords voice-led, melodies and arpeggios from chord tones, vocal chops on the top tones.
#include <vector>

#include "art/art.hpp"
#include "note.hpp"
#include "sources.hpp"

namespace contentgen {

std::vector<Note> ComposeLayer(const LayerSource& layer, const SoundSource& sound,
                               const AlbumSource& album, uint64_t seed);

art::NoteRole RoleOf(const LayerSource& layer);

}  // namespace contentgen
