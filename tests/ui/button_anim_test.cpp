// Button press feedback, click sound, and ZOButton show / hide.
#include "ui/button_anim.hpp"

#include <gtest/gtest.h>

#include "app/templates/kit_widgets.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"
#include "ui/zo_button.hpp"

namespace lt::testing {
namespace {

using platform::Vec3;

// Every test starts with one primary button on the screen layer, interface sounds loaded and one
// frame already stepped. The tests drive it through the pointer or through Show and Hide, then
// read its scale, its active flag and the sounds traced.
class ButtonAnimTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        EnableSounds();
        button = kit::NewButton(Gui()->layerScreen->transform(), "PlayButton",
                                kit::ButtonStyle::Primary, "Play");
        anim = button->buttonAnim.get();
        Step();
    }
    float ScaleX() const { return button->transform()->localScale().x; }

    ZOButton* button = nullptr;
    ButtonAnim* anim = nullptr;
};

// The pointer is held for 0.2 s so the shrink can finish, then released for 0.4 s so the button
// can grow back. The sound list is checked in between, which ties the click to the release and not
// to the press.
TEST_F(ButtonAnimTest, PressShrinksReleaseGrowsBackAndClicks) {
    ASSERT_TRUE(anim);
    EXPECT_EQ(button->transition, platform::Selectable::Transition::None);
    platform::Vec2 at = ScreenCentre(button->gameObject());
    PointerDown(at);
    RunFor(0.2);
    EXPECT_NEAR(ScaleX(), anim->pressedTargetScale.x, 1e-4f);
    // The press scales the button in its plane; depth must stay at 1.
    EXPECT_FLOAT_EQ(button->transform()->localScale().z, 1.0f);
    EXPECT_TRUE(SoundsStarted().empty());
    PointerUp(at);
    RunFor(0.4);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    EXPECT_EQ(SoundsStarted(), std::vector<std::string>{"click"});
}

TEST_F(ButtonAnimTest, APressEndingOutsideStillReleasesAndClicks) {
    platform::Vec2 at = ScreenCentre(button->gameObject());
    PointerDown(at);
    RunFor(0.2);
    // 600 pixels right and 300 up puts the release off the button, yet it must not remain shrunk.
    PointerUp({at.x + 600, at.y + 300});
    RunFor(0.4);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    EXPECT_EQ(SoundsStarted(), std::vector<std::string>{"click"});
}

// The scale is set to 0.5 by hand to tell the two halves apart: a press that had any effect would
// move it away from 0.5, and a release that had none would leave it there instead of returning it
// to 1.
TEST_F(ButtonAnimTest, AnInertButtonDoesNotShrinkOrClickButStillReleases) {
    button->interactable = false;
    button->transform()->SetLocalScale({0.5f, 0.5f, 1});
    platform::Vec2 at = ScreenCentre(button->gameObject());
    PointerDown(at);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    PointerUp(at);
    RunFor(0.4);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    EXPECT_TRUE(SoundsStarted().empty());
}

// An animated Hide keeps the object active until its tween ends, while an animated Show activates
// it at once and starts from initScale. The instant forms reach their end state within the call,
// so they are checked without stepping a frame.
TEST_F(ButtonAnimTest, ShowAndHideAnimateUnlessInstant) {
    button->Hide(false);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    RunFor(0.3);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    button->Show(false);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ScaleX(), anim->initScale);
    RunFor(0.4);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    // An odd scale on all three axes shows that the instant Show resets the whole vector.
    button->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    button->Show(true);
    EXPECT_EQ(button->transform()->localScale(), Vec3(1, 1, 1));
    button->Hide(true);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

// Without a CanvasGroup there is no alpha to fade, so the completion callback does not run. Hide
// deactivates the button on completion, which is why it stays active here even after a full
// second.
TEST_F(ButtonAnimTest, FadesNeedAGroupAlphaElseNothingRunsAndTheButtonStays) {
    anim->showAnimType = ShowAnimType::FadeIn;
    anim->hideAnimType = HideAnimType::FadeOut;
    int shown = 0;
    anim->ShowAnim([&] { ++shown; });
    button->Hide(false);
    RunFor(1);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(button->gameObject()->activeSelf());

    auto* group = button->gameObject()->AddComponent<platform::CanvasGroup>();
    auto* faded = ButtonAnim::AttachTo(button);  // finds the group when attached
    faded->showAnimType = ShowAnimType::FadeIn;
    faded->hideAnimType = HideAnimType::FadeOut;
    faded->ShowAnim([&] { ++shown; });
    RunFor(0.5);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    button->Hide(false);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

// Both axes run from 0 to 1 in 0.4 s. At 0.2 s the linear x is at 0.5 and the quadratic y at 0.5 *
// 0.5 = 0.25. The tolerance of 0.05 covers one frame, which is about 0.042 of the duration. Two
// tweens run, but the callback must fire a single time.
TEST_F(ButtonAnimTest, SeparateAxisShowCompletesOnceOnTheXTween) {
    anim->separateAxisShowAnim = true;
    anim->showAnimXAxisEasingType = EasingType::Linear;
    anim->showAnimYAxisEasingType = EasingType::InQuad;
    anim->showAnimTime = 0.4f;
    anim->initScale = 0;
    int done = 0;
    anim->ShowAnim([&] { ++done; });
    RunFor(0.2);
    Vec3 s = button->transform()->localScale();
    EXPECT_NEAR(s.x, 0.5f, 0.05f);
    EXPECT_NEAR(s.y, 0.25f, 0.05f);
    RunFor(0.3);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace lt::testing
