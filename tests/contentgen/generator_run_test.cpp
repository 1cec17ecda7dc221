// Runs the generator itself: same sources give the same bytes whatever the thread count, an
// unchanged input is skipped, and faulty sources are refused naming file and field.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A fresh folder under the system's temporary directory, removed with its contents when the object
// goes out of scope. Two random numbers in the name keep folders of different tests apart.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() /
               ("lt_contentgen_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The overload taking an error code reports failure without throwing; an exception leaving
        // the destructor would end the test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Reads in binary mode so that comparisons see the exact bytes. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct RunResult {
    int exitCode;
    std::string out, err;
};

// Runs the generator through the shell and waits for it. The paths are quoted so that spaces
// survive, while extra is left unquoted so that it can hold several options. Output goes to two
// files in logs, which the next run with the same folder overwrites, so both are read before
// returning.
RunResult Generate(const fs::path& sources, const fs::path& out, const std::string& extra,
                   const fs::path& logs) {
    std::string cmd = std::string(LT_CONTENTGEN_BINARY) + " --sources '" + sources.string() +
                      "' --out '" + out.string() + "' " + extra + " > '" +
                      (logs / "out.txt").string() + "' 2> '" + (logs / "err.txt").string() + "'";
    // On POSIX, system returns a wait status, not the exit code: a program that exits with 1 gives
    // 256, which WEXITSTATUS turns back into 1.
    int status = std::system(cmd.c_str());
    return {WEXITSTATUS(status), ReadAll(logs / "out.txt"), ReadAll(logs / "err.txt")};
}

// Maps each regular file's path, relative to dir, to its bytes, so snapshots of two different
// folders can be compared by key. Directories are not recorded, so an extra empty one goes
// unnoticed.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files[fs::relative(e.path(), dir).generic_string()] = ReadAll(e.path());
    return files;
}

// Two full runs, one of them on sources whose only change is a campaign's star fractions; then
// the first folder is brought up to date with those sources, which rewrites only the campaign
// records, and must come out byte for byte like the full run.
TEST(Generator, SameSourcesGiveSameBytesAndOnlyWhatChangedIsRemade) {
    const fs::path sources = fs::path(LT_SOURCE_DIR) / "content";
    TempDir a, b, changed, logs;
    fs::copy(sources, changed.path, fs::copy_options::recursive);
    {
        const fs::path file = changed.path / "campaigns" / "lofi.json";
        // The ordered JSON type keeps the keys in the order they were read when the file is
        // written back.
        Json j = Json::parse(ReadAll(file));
        j["stars"] = {0.2, 0.5, 0.8};
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the generator reads it.
        std::ofstream(file) << j.dump(2);
    }
    RunResult first = Generate(sources, a.path / "content", "--jobs 1 --quiet", logs.path);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Uses another job count than the first run, so the comparison below also covers the thread
    // count.
    RunResult second = Generate(changed.path, b.path / "content", "--jobs 3 --quiet", logs.path);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    auto before = Snapshot(a.path / "content");
    // Equal bytes alone could not tell a kept bank from one written again, so the write time is
    // remembered as well.
    auto stamp = fs::last_write_time(a.path / "content" / "bank.json");

    RunResult update = Generate(changed.path, a.path / "content", "--jobs 1", logs.path);
    ASSERT_EQ(update.exitCode, 0) << update.err;
    EXPECT_NE(update.out.find("only the campaigns changed"), std::string::npos) << update.out;
    EXPECT_EQ(fs::last_write_time(a.path / "content" / "bank.json"), stamp);
    auto x = Snapshot(a.path / "content"), y = Snapshot(b.path / "content");
    // Equal counts, together with finding each name of x in y, mean both folders hold the same set
    // of files.
    ASSERT_EQ(x.size(), y.size());
    for (const auto& [name, bytes] : x) {
        auto it = y.find(name);
        ASSERT_NE(it, y.end()) << name << " only in the first run";
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
    // Proves that the edit reached the output: the lofi record must have changed, while the disco
    // record, whose sources were not touched, must not. Without this, an edit with no effect would
    // pass the comparison above.
    EXPECT_NE(before.at("records/albums/album_lofi.json"), x.at("records/albums/album_lofi.json"));
    EXPECT_EQ(before.at("records/albums/album_disco.json"),
              x.at("records/albums/album_disco.json"));

    // The same sources and folder once more, now with nothing left to do.
    RunResult again = Generate(changed.path, a.path / "content", "--jobs 1", logs.path);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("up to date"), std::string::npos) << again.out;
}

