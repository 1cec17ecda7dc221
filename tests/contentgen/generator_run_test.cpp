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

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() /
               ("lt_contentgen_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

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

RunResult Generate(const fs::path& sources, const fs::path& out, const std::string& extra,
                   const fs::path& logs) {
    std::string cmd = std::string(LT_CONTENTGEN_BINARY) + " --sources '" + sources.string() +
                      "' --out '" + out.string() + "' " + extra + " > '" +
                      (logs / "out.txt").string() + "' 2> '" + (logs / "err.txt").string() + "'";
    int status = std::system(cmd.c_str());
    return {WEXITSTATUS(status), ReadAll(logs / "out.txt"), ReadAll(logs / "err.txt")};
}

std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files[fs::relative(e.path(), dir).generic_string()] = ReadAll(e.path());
    return files;
}

TEST(Generator, SameSourcesGiveSameBytesAndUnchangedInputsAreSkipped) {
    const fs::path sources = fs::path(LT_SOURCE_DIR) / "content";
    TempDir a, b, logs;
    RunResult first = Generate(sources, a.path / "content", "--jobs 1 --quiet", logs.path);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    RunResult second = Generate(sources, b.path / "content", "--jobs 3 --quiet", logs.path);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    auto x = Snapshot(a.path / "content"), y = Snapshot(b.path / "content");
    ASSERT_EQ(x.size(), y.size());
    for (const auto& [name, bytes] : x) {
        auto it = y.find(name);
        ASSERT_NE(it, y.end()) << name << " only in the first run";
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
    auto stamp = fs::last_write_time(a.path / "content" / "bank.json");
    RunResult third = Generate(sources, a.path / "content", "--jobs 1", logs.path);
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_NE(third.out.find("up to date"), std::string::npos) << third.out;
    EXPECT_EQ(fs::last_write_time(a.path / "content" / "bank.json"), stamp);
}

TEST(Generator, RefusesToClearAFolderItDidNotMake) {
    TempDir out, logs;
    std::ofstream(out.path / "precious.txt") << "keep me";
    RunResult r = Generate(fs::path(LT_SOURCE_DIR) / "content", out.path, "--quiet", logs.path);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("refusing"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(out.path / "precious.txt"));
}

TEST(Generator, FaultySourcesNameFileAndField) {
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
        {"campaigns/haunted.json", [](Json& j) { j["entries"][1]["startBeat"] = 5; },
         "campaigns/haunted.json: entries"},
        {"campaigns/newyear.json", [](Json& j) { j["entries"][2]["track"] = "kazoo"; },
         "campaigns/newyear.json: entries[2].track:"},
        {"campaigns/lofi.json", [](Json& j) { j["totalBeat"] = 100; },
         "campaigns/lofi.json: entries[0].endBeat:"},
    };
    for (const auto& k : cases) {
        TempDir src, out, logs;
        fs::copy(fs::path(LT_SOURCE_DIR) / "content", src.path, fs::copy_options::recursive);
        fs::path file = src.path / k.file;
        Json j = Json::parse(ReadAll(file));
        k.breakIt(j);
        std::ofstream(file) << j.dump(2);
        RunResult r = Generate(src.path, out.path / "content", "--quiet", logs.path);
        EXPECT_NE(r.exitCode, 0) << k.expected;
        EXPECT_NE(r.err.find(k.expected), std::string::npos)
            << "expected \"" << k.expected << "\" in: " << r.err;
        EXPECT_FALSE(fs::exists(out.path / "content" / "content.hash"));
    }
}

}  // namespace
