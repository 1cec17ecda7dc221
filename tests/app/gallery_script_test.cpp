// The built game runs the gallery headless from a script: taps and drags reach the widgets
// through the event system, the screenshot is written and repeats byte for byte, and a PATH that
// names nothing fails the run with the PATH in the message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/render/pixel_image.hpp"
#include "platform/sdl/sdl_image_io.hpp"

namespace lt::testing {
namespace {

namespace fs = std::filesystem;

class GalleryScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("lt_gallery_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the script with TREE replaced by a file in the run's folder; returns the exit code.
    int Run(const std::string& scriptText, const std::string& tag) {
        std::string script = scriptText;
        for (auto pos = script.find("TREE"); pos != std::string::npos; pos = script.find("TREE"))
            script.replace(pos, 4, (dir / (tag + "_tree.json")).string());
        fs::path scriptFile = dir / (tag + ".jsonl");
        std::ofstream(scriptFile) << script;
        fs::create_directories(dir / tag);
        std::string cmd = std::string(LT_GAME_BINARY) + " --headless --gallery --script " +
                          scriptFile.string() + " --trace " +
                          (dir / (tag + "_trace.jsonl")).string() + " --screenshot-dir " +
                          (dir / tag).string() + " --data-dir " + (dir / "data").string() + " > " +
                          (dir / (tag + "_out.txt")).string() + " 2>&1";
        int status = std::system(cmd.c_str());
        return WEXITSTATUS(status);
    }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string GalleryScript() {
        std::ifstream in(fs::path(LT_SOURCE_DIR) / "tests/app/gallery.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

TEST_F(GalleryScriptTest, TapsAndDragsReachTheWidgetsAndTheScreenshotRepeats) {
    ASSERT_EQ(Run(GalleryScript(), "first"), 0) << Read(dir / "first_out.txt");
    std::string trace = Read(dir / "first_trace.jsonl");
    for (const char* line : {"Gallery: PlayButton clicked", "Gallery: SettingsButton clicked",
                             "Gallery: SoundToggle off", "Gallery: performer plays Beat"})
        EXPECT_NE(trace.find(line), std::string::npos) << line;
    EXPECT_EQ(trace.find("album"), std::string::npos)
        << "a drag over the list must not click a row";

    platform::PixelImage shot;
    std::string error;
    ASSERT_TRUE(platform::SdlImageIo::Load(dir / "first" / "gallery.png", shot, error)) << error;
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);

    auto tree = nlohmann::json::parse(Read(dir / "first_tree.json"));
    std::function<const nlohmann::json*(const nlohmann::json&)> find =
        [&](const nlohmann::json& n) -> const nlohmann::json* {
        if (n.is_object() && n.value("name", "") == "PlayButton") return &n;
        const nlohmann::json* kids =
            n.is_array() ? &n : (n.contains("children") ? &n["children"] : nullptr);
        if (kids)
            for (auto& k : *kids)
                if (auto* f = find(k)) return f;
        return nullptr;
    };
    const nlohmann::json* play = find(tree);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->contains("screen"));
    EXPECT_GT((*play)["screen"][2].get<double>(), 100);  // about 200 px wide at 1280x720

    ASSERT_EQ(Run(GalleryScript(), "second"), 0) << Read(dir / "second_out.txt");
    EXPECT_EQ(Read(dir / "first" / "gallery.png"), Read(dir / "second" / "gallery.png"));
}

TEST_F(GalleryScriptTest, APathThatNamesNothingFailsTheRunAndSaysWhich) {
    EXPECT_NE(Run("{\"wait\": 0.1}\n{\"tap\": \"**/NoSuchButton\"}\n", "missing"), 0);
    std::string out = Read(dir / "missing_out.txt");
    EXPECT_NE(out.find("**/NoSuchButton"), std::string::npos) << out;
    EXPECT_NE(out.find(":2:"), std::string::npos) << out;  // the script line
}

TEST_F(GalleryScriptTest, ACoveredOrDisabledTargetIsNotTappedThrough) {
    // The locked button does not click; a tap on it still reaches it (it is not covered).
    ASSERT_EQ(Run("{\"wait\": 0.1}\n{\"tap\": \"**/DisabledButton\"}\n", "locked"), 0)
        << Read(dir / "locked_out.txt");
    EXPECT_EQ(Read(dir / "locked_trace.jsonl").find("DisabledButton clicked"), std::string::npos);
}

}  // namespace
}  // namespace lt::testing
