/*
 * Renders beat-timed notes into samples with FluidSynth and adds them to a caller's stereo buffer.
 * The constructor fills one settings object and loads the soundfont into a synth that plays
 * nothing. Render then builds a short-lived synth from the same settings and font, turns the notes
 * into on and off events sorted by frame, and alternates between rendering up to an event and
 * sending it.
 */
#include "fluid_renderer.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace contentgen {

std::filesystem::path FindSoundfont() {
    for (const char* p :
         {"/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
          "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
        if (std::filesystem::exists(p)) return p;
    return {};
}

namespace {

struct Synth {
    fluid_synth_t* synth = nullptr;
    int font = -1;
    Synth(fluid_settings_t* settings, const std::filesystem::path& soundfont) {
        synth = new_fluid_synth(settings);
        if (!synth) throw std::runtime_error("FluidSynth could not be started");
        font = fluid_synth_sfload(synth, soundfont.string().c_str(), 1);
        if (font == FLUID_FAILED) {
            // A constructor that throws never reaches its own destructor, so the synth is released
            // by hand here.
            delete_fluid_synth(synth);
            throw std::runtime_error("cannot load soundfont " + soundfont.string());
        }
    }
    ~Synth() { delete_fluid_synth(synth); }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

}  // namespace

FluidRenderer::FluidRenderer(const std::filesystem::path& soundfont) : _soundfont(soundfont) {
    // A null handler drops messages of that level for the whole process; errors keep their
    // handler.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    _settings = new_fluid_settings();
    // The settings go in before the first synth is made, since FluidSynth reads values such as the
    // sample rate when it creates one.
    fluid_settings_setnum(_settings, "synth.sample-rate", kSampleRate);
    // Our own reverb is applied afterwards; FluidSynth's effects stay off.
    fluid_settings_setint(_settings, "synth.reverb.active", 0);
    fluid_settings_setint(_settings, "synth.chorus.active", 0);
    fluid_settings_setint(_settings, "synth.polyphony", 512);
    fluid_settings_setint(_settings, "synth.cpu-cores", 1);
    fluid_settings_setnum(_settings, "synth.gain", 0.5);
    _cacheKeeper = new_fluid_synth(_settings);
    if (!_cacheKeeper ||
        fluid_synth_sfload(_cacheKeeper, soundfont.string().c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load soundfont " + soundfont.string());
}

FluidRenderer::~FluidRenderer() {
    // The synth goes first because it was built on the settings, which must outlive it.
    if (_cacheKeeper) delete_fluid_synth(_cacheKeeper);
    if (_settings) delete_fluid_settings(_settings);
}

void FluidRenderer::Render(const std::string& instrument, const std::vector<Note>& notes,
                           double spb, StereoBuffer& out) {
    // "gm:33" selects program 33 on channel 0. Drums use program 0 of bank 128 on channel 9, and
    // there the key comes from the notes, not from the number in the name.
    const bool drums = instrument.rfind("gmdrum:", 0) == 0;
    const int program = drums ? 0 : std::stoi(instrument.substr(3));
    const int channel = drums ? 9 : 0;
    Synth fresh(_settings, _soundfont);
    fluid_synth_t* synth = fresh.synth;
    if (drums) fluid_synth_bank_select(synth, channel, 128);
    // Checked before `out` is touched, so a missing preset leaves the caller's buffer as it was.
    if (fluid_synth_program_select(synth, channel, fresh.font, drums ? 128 : 0, program) !=
        FLUID_OK)
        throw std::runtime_error("soundfont has no preset for " + instrument);

    struct Event {
        std::size_t frame;
        bool on;
        int key, vel;
    };
    std::vector<Event> events;
    std::size_t end = out.Frames();
    for (const Note& n : notes) {
        // Beats to frames: start 1.5 at 0.5 seconds per beat is 0.75 s, frame 36000 at 48 kHz.
        auto on = static_cast<std::size_t>(std::llround(n.start * spb * kSampleRate));
        auto off = static_cast<std::size_t>(std::llround((n.start + n.length) * spb * kSampleRate));
        // Velocity 0 gives 20, 0.5 gives 74 and 1 gives 127. The lower clamp is 1 because MIDI
        // reads a note-on with velocity 0 as a note-off.
        int vel = std::clamp(static_cast<int>(std::lround(20 + 107 * n.velocity)), 1, 127);
        events.push_back({on, true, n.pitch, vel});
        // The off event comes at least one frame after the on. On a shared frame it would sort
        // first and the note would never be released.
        events.push_back({std::max(off, on + 1), false, n.pitch, 0});
        end = std::max(end, off + static_cast<std::size_t>(kSampleRate));  // room for the release
    }
    // Note-offs first on a shared frame, so a repeated key retriggers cleanly.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    if (end > out.Frames()) out.Resize(end);
    std::vector<float> l(end, 0.f), r(end, 0.f);
    std::size_t pos = 0;
    // Advances the synth to `frame` in pieces of at most 4096 samples. `pos` never moves back, so
    // a second event on the same frame renders nothing more.
    auto renderTo = [&](std::size_t frame) {
        while (pos < frame) {
            int chunk = static_cast<int>(std::min<std::size_t>(frame - pos, 4096));
            fluid_synth_write_float(synth, chunk, l.data() + pos, 0, 1, r.data() + pos, 0, 1);
            pos += static_cast<std::size_t>(chunk);
        }
    };
    for (const Event& e : events) {
        renderTo(std::min(e.frame, end));
        if (e.on)
            fluid_synth_noteon(synth, channel, e.key, e.vel);
        else
            fluid_synth_noteoff(synth, channel, e.key);
    }
    // Plays out the time after the last event, where released notes fade.
    renderTo(end);
    for (std::size_t i = 0; i < end; ++i) {
        out.left[i] += l[i];
        out.right[i] += r[i];
    }
}

}  // namespace contentgen
