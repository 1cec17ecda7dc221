/*
 * Converts between StereoBuffer's separate left and right channels and interleaved WAV frames.
 * Writing creates missing folders and stores 16-bit samples; reading checks the rate and channel
 * count, then splits the frames again. Both report failure to open a file by throwing.
 */
#include "wav_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace contentgen {

void WriteWav(const std::filesystem::path& path, const StereoBuffer& audio) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (!f) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    std::vector<short> pcm(audio.Frames() * 2);
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        for (int ch = 0; ch < 2; ++ch) {
            float x = ch == 0 ? audio.left[i] : audio.right[i];
            // Clamping first keeps loud samples from wrapping round in the short. Full scale maps
            // to 32767 or -32767, and 0.5 gives 16383.5, which lround takes to 16384.
            long v = std::lround(static_cast<double>(std::clamp(x, -1.f, 1.f)) * 32767.0);
            pcm[i * 2 + static_cast<std::size_t>(ch)] = static_cast<short>(v);
        }
    }
    sf_count_t written = sf_writef_short(f, pcm.data(), static_cast<sf_count_t>(audio.Frames()));
    sf_close(f);
    // Counted in frames, not single samples, and checked after sf_close so the handle is released
    // before the throw.
    if (written != static_cast<sf_count_t>(audio.Frames()))
        throw std::runtime_error("short write to " + path.string());
}

StereoBuffer ReadWav(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!f) throw std::runtime_error("cannot read " + path.string());
    // There is no resampling or upmixing here, and the de-interleaving below relies on exactly two
    // channels.
    if (info.samplerate != kSampleRate || info.channels != 2) {
        sf_close(f);
        throw std::runtime_error(path.string() + " is not 48 kHz stereo");
    }
    std::vector<float> data(static_cast<std::size_t>(info.frames) * 2);
    sf_readf_float(f, data.data(), info.frames);
    sf_close(f);
    StereoBuffer out(static_cast<std::size_t>(info.frames));
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        out.left[i] = data[i * 2];
        out.right[i] = data[i * 2 + 1];
    }
    return out;
}

}  // namespace contentgen
