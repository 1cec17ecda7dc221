/*
 * Turns one sound's layers into a single stereo buffer plus a time-sorted list of its notes. Each
 * layer is composed, rendered into a buffer of its own, filtered and mixed twice: into the dry
 * signal, and scaled by its reverb amount into a send that feeds one reverb for the whole sound.
 * The tail is measured and cut only after that reverb, which may ring longest.
 */
#include "sound_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "composer.hpp"
#include "dsp.hpp"
#include "synths.hpp"

namespace contentgen {

RenderedSound RenderSound(const SoundSource& sound, const TrackSource& track,
                          const AlbumSource& album, FluidRenderer& fluid) {
    RenderedSound result;
    const double spb = 60.0 / album.tempo;
    // Four beats to a bar: at tempo 120 a beat is 24000 frames, so two bars make 192000.
    result.bodyFrames = FramesPerBeat(album.tempo) * static_cast<std::size_t>(sound.bars * 4);
    const std::size_t maxFrames =
        result.bodyFrames + static_cast<std::size_t>(kMaxTailSeconds * kSampleRate);
    StereoBuffer dry(maxFrames), send(maxFrames);
    const uint64_t seed = HashString(album.albumId + "/" + track.id + "/" + sound.id);

    for (std::size_t li = 0; li < sound.layers.size(); ++li) {
        const LayerSource& layer = sound.layers[li];
        std::vector<Note> notes = ComposeLayer(layer, sound, album, seed + li);
        StereoBuffer buf(maxFrames);
        if (IsDspInstrument(layer.instrument))
            RenderDsp(layer.instrument, notes, spb, seed * 31 + li, buf);
        else
            fluid.Render(layer.instrument, notes, spb, buf);
        buf.Resize(maxFrames);  // anything ringing past the longest tail is faded below
        if (layer.lowpass > 0) {
            // The filter keeps state between samples, so each channel needs its own copy.
            Biquad l, r;
            l.Set(Biquad::Type::LowPass, layer.lowpass, 0.707);
            r = l;
            for (std::size_t i = 0; i < buf.Frames(); ++i) {
                buf.left[i] = l.Process(buf.left[i]);
                buf.right[i] = r.Process(buf.right[i]);
            }
        }
        float gl, gr;
        PanGains(layer.pan, gl, gr);
        float gain = static_cast<float>(std::pow(10.0, layer.gainDb / 20));
        dry.MixIn(buf, 0, gain * gl, gain * gr);
        float s = static_cast<float>(layer.reverb);
        send.MixIn(buf, 0, gain * gl * s, gain * gr * s);

        art::NoteRole role = RoleOf(layer);
        for (const Note& n : notes)
            result.notes.push_back({n.start * spb, n.length * spb, n.pitch, n.velocity, role});
    }
    AddReverb(send, dry, 0.72, 0.45, 1.0f);

    // Keep the tail only as long as something is still audible, then close it on silence.
    std::size_t last = result.bodyFrames;
    // Searches backwards from the end, so the first frame above the threshold (about -74 dB) is
    // the last audible one.
    for (std::size_t i = dry.Frames(); i-- > result.bodyFrames;)
        if (std::abs(dry.left[i]) > 2e-4f || std::abs(dry.right[i]) > 2e-4f) {
            last = i + 1;
            break;
        }
    const std::size_t minTail = kSampleRate / 10;
    // The tail runs 960 frames past the last audible one but is at least 4800 long, and never
    // exceeds the buffer.
    std::size_t frames =
        std::min(dry.Frames(), std::max(last + kSampleRate / 50, result.bodyFrames + minTail));
    dry.Resize(frames);
    ApplyEdgeFades(dry, 48, std::min<std::size_t>(frames - result.bodyFrames, kSampleRate / 4));
    // Notes were appended layer by layer; a stable sort keeps that order among equal starts.
    std::stable_sort(
        result.notes.begin(), result.notes.end(),
        [](const art::NoteEvent& a, const art::NoteEvent& b) { return a.start < b.start; });
    result.audio = std::move(dry);
    return result;
}

}  // namespace contentgen
