/*
 * Writes small sound files and bank files into a temporary folder and checks what SoundBank::Load
 * makes of them. A valid bank must give its events in file order, with sample paths resolved from
 * the bank's own folder. A broken one must give no bank and an error text that names the file and
 * the fault. The table of bad banks is also run through AudioEngine::LoadBank, which has to log
 * the error once and keep no event.
 */
#include "platform/audio/sound_bank.hpp"

#include <gtest/gtest.h>

#include "audio_test_support.hpp"
#include "platform/log.hpp"

namespace lt::platform::audio_test {
namespace {

using audio::SoundBank;
using nlohmann::json;

// Both sounds last 10 ms: 480 stereo frames at 48 kHz, and 441 mono frames at 44.1 kHz. Converted
// to 48 kHz the second also has 441 * 48000 / 44100 = 480 frames.
class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSound(dir / "audio/a.wav", Stereo(Sine(480, 1000, 0.5f)), 2, 48000);
        WriteSound(dir / "audio/mono44.wav", Sine(441, 1000, 0.5f, 44100), 1, 44100);
    }
    TempDir dir;
};

TEST_F(SoundBankTest, ReadsEventsWithPathsRelativeToTheBank) {
    json events =
        json::array({Event(1, "album_x/beat_1", "bus:/Music", {"audio/a.wav"}, 0.05, 0.7),
                     Event(2, "ui/click", "bus:/Sfx", {"audio/a.wav", "audio/mono44.wav"})});
    // The members are removed rather than set to zero, since only an absent member brings in the
    // loader's default.
    events[1].erase("volume");
    events[1].erase("fadeOut");
    std::string error;
    auto bank = SoundBank::Load(WriteBank(dir / "bank.json", events).string(), &error);
    ASSERT_TRUE(bank) << error;
    ASSERT_EQ(bank->Events().size(), 2u);
    const auto& beat = *bank->Events()[0];
    EXPECT_EQ(beat.id, Id(1));
    EXPECT_EQ(beat.name, "album_x/beat_1");
    EXPECT_EQ(beat.bus, audio::MixBus::Music);
    EXPECT_FLOAT_EQ(beat.volume, 0.7f);
    EXPECT_DOUBLE_EQ(beat.fadeOutSeconds, 0.05);
    const auto& click = *bank->Events()[1];
    EXPECT_FLOAT_EQ(click.volume, 1.0f);  // defaults of the optional fields
    EXPECT_DOUBLE_EQ(click.fadeOutSeconds, 0.0);
    ASSERT_EQ(click.samples.size(), 2u);
    EXPECT_EQ(click.samples[0], beat.samples[0]);    // one file, decoded once
    EXPECT_EQ(click.samples[1]->FrameCount(), 480);  // 441 frames at 44.1 kHz
}

TEST_F(SoundBankTest, BadBanksAreRefusedWithTheFaultNamed) {
    std::ofstream(dir / "garbage.wav") << "not audio";
    // Stands first in the array, so the faulty event after it has index 1. It also gives the
    // engine check below a valid event that must not survive its bad neighbour.
    const json good = Event(1, "good", "bus:/Sfx", {"audio/a.wav"});
    // Builds a bank whose second event differs from a valid one in a single member, so the error
    // can only come from that member. A null value removes the member and any other value replaces
    // it.
    auto with = [&](const char* key, json value) {
        json e = Event(2, "bad_one", "bus:/Sfx", {"audio/a.wav"});
        if (value.is_null())
            e.erase(key);
        else
            e[key] = value;
        return json::array({good, e});
    };
    struct Case {
        const char* what;
        std::string text;  // the bank file's whole text
        // Each of these pieces must occur somewhere in the error; the rest of the wording is free.
        std::vector<std::string> mentions;
    };
    auto bank = [](const json& events) {
        return json{{"sampleRate", 48000}, {"events", events}}.dump();
    };
    // An event with a readable name is expected to be reported by that name. Where the name is
    // missing or the event is no object, its index counted from zero is expected instead, hence
    // "event 1" for the second.
    const Case cases[] = {
        {"not JSON", "{\"events\": [", {"not valid JSON"}},
        // Found by the fuzzer: a number too large for a double threw past the JSON check.
        {"number overflow", "{\"sampleRate\": 4800e368, \"events\": []}", {"not valid JSON"}},
        {"no events", "{\"sampleRate\": 48000}", {"\"events\""}},
        {"bad rate", json{{"sampleRate", -5}, {"events", json::array()}}.dump(), {"sampleRate"}},
        {"event not an object", bank(json::array({good, 5})), {"event 1"}},
        {"id too short", bank(with("id", "1234")), {"bad_one", "\"id\""}},
        {"id all zero", bank(with("id", std::string(32, '0'))), {"bad_one", "all zero"}},
        {"id repeated", bank(with("id", Hex(1))), {"bad_one", Hex(1)}},
        {"no name", bank(with("name", nullptr)), {"event 1", "\"name\""}},
        {"unknown bus", bank(with("bus", "bus:/Voices")), {"bad_one", "\"bus\""}},
        {"negative volume", bank(with("volume", -1)), {"bad_one", "\"volume\""}},
        {"fade-out as text", bank(with("fadeOut", "long")), {"bad_one", "\"fadeOut\""}},
        {"no samples", bank(with("samples", json::array())), {"bad_one", "\"samples\""}},
        {"missing file",
         bank(with("samples", json::array({"audio/nope.wav"}))),
         {"bad_one", "nope.wav"}},
        {"unreadable file",
         bank(with("samples", json::array({"garbage.wav"}))),
         {"bad_one", "garbage.wav"}},
        {"absolute path",
         bank(with("samples", json::array({(dir / "audio/a.wav").string()}))),
         {"bad_one", "relative"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file. Opening it also drops the text of the case before.
        std::ofstream(dir / "bad.json") << c.text;
        std::string error;
        EXPECT_FALSE(SoundBank::Load((dir / "bad.json").string(), &error));
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        for (const auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error;

        // Through the engine: an error, no crash, and nothing of the bank half-loaded.
        AudioEngine engine;
        // Made anew for each case, so the count below sees just this load's lines.
        LogCapture log;
        EXPECT_FALSE(engine.LoadBank((dir / "bad.json").string()));
        // In the cases that list the valid event first, this shows that it was not kept when the
        // second one failed.
        EXPECT_FALSE(engine.HasEvent(Id(1)));
        EXPECT_EQ(CountLines(log, "bad.json"), 1);
    }
}

TEST_F(SoundBankTest, AMissingBankFileIsAnError) {
    std::string error;
    EXPECT_FALSE(SoundBank::Load((dir / "none.json").string(), &error));
    EXPECT_NE(error.find("none.json"), std::string::npos);
}

TEST_F(SoundBankTest, EveryFaultOfABankIsListed) {
    // The two faults are of different kinds and in different events, an unknown bus and a missing
    // sample file. A loader that gave up at the first would not mention "second".
    json events = json::array({Event(1, "first", "bus:/Nope", {"audio/a.wav"}),
                               Event(2, "second", "bus:/Sfx", {"x.wav"})});
    std::string error;
    EXPECT_FALSE(SoundBank::Load(WriteBank(dir / "bank.json", events).string(), &error));
    EXPECT_NE(error.find("first"), std::string::npos) << error;
    EXPECT_NE(error.find("second"), std::string::npos) << error;
}

}  // namespace
}  // namespace lt::platform::audio_test
