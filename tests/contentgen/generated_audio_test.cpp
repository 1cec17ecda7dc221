// The generator's seam and level rules, measured on the audio it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "generated_content.hpp"

namespace lt::testing {
namespace {

using Json = nlohmann::json;
using platform::audio::MixBus;
using platform::audio::SampleData;

// Frames per second assumed for every duration below; the loudness filter coefficients further
// down also hold for this rate only.
constexpr int kRate = 48000;

// Calls visit once for each placed sound of each track, not once for each start point.
void ForEachSound(
    const std::function<void(const Json& album, const Json& track, const PlacedSample&)>& visit) {
    const auto& content = GeneratedContent::Get();
    for (const Json& a : content.Albums())
        for (const Json& t : a.at("tracks"))
            for (const PlacedSample& s : content.Track(t)) visit(a, t, s);
}

// Label for failure messages, in the form albumId/trackId.
std::string Name(const Json& album, const Json& track) {
    return album.at("albumId").get<std::string>() + "/" + track.at("trackId").get<std::string>();
}

// Each sound is whole bars of music followed by a release tail that overlaps the next start,
// and its start points sit on bar lines of the loop.
TEST(GeneratedAudio, SoundsAreWholeBarsWithATailAndStartOnTheLoop) {
    ForEachSound([](const Json& a, const Json& t, const PlacedSample& s) {
        // Length of the music without its tail, at four beats to the bar. With 24000 frames per
        // beat, two bars come to 192000 frames.
        const std::int64_t body =
            static_cast<std::int64_t>(s.bars) * 4 * FramesPerBeat(a.at("tempo"));
        EXPECT_GT(s.sample->FrameCount(), body) << Name(a, t) << " has no tail";
        // The tail may last up to 72000 + 960 frames, which is 1.52 seconds.
        EXPECT_LE(s.sample->FrameCount(), body + kRate * 3 / 2 + kRate / 50) << Name(a, t);
        // Start points count beats from 1, so bar lines are 1, 5, 9, 13 and (p - 1) % 4 is 0 on
        // each.
        for (int p : s.startPoints) {
            EXPECT_GE(p, 1) << Name(a, t);
            EXPECT_LE(p, a.at("totalBeats").get<int>()) << Name(a, t);
            EXPECT_EQ((p - 1) % 4, 0) << Name(a, t) << " starts off the bar line at " << p;
        }
        // Consecutive starts are at least the sound's full bars apart, so only a tail can reach
        // into the next start. This also requires the points to be in ascending order.
        for (std::size_t i = 1; i < s.startPoints.size(); ++i)
            EXPECT_GE(s.startPoints[i] - s.startPoints[i - 1], s.bars * 4) << Name(a, t);
    });
}

// Played back to back, a sound must not click or gap: it starts and ends on silence, whatever
// sounds at the end of its bars rings on into the next start instead of stopping there, and the
// join is no steeper than two of the sound's own transients meeting.
TEST(GeneratedAudio, RepeatsAreSeamless) {
    ForEachSound([](const Json& a, const Json& t, const PlacedSample& s) {
        const SampleData& x = *s.sample;
        const std::int64_t n = x.FrameCount();
        const std::int64_t period =
            static_cast<std::int64_t>(s.bars) * 4 * FramesPerBeat(a.at("tempo"));
        // Root mean square of one channel over frames from up to but not including to; the range
        // must not be empty, as its length is the divisor.
        auto rms = [&](std::int64_t from, std::int64_t to, int ch) {
            double sum = 0;
            for (std::int64_t i = from; i < to; ++i) sum += At(x, i, ch) * At(x, i, ch);
            return std::sqrt(sum / static_cast<double>(to - from));
        };
        for (int ch = 0; ch < 2; ++ch) {
            EXPECT_LT(std::abs(At(x, 0, ch)), 1e-3f) << Name(a, t) << " starts with a click";
            EXPECT_LT(std::abs(At(x, n - 1, ch)), 1e-3f) << Name(a, t) << " ends with a click";
            // Compares the last 10 ms of the bars with the first 10 ms of the tail, 480 frames
            // each.
            const double before = rms(period - 480, period, ch),
                         after = rms(period, period + 480, ch);
            // If the bars end in near silence there is nothing to ring on, so the tail is not
            // checked. Otherwise it has to keep more than a quarter of the level.
            if (before > 1e-3) {
                EXPECT_GT(after, 0.25 * before)
                    << Name(a, t) << " stops dead at the end of its bars";
            }
            // The largest step between neighbouring frames in the sound itself serves as the
            // yardstick, so a sharp drum is allowed a steeper seam than a soft pad.
            float ownSteepest = 0;
            for (std::int64_t i = 1; i < n; ++i)
                ownSteepest = std::max(ownSteepest, std::abs(At(x, i, ch) - At(x, i - 1, ch)));
            // What is heard around a repeat: the tail of one pass plus the start of the next.
            // Before the seam i - period is negative, down to -49, so At has to accept frames
            // outside the sample.
            auto looped = [&](std::int64_t i) { return At(x, i, ch) + At(x, i - period, ch); };
            float seamSteepest = 0;
            // Covers 1 ms before the seam and 2 ms after it.
            for (std::int64_t i = period - 48; i < period + 96; ++i)
                seamSteepest = std::max(seamSteepest, std::abs(looped(i) - looped(i - 1)));
            // Two transients can add up where the passes meet, hence the factor of two; the small
            // constant leaves room for rounding in very quiet sounds.
            EXPECT_LE(seamSteepest, ownSteepest * 2.f + 1e-4f)
                << Name(a, t) << " clicks at the seam";
        }
    });
}

// Level of a sound repeated without a pause, in decibels relative to a mean square of 1. The tail
// is folded back onto the start, as it would be heard in the loop: with a period of 96000, frame
// 96010 adds to frame 10. Taking 10 * log10 of the mean square equals 20 * log10 of the RMS, and
// the mean runs over both channels together.
double LoopRmsDb(const PlacedSample& s, int tempo) {
    const std::int64_t period = static_cast<std::int64_t>(s.bars) * 4 * FramesPerBeat(tempo);
    std::vector<double> loop(static_cast<std::size_t>(period * 2), 0.0);
    for (std::int64_t i = 0; i < s.sample->FrameCount(); ++i)
        for (int ch = 0; ch < 2; ++ch)
            loop[static_cast<std::size_t>((i % period) * 2 + ch)] += At(*s.sample, i, ch);
    double sum = 0;
    for (double v : loop) sum += v * v;
    return 10 * std::log10(sum / static_cast<double>(loop.size()));
}

// Within an album every kind of track sits at its own level (the albums themselves are
// mastered to one loudness as a whole, below).
TEST(GeneratedAudio, LoudnessIsBalancedPerKind) {
    std::map<std::string, std::vector<std::pair<double, std::string>>> byKind;
    std::set<std::string> kinds;
    ForEachSound([&](const Json& a, const Json& t, const PlacedSample& s) {
        // Gathered over all albums, whereas the levels below are kept apart by album and kind.
        kinds.insert(t.at("kind"));
        byKind[a.at("albumId").get<std::string>() + " " + t.at("kind").get<std::string>()]
            .push_back({LoopRmsDb(s, a.at("tempo")), Name(a, t)});
    });
    ASSERT_EQ(kinds.size(), 4u);
    for (auto& [kind, levels] : byKind) {
        // Pairs sort by level first, so the middle element carries the median; with an even number
        // it is the upper of the two middle ones.
        std::sort(levels.begin(), levels.end());
        double median = levels[levels.size() / 2].first;
        // The median serves as the reference because a single stray track hardly moves it, so the
        // message names the stray and not its neighbours.
        for (const auto& [db, name] : levels) EXPECT_NEAR(db, median, 1.0) << kind << ": " << name;
        EXPECT_GT(median, -40) << kind << " is nearly silent";
    }
}

// No seven tracks of an album clip together: per sample, the seven largest magnitudes of all the
// album's looping tracks stay below full scale, which bounds every possible seven-layer mix.
TEST(GeneratedAudio, NoSevenLayerMixClips) {
    const auto& content = GeneratedContent::Get();
    for (const Json& a : content.Albums()) {
        const int fpb = FramesPerBeat(a.at("tempo"));
        const std::int64_t loop = static_cast<std::int64_t>(a.at("totalBeats").get<int>()) * fpb;
        std::vector<std::vector<float>> tracks;
        for (const Json& t : a.at("tracks")) {
            std::vector<float> signal(static_cast<std::size_t>(loop * 2), 0.f);
            for (const PlacedSample& s : content.Track(t))
                for (int p : s.startPoints)
                    for (std::int64_t i = 0; i < s.sample->FrameCount(); ++i) {
                        // The remainder wraps whatever runs past the end of the loop back to its
                        // start. With 24000 frames per beat and 16 beats the loop is 384000
                        // frames: a sound starting on beat 13 reaches 288000 + 100000 = 388000 at
                        // its frame 100000, which lands on 4000.
                        std::int64_t k = ((p - 1) * static_cast<std::int64_t>(fpb) + i) % loop;
                        signal[static_cast<std::size_t>(k * 2)] += At(*s.sample, i, 0);
                        signal[static_cast<std::size_t>(k * 2 + 1)] += At(*s.sample, i, 1);
                    }
            tracks.push_back(std::move(signal));
        }
        float worstBound = 0, firstSevenPeak = 0;
        std::vector<float> mags(tracks.size());
        // Walks the interleaved values, so left and right are judged separately, as each channel
        // clips by itself.
        for (std::size_t i = 0; i < static_cast<std::size_t>(loop * 2); ++i) {
            float firstSeven = 0;
            for (std::size_t t = 0; t < tracks.size(); ++t) {
                mags[t] = std::abs(tracks[t][i]);
                if (t < 7) firstSeven += tracks[t][i];
            }
            // Moves the seven largest magnitudes to the front without sorting the rest. The album
            // needs at least seven tracks for begin() + 7 to be valid.
            std::partial_sort(mags.begin(), mags.begin() + 7, mags.end(), std::greater<>());
            float bound = 0;
            // A sum can never be larger in magnitude than the sum of its parts' magnitudes, so no
            // choice of seven tracks exceeds this, whatever their signs.
            for (int k = 0; k < 7; ++k) bound += mags[static_cast<std::size_t>(k)];
            worstBound = std::max(worstBound, bound);
            firstSevenPeak = std::max(firstSevenPeak, std::abs(firstSeven));
        }
        EXPECT_LT(worstBound, 1.0f) << a.at("albumId");
        EXPECT_LT(firstSevenPeak, 1.0f) << a.at("albumId");
        // The lower limit is put on a real mix, because the bound ignores signs and can be high
        // even where layers cancel out.
        EXPECT_GT(firstSevenPeak, 0.25f) << a.at("albumId") << " mix is too quiet";
    }
}

// Integrated loudness (K-weighted, gated, 400 ms blocks) of a stereo loop, on its second cycle.
double LoopLufs(const std::vector<float>& interleaved) {
    // Second-order filter section that keeps its state in z1 and z2 between calls, so samples have
    // to be fed in order and each channel needs its own instance.
    struct Stage {
        double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
        double Run(double x) {
            double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    const std::size_t n = interleaved.size() / 2;
    std::vector<double> power(n, 0.0);
    for (int ch = 0; ch < 2; ++ch) {
        // Both sections are created anew for each channel with their state at zero; the high shelf
        // runs first, then the low cut.
        Stage shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                    0.73248077421585};
        Stage cut{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
        // The first pass only brings the filter state to where it would be in a running loop.
        // Without it, the second pass would start from silence and measure the filters settling.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < n; ++i) {
                double y = cut.Run(shelf.Run(interleaved[i * 2 + ch]));
                // Both channels add to the same entry with equal weight.
                if (pass == 1) power[i] += y * y;
            }
    }
    // 48000 * 4 / 10 = 19200 frames. Blocks start every 4800 frames, so neighbours overlap by
    // three quarters.
    const std::size_t block = kRate * 4 / 10;
    std::vector<double> blocks;
    for (std::size_t start = 0; start < n; start += block / 4) {
        double sum = 0;
        // Blocks that begin near the end continue at the start of the loop, so every block is full
        // length.
        for (std::size_t k = 0; k < block; ++k) sum += power[(start + k) % n];
        blocks.push_back(sum / block);
    }
    // The floor keeps the logarithm finite for silence, which comes out near -200.7.
    auto lufs = [](double ms) { return -0.691 + 10 * std::log10(std::max(ms, 1e-20)); };
    // Mean power of the blocks louder than the gate, or 0 if none is; lufs then turns that 0 into
    // its floor value.
    auto gated = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks)
            if (lufs(b) > gate) sum += b, ++count;
        return count ? sum / count : 0.0;
    };
    // Gating takes two steps. The blocks above -70 are averaged first, and the final gate lies 10
    // below that result but never under -70: an average of -18 leaves the blocks above -28 to
    // count.
    return lufs(gated(std::max(-70.0, lufs(gated(-70)) - 10)));
}

// Every album is mastered to one loudness: the mix of its first seven tracks looping measures
// the same integrated loudness, album for album, within half a decibel.
TEST(GeneratedAudio, AlbumsAreMasteredToOneLoudness) {
    const auto& content = GeneratedContent::Get();
    std::vector<std::pair<double, std::string>> albums;
    for (const Json& a : content.Albums()) {
        const int fpb = FramesPerBeat(a.at("tempo"));
        const std::int64_t loop = static_cast<std::int64_t>(a.at("totalBeats").get<int>()) * fpb;
        std::vector<float> mix(static_cast<std::size_t>(loop * 2), 0.f);
        int layers = 0;
        for (const Json& t : a.at("tracks")) {
            // The counter is compared before it is raised, so tracks 0 to 6 are mixed and the
            // eighth ends the loop.
            if (layers++ == 7) break;
            for (const PlacedSample& s : content.Track(t))
                for (int p : s.startPoints)
                    for (std::int64_t i = 0; i < s.sample->FrameCount(); ++i) {
                        std::int64_t k = ((p - 1) * static_cast<std::int64_t>(fpb) + i) % loop;
                        mix[static_cast<std::size_t>(k * 2)] += At(*s.sample, i, 0);
                        mix[static_cast<std::size_t>(k * 2 + 1)] += At(*s.sample, i, 1);
                    }
        }
        // The level comes first in the pair, so sorting puts the quietest album in front and the
        // loudest at the back.
        albums.push_back({LoopLufs(mix), a.at("albumId")});
    }
    // With fewer than two albums the spread below would be zero and prove nothing.
    ASSERT_GE(albums.size(), 2u);
    std::sort(albums.begin(), albums.end());
    EXPECT_LE(albums.back().first - albums.front().first, 0.5)
        << albums.front().second << " " << albums.front().first << " LUFS against "
        << albums.back().second << " " << albums.back().first << " LUFS";
    EXPECT_GT(albums.front().first, -30) << "mastered, not buried";
}

// No generated sound carries a DC offset: each channel's mean is (close to) zero.
TEST(GeneratedAudio, SoundsHaveNoDcOffset) {
    const auto& content = GeneratedContent::Get();
    int checked = 0;
    for (const auto& e : content.Bank().Events()) {
        // Skips events whose name ends in "/preview", a suffix of 8 characters. The size is tested
        // first because size() - 8 would wrap around for a shorter name and make substr throw.
        if (e->name.size() > 8 && e->name.substr(e->name.size() - 8) == "/preview") continue;
        for (const auto& sample : e->samples) {
            const std::int64_t n = sample->FrameCount();
            // The frame count is the divisor of the mean below.
            ASSERT_GT(n, 0) << e->name;
            for (int ch = 0; ch < 2; ++ch) {
                double sum = 0;
                for (std::int64_t i = 0; i < n; ++i) sum += At(*sample, i, ch);
                EXPECT_LT(std::abs(sum / static_cast<double>(n)), 1e-4) << e->name << " ch " << ch;
            }
            ++checked;
        }
    }
    // Makes sure the bank really supplied sounds to measure.
    EXPECT_GT(checked, 20);
}

TEST(GeneratedAudio, MusicAndInterfaceSoundsAreOnTheirBuses) {
    const auto& content = GeneratedContent::Get();
    for (const Json& a : content.Albums()) {
        // The pointer is asserted before it is used, so an unknown id stops the test with the
        // album's name.
        const auto* preview = content.Event(a.at("preview"));
        ASSERT_TRUE(preview) << a.at("albumId");
        EXPECT_EQ(preview->bus, MixBus::Music);
        for (const Json& t : a.at("tracks"))
            for (const Json& ts : t.at("trackSounds"))
                EXPECT_EQ(content.Event(ts.at("sound"))->bus, MixBus::Music);
    }
    std::ifstream in(std::string(LT_CONTENT_DIR) + "/records/sound_config.json");
    Json sound = Json::parse(in);
    const Json& names = sound.at("uiSounds").at("keyData");
    // These keys must all be present; further ones are allowed, and their sounds are checked below
    // as well.
    for (const char* required :
         {"click", "panel_open", "panel_close", "coin", "reward", "grade_perfect", "grade_great",
          "grade_good", "grade_miss", "countdown", "full", "logo"})
        EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;
    // Goes through the ids instead of the keys, so every listed interface sound has to exist in
    // the bank and play on the Sfx bus.
    for (const Json& id : sound.at("uiSounds").at("valueData")) {
        const auto* e = content.Event(id);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->bus, MixBus::Sfx) << e->name;
    }
}

}  // namespace
}  // namespace lt::testing
