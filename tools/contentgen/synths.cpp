/*
 * Renders the instruments that have no "gm:" or "gmdrum:" prefix: drums, an 808 bass, sung vowels
 * and effects, all computed sample by sample. RenderDsp picks a function by instrument name. Most
 * describe their sound as a function of time and hand it to AddVoice, which samples, filters and
 * adds it, while the vowels and the riser, vinyl and wind effects write their frames themselves.
 * Sounds are added to the buffer, which grows when one rings past its end, so the caller trims it.
 * Noise comes from one generator per RenderDsp call, so the order of draws shapes the result.
 */
#include "synths.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "dsp.hpp"

namespace contentgen {
namespace {

using Sample = std::function<double(double t)>;  // mono voice, t in seconds from the hit

constexpr double kDt = 1.0 / kSampleRate;

// Rounds to the nearest frame: 0.0041 s is 196.8 frames and becomes 197. Truncating could put a
// start one frame early when the product falls just under a whole number.
std::size_t Frame(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Adds a mono voice of `duration` seconds at `start`, through an optional filter chain.
void AddVoice(StereoBuffer& out, double start, double duration, float gain, const Sample& voice,
              std::vector<Biquad> filters = {}) {
    std::size_t s = Frame(start), n = Frame(duration);
    // Grows the buffer instead of cutting the voice, so decays overlap the next hits; RenderSound
    // trims the result afterwards.
    if (s + n > out.Frames()) out.Resize(s + n);
    for (std::size_t i = 0; i < n; ++i) {
        // Called exactly once per frame in rising time, which voices that carry a phase or a noise
        // state from call to call rely on.
        float x = static_cast<float>(voice(static_cast<double>(i) * kDt));
        for (auto& f : filters) x = f.Process(x);
        out.left[s + i] += x * gain;
        out.right[s + i] += x * gain;
    }
}

Biquad Filter(Biquad::Type t, double f, double q, double gainDb = 0) {
    Biquad b;
    b.Set(t, f, q, gainDb);
    return b;
}

// --- drums ---------------------------------------------------------------------------------

void Kick(StereoBuffer& out, double start, float vel, double body, double pitchHz) {
    double phase = 0;
    Sample v = [&, phase](double t) mutable {
        double f = pitchHz + 120.0 * std::exp(-t / 0.03);
        // The phase is summed step by step because the frequency changes: 168 Hz at the hit for a
        // 48 Hz kick, about 92 Hz after 30 ms. Multiplying the current frequency by t would give a
        // different sweep.
        phase += 2 * kPi * f * kDt;
        // The 1.5 ms ramp keeps the body from starting abruptly; the attack comes from the
        // separate 4 ms click below.
        double amp = std::exp(-t / body) * std::min(1.0, t / 0.0015);
        double click = t < 0.004 ? (1 - t / 0.004) * 0.35 * std::sin(2 * kPi * 3200 * t) : 0;
        return std::tanh(1.6 * (std::sin(phase) * amp + click)) / std::tanh(1.6);
    };
    // Five decay times take the body below 1 percent; with 0.28 that is 1.4 s, while a short body
    // still gets half a second.
    AddVoice(out, start, std::max(0.5, body * 5), vel, v);
}

void Snare(StereoBuffer& out, double start, float vel, Rng& rng) {
    Sample v = [&](double t) {
        double tone =
            (std::sin(2 * kPi * 185 * t) + 0.5 * std::sin(2 * kPi * 330 * t)) * std::exp(-t / 0.05);
        // Outlasts the tone (0.13 s against 0.05 s), so the hit ends as noise. rng is held by
        // reference, so the next hit continues the random sequence.
        double noise = rng.Bipolar() * std::exp(-t / 0.13);
        return 0.55 * tone + 0.7 * noise;
    };
    AddVoice(out, start, 0.45, vel * 0.9f, v,
             {Filter(Biquad::Type::HighPass, 160, 0.7), Filter(Biquad::Type::Peak, 4000, 0.8)});
}

void Clap(StereoBuffer& out, double start, float vel, Rng& rng) {
    Sample v = [&](double t) {
        double env = 0;
        for (int k = 0; k < 3; ++k) {
            double tk = t - k * 0.011;
            if (tk >= 0) env = std::max(env, std::exp(-tk / 0.007));
        }
        // 0.022 s is when the third burst starts (2 * 0.011), so the long tail takes over from
        // there.
        double tail = t > 0.022 ? std::exp(-(t - 0.022) / 0.11) : 0;
        return rng.Bipolar() * std::max(env, tail * 0.8);
    };
    AddVoice(out, start, 0.45, vel, v,
             {Filter(Biquad::Type::BandPass, 1300, 0.9), Filter(Biquad::Type::HighPass, 500, 0.7)});
}

void Hat(StereoBuffer& out, double start, float vel, double decay, Rng& rng) {
    static const double freqs[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    Sample v = [&](double t) {
        double x = 0;
        for (double f : freqs) x += std::sin(2 * kPi * f * 1.7 * t) > 0 ? 1 : -1;
        x = x / 6 + rng.Bipolar() * 0.6;
        return x * std::exp(-t / decay) * std::min(1.0, t / 0.0005);
    };
    // A closed hat of decay 0.04 lasts 0.26 s and an open one of 0.22 lasts 1.34 s; a later hit
    // adds to the ringing one and doesn't cut it off. Two high-pass filters in a row give a
    // steeper slope than one.
    AddVoice(
        out, start, decay * 6 + 0.02, vel * 0.6f, v,
        {Filter(Biquad::Type::HighPass, 7000, 0.7), Filter(Biquad::Type::HighPass, 6000, 0.7)});
}

void Shaker(StereoBuffer& out, double start, float vel, Rng& rng) {
    Sample v = [&](double t) {
        return rng.Bipolar() * std::min(1.0, t / 0.008) * std::exp(-t / 0.05);
    };
    AddVoice(out, start, 0.2, vel * 0.7f, v, {Filter(Biquad::Type::BandPass, 6500, 1.2)});
}

void Rim(StereoBuffer& out, double start, float vel, Rng& rng) {
    Sample v = [&](double t) {
        return (std::sin(2 * kPi * 1750 * t) * 0.8 + rng.Bipolar() * 0.3) * std::exp(-t / 0.012);
    };
    AddVoice(out, start, 0.08, vel * 0.8f, v, {Filter(Biquad::Type::HighPass, 400, 0.7)});
}

// --- 808 -----------------------------------------------------------------------------------

void Bass808(StereoBuffer& out, const std::vector<Note>& notes, double spb) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        double len = n.length * spb;
        // Plays one note at a time by ending it where the next begins, so notes must come sorted
        // by start. A note at beat 0 with length 2, followed by one at beat 1, sounds for one beat
        // plus its release.
        if (i + 1 < notes.size()) len = std::min(len, (notes[i + 1].start - n.start) * spb);
        double f0 = MidiToHz(n.pitch);
        double phase = 0;
        Sample v = [&, phase](double t) mutable {
            double f = f0 * std::pow(2.0, (1.5 * std::exp(-t / 0.04)) / 12.0);
            phase += 2 * kPi * f * kDt;
            double rel = t > len ? std::exp(-(t - len) / 0.03) : 1.0;
            double amp = std::min(1.0, t / 0.002) * (0.55 + 0.45 * std::exp(-t / 0.4)) * rel;
            return std::tanh(2.2 * std::sin(phase)) / std::tanh(2.2) * amp;
        };
        AddVoice(out, n.start * spb, len + 0.2, n.velocity, v);
    }
}

// --- vocal chops: a glottal source through vowel formants ------------------------------------

struct Formant {
    // bw is the width in Hz; Voice divides freq by it to get the filter's Q, so 850 over 90 is
    // about 9.4.
    double freq, bw, gainDb;
};

const std::vector<Formant>& Vowel(const std::string& name) {
    static const std::map<std::string, std::vector<Formant>> vowels = {
        {"ah", {{850, 90, 0}, {1220, 100, -5}, {2810, 140, -14}, {3800, 200, -22}}},
        {"oh", {{480, 70, 0}, {850, 90, -8}, {2800, 150, -24}, {3500, 200, -30}}},
        {"oo", {{330, 60, 0}, {800, 90, -16}, {2500, 150, -30}, {3500, 200, -34}}},
        {"ee", {{300, 60, 0}, {2700, 150, -12}, {3300, 200, -16}, {4000, 250, -24}}},
        {"eh", {{600, 80, 0}, {1900, 120, -9}, {2600, 160, -16}, {3800, 220, -24}}}};
    // An empty name falls back to "ah"; an unknown one throws instead of singing the wrong vowel.
    auto it = vowels.find(name.empty() ? "ah" : name);
    if (it == vowels.end()) throw std::invalid_argument("unknown vowel \"" + name + "\"");
    return it->second;
}

void Voice(StereoBuffer& out, const std::vector<Note>& notes, double spb, Rng& rng) {
    for (const Note& n : notes) {
        double len = std::max(0.06, n.length * spb);
        double f0 = MidiToHz(n.pitch);
        const auto& formants = Vowel(n.vowel);
        // Two slightly detuned passes, the second 4 ms later and leaning to the other side, make
        // one note sound wide. Each builds its own filters, since they hold state.
        for (int unison = 0; unison < 2; ++unison) {
            double detune = unison == 0 ? -0.06 : 0.06;  // semitones
            double phase = rng.Uniform();
            std::vector<Biquad> bank(formants.size());
            for (std::size_t k = 0; k < formants.size(); ++k)
                bank[k].Set(Biquad::Type::BandPass, formants[k].freq,
                            formants[k].freq / formants[k].bw);
            double breathState = 0;
            std::size_t s = Frame(n.start * spb + unison * 0.004), total = Frame(len + 0.12);
            if (s + total > out.Frames()) out.Resize(s + total);
            for (std::size_t i = 0; i < total; ++i) {
                double t = static_cast<double>(i) * kDt;
                // Vibrato waits 0.12 s, then grows over 0.2 s to a quarter semitone either way, so
                // short chops stay straight.
                double vib =
                    t > 0.12 ? 0.25 * std::sin(2 * kPi * 5.4 * t) * std::min(1.0, (t - 0.12) / 0.2)
                             : 0;
                double scoop = -0.8 * std::exp(-t / 0.03);  // singers scoop into the note
                double f = f0 * std::pow(2.0, (detune + vib + scoop) / 12.0);
                const double dt = f * kDt;
                phase += dt;
                phase -= std::floor(phase);
                // The source is a band-limited sawtooth (PolyBLEP): its falling harmonics give the
                // formants something to shape up to 4 kHz, as a voice's glottal pulses do.
                double saw = 2 * phase - 1;
                // Both corrections round off the drop at the wrap within one frame on either side:
                // at phase 0 the raw -1 minus -1 gives 0, and just below 1 the raw 1 minus 1 gives
                // 0, so the halves meet.
                if (phase < dt) {
                    double x = phase / dt;
                    saw -= x + x - x * x - 1;
                } else if (phase > 1 - dt) {
                    double x = (phase - 1) / dt;
                    saw -= x * x + x + x + 1;
                }
                double src = -saw * 0.6;
                breathState = 0.9 * breathState + 0.1 * rng.Bipolar();
                src += breathState * 0.25;
                double y = 0;
                // The formant filters run side by side on the same source, each with its own
                // level: -5 dB is a factor of about 0.56.
                for (std::size_t k = 0; k < bank.size(); ++k)
                    y += bank[k].Process(static_cast<float>(src)) *
                         std::pow(10.0, formants[k].gainDb / 20);
                double env =
                    std::min(1.0, t / 0.02) * (t > len ? std::exp(-(t - len) / 0.035) : 1.0);
                float v = static_cast<float>(y * env * n.velocity * 1.6);
                if (unison == 0) {
                    out.left[s + i] += v;
                    out.right[s + i] += v * 0.7f;
                } else {
                    out.left[s + i] += v * 0.7f;
                    out.right[s + i] += v;
                }
            }
        }
    }
}

// --- effects -------------------------------------------------------------------------------

void Riser(StereoBuffer& out, const Note& n, double spb, Rng& rng, bool falling) {
    double len = std::max(0.25, n.length * spb);
    double f0 = MidiToHz(n.pitch);
    Biquad bp;
    double phase = 0;
    std::size_t s = Frame(n.start * spb), total = Frame(len);
    if (s + total > out.Frames()) out.Resize(s + total);
    for (std::size_t i = 0; i < total; ++i) {
        double x = static_cast<double>(i) / static_cast<double>(total);
        // Falling runs the same sweep backwards, so one function serves both the riser and the
        // downlifter.
        double u = falling ? 1 - x : x;
        // Sweeps between 300 Hz and 9000 Hz (300 * 30). Setting the filter every 32 frames saves
        // work, and frame 0 is among them, so it is set before its first use.
        if (i % 32 == 0) bp.Set(Biquad::Type::BandPass, 300 * std::pow(30.0, u), 2.5);
        phase += 2 * kPi * f0 * std::pow(2.0, u) * kDt;
        // Each shape has a short ramp over one percent of the length at its loud end, which would
        // otherwise start or stop with a click.
        double amp = falling ? std::pow(1 - x, 1.5) * std::min(1.0, x / 0.01)
                             : std::pow(x, 2.0) * std::min(1.0, (1 - x) / 0.01);
        double y = bp.Process(static_cast<float>(rng.Bipolar())) * 1.6 + 0.35 * std::sin(phase) * u;
        out.left[s + i] += static_cast<float>(y * amp * n.velocity);
        out.right[s + i] += static_cast<float>(y * amp * n.velocity);
    }
}

// Textures that fill a whole sound cross-fade with their next repeat: they fade in over the
// first kTextureFade seconds and ring on for as long after their end, with sine/cosine fades so
// that the summed noise keeps its power through the join.
constexpr double kTextureFade = 0.25;

double TextureEnvelope(double t, double len) {
    if (t < kTextureFade) return std::sin(kPi / 2 * t / kTextureFade);
    if (t > len) return std::cos(kPi / 2 * std::min(1.0, (t - len) / kTextureFade));
    return 1.0;
}

void Vinyl(StereoBuffer& out, const Note& n, double spb, Rng& rng) {
    double len = n.length * spb;
    std::size_t s = Frame(n.start * spb), total = Frame(len + kTextureFade);
    if (s + total > out.Frames()) out.Resize(s + total);
    Biquad hissL = Filter(Biquad::Type::LowPass, 5000, 0.7), hissR = hissL;
    Biquad hp = Filter(Biquad::Type::HighPass, 900, 0.7);
    double crack = 0;
    for (std::size_t i = 0; i < total; ++i) {
        // With Uniform spread over 0 to 1, this chance per frame gives about 40 pops a second; a
        // new pop replaces what is left of the last.
        if (rng.Uniform() < 40.0 / kSampleRate) crack = rng.Bipolar() * (0.4 + 0.6 * rng.Uniform());
        double c = hp.Process(static_cast<float>(crack));
        crack *= 0.6;
        double edge = TextureEnvelope(static_cast<double>(i) * kDt, len);
        out.left[s + i] += static_cast<float>(
            (c + hissL.Process(static_cast<float>(rng.Bipolar())) * 0.12) * edge * n.velocity);
        out.right[s + i] +=
            static_cast<float>((c * 0.8 + hissR.Process(static_cast<float>(rng.Bipolar())) * 0.12) *
                               edge * n.velocity);
    }
}

void Wind(StereoBuffer& out, const Note& n, double spb, Rng& rng, bool rain) {
    double len = n.length * spb;
    std::size_t s = Frame(n.start * spb), total = Frame(len + kTextureFade);
    if (s + total > out.Frames()) out.Resize(s + total);
    Biquad l, r;
    for (std::size_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) * kDt;
        if (i % 64 == 0) {
            double c = rain ? 2500
                            : 500 + 450 * std::sin(2 * kPi * 0.23 * t) +
                                  200 * std::sin(2 * kPi * 0.61 * t);
            l.Set(Biquad::Type::BandPass, c, rain ? 0.6 : 3.0);
            r.Set(Biquad::Type::BandPass, c * 1.07, rain ? 0.6 : 3.0);
        }
        double amp = rain ? 0.35 : 0.7 + 0.3 * std::sin(2 * kPi * 0.17 * t + 1);
        double edge = TextureEnvelope(t, len);
        // The test of rain comes first, so wind draws no value here; drawing one anyway would
        // change all the noise that follows.
        double drop = rain && rng.Uniform() < 60.0 / kSampleRate ? rng.Bipolar() * 0.8 : 0;
        out.left[s + i] += static_cast<float>(
            (l.Process(static_cast<float>(rng.Bipolar())) * amp * 2 + drop) * edge * n.velocity);
        out.right[s + i] += static_cast<float>(
            (r.Process(static_cast<float>(rng.Bipolar())) * amp * 2 + drop) * edge * n.velocity);
    }
}

void Sleigh(StereoBuffer& out, const Note& n, double spb, Rng& rng) {
    for (int bell = 0; bell < 7; ++bell) {
        // Seven bells strike within 35 ms of each other at random pitches from 2600 to 4500 Hz, so
        // the jingle differs from note to note.
        double offset = rng.Uniform() * 0.035;
        double f = 2600 + 1900 * rng.Uniform();
        Sample v = [&, f](double t) {
            double x = std::sin(2 * kPi * f * t) + 0.6 * std::sin(2 * kPi * f * 1.47 * t) +
                       0.4 * std::sin(2 * kPi * f * 2.09 * t);
            return x * std::exp(-t / 0.09) * std::min(1.0, t / 0.001) * 0.22;
        };
        AddVoice(out, n.start * spb + offset, 0.5, n.velocity, v,
                 {Filter(Biquad::Type::HighPass, 1500, 0.7)});
    }
}

void Firework(StereoBuffer& out, const Note& n, double spb, Rng& rng) {
    double t0 = n.start * spb;
    Sample whistle = [&](double t) {
        double f = 900 + 2200 * (t / 0.5);
        return std::sin(2 * kPi * f * t) * 0.25 * std::min(1.0, t / 0.05) * (1 - t / 0.5);
    };
    AddVoice(out, t0, 0.5, n.velocity, whistle);
    Sample boom = [&](double t) {
        return (rng.Bipolar() * 0.9 + std::sin(2 * kPi * 55 * t)) * std::exp(-t / 0.25);
    };
    AddVoice(out, t0 + 0.5, 1.2, n.velocity, boom, {Filter(Biquad::Type::LowPass, 900, 0.7)});
    for (int k = 0; k < 40; ++k) {
        // Pops fall between 0.55 and 1.45 s after the note's start, that is, during the boom.
        double at = t0 + 0.55 + rng.Uniform() * 0.9;
        float amp = static_cast<float>(0.3 * rng.Uniform() * n.velocity);
        Sample pop = [&](double t) { return rng.Bipolar() * std::exp(-t / 0.003); };
        AddVoice(out, at, 0.02, amp, pop, {Filter(Biquad::Type::HighPass, 2500, 0.7)});
    }
}

void Laser(StereoBuffer& out, const Note& n, double spb) {
    // Falls two octaves (24 semitones) towards the written pitch; after 60 ms about a third of the
    // gap in Hz is left.
    double f0 = MidiToHz(n.pitch + 24), f1 = MidiToHz(n.pitch);
    double phase = 0;
    Sample v = [&, phase](double t) mutable {
        double f = f1 + (f0 - f1) * std::exp(-t / 0.06);
        phase += f * kDt;
        double sq = (phase - std::floor(phase)) < 0.5 ? 1.0 : -1.0;
        return sq * 0.3 * std::exp(-t / 0.12);
    };
    AddVoice(out, n.start * spb, 0.45, n.velocity, v, {Filter(Biquad::Type::LowPass, 5000, 0.8)});
}

void Impact(StereoBuffer& out, const Note& n, double spb, Rng& rng) {
    double f0 = MidiToHz(n.pitch - 12);
    double phase = 0;
    Sample v = [&, phase](double t) mutable {
        phase += 2 * kPi * f0 * (1 + 1.5 * std::exp(-t / 0.05)) * kDt;
        // Noise fades five times faster than the tone (0.12 s against 0.6 s), so it marks the hit
        // and the low tone carries on.
        return std::sin(phase) * std::exp(-t / 0.6) + rng.Bipolar() * 0.5 * std::exp(-t / 0.12);
    };
    AddVoice(out, n.start * spb, 2.0, n.velocity, v, {Filter(Biquad::Type::LowPass, 3000, 0.7)});
}

void Reverse(StereoBuffer& out, const Note& n, double spb, Rng& rng) {
    double len = std::max(0.25, n.length * spb);
    // Swells into the downbeat, then dies away quickly under it rather than stopping dead.
    Sample v = [&](double t) {
        // Loudest at the end of the note, not its start: halfway in, the level is 0.125. The 0.05
        // s decay then has 0.3 s, six times its length, to die away.
        double env = t < len ? std::pow(t / len, 3.0) : std::exp(-(t - len) / 0.05);
        return rng.Bipolar() * env;
    };
    AddVoice(
        out, n.start * spb, len + 0.3, n.velocity, v,
        {Filter(Biquad::Type::HighPass, 3000, 0.7), Filter(Biquad::Type::LowPass, 12000, 0.7)});
}

void Thunder(StereoBuffer& out, const Note& n, double spb, Rng& rng) {
    double rumble = 0;
    Sample v = [&, rumble](double t) mutable {
        // Each value keeps 0.995 of the last, which smooths the noise into a slow rumble; the
        // factor 4 below raises its level.
        rumble = 0.995 * rumble + 0.05 * rng.Bipolar();
        double env = std::min(1.0, t / 0.05) * std::exp(-t / 0.9) *
                     (0.7 + 0.3 * std::sin(2 * kPi * 3.1 * t));
        return rumble * env * 4;
    };
    AddVoice(out, n.start * spb, 3.0, n.velocity, v, {Filter(Biquad::Type::LowPass, 400, 0.7)});
}

void Creak(StereoBuffer& out, const Note& n, double spb, Rng& rng) {
    double len = std::max(0.3, n.length * spb);
    double phase = 0;
    Sample v = [&, phase](double t) mutable {
        double f = 45 + 30 * std::sin(2 * kPi * 0.7 * t) + 8 * rng.Bipolar();
        phase += f * kDt;
        double pulse = (phase - std::floor(phase)) < 0.08 ? 1.0 : 0.0;
        // Fades 50 ms in and out; the minimum length of 0.3 s leaves room for both, and the voice
        // ends at len, so the last term doesn't go negative.
        return pulse * std::min({1.0, t / 0.05, (len - t) / 0.05});
    };
    AddVoice(out, n.start * spb, len, n.velocity, v,
             {Filter(Biquad::Type::BandPass, 1100, 3), Filter(Biquad::Type::Peak, 2400, 2, 6)});
}

void Scratch(StereoBuffer& out, const Note& n, double spb, Rng& rng) {
    double len = std::max(0.1, n.length * spb);
    double phase = 0;
    Sample v = [&, phase](double t) mutable {
        double speed = std::sin(2 * kPi * t / len * 2);  // forward, back, forward, back
        // The size of the speed drives both pitch and loudness, so the sound sinks to nothing at
        // each turn; the direction itself isn't heard.
        phase += 220 * std::abs(speed) * kDt;
        double saw = 2 * (phase - std::floor(phase)) - 1;
        return (saw * 0.6 + rng.Bipolar() * 0.4) * std::abs(speed) *
               std::min(1.0, (len - t) / 0.005);
    };
    AddVoice(out, n.start * spb, len, n.velocity, v, {Filter(Biquad::Type::BandPass, 1500, 0.8)});
}

}  // namespace

