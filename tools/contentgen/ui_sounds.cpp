/*
 * Builds the interface sounds from decaying harmonic tones and swept noise. Each sound starts as
 * an empty buffer; Tone and Whoosh add layers to it and lengthen it when a layer runs past the
 * end. The mix then goes through Finish, which sets its peak, so layer gains matter only relative
 * to each other within one sound. Sounds are returned in the order they are added.
 */
#include "ui_sounds.hpp"

#include <cmath>

#include "dsp.hpp"
#include "mastering.hpp"

namespace contentgen {
namespace {

// A soft bell-like tone: sine with a little second and third harmonic.
void Tone(StereoBuffer& out, double start, double freq, double decay, float gain,
          double glideTo = 0) {
    std::size_t s = static_cast<std::size_t>(start * kSampleRate);
    // After six decay times the envelope is down to about 0.25%, so little is cut off. A decay of
    // 0.05 gives 0.31 s.
    std::size_t n = static_cast<std::size_t>((decay * 6 + 0.01) * kSampleRate);
    if (s + n > out.Frames()) out.Resize(s + n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The glide is geometric, so it moves evenly in semitones, reaches glideTo after two decay
        // times and holds there. From Hz(52) to Hz(40) with decay 0.12, it passes note 46 at 0.12
        // s and arrives at 0.24 s.
        double f =
            glideTo > 0 ? freq * std::pow(glideTo / freq, std::min(1.0, t / (decay * 2))) : freq;
        // Summed per sample so the wave stays continuous while f changes.
        phase += 2 * kPi * f / kSampleRate;
        double x = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        double env = std::min(1.0, t / 0.003) * std::exp(-t / decay);
        out.left[s + i] += static_cast<float>(x * env * gain);
        out.right[s + i] += static_cast<float>(x * env * gain);
    }
}

void Whoosh(StereoBuffer& out, double length, bool up, uint64_t seed) {
    Rng rng(seed);
    Biquad bp;
    std::size_t n = static_cast<std::size_t>(length * kSampleRate);
    out.Resize(std::max(out.Frames(), n));
    for (std::size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / static_cast<double>(n);
        double u = up ? x : 1 - x;
        // An upward sweep moves from 600 Hz towards 4800 Hz, a downward one the reverse. Updating
        // at i = 0 sets the filter before its first sample.
        if (i % 32 == 0) bp.Set(Biquad::Type::BandPass, 600 * std::pow(8.0, u), 1.5);
        double env = std::sin(kPi * x);
        float y = static_cast<float>(bp.Process(static_cast<float>(rng.Bipolar())) * env * 0.8);
        out.left[i] += y;
        out.right[i] += y;
    }
}

StereoBuffer Finish(StereoBuffer b, float peak) {
    ApplyEdgeFades(b, 24, static_cast<std::size_t>(kSampleRate * 0.02));
    RemoveDcOffset(b);
    // Measured last because the fades and DC removal can change the peak. Silence skips the
    // scaling, which would divide by zero.
    float p = b.Peak();
    if (p > 0) b.Scale(peak / p);
    return b;
}

double Hz(int midi) {
    return MidiToHz(midi);
}

}  // namespace

std::vector<UiSound> RenderUiSounds() {
    std::vector<UiSound> sounds;
    auto add = [&](const std::string& name, StereoBuffer b, float peak = 0.6f) {
        sounds.push_back({name, Finish(std::move(b), peak)});
    };
    {
        StereoBuffer b;
        Tone(b, 0, 1800, 0.012, 0.8f);
        add("click", b, 0.45f);
    }
    {
        StereoBuffer b;
        Whoosh(b, 0.22, true, 11);
        Tone(b, 0.12, Hz(84), 0.06, 0.4f);
        add("panel_open", b, 0.45f);
    }
    {
        StereoBuffer b;
        Whoosh(b, 0.2, false, 12);
        add("panel_close", b, 0.4f);
    }
    {
        StereoBuffer b;  // the classic two-step coin: B5 then E6
        Tone(b, 0, Hz(83), 0.05, 0.7f);
        Tone(b, 0.07, Hz(88), 0.18, 0.7f);
        add("coin", b);
    }
    {
        StereoBuffer b;  // rising major arpeggio with a sparkle on top
        const int notes[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) Tone(b, i * 0.07, Hz(notes[i]), 0.25, 0.5f);
        add("reward", b, 0.7f);
    }
    {
        StereoBuffer b;
        for (int n : {84, 88, 91, 96}) Tone(b, 0, Hz(n), 0.3, 0.35f);
        add("grade_perfect", b, 0.7f);
    }
    {
        StereoBuffer b;
        Tone(b, 0, Hz(79), 0.15, 0.5f);
        Tone(b, 0.06, Hz(84), 0.2, 0.5f);
        add("grade_great", b, 0.6f);
    }
    {
        StereoBuffer b;
        Tone(b, 0, Hz(76), 0.15, 0.5f);
        add("grade_good", b, 0.5f);
    }
    {
        StereoBuffer b;  // a dull falling buzz
        // Both voices fall twelve semitones in the same time, so they stay seven apart.
        Tone(b, 0, Hz(52), 0.12, 0.6f, Hz(40));
        Tone(b, 0, Hz(59), 0.12, 0.3f, Hz(47));
        add("grade_miss", b, 0.6f);
    }
    {
        StereoBuffer b;
        Tone(b, 0, Hz(81), 0.03, 0.7f);
        add("countdown", b, 0.5f);
    }
    {
        StereoBuffer b;  // "no room": two soft low taps, the second a step down
        Tone(b, 0, Hz(62), 0.05, 0.5f);
        Tone(b, 0.09, Hz(57), 0.07, 0.5f);
        add("full", b, 0.35f);
    }
    {
        StereoBuffer b;  // the logo's sting: a bright rising fifth over a low root
        Tone(b, 0, Hz(60), 0.35, 0.35f);
        Tone(b, 0.0, Hz(72), 0.18, 0.45f);
        Tone(b, 0.12, Hz(79), 0.3, 0.45f);
        // This last note sets the length: 0.24 + 6 * 0.45 + 0.01 is 2.95 s.
        Tone(b, 0.24, Hz(84), 0.45, 0.4f);
        add("logo", b, 0.55f);
    }
    return sounds;
}

}  // namespace contentgen
