// The interface's automation: the "panel" wait condition and the screens / popups dump.
#include "app/templates/ui_automation.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "app/automation/automation.hpp"
#include "probe_panel.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"
#include "ui/popup_no_internet.hpp"

namespace lt::testing {
namespace {

// Run writes a script to a file, launches it and steps the world until it ends, so a test only
// supplies the lines and checks the exit code.
class UiAutomationTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        app::Automation::RegisterBuiltins();
        RegisterUiAutomation();
    }
    // Runs a script to its end; returns its exit code.
    int Run(const std::vector<std::string>& lines,
            const std::function<void(int frame)>& everyFrame = {}) {
        auto path = dataDir / "script.jsonl";
        std::ofstream out(path);
        for (const auto& l : lines) out << l << "\n";
        // Closing flushes the text to disk, which has to happen before Launch reads the file.
        out.close();
        std::string error;
        app::Automation* automation = app::Automation::Launch(path.string(), false, &error);
        EXPECT_TRUE(automation) << error;
        // The function returns an int, so ASSERT cannot be used here; -1 matches neither of the
        // exit codes the tests expect.
        if (!automation) return -1;
        // The limit of 1200 frames, 20 s at 60 frames a second, stops a script that never ends
        // from hanging the test. The callback runs before the step, so the script sees its effect
        // in the same frame.
        for (int frame = 0; frame < 60 * 20 && !automation->finished(); ++frame) {
            if (everyFrame) everyFrame(frame);
            Step();
        }
        EXPECT_TRUE(automation->finished());
        return automation->exitCode();
    }
};

TEST_F(UiAutomationTest, WaitsForPanelsAndDumpsTheScreenStackAndThePopups) {
    RegisterProbe(UiPanelType::MainScreen);
    Gui()->NewPanel(UiPanelType::MainScreen)->OnAppear();
    const std::string dump = (dataDir / "dump.json").string();
    int code = Run(
        {R"({"wait_until": {"panel": "PopupNoInternet"}, "timeout": 5})",
         R"({"dump": ")" + dump + R"("})",
         R"({"wait_until": {"panel": {"name": "PopupNoInternet", "open": false}}, "timeout": 5})"},
        [](int frame) {
            // The popup comes up only after 30 frames, so the first wait really has to wait.
            if (frame == 30) PopupNoInternet::Show();
        });
    EXPECT_EQ(code, 0);
    // The dump was written between the two waits, so it lists the popup although it has closed by
    // now.
    auto state = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(state["screens"], nlohmann::json::array({"MainScreen"}));
    EXPECT_EQ(state["popups"], nlohmann::json::array({"PopupNoInternet"}));
    EXPECT_FALSE(Gui()->IsOpen(UiPanelType::PopupNoInternet));
}

TEST_F(UiAutomationTest, AnUnknownPanelNameFailsTheScript) {
    EXPECT_EQ(Run({R"({"wait_until": {"panel": "PopupNope"}, "timeout": 1})"}), 1);
    // The message starts with the script's path and the number of the offending line, counted from
    // 1.
    EXPECT_TRUE(log.Contains("Script " + (dataDir / "script.jsonl").string() +
                             ":1: unknown panel \"PopupNope\""));
}

}  // namespace
}  // namespace lt::testing
