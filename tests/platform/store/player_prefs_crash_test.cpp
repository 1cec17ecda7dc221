// A process killed in the middle of saving must leave a complete value behind: the previous one
// or the new one, never a torn or empty text.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>

#include "platform/store/player_prefs.hpp"
#include "temp_dir.hpp"

namespace lt::platform {
namespace {

using testing::TempDir;

// The text saved at step n. It grows (and spans several database pages) and every part of it
// depends on n, so a mix of two saves cannot pass for a valid one.
std::string Document(long n) {
    nlohmann::json doc;
    doc["n"] = n;
    auto& items = doc["items"] = nlohmann::json::array();
    for (long i = 0; i < n % 1500; ++i)
        items.push_back(std::to_string(n) + "-" + std::to_string(i));
    return doc.dump();
}

// The step of a complete document, or -1.
long StepOf(const std::string& text) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("n") || !doc["n"].is_number_integer()) return -1;
    long n = doc["n"].get<long>();
    return doc.dump() == Document(n) ? n : -1;
}

[[noreturn]] void SaveForever(const std::filesystem::path& path) {
    if (!PlayerPrefs::Open(path)) _exit(3);
    long n = PlayerPrefs::HasKey("doc") ? StepOf(PlayerPrefs::GetString("doc")) : 0;
    if (n < 0) _exit(4);
    for (;;) {
        PlayerPrefs::SetString("doc", Document(++n));
        if (!PlayerPrefs::Save()) _exit(5);
    }
}

TEST(PlayerPrefsCrash, KilledWhileSavingLeavesTheOldOrTheNewCompleteValue) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 20000);

    long lastStep = 0;
    for (int kill = 0; kill < 200; ++kill) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(path);
        usleep(static_cast<useconds_t>(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself with status "
                                         << WEXITSTATUS(status) << " at kill " << kill;

        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        if (!store.HasKey("doc")) {
            ASSERT_EQ(lastStep, 0) << "a saved value vanished at kill " << kill;
            continue;
        }
        const std::string text = store.GetString("doc");
        long step = StepOf(text);
        ASSERT_GE(step, 0) << "broken value after kill " << kill << ": " << text.substr(0, 200);
        ASSERT_GE(step, lastStep) << "an older value than one already seen, at kill " << kill;
        lastStep = step;
    }
    EXPECT_GT(lastStep, 0) << "the child never got a save through";
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
}

}  // namespace
}  // namespace lt::platform
