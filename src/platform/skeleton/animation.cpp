/*
 * Samples keyframe timelines at a given time and mixes the results into a skeleton's pose. Locate
 * finds the current key and the eased progress to the next, and the Sample overloads interpolate
 * between the two. Apply writes into the pose it is given, so when several animations are applied
 * in turn, each builds on the result before it. Keys must be sorted by time, because the search is
 * binary.
 */
#include "platform/skeleton/animation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/skeleton.hpp"

namespace lt::platform::skeleton {

namespace {

// Index of the last key at or before `time`, or -1.
template <typename Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
    // This finds the first key after `time`; one step back is the key wanted. With keys at 0, 1
    // and 2, time 1 gives 2 - 1 = 1 and time -0.5 gives -1. Of keys sharing a time, the last wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Where (first key, progress to the next) the timeline stands at `time`; progress 0 means the
// key's own value.
template <typename Key>
std::pair<int, float> Locate(const std::vector<Key>& keys, float time) {
    const int i = KeyBefore(keys, time);
    // Outside the keyed range the nearest end key holds its value; nothing is extrapolated.
    if (i < 0) return {0, 0.0f};
    if (i + 1 >= static_cast<int>(keys.size())) return {i, 0.0f};
    const float span = keys[i + 1].time - keys[i].time;
    // Keys at 1 and 3 with time 1.5 give 0.25, which the key's curve then reshapes.
    const float t = span > 0 ? (time - keys[i].time) / span : 1.0f;
    return {i, keys[i].curve.Apply(t)};
}

// Blends angles the short way round, so a crossfade never spins a bone.
float LerpAngle(float from, float to, float alpha) {
    // From 350 to 10 the difference is -340, which becomes 20, so the blend passes through 360 and
    // not back through 180.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return alpha >= 1 ? to : from + diff * alpha;
}

}  // namespace

float Sample(const std::vector<ScalarKey>& keys, float time) {
    if (keys.empty()) return 0;
    auto [i, p] = Locate(keys, time);
    // This also guards the read of keys[i + 1], as Locate gives progress 0 for the last key.
    if (p == 0) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * p;
}

Vec2 Sample(const std::vector<VectorKey>& keys, float time) {
    if (keys.empty()) return {};
    auto [i, p] = Locate(keys, time);
    const Vec2 a{keys[i].x, keys[i].y};
    if (p == 0) return a;
    return Vec2::Lerp(a, {keys[i + 1].x, keys[i + 1].y}, p);
}

Color Sample(const std::vector<ColorKey>& keys, float time) {
    if (keys.empty()) return Color::White();
    auto [i, p] = Locate(keys, time);
    if (p == 0) return keys[i].color;
    return Color::Lerp(keys[i].color, keys[i + 1].color, p);
}

const AttachmentKey* KeyAt(const std::vector<AttachmentKey>& keys, float time) {
    const int i = KeyBefore(keys, time);
    return i < 0 ? nullptr : &keys[static_cast<std::size_t>(i)];
}

// Sampled bone values are relative to the setup pose: rotation and translation are added to it,
// scale multiplies it. Additive mode applies them to the current pose instead.
void Animation::Apply(Skeleton& skeleton, float time, float alpha, bool additive) const {
    auto& bonesOut = skeleton.bones();
    for (const BoneTimelines& tl : bones) {
        Bone& bone = bonesOut[static_cast<std::size_t>(tl.bone)];
        const BoneData& setup = *bone.data;
        if (!tl.rotate.empty()) {
            const float value = Sample(tl.rotate, time);
            // With setup 30, sample 20, current 10 and alpha 0.5, replacing gives 30, halfway to
            // 50, while adding gives 20.
            bone.rotation = additive ? bone.rotation + value * alpha
                                     : LerpAngle(bone.rotation, setup.rotation + value, alpha);
        }
        if (!tl.translate.empty()) {
            const Vec2 t = Sample(tl.translate, time);
            bone.x = additive ? bone.x + t.x * alpha : Lerp(bone.x, setup.x + t.x, alpha);
            bone.y = additive ? bone.y + t.y * alpha : Lerp(bone.y, setup.y + t.y, alpha);
        }
        if (!tl.scale.empty()) {
            const Vec2 s = Sample(tl.scale, time);
            // Weighting the factor from 1 makes alpha 0 change nothing; a sample of 2 at alpha 0.5
            // multiplies by 1.5.
            bone.scaleX = additive ? bone.scaleX * Lerp(1, s.x, alpha)
                                   : Lerp(bone.scaleX, setup.scaleX * s.x, alpha);
            bone.scaleY = additive ? bone.scaleY * Lerp(1, s.y, alpha)
                                   : Lerp(bone.scaleY, setup.scaleY * s.y, alpha);
        }
    }
    for (const SlotTimelines& tl : slots) {
        const auto index = static_cast<std::size_t>(tl.slot);
        if (!tl.color.empty()) {
            Slot& slot = skeleton.slots()[index];
            // Slot colours are absolute and blend the same way in additive mode.
            slot.color = Color::Lerp(slot.color, Sample(tl.color, time), alpha);
        }
        // An attachment cannot be half shown, so it switches only once this animation has more
        // than half the weight. Before the first key the slot keeps what it has.
        if (alpha > 0.5f)
            if (const AttachmentKey* key = KeyAt(tl.attachment, time))
                skeleton.SetAttachment(tl.slot, key->name);
    }
}

}  // namespace lt::platform::skeleton