// The campaign table in docs/ is the one the current sources give, and every chart it shows
// is drawn.
TEST(Generator, CampaignDocsMatchTheSources) {
    TempDir docs, logs;
    const std::string cmd = std::string(LT_CONTENTGEN_BINARY) + " campaigns --sources '" +
                            (fs::path(LT_SOURCE_DIR) / "content").string() + "' --docs '" +
                            docs.path.string() + "' > '" + (logs.path / "out.txt").string() +
                            "' 2>&1";
    // Any nonzero status fails here, so the raw value needs no decoding. Both output streams share
    // one file, which becomes the failure message.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadAll(logs.path / "out.txt");
    const std::string written = ReadAll(docs.path / "campaigns.md");
    EXPECT_EQ(written, ReadAll(fs::path(LT_SOURCE_DIR) / "docs" / "campaigns.md"))
        << "docs/campaigns.md is out of date: run contentgen campaigns --sources content --docs "
           "docs";
    // Visits each Markdown link into campaigns/. The offset of 2 skips the "](" and the name ends
    // before the next ")": with a match at 10 and the bracket at 28, the 16 characters from 12 are
    // taken, such as "campaigns/ab.svg".
    for (std::size_t at = written.find("](campaigns/"); at != std::string::npos;
         at = written.find("](campaigns/", at + 1)) {
        const std::string chart = written.substr(at + 2, written.find(')', at) - at - 2);
        // The freshly drawn chart must hold more than 1000 bytes, which an empty or stub file
        // would not. The copy in the source tree is only checked for presence, not for equal
        // content.
        EXPECT_GT(fs::file_size(docs.path / chart), 1000u) << chart;
        EXPECT_TRUE(fs::exists(fs::path(LT_SOURCE_DIR) / "docs" / chart)) << chart;
    }
}

// Passes an existing folder holding a foreign file as the output. A nonzero exit is not enough:
// the file must still be there afterwards.
TEST(Generator, RefusesToClearAFolderItDidNotMake) {
    TempDir out, logs;
    std::ofstream(out.path / "precious.txt") << "keep me";
    RunResult r = Generate(fs::path(LT_SOURCE_DIR) / "content", out.path, "--quiet", logs.path);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("refusing"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(out.path / "precious.txt"));
}

TEST(Generator, FaultySourcesNameFileAndField) {
    // One fault: breakIt edits the parsed file in place, and expected is the text the error output
    // must contain. Indexes in it count from 0, so chords[2] is the third chord.
    struct Case {
        const char* file;
        std::function<void(Json&)> breakIt;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"albums/lofi.json", [](Json& j) { j["tempo"] = 200; }, "albums/lofi.json: tempo:"},
        {"albums/disco.json", [](Json& j) { j["chords"][2] = "H7"; },
         "albums/disco.json: chords[2]:"},
        {"albums/trap.json",
         [](Json& j) { j["tracks"][3]["sounds"][0]["layers"][0]["pattern"] = "x..q"; },
         "albums/trap.json: tracks[3].sounds[0].layers[0].pattern:"},
        {"albums/xmas.json",
         [](Json& j) { j["tracks"].erase(j["tracks"].begin(), j["tracks"].begin() + 4); },
         "albums/xmas.json: tracks:"},
        // The second layer of the intro moves to beat 5, inside the start tap's wait.
        {"campaigns/haunted.json", [](Json& j) { j["sections"][0]["gap"] = 4; },
         "campaigns/haunted.json: sections[0]:"},
        {"campaigns/newyear.json", [](Json& j) { j["sections"][1]["enter"][1] = "kazoo"; },
         "campaigns/newyear.json: sections[1].enter[1]:"},
        {"campaigns/lofi.json", [](Json& j) { j["sections"][0]["leave"] = {"flute"}; },
         "campaigns/lofi.json: sections[0].leave[0]:"},
        // A second layer joining the strings when all seven performers are busy.
        {"campaigns/disco.json",
         [](Json& j) {
             j["sections"][2]["enter"][2] = {"strings", "lasers"};
         },
         "campaigns/disco.json: sections[2]:"},
        // The melody only starts on bars 1 and 5 of the loop: none is left in a one-bar section.
        {"campaigns/xmas.json", [](Json& j) { j["sections"][4]["enter"] = {"horns"}; },
         "campaigns/xmas.json: sections[4].enter[0]:"},
        // The tops rejoin 8 beats after they last joined: one button, two waits at once.
        {"campaigns/newyear.json",
         [](Json& j) {
             j["sections"][6]["leaveAt"] = 2;
             j["sections"][6]["gap"] = 4;
         },
         "campaigns/newyear.json: sections[6].enter[1]:"},
        {"campaigns/trap.json",
         [](Json& j) {
             // The second fraction, 0.4, lies below the first, so the three no longer rise.
             j["stars"] = {0.5, 0.4, 0.9};
         },
         "campaigns/trap.json: stars:"},
    };
    for (const auto& k : cases) {
        // Every case gets its own copy of the sources and its own output folder, so one fault
        // cannot carry over into the next case.
        TempDir src, out, logs;
        fs::copy(fs::path(LT_SOURCE_DIR) / "content", src.path, fs::copy_options::recursive);
        fs::path file = src.path / k.file;
        Json j = Json::parse(ReadAll(file));
        k.breakIt(j);
        std::ofstream(file) << j.dump(2);
        RunResult r = Generate(src.path, out.path / "content", "--quiet", logs.path);
        // These checks do not stop the test, so the remaining cases still run after one fails.
        EXPECT_NE(r.exitCode, 0) << k.expected;
        EXPECT_NE(r.err.find(k.expected), std::string::npos)
            << "expected \"" << k.expected << "\" in: " << r.err;
        EXPECT_FALSE(fs::exists(out.path / "content" / "content.hash"));
    }
}

}  // namespace
