// Sample files through libsndfile into the engine format, and the load-time resampler.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_test_support.hpp"
#include "platform/audio/resampler.hpp"
#include "platform/audio/sample_loader.hpp"

namespace lt::platform::audio_test {
namespace {

using audio::LoadSampleFile;

// Frequency estimate by zero crossings, good to a fraction of a hertz over a second.
double Frequency(const std::vector<float>& interleaved, int channel, int rate) {
    int crossings = 0;
    const std::size_t frames = interleaved.size() / 2;
    // Skip the edges, where the filter sees the silence around the signal.
    for (std::size_t i = 200; i + 200 < frames; ++i)
        if ((interleaved[(i - 1) * 2 + channel] < 0) != (interleaved[i * 2 + channel] < 0))
            ++crossings;
    return crossings / 2.0 / ((frames - 400.0) / rate);
}

struct FormatCase {
    const char* file;
    int format;
    int rate;
    int channels;
    double tolerance;  // lossy formats come back close, not exact
    double lengthSlack;
};

TEST(SampleLoading, EveryFormatArrivesAsStereoAtTheEngineRate) {
    TempDir dir;
    const FormatCase cases[] = {
        {"mono48.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, 1e-6, 0},
        {"stereo48_16bit.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, 1e-4, 0},
        {"mono44.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, 2e-3, 2},
        {"stereo22.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 2, 0.05, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // One second: 440 Hz on the left (and mono), 660 Hz on the right.
        std::vector<float> frames;
        for (int i = 0; i < c.rate; ++i) {
            frames.push_back(0.5f * std::sin(2 * M_PI * 440 * i / c.rate));
            if (c.channels == 2) frames.push_back(0.5f * std::sin(2 * M_PI * 660 * i / c.rate));
        }
        WriteSound(dir / c.file, frames, c.channels, c.rate, c.format);
        std::string error;
        auto data = LoadSampleFile((dir / c.file).string(), &error);
        ASSERT_TRUE(data) << error;
        EXPECT_NEAR(static_cast<double>(data->FrameCount()), 48000.0, c.lengthSlack);
        EXPECT_NEAR(Frequency(data->frames, 0, 48000), 440.0, 2.0);
        EXPECT_NEAR(Frequency(data->frames, 1, 48000), c.channels == 2 ? 660.0 : 440.0, 2.0);
        // Without resampling the signal comes through as written.
        if (c.rate == 48000) {
            for (int i = 1000; i < 1100; ++i)
                EXPECT_NEAR(data->frames[i * 2], 0.5 * std::sin(2 * M_PI * 440 * i / 48000.0),
                            c.tolerance);
        }
    }
}

TEST(SampleLoading, UnreadableFilesGiveAnErrorNamingTheFile) {
    TempDir dir;
    std::ofstream(dir / "garbage.wav") << "this is not audio";
    WriteSound(dir / "empty.wav", {}, 1, 48000);
    for (const char* name : {"missing.wav", "garbage.wav", "empty.wav"}) {
        std::string error;
        EXPECT_FALSE(LoadSampleFile((dir / name).string(), &error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST(Resampler, KeepsPitchLevelAndLength) {
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{44100, 48000}, Case{96000, 48000}, Case{22050, 48000}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const int frames = c.from;  // one second
        std::vector<float> in;
        for (int i = 0; i < frames; ++i) {
            in.push_back(0.8f * std::sin(2 * M_PI * 1000 * i / c.from));
            in.push_back(0.25f);  // a constant on the right: the level must not move
        }
        auto out = audio::Resample(in, 2, c.from, c.to);
        ASSERT_EQ(out.size() / 2, static_cast<std::size_t>(c.to));
        EXPECT_NEAR(Frequency(out, 0, c.to), 1000.0, 1.0);
        for (std::size_t i = 1000; i < out.size() / 2 - 1000; i += 97) {
            const double expected = 0.8 * std::sin(2 * M_PI * 1000 * static_cast<double>(i) / c.to);
            EXPECT_NEAR(out[i * 2], expected, 0.01) << i;
            EXPECT_NEAR(out[i * 2 + 1], 0.25, 1e-4) << i;
        }
    }
}

TEST(Resampler, RemovesWhatTheLowerRateCannotHold) {
    // 30 kHz at 96 kHz would fold down to 18 kHz at 48 kHz; the filter must take it out.
    std::vector<float> in;
    for (int i = 0; i < 96000; ++i) {
        const float v = 0.5f * std::sin(2 * M_PI * 30000 * i / 96000.0);
        in.push_back(v);
        in.push_back(v);
    }
    auto out = audio::Resample(in, 2, 96000, 48000);
    double peak = 0;
    for (std::size_t i = 2000; i < out.size() - 2000; ++i)
        peak = std::max(peak, std::abs(static_cast<double>(out[i])));
    EXPECT_LT(peak, 0.01);
}

}  // namespace
}  // namespace lt::platform::audio_test