// Anything without a FluidSynth prefix counts, so a misspelt name ends up in RenderDsp, which
// throws on it.
bool IsDspInstrument(const std::string& instrument) {
    return instrument.rfind("gm:", 0) != 0 && instrument.rfind("gmdrum:", 0) != 0;
}

void RenderDsp(const std::string& instrument, const std::vector<Note>& notes, double spb,
               uint64_t seed, StereoBuffer& out) {
    // One generator serves the whole layer: the same seed and notes repeat the sound, while an
    // added noisy note changes the noise of those after it.
    Rng rng(seed);
    const std::string& i = instrument;
    // The 808 and the voice take the whole list at once; Bass808 needs the next note to know where
    // to stop.
    if (i == "808") return Bass808(out, notes, spb);
    if (i == "vox") return Voice(out, notes, spb, rng);
    for (const Note& n : notes) {
        double t = n.start * spb;
        if (i == "kick")
            Kick(out, t, n.velocity, 0.28, 48);
        else if (i == "heartbeat")
            Kick(out, t, n.velocity * 0.8f, 0.12, 40);
        else if (i == "snare")
            Snare(out, t, n.velocity, rng);
        else if (i == "clap")
            Clap(out, t, n.velocity, rng);
        else if (i == "hat")
            Hat(out, t, n.velocity, 0.04, rng);
        else if (i == "openhat")
            Hat(out, t, n.velocity, 0.22, rng);
        else if (i == "shaker")
            Shaker(out, t, n.velocity, rng);
        else if (i == "rim")
            Rim(out, t, n.velocity, rng);
        else if (i == "fx:riser")
            Riser(out, n, spb, rng, false);
        else if (i == "fx:downlifter")
            Riser(out, n, spb, rng, true);
        else if (i == "fx:vinyl")
            Vinyl(out, n, spb, rng);
        else if (i == "fx:wind")
            Wind(out, n, spb, rng, false);
        else if (i == "fx:rain")
            Wind(out, n, spb, rng, true);
        else if (i == "fx:sleigh")
            Sleigh(out, n, spb, rng);
        else if (i == "fx:firework")
            Firework(out, n, spb, rng);
        else if (i == "fx:laser")
            Laser(out, n, spb);
        else if (i == "fx:impact")
            Impact(out, n, spb, rng);
        else if (i == "fx:reverse")
            Reverse(out, n, spb, rng);
        else if (i == "fx:thunder")
            Thunder(out, n, spb, rng);
        else if (i == "fx:creak")
            Creak(out, n, spb, rng);
        else if (i == "fx:scratch")
            Scratch(out, n, spb, rng);
        else
            throw std::invalid_argument("unknown instrument \"" + i + "\"");
    }
}

}  // namespace contentgen
