// Pictures of the framework for the documentation, drawn offscreen: stacked popups over a
// screen, a toast, the loading overlay part-way, and the tutorial overlay in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/game_object.hpp"
#include "platform/render/pixel_image.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "player/game_manager.hpp"
#include "showcase.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"
#include "ui/popup_no_internet.hpp"
#include "ui/popup_notification.hpp"
#include "ui/tutorial_controller.hpp"
#include "ui/ui_loading.hpp"

namespace lt::testing {
namespace {

// A smaller copy for the documentation: each output pixel averages the input area it covers.
platform::PixelImage Shrink(const platform::PixelImage& in, int width, int height) {
    platform::PixelImage out(width, height);
    // These are the input pixels covered by one output pixel in each direction. Shrinking a width
    // of 1920 to 960 gives sx = 2, so output column 3 covers input columns 6 and 7.
    double sx = static_cast<double>(in.width) / width, sy = static_cast<double>(in.height) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum[4] = {0, 0, 0, 0}, area = 0;
            double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            // The covered area rarely starts or ends on whole pixels, so the loops run from the
            // rounded-down start to the rounded-up end. The min with the input size keeps a
            // slightly too large x1 or y1, from rounding in the products, from reading past the
            // last row or column.
            for (int iy = static_cast<int>(y0);
                 iy < std::min(in.height, static_cast<int>(std::ceil(y1))); ++iy)
                for (int ix = static_cast<int>(x0);
                     ix < std::min(in.width, static_cast<int>(std::ceil(x1))); ++ix) {
                    // The weight is the area this input pixel shares with the output pixel. With
                    // sx = 1.5, output column 0 covers 0 to 1.5, so input column 0 counts 1 across
                    // and column 1 counts 0.5.
                    double w = (std::min<double>(x1, ix + 1) - std::max<double>(x0, ix)) *
                               (std::min<double>(y1, iy + 1) - std::max<double>(y0, iy));
                    const std::uint8_t* p = in.At(ix, iy);
                    for (int c = 0; c < 4; ++c) sum[c] += w * p[c];
                    area += w;
                }
            std::uint8_t* q = out.At(x, y);
            // Dividing by the area really summed, not by sx * sy, keeps the average right where
            // the clamp cut something off. An average of bytes stays within 0 to 255, so the cast
            // cannot overflow.
            for (int c = 0; c < 4; ++c)
                q[c] = static_cast<std::uint8_t>(std::lround(sum[c] / area));
        }
    return out;
}

// SetUp puts the showcase screen up and lets it settle; each test then lays one thing over it and
// ends with Expect, which takes and checks the picture.
class ScreenshotsTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        auto* gm = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false);  // no start-up flow: only its coins are shown
        gm->data.user.money = 12480;
        // The templates have to be registered before the main screen is asked for below.
        RegisterShowcase();
        Step();
        screen = Gui()->NewPanelAs<ShowcaseScreen>(UiPanelType::MainScreen);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use screen
        // without checking it again.
        ASSERT_TRUE(screen);
        screen->OnAppear();
        RunFor(0.5);
    }
    // An ASSERT in here only leaves this helper, not the calling test, so Expect belongs at the
    // end of a test.
    void Expect(const std::string& name) {
        std::string path = Screenshot(name);
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << "an empty picture";
        platform::PixelImage full;
        std::string error;
        ASSERT_TRUE(platform::SdlImageIo::Load(path, full, error)) << error;
        // replace_extension changes the path it is called on, hence the temporary copy: a picture
        // ending in toast.png gets a neighbour ending in toast.small.png.
        std::filesystem::path small = std::filesystem::path(path).replace_extension(".small.png");
        ASSERT_TRUE(platform::SdlImageIo::SavePng(Shrink(full, 960, 540), small, error)) << error;
    }
    // Corners 0 and 2 lie diagonally opposite each other, so their midpoint is the centre even
    // when the rectangle is rotated.
    platform::Vec3 Centre(platform::RectTransform* rt) {
        platform::Vec3 c[4];
        rt->GetWorldCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
    ShowcaseScreen* screen = nullptr;
};

TEST_F(ScreenshotsTest, TwoStackedPopupsOverAScreen) {
    UIPanel* settings = Gui()->NewPanel(UiPanelType::PopupSetting);
    ASSERT_TRUE(settings);
    settings->OnAppear();
    // Each popup gets its own half second, so the first has settled before the second covers it.
    RunFor(0.5);
    PopupNoInternet::Show();
    RunFor(0.5);
    EXPECT_EQ(Gui()->ShowingPopups().size(), 2u);
    Expect("stacked_popups.png");
}

TEST_F(ScreenshotsTest, Toast) {
    PopupNotification::Show("No reward video available! Try again later.", 3);
    RunFor(0.6);
    Expect("toast.png");
}

TEST_F(ScreenshotsTest, LoadingOverlayPartWay) {
    Gui()->StartLoading();
    Gui()->loadingUi->SetProgressImmediate(0.45f);
    Step();
    Expect("loading.png");
}

TEST_F(ScreenshotsTest, TutorialWithAHand) {
    // This canvas sits on the track button itself, so the button is lifted without the rest of the
    // screen.
    std::vector<platform::Canvas*> lifted{screen->trackCanvas};
    Gui()->TutController()->ShowTutorial(
        std::vector<MovingHandTutData>{{Centre(screen->trackButton), Centre(screen->dropSpot)}},
        "Drag and drop", nullptr, &lifted);
    // The fade-in (0.2 s) and the pause (0.5 s) that tutorial_test.cpp relies on leave about 0.3 s
    // of the move, which is before the hand starts to fade out.
    RunFor(1.0);  // the hand on its way
    Expect("tutorial_hand.png");
}

TEST_F(ScreenshotsTest, TutorialWithAnArrow) {
    std::vector<platform::Canvas*> lifted{screen->playCanvas};
    platform::Vec3 c[4];
    screen->playButton->GetWorldCorners(c);
    // Corners 1 and 2 are the upper two, so this is the middle of the button's top edge, where the
    // arrow is to point.
    platform::Vec3 top = (c[1] + c[2]) * 0.5f;
    Gui()->TutController()->ShowTutorial(std::vector<platform::Vec3>{top}, "Tap to start", nullptr,
                                         &lifted);
    RunFor(0.5);
    Expect("tutorial_arrow.png");
}

}  // namespace
}  // namespace lt::testing
