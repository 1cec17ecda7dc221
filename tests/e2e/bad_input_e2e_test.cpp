// The built game against hostile input: bad options, files that are not what they seem, a
// second instance on one data folder, content that fails its checks, an unwritable trace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>

#include "content/content_fixture.hpp"
#include "support/game_run.hpp"

namespace lt::testing {
namespace {

// Starts the built game with input it must refuse or survive, and checks the exit code together
// with the text that names the cause. Most cases go through RunRaw, which passes the arguments
// untouched and ends a hung run, while RunGame serves those that need an ordinary scripted run.
// The content tests first build a small set of content that passes every check, then spoil one
// file in it, so that a failure can be put down to that file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are on file before
    // a game is started to read them.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs the game with exactly these arguments (no --headless added), with a time limit, so that
// a run that hangs fails the test instead of the suite.
GameRun RunRaw(const std::vector<std::string>& args, const std::string& env = "") {
    // The env text goes in unquoted ahead of timeout, so the shell reads it as a command prefix
    // such as "env -u DISPLAY"; the arguments are quoted one by one, which keeps even an empty one
    // as an argument.
    std::string command = env + " timeout 60 " + Quote(LT_GAME_BINARY);
    for (const auto& a : args) command += " " + Quote(a);
    // Error output is joined to the normal output so that messages from both can be searched, and
    // the empty input keeps a run from waiting on a terminal.
    command += " 2>&1 </dev/null";
    return RunCommand(command);
}

TEST(BadInputE2E, OptionsOutOfRangeOrImpossibleAreRefused) {
    TempDir dir;
    std::filesystem::create_directories(dir / "folder");
    // A pipe that nobody writes to blocks a plain open for reading, so a game that opened it
    // without looking at its type first would hang.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        std::string mustSay;
    };
    // NaN is here because it compares false with every bound, which lets it slip through a simple
    // "too small or too large" test. The dates probe the calendar: 2024 is a leap year, so
    // February 30 is the first bad day, while in 2023 it is already February 29.
    const Case cases[] = {
        {{"--frame-jitter", "nan"}, "--frame-jitter"},
        {{"--frame-jitter", "inf"}, "--frame-jitter"},
        {{"--fps", "nan"}, "--fps"},
        {{"--duration", "nan"}, "--duration"},
        {{"--duration", "inf"}, "--duration"},
        {{"--seed", "-1"}, "--seed"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--settings", (dir / "missing.json").string()}, "--settings"},
        {{"--settings", (dir / "folder").string()}, "is a folder"},
        {{"--settings", (dir / "fifo").string()}, "is a pipe"},
        {{"--settings", "/dev/zero"}, "is a device"},
        {{"--clock", "2024-02-30T10:00:00Z"}, "--clock"},
        {{"--clock", "2023-02-29T10:00:00Z"}, "--clock"},
        {{"--clock", "2024-01-01T10:00:00+99:99"}, "--clock"},
        {{"--clock", "1600-01-01T10:00:00Z"}, "--clock"},
        {{"--clock", "9999-01-01T10:00:00Z"}, "--clock"},
    };
    for (const auto& c : cases) {
        // The case's own arguments come after these, so the duration cases give that option twice,
        // the bad value last.
        std::vector<std::string> args = {"--headless", "--duration", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The data folder case brings its own empty value, which a second option would hide. Every
        // other case gets a scratch folder, so that no run touches the player's real data.
        if (c.args.front() != "--data-dir") {
            args.push_back("--data-dir");
            args.push_back((dir / "data").string());
        }
        auto run = RunRaw(args);
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        EXPECT_NE(run.exitCode, 0) << run.output;
        // timeout exits with 124 when it has to stop the game. That is nonzero too, so the check
        // above alone would take a hang for a refusal.
        EXPECT_NE(run.exitCode, 124) << "the run hung";
        EXPECT_NE(run.output.find(c.mustSay), std::string::npos) << run.output;
    }
}

TEST(BadInputE2E, ScriptsThatAreNotFilesOrHoldBadLinesStopTheRunNamingTheLine) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The NUL is added as a single char because inside the literal it would end the string there.
    // The second line has 13 characters before it, hence column 14 in the expected message.
    WriteBytes(dir / "nul.jsonl",
               std::string("{\"wait\": 0.1}\n{\"wait\": 0.1}") + '\0' + "{\"frob\":1}\n");
    struct Case {
        std::vector<std::string> lines;  // empty: the script is `file`
        std::string file;
        std::string mustSay;
    };
    // 1e300 is a valid, finite JSON number, so these cases get past the parser and must be stopped
    // by the range check of the field itself.
    const Case cases[] = {
        {{}, "/dev/zero", "is a device"},
        {{}, (dir / "fifo").string(), "is a pipe"},
        {{}, (dir / "nul.jsonl").string(), ":2: a NUL byte at column 14"},
        {{R"({"wait_until": {"scene": "Logo"}, "timeout": "soon"})"}, "", ":1: \"timeout\" needs"},
        {{R"({"wait_until": {"scene": "Logo"}, "timeout": 1e300})"}, "", ":1: \"timeout\" needs"},
        {{R"({"wait": 1e300})"}, "", ":1: \"wait\" needs"},
        {{R"({"wait": 0.1})", R"({"press": "**/Anything", "hold": "long"})"},
         "",
         ":2: \"hold\" needs"},
        {{R"({"drag": "**/A", "to": "**/B", "duration": [1]})"}, "", ":1: \"duration\" needs"},
        {{R"({"swipe": "**/A", "dir": "up", "duration": -1})"}, "", ":1: \"duration\" needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mustSay);
        GameRun run;
        if (c.lines.empty()) {
            run = RunRaw({"--headless", "--data-dir", (dir / "data").string(), "--script", c.file});
        } else {
            run = RunGame(dir.path(), dir / "data", c.lines);
        }
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.exitCode, 124) << "the run hung";
        EXPECT_NE(run.output.find(c.mustSay), std::string::npos) << run.output;
    }
}

TEST(BadInputE2E, ASecondGameOnTheSameDataFolderIsRefusedNamingTheFirst) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    // The first game: a process holding the folder's lock, as a running game does.
    int fd = open((dir / "data" / "looptroupe.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // The lock belongs to this open of the file, so the game's own open conflicts with it even
    // though this test is the game's parent process. LOCK_NB makes a lock already held fail the
    // test at once instead of waiting.
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    std::string pid = std::to_string(getpid()) + "\n";
    // The holder's process number is written into the lock file, and the refusal must quote it
    // back.
    ASSERT_EQ(write(fd, pid.data(), pid.size()), static_cast<ssize_t>(pid.size()));
    auto refused = RunGame(dir.path(), dir / "data", {R"({"wait": 0})"});
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(refused.output.find("already using the data folder"), std::string::npos)
        << refused.output;
    EXPECT_NE(refused.output.find("process " + std::to_string(getpid())), std::string::npos)
        << refused.output;
    // The refusal has to come before the game creates its saved data, or two games could write to
    // one folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.sqlite"))
        << "the refused game touched nothing";
    // Closing the descriptor releases the lock but leaves the file with the old process number in
    // it. The next run must therefore go by the lock and not by the file being there.
    close(fd);
    // Once the first one has gone the folder is free again, and a game saves there.
    auto later = RunGame(dir.path(), dir / "data", {R"({"wait_until": {"scene": "Main"}})"});
    EXPECT_EQ(later.exitCode, 0) << later.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite"));
}

TEST(BadInputE2E, FailuresAtTheEndsAreReportedAsFailures) {
    TempDir dir;
    // A trace on a full disk.
    auto full = RunRaw({"--headless", "--data-dir", (dir / "data").string(), "--trace", "/dev/full",
                        "--duration", "1"});
    // /dev/full opens normally and fails on writing with "no space left", so the error shows only
    // if the game checks its writes and not just the open.
    EXPECT_NE(full.exitCode, 0) << full.output;
    EXPECT_NE(full.output.find("could not be written"), std::string::npos) << full.output;
    // A window without any display: no invisible window running for ever.
    auto windowed = RunRaw({"--data-dir", (dir / "data2").string(), "--duration", "5"},
                           "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    // With the display variables removed there is nowhere to put a window, and the message must
    // point to the option that runs without one.
    EXPECT_NE(windowed.exitCode, 0) << windowed.output;
    EXPECT_NE(windowed.exitCode, 124) << "the run hung";
    EXPECT_NE(windowed.output.find("--headless"), std::string::npos) << windowed.output;
    // A folder where the data folder's settings.json belongs is named and passed over; the
    // game starts all the same.
    std::filesystem::create_directories(dir / "data3" / "settings.json");
    auto folder = RunGame(dir.path(), dir / "data3",
                          {R"({"wait_until": {"panel": "MainScreen"}, "timeout": 60})"});
    EXPECT_EQ(folder.exitCode, 0) << folder.output;
    EXPECT_NE(folder.output.find("settings.json: is a folder"), std::string::npos) << folder.output;
}

// The small fixture content with real sound and picture files, so that it passes every check.
class PlayableFixture : public ContentFixture {
public:
    // Write comes first because it lays out the files replaced here. Every .png gets the same
    // small picture, and the sound the bank refers to gets a real WAV, so the untouched fixture
    // passes validation and a test can break one file at a time.
    void WriteAll() {
        Write();
        static const unsigned char kPng[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
            0xda, 0x63, 0x64, 0x60, 0xf8, 0x5f, 0x0f, 0x00, 0x02, 0x87, 0x01, 0x80, 0xeb, 0x47,
            0xba, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir()))
            if (entry.path().extension() == ".png")
                WriteBytes(entry.path(),
                           std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
        WriteBytes(Dir() / "audio/s.wav", Wav());
    }
    // Builds a mono 16-bit WAV of 480 frames at 48000 Hz, which is 10 ms of sound. The data takes
    // 480 * 2 = 960 bytes and the whole file 1004.
    static std::string Wav() {
        const std::uint32_t frames = 480, rate = 48000;
        std::string out;
        // Copies the number as it lies in memory, which gives the low byte first that WAV needs on
        // a little-endian machine.
        auto u32 = [&](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
        out += "RIFF";
        // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format
        // chunk and 8 for the data header make 36, plus 960 of samples is 996.
        u32(36 + frames * 2);
        out += "WAVEfmt ";
        u32(16);
        // Format 1 is plain PCM; the 1 after it is the channel count.
        u16(1);
        u16(1);
        u32(rate);
        // Bytes per second, 96000 here, followed by 2 bytes per frame and 16 bits per sample.
        // These must agree with each other if the channels or the sample width change.
        u32(rate * 2);
        u16(2);
        u16(16);
        out += "data";
        u32(frames * 2);
        // A rising ramp that ends at 479 * 64 = 30656, below the 16-bit limit of 32767, so it
        // never wraps.
        for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(i * 64));
        return out;
    }
};

std::string RandomBytes(std::size_t n) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(rng());
    return out;
}

TEST(BadInputE2E, ValidatingContentDecodesEverySoundAndLoadsEveryPicture) {
    struct Case {
        const char* name;
        const char* file;  // replaced by random bytes; nullptr: the content stays good
        const char* mustSay;
    };
    const Case cases[] = {
        {"good", nullptr, "is valid"},
        {"sound", "audio/s.wav",
         "bank.json: events[0].samples[0]: sample audio/s.wav does not decode"},
        {"picture", "images/cover.png", "images/cover.png: picture does not load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the file spoiled in one case is whole again in the next.
        PlayableFixture content;
        content.WriteAll();
        // The sound keeps the opening tag of a WAV file with noise behind it, so looking at the
        // first four bytes is not enough to reject it; it has to be decoded.
        if (c.file) WriteBytes(content.Dir() / c.file, "RIFF" + RandomBytes(4096));
        auto run = RunRaw({"--validate-content", content.Dir().string()});
        // The exact code matters: invalid content must give 1, which also rules out the 124 of a
        // run that timed out.
        EXPECT_EQ(run.exitCode, c.file ? 1 : 0) << run.output;
        EXPECT_NE(run.output.find(c.mustSay), std::string::npos) << run.output;
    }
}

TEST(BadInputE2E, ContentThatFailsItsChecksStopsTheGameWithTheValidatorsMessage) {
    TempDir dir;
    PlayableFixture content;
    content.WriteAll();
    // The only broken file in otherwise valid content, so the message must name this one. The game
    // is then started normally, not in validation mode, to show that it runs the same checks
    // itself.
    WriteBytes(content.Dir() / "records/ui_config.json", "{ not json");
    auto run = RunGame(dir.path(), dir / "data", {R"({"wait_until": {"scene": "Main"}})"},
                       {"--content", content.Dir().string()});
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("fails its checks"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("records/ui_config.json"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lt::testing
