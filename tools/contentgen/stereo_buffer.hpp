#pragma once
// A stereo float signal at the content sample rate; the unit every synth writes into.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace contentgen {

inline constexpr int kSampleRate = 48000;

struct StereoBuffer {
    std::vector<float> left, right;

    StereoBuffer() = default;
    explicit StereoBuffer(std::size_t frames) : left(frames, 0.f), right(frames, 0.f) {}

    std::size_t Frames() const { return left.size(); }
    void Resize(std::size_t frames) {
        left.resize(frames, 0.f);
        right.resize(frames, 0.f);
    }
    // Adds `other` starting at `offset`, growing this buffer if needed.
    void MixIn(const StereoBuffer& other, std::size_t offset, float gainL = 1.f,
               float gainR = 1.f) {
        if (offset + other.Frames() > Frames()) Resize(offset + other.Frames());
        for (std::size_t i = 0; i < other.Frames(); ++i) {
            left[offset + i] += other.left[i] * gainL;
            right[offset + i] += other.right[i] * gainR;
        }
    }
    void Scale(float gain) {
        for (auto& s : left) s *= gain;
        for (auto& s : right) s *= gain;
    }
    float Peak() const {
        float p = 0;
        for (std::size_t i = 0; i < Frames(); ++i)
            p = std::max({p, std::abs(left[i]), std::abs(right[i])});
        return p;
    }
};

}  // namespace contentgen
