/*
 * Loads a sample file into stereo at the engine rate. LoadSampleFile decodes through libsndfile,
 * or through the web decoder under Emscripten, then brings the sound to two channels, replaces
 * non-finite values and resamples. Failures come back as an empty optional with the reason in
 * error, if one was given.
 */
#include "platform/audio/sample_loader.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/audio/sample_decoder_web.hpp"
#else
#include <sndfile.h>
#endif

#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/audio/resampler.hpp"

namespace lt::platform::audio {
namespace {

#ifndef __EMSCRIPTEN__
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
#endif

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

#ifndef __EMSCRIPTEN__
// Decodes the whole file as interleaved floats.
bool Decode(const std::string& path, std::vector<float>& raw, int& channels, int& rate,
            std::string* error) {
    // libsndfile wants the format field zero when opening for reading.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    // With no handle to ask, a null argument fetches the error of the failed open.
    if (!file) return Fail(error, "cannot read the sample '" + path + "': " + sf_strerror(nullptr));
    if (info.channels <= 0 || info.samplerate <= 0)
        return Fail(error, "the sample '" + path + "' has no channels or no sample rate");
    if (info.frames <= 0) return Fail(error, "the sample '" + path + "' holds no audio");

    // Some formats do not know their length up front; read until the decoder stops.
    std::vector<float> chunk(static_cast<std::size_t>(4096) * info.channels);
    for (;;) {
        sf_count_t got = sf_readf_float(file.get(), chunk.data(), 4096);
        if (got <= 0) break;
        // The count is in frames, so it is multiplied by the channels to get floats.
        raw.insert(raw.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    // The loop ends the same way at the end of the file and on an error; only this check tells
    // them apart.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return Fail(error, "cannot decode the sample '" + path + "': " + sf_strerror(file.get()));
    channels = info.channels;
    rate = info.samplerate;
    return true;
}
#endif

}  // namespace

std::optional<SampleData> LoadSampleFile(const std::string& path, std::string* error) {
    std::vector<float> raw;
    int channels = 0, rate = 0;
    if (!Decode(path, raw, channels, rate, error)) return std::nullopt;
    // Decode succeeds only with at least one channel, so the division is defined; an incomplete
    // last frame is dropped.
    const std::size_t frames = raw.size() / channels;
    if (frames == 0) {
        Fail(error, "the sample '" + path + "' holds no audio");
        return std::nullopt;
    }

    std::vector<float> stereo(frames * kChannels);
    for (std::size_t f = 0; f < frames; ++f) {
        const float* in = &raw[f * channels];
        stereo[f * 2] = in[0];
        // Mono goes to both sides; of more than two channels only the first two are kept.
        stereo[f * 2 + 1] = channels >= 2 ? in[1] : in[0];
    }
    // A damaged float file must not poison the whole mix.
    for (float& v : stereo)
        if (!std::isfinite(v)) v = 0.0f;

    SampleData data;
    data.path = path;
    // Must follow the clean-up above: the filter would spread a single NaN over the neighbouring
    // output frames.
    data.frames = Resample(stereo, kChannels, rate, kSampleRate);
    return data;
}

bool SampleFileExists(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return true;
#ifdef __EMSCRIPTEN__
    // Mirrors the fallback in the web Decode, so a .wav packaged only as .ogg counts as present.
    std::filesystem::path ogg(path);
    ogg.replace_extension(".ogg");
    return std::filesystem::is_regular_file(ogg, ec);
#else
    return false;
#endif
}

}  // namespace lt::platform::audio
