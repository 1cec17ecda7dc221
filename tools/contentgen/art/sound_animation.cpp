// The one-shot animation of a sound, made from its own notes: vocal notes open the mouth (wider
// for loud or long notes), kicks and snares bob the head, melody and chord notes move the hands
// (higher for higher notes), bass notes and beats bounce the body, effects sway the torso.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "performer_animations.hpp"

namespace contentgen::art {

namespace {

constexpr double kMinGap = 0.002;  // keys closer than this are merged
const Curve kEase = Curve::EaseInOut();
const Curve kOut = Curve::EaseOut();

struct Pulse {
    double time;
    double amount;  // 0..1 strength
};

// Appends a key, keeping times strictly increasing: a key that would land on (or before) the
// previous one replaces its value instead.
template <typename Key>
void Append(std::vector<Key>& keys, Key key) {
    if (!keys.empty() && key.time <= keys.back().time + kMinGap) {
        key.time = keys.back().time;
        keys.back() = key;
        return;
    }
    keys.push_back(key);
}

// Pulses merged when closer than 30 ms (the stronger one stays), sorted by time.
std::vector<Pulse> Merge(std::vector<Pulse> pulses) {
    std::sort(pulses.begin(), pulses.end(),
              [](const Pulse& a, const Pulse& b) { return a.time < b.time; });
    std::vector<Pulse> out;
    for (const Pulse& p : pulses) {
        if (!out.empty() && p.time - out.back().time < 0.03) {
            out.back().amount = std::max(out.back().amount, p.amount);
            continue;
        }
        out.push_back(p);
    }
    return out;
}

// A channel that rests at `rest` and kicks out to rest + amount * peak on each pulse: a fast
// attack and an eased release, both shortened when the next pulse comes sooner.
template <typename Key, typename MakeKey>
std::vector<Key> PulseKeys(const std::vector<Pulse>& pulses, double length, double attack,
                           double release, MakeKey make) {
    std::vector<Key> keys;
    Append(keys, make(0.0, 0.0, Curve::Linear()));
    for (size_t i = 0; i < pulses.size(); ++i) {
        const double t = pulses[i].time;
        const double next = i + 1 < pulses.size() ? pulses[i + 1].time : length;
        const double gap = next - t;
        if (gap <= kMinGap * 4) continue;
        const double up = std::min(attack, gap * 0.3), down = std::min(release, gap * 0.85);
        Append(keys, make(t, 0.0, Curve::Linear()));
        Append(keys, make(t + up, pulses[i].amount, kOut));
        Append(keys, make(t + down, 0.0, Curve::Linear()));
    }
    if (keys.back().time < length) Append(keys, make(length, 0.0, Curve::Linear()));
    return keys;
}

std::vector<ScalarKey> ScalarPulses(const std::vector<Pulse>& pulses, double length, double rest,
                                    double peak, double attack, double release) {
    return PulseKeys<ScalarKey>(pulses, length, attack, release, [&](double t, double a, Curve c) {
        return ScalarKey{t, rest + a * peak, c};
    });
}

std::vector<VectorKey> VectorPulses(const std::vector<Pulse>& pulses, double length, double restX,
                                    double restY, double peakX, double peakY, double attack,
                                    double release) {
    return PulseKeys<VectorKey>(pulses, length, attack, release, [&](double t, double a, Curve c) {
        return VectorKey{t, restX + a * peakX, restY + a * peakY, c};
    });
}

struct Hold {
    double start, end;
    double target;  // 0..1
};

// A channel that moves to each note's target and holds it while the note sounds, relaxing back
// to rest in longer gaps.
std::vector<ScalarKey> HoldKeys(const std::vector<Hold>& holds, double length, double rest,
                                double range) {
    std::vector<ScalarKey> keys;
    double current = rest;
    Append(keys, ScalarKey{0, rest, Curve::Linear()});
    for (size_t i = 0; i < holds.size(); ++i) {
        const Hold& h = holds[i];
        const double next = i + 1 < holds.size() ? holds[i + 1].start : length;
        const double value = rest + h.target * range;
        const double move = std::min(0.08, (next - h.start) * 0.4);
        if (move <= kMinGap) continue;
        Append(keys, ScalarKey{h.start, current, kOut});
        Append(keys, ScalarKey{h.start + move, value, Curve::Linear()});
        current = value;
        const double end = std::clamp(h.end, h.start + move + kMinGap * 2, next);
        if (next - end > 0.3) {
            Append(keys, ScalarKey{end, value, kEase});
            Append(keys, ScalarKey{end + 0.2, rest, Curve::Linear()});
            current = rest;
        }
    }
    if (keys.back().time < length) Append(keys, ScalarKey{length, current, Curve::Linear()});
    return keys;
}

bool Finite(double v) {
    return std::isfinite(v);
}

// Notes that can be animated: inside the sound, in start order.
std::vector<NoteEvent> Usable(const std::vector<NoteEvent>& notes, double length) {
    std::vector<NoteEvent> out;
    for (const NoteEvent& n : notes) {
        if (!Finite(n.start) || !Finite(n.duration) || !std::isfinite(n.velocity))
            throw std::invalid_argument(
                "a note has a time, duration or velocity that is not a number");
        if (n.start < 0 || n.start >= length) continue;
        NoteEvent c = n;
        c.duration = std::clamp(n.duration, 0.0, length - n.start);
        c.velocity = std::clamp(n.velocity, 0.0f, 1.0f);
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
    return out;
}

std::vector<const NoteEvent*> WithRoles(const std::vector<NoteEvent>& notes,
                                        std::initializer_list<NoteRole> roles) {
    std::vector<const NoteEvent*> out;
    for (const NoteEvent& n : notes)
        if (std::find(roles.begin(), roles.end(), n.role) != roles.end()) out.push_back(&n);
    return out;
}

void Mouth(Animation& a, const std::vector<const NoteEvent*>& vocals, double length) {
    std::vector<AttachmentKey>& keys = a.slots["mouth"].attachment;
    keys.push_back({0, "mouth_smile"});
    if (vocals.empty()) return;
    std::vector<Pulse> opens;
    for (size_t i = 0; i < vocals.size(); ++i) {
        const NoteEvent& n = *vocals[i];
        const double next = i + 1 < vocals.size() ? vocals[i + 1]->start : length;
        if (next - n.start <= kMinGap * 2) continue;
        const bool wide = n.velocity > 0.75f || n.duration > 0.45;
        Append(keys, AttachmentKey{n.start, wide ? "mouth_wide" : "mouth_open"});
        opens.push_back({n.start, 0.4 + 0.6 * n.velocity});
        // Close between notes; a legato run stays open.
        const double end = std::max(n.start + std::min(0.08, (next - n.start) / 2),
                                    std::min(n.start + n.duration, next));
        if (next - end > 0.04)
            Append(keys, AttachmentKey{end, next - end > 0.5 ? "mouth_smile" : "mouth_closed"});
    }
    // The mouth also stretches a little on each note, more for louder ones.
    a.bones["mouth"].scale = VectorPulses(Merge(opens), length, 1, 1, 0.25, 0.1, 0.05, 0.25);
}

void Blinks(Animation& a, double length, const std::vector<const NoteEvent*>& vocals) {
    std::vector<AttachmentKey> keys{{0, "eyes_open"}};
    for (double t = 1.7; t + 0.15 < length; t += 3.3) {
        Append(keys, AttachmentKey{t, "eyes_closed"});
        Append(keys, AttachmentKey{t + 0.12, "eyes_open"});
    }
    // Long sung notes get happy, squinting eyes instead.
    std::vector<AttachmentKey> merged;
    std::vector<std::pair<double, double>> happy;
    for (const NoteEvent* n : vocals)
        if (n->duration > 0.6) happy.emplace_back(n->start, n->start + n->duration);
    for (const AttachmentKey& k : keys) {
        bool inside = false;
        for (const auto& [s, e] : happy) inside = inside || (k.time >= s && k.time < e);
        if (!inside) merged.push_back(k);
    }
    for (const auto& [s, e] : happy) {
        merged.push_back({s, "eyes_happy"});
        if (e < length) merged.push_back({e, "eyes_open"});
    }
    std::stable_sort(
        merged.begin(), merged.end(),
        [](const AttachmentKey& x, const AttachmentKey& y) { return x.time < y.time; });
    std::vector<AttachmentKey> out;
    for (const AttachmentKey& k : merged) Append(out, k);
    a.slots["eyes"].attachment = out;
}

}  // namespace

Animation SoundAnimation(TrackKind kind, const std::vector<NoteEvent>& input, double length,
                         double bpm) {
    if (!Finite(length) || length <= 0)
        throw std::invalid_argument("a sound animation needs a positive length");
    if (!Finite(bpm) || bpm <= 0)
        throw std::invalid_argument("a sound animation needs a positive tempo");
    const std::vector<NoteEvent> notes = Usable(input, length);
    Animation a;
    a.duration = length;
    a.loop = false;
    const auto pose = KindPose(kind);
    auto rest = [&](const std::string& bone) {
        auto it = pose.find(bone);
        return it == pose.end() ? 0.0 : it->second;
    };

    // Head: kicks and snares.
    std::vector<Pulse> hits;
    for (const NoteEvent* n : WithRoles(notes, {NoteRole::Kick, NoteRole::Snare}))
        hits.push_back({n->start, 0.5 + 0.5 * n->velocity});
    // The head's x runs up the face: a negative x nods it down.
    a.bones["head"].translate = VectorPulses(Merge(hits), length, 0, 0, -9, 0, 0.04, 0.22);

    // Body bounce: every beat a little, bass notes and kicks more.
    std::vector<Pulse> bounce;
    const double beat = 60.0 / bpm;
    for (double t = 0; t < length - 1e-9; t += beat) bounce.push_back({t, 0.35});
    for (const NoteEvent* n : WithRoles(notes, {NoteRole::Bass, NoteRole::Kick}))
        bounce.push_back({n->start, 0.5 + 0.5 * n->velocity});
    a.bones["torso"].translate = VectorPulses(Merge(bounce), length, 0, 0, -6, 0, 0.05, 0.3);

    // Torso sway: effects, alternating sides.
    std::vector<Pulse> sway;
    for (const NoteEvent* n : WithRoles(notes, {NoteRole::Effect}))
        sway.push_back({n->start, 0.4 + 0.6 * n->velocity});
    sway = Merge(sway);
    if (!sway.empty()) {
        std::vector<ScalarKey> keys;
        Append(keys, ScalarKey{0, 0, kEase});
        for (size_t i = 0; i < sway.size(); ++i) {
            const double next = i + 1 < sway.size() ? sway[i + 1].time : length;
            const double side = i % 2 == 0 ? 1 : -1;
            Append(keys, ScalarKey{sway[i].time, keys.back().value, kEase});
            Append(keys, ScalarKey{sway[i].time + std::min(0.35, (next - sway[i].time) * 0.7),
                                   side * 8 * sway[i].amount, kEase});
        }
        Append(keys, ScalarKey{length, 0, Curve::Linear()});
        a.bones["torso"].rotate = keys;
        if (kind == TrackKind::Effect) {
            std::vector<ColorKey> glow;
            Append(glow, ColorKey{0, {1, 1, 1, 0.7}, Curve::Linear()});
            for (size_t i = 0; i < sway.size(); ++i) {
                const double next = i + 1 < sway.size() ? sway[i + 1].time : length;
                Append(glow, ColorKey{sway[i].time, {1, 1, 1, 0.7}, Curve::Linear()});
                Append(glow, ColorKey{sway[i].time + std::min(0.06, (next - sway[i].time) * 0.3),
                                      {1, 1, 1, 1},
                                      kOut});
                Append(glow, ColorKey{sway[i].time + std::min(0.5, (next - sway[i].time) * 0.85),
                                      {1, 1, 1, 0.7},
                                      Curve::Linear()});
            }
            if (glow.back().time < length)
                Append(glow, ColorKey{length, {1, 1, 1, 0.7}, Curve::Linear()});
            a.slots["glow"].color = glow;
        }
    }

    // Hands: melody and chord notes, higher for higher notes.
    const auto tonal = WithRoles(notes, {NoteRole::Melody, NoteRole::Chord});
    int low = 127, high = 0;
    for (const NoteEvent* n : tonal) low = std::min(low, n->pitch), high = std::max(high, n->pitch);
    auto height = [&](const NoteEvent& n) {
        return high > low ? static_cast<double>(n.pitch - low) / (high - low) : 0.5;
    };
    std::vector<Hold> left, right;
    std::vector<Pulse> strums;
    for (size_t i = 0; i < tonal.size(); ++i) {
        const NoteEvent& n = *tonal[i];
        const Hold h{n.start, n.start + n.duration, height(n)};
        if (kind == TrackKind::Melody) {
            left.push_back(h);  // fretting hand slides along the neck
            strums.push_back({n.start, 0.5 + 0.5 * n.velocity});
        } else if (kind == TrackKind::Voice) {
            left.push_back(h);  // the other hand holds the microphone
        } else if (n.role == NoteRole::Chord) {
            left.push_back(h);
            right.push_back(h);
        } else {
            (i % 2 == 0 ? left : right).push_back(h);
        }
    }
    auto mergeHolds = [](std::vector<Hold>& holds) {
        std::vector<Hold> out;
        for (const Hold& h : holds) {
            if (!out.empty() && h.start - out.back().start < 0.03) {
                out.back().target = std::max(out.back().target, h.target);
                out.back().end = std::max(out.back().end, h.end);
                continue;
            }
            out.push_back(h);
        }
        holds = out;
    };
    mergeHolds(left);
    mergeHolds(right);
    // Each bone's rest is the kind's pose; a full-height note lifts the upper arm this far.
    if (kind == TrackKind::Melody) {
        a.bones["arm_upper_l"].rotate = HoldKeys(left, length, rest("arm_upper_l"), -22);
        a.bones["arm_lower_l"].rotate = HoldKeys(left, length, rest("arm_lower_l"), 18);
        a.bones["arm_lower_r"].rotate =
            ScalarPulses(Merge(strums), length, rest("arm_lower_r"), -22, 0.05, 0.2);
        a.bones["arm_upper_r"].rotate = {{0, rest("arm_upper_r"), Curve::Linear()},
                                         {length, rest("arm_upper_r"), Curve::Linear()}};
    } else if (kind == TrackKind::Beat) {
        // Drummers hit instead: snares and claps with the right stick, hats with the left.
        std::vector<Pulse> rightHits, leftHits;
        for (const NoteEvent& n : notes) {
            if (n.role == NoteRole::Snare || n.role == NoteRole::Kick)
                rightHits.push_back({n.start, 0.5 + 0.5 * n.velocity});
            if (n.role == NoteRole::HiHat || n.role == NoteRole::Melody ||
                n.role == NoteRole::Chord)
                leftHits.push_back({n.start, 0.4 + 0.6 * n.velocity});
        }
        a.bones["arm_lower_r"].rotate =
            ScalarPulses(Merge(rightHits), length, rest("arm_lower_r"), -28, 0.04, 0.16);
        a.bones["arm_lower_l"].rotate =
            ScalarPulses(Merge(leftHits), length, rest("arm_lower_l"), 28, 0.04, 0.14);
        a.bones["arm_upper_l"].rotate = {{0, rest("arm_upper_l"), Curve::Linear()},
                                         {length, rest("arm_upper_l"), Curve::Linear()}};
        a.bones["arm_upper_r"].rotate = {{0, rest("arm_upper_r"), Curve::Linear()},
                                         {length, rest("arm_upper_r"), Curve::Linear()}};
    } else {
        a.bones["arm_upper_l"].rotate = HoldKeys(left, length, rest("arm_upper_l"), -70);
        a.bones["arm_lower_l"].rotate = HoldKeys(left, length, rest("arm_lower_l"), -25);
        if (kind == TrackKind::Voice) {
            // The microphone hand stays at the mouth.
            a.bones["arm_upper_r"].rotate = {{0, rest("arm_upper_r"), Curve::Linear()},
                                             {length, rest("arm_upper_r"), Curve::Linear()}};
            a.bones["arm_lower_r"].rotate = {{0, rest("arm_lower_r"), Curve::Linear()},
                                             {length, rest("arm_lower_r"), Curve::Linear()}};
        } else {
            a.bones["arm_upper_r"].rotate = HoldKeys(right, length, rest("arm_upper_r"), 70);
            a.bones["arm_lower_r"].rotate = HoldKeys(right, length, rest("arm_lower_r"), 25);
        }
    }

    const auto vocals = WithRoles(notes, {NoteRole::Vocal});
    Mouth(a, vocals, length);
    Blinks(a, length, vocals);
    if (!vocals.empty()) {
        // Singers lean into the phrase: a small head tilt on each sung note, alternating.
        std::vector<Pulse> tilts;
        for (const NoteEvent* n : vocals) tilts.push_back({n->start, n->velocity});
        tilts = Merge(tilts);
        std::vector<ScalarKey> keys = ScalarPulses(tilts, length, 0, 4, 0.1, 0.4);
        a.bones["head"].rotate = keys;
        a.bones["brows"].translate = VectorPulses(tilts, length, 0, 0, 5, 0, 0.08, 0.3);
    }
    return a;
}

}  // namespace contentgen::art
