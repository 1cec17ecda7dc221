#include "platform/audio/sample_loader.hpp"

#include <sndfile.h>

#include <cmath>
#include <memory>

#include "platform/audio/resampler.hpp"

namespace lt::platform::audio {
namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::optional<SampleData> LoadSampleFile(const std::string& path, std::string* error) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        Fail(error, "cannot read the sample '" + path + "': " + sf_strerror(nullptr));
        return std::nullopt;
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        Fail(error, "the sample '" + path + "' has no channels or no sample rate");
        return std::nullopt;
    }
    if (info.frames <= 0) {
        Fail(error, "the sample '" + path + "' holds no audio");
        return std::nullopt;
    }

    // Some formats do not know their length up front; read until the decoder stops.
    std::vector<float> raw;
    std::vector<float> chunk(static_cast<std::size_t>(4096) * info.channels);
    for (;;) {
        sf_count_t got = sf_readf_float(file.get(), chunk.data(), 4096);
        if (got <= 0) break;
        raw.insert(raw.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        Fail(error, "cannot decode the sample '" + path + "': " + sf_strerror(file.get()));
        return std::nullopt;
    }
    const std::size_t frames = raw.size() / info.channels;
    if (frames == 0) {
        Fail(error, "the sample '" + path + "' holds no audio");
        return std::nullopt;
    }

    std::vector<float> stereo(frames * kChannels);
    for (std::size_t f = 0; f < frames; ++f) {
        const float* in = &raw[f * info.channels];
        stereo[f * 2] = in[0];
        stereo[f * 2 + 1] = info.channels >= 2 ? in[1] : in[0];
    }
    // A damaged float file must not poison the whole mix.
    for (float& v : stereo)
        if (!std::isfinite(v)) v = 0.0f;

    SampleData data;
    data.path = path;
    data.frames = Resample(stereo, kChannels, info.samplerate, kSampleRate);
    return data;
}

}  // namespace lt::platform::audio
