// Panel in/out animations and the easing choice.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/screen.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "probe_panel.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

using platform::Rect;
using platform::Vec3;

// Checks how panels animate in and out, and how an easing choice reaches the tween. The panel
// tests share one panel id: Show registers a probe template under it, has the GUI manager build
// the panel, and starts the entrance. They then advance time and compare positions, scale or alpha
// with values worked out by hand. Closing plays the exit, which normally ends with the panel's
// object inactive. The last test needs no panel and drives the tween manager directly.
constexpr auto kWheel = UiPanelType::PopupLuckyWheel;

class PanelAnimTest : public UiWorld {
protected:
    // The setup callback runs inside NewPanel, so the animator is configured before OnAppear
    // starts it. Canvases are updated in between so that the entrance works from laid-out
    // rectangles. Calling OnAppear again on a probe that is already initialised does nothing.
    ProbePanel* Show(ProbeSetup setup) {
        RegisterProbe(kWheel, std::move(setup), true);
        auto* panel = dynamic_cast<ProbePanel*>(Gui()->NewPanel(kWheel));
        platform::Canvas::ForceUpdateCanvases();
        if (panel) panel->OnAppear();
        return panel;
    }
    // The frame's rectangle in the panel root's space.
    static Rect FrameInRoot(ProbePanel* p) {
        auto* root = p->root->transform();
        Vec3 c[4];
        p->frame->GetWorldCorners(c);
        // The bounds start inverted and far out, so the first corner replaces all four. Taking
        // minima and maxima makes the order of the corners irrelevant.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (auto& w : c) {
            Vec3 l = root->InverseTransformPoint(w);
            x0 = std::min(x0, l.x);
            x1 = std::max(x1, l.x);
            y0 = std::min(y0, l.y);
            y1 = std::max(y1, l.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(PanelAnimTest, FrameSlidesComeFromAndLeaveFullyOutsideTheCanvas) {
    struct Case {
        AnimInType in;
        AnimOutType out;
        int axis;  // 0 x, 1 y
        int side;  // +1 top / right, -1 bottom / left
    };
    const Case cases[] = {
        {AnimInType::FromTop, AnimOutType::ToTop, 1, +1},
        {AnimInType::FromBot, AnimOutType::ToBot, 1, -1},
        {AnimInType::FromLeft, AnimOutType::ToLeft, 0, -1},
        {AnimInType::FromRight, AnimOutType::ToRight, 0, +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.in));
        // Each case reuses the same panel id, so the previous panel is cleared and a frame run
        // before the next is built.
        Gui()->ClearGui();
        Step();
        ProbePanel* p = Show([&](ProbePanel& panel, PanelAnim* anim) {
            anim->animIn = c.in;
            anim->animOut = c.out;
            panel.frame->SetAnchoredPosition({120, -80});  // off centre: distances differ per side
        });
        Rect root = p->root->rectTransform()->rect();
        // Taken before any frame has run, so this is the position the entrance starts from.
        Rect start = FrameInRoot(p);
        auto outside = [&](Rect f) {
            // The frame's near edge must reach the root's far edge: for FromTop, the frame's
            // bottom lies at or above the root's top, give or take half a unit.
            if (c.axis == 1)
                return c.side > 0 ? f.yMin() >= root.yMax() - 0.5f : f.yMax() <= root.yMin() + 0.5f;
            return c.side > 0 ? f.xMin() >= root.xMax() - 0.5f : f.xMax() <= root.xMin() + 0.5f;
        };
        EXPECT_TRUE(outside(start)) << start.x << "," << start.y;
        RunFor(0.4);
        Rect rest = FrameInRoot(p);
        EXPECT_NEAR(rest.center().x, 120, 0.5f);
        EXPECT_NEAR(rest.center().y, -80, 0.5f);
        // Just outside: touching the edge, not flung further.
        float gap = c.axis == 1
                        ? (c.side > 0 ? start.yMin() - root.yMax() : root.yMin() - start.yMax())
                        : (c.side > 0 ? start.xMin() - root.xMax() : root.xMin() - start.xMax());
        EXPECT_NEAR(gap, 0, 0.5f);
        p->Close();
        RunFor(0.4);
        EXPECT_TRUE(outside(FrameInRoot(p)));
        EXPECT_FALSE(p->gameObject()->activeSelf());
    }
}

TEST_F(PanelAnimTest, RootSlidesEnterFromAFullScreenAwayAndLeaveByAQuarterOfIt) {
    ProbePanel* p = Show([](ProbePanel&, PanelAnim* anim) {
        // With no popup to move, the slide acts on the root itself.
        anim->popup.reset();
        anim->animIn = AnimInType::FromLeft;
        anim->animOut = AnimOutType::ToTop;
    });
    // Screen sizes are in pixels but local positions are in canvas units. At a scale factor of 2,
    // for example, 1920 pixels would be 960 units.
    float unitsPerPixel = 1 / p->root->scaleFactor();
    EXPECT_NEAR(p->root->transform()->localPosition().x, -platform::Screen::width() * unitsPerPixel,
                0.5f);
    RunFor(0.4);
    EXPECT_NEAR(p->root->transform()->localPosition().x, 0, 0.01f);
    p->Close();
    RunFor(0.4);
    EXPECT_NEAR(p->root->transform()->localPosition().y,
                0.25f * platform::Screen::height() * unitsPerPixel, 0.5f);
}

TEST_F(PanelAnimTest, SeparateAxesEaseOnTheirOwnAndOnlyXCompletes) {
    int inCompleted = 0, outCompleted = 0;
    ProbePanel* p = Show([&](ProbePanel&, PanelAnim* anim) {
        anim->animIn = AnimInType::FromScale;
        anim->separateAxisAnimIn = true;
        anim->animInXAxisEasingType = EasingType::Linear;
        anim->animInYAxisEasingType = EasingType::InQuad;
        anim->animInTime = 0.4f;
        anim->animOut = AnimOutType::ToScale;
        anim->separateAxisAnimOut = true;
        anim->targetScale = 0.5f;
        anim->animOutTime = 0.4f;
        anim->animOutXAxisEasingType = EasingType::Custom;  // the default ease-in-out curve
        anim->animOutYAxisEasingType = EasingType::Linear;
        anim->animInCompletedEvent.AddListener([&] { ++inCompleted; });
        anim->animOutCompletedEvent.AddListener([&] { ++outCompleted; });
    });
    RunFor(0.1);  // a quarter of the way (frames of 1/60 s)
    Vec3 s = p->frame->localScale();
    // At t = 0.1 / 0.4 = 0.25, linear x has reached 0.25 while quadratic y is at 0.25 * 0.25 =
    // 0.0625.
    EXPECT_NEAR(s.x, 0.25f, 0.03f);
    EXPECT_NEAR(s.y, 0.0625f, 0.03f);
    RunFor(0.4);
    // Two axis tweens ran, yet the event fires once, because only the x tween reports completion.
    EXPECT_EQ(inCompleted, 1);
    EXPECT_EQ(p->frame->localScale(), Vec3(1, 1, 1));

    p->Close();
    RunFor(0.1);
    s = p->frame->localScale();
    // The exit shrinks from 1 to the target 0.5, so each axis loses half of its eased progress: x
    // is about 0.922 and y 0.875.
    EXPECT_NEAR(s.x, 1 - 0.5f * 0.15625f, 0.03f);  // 3t^2 - 2t^3 at t = 1/4
    EXPECT_NEAR(s.y, 1 - 0.5f * 0.25f, 0.03f);
    RunFor(0.4);
    EXPECT_EQ(outCompleted, 1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(PanelAnimTest, FadeWithoutARootGraphicMovesNothingAndNeverCompletes) {
    int inCompleted = 0;
    ProbePanel* p = Show([&](ProbePanel&, PanelAnim* anim) {
        anim->rootGraphic.reset();
        anim->animIn = AnimInType::FadeAlpha;
        anim->animOut = AnimOutType::FadeAlpha;
        anim->animInCompletedEvent.AddListener([&] { ++inCompleted; });
    });
    RunFor(0.5);
    EXPECT_EQ(inCompleted, 0);
    p->Close();
    RunFor(1);
    // Nothing hides it: such a panel needs a root graphic.
    EXPECT_TRUE(p->gameObject()->activeSelf());
    // The manager counts the panel as closed as soon as Close is called, whatever the state of its
    // object.
    EXPECT_FALSE(Gui()->IsOpen(kWheel));
}

TEST_F(PanelAnimTest, FadeInWithARootGraphicRunsTheFullTimeAndCompletes) {
    int inCompleted = 0;
    ProbePanel* p = Show([&](ProbePanel&, PanelAnim* anim) {
        anim->animIn = AnimInType::FadeAlpha;
        anim->animInTime = 0.4f;
        anim->animInEasingType = EasingType::Linear;
        anim->animInCompletedEvent.AddListener([&] { ++inCompleted; });
    });
    // Alpha is already 0 before the first frame, so the panel doesn't flash up at full strength.
    EXPECT_FLOAT_EQ(p->panelAnimator->rootGraphic->alpha, 0);
    RunFor(0.2);
    EXPECT_NEAR(p->panelAnimator->rootGraphic->alpha, 0.5f, 0.05f);
    RunFor(0.25);
    EXPECT_EQ(inCompleted, 1);
    EXPECT_FLOAT_EQ(p->panelAnimator->rootGraphic->alpha, 1);
}

TEST_F(PanelAnimTest, UnscaledAnimationsPlayWhileTheGameIsPaused) {
    for (bool unscaled : {true, false}) {
        SCOPED_TRACE(unscaled);
        Gui()->ClearGui();
        Step();
        // Paused before the panel appears, so a scaled entrance gets no time at all.
        platform::Time::SetTimeScale(0);
        ProbePanel* p = Show([&](ProbePanel&, PanelAnim* anim) {
            anim->animIn = AnimInType::FromScale;
            anim->unscaleTime = unscaled;
        });
        RunFor(0.5);
        // After 0.5 s only the unscaled entrance has reached full size; the scaled one is still
        // short of it.
        EXPECT_EQ(p->frame->localScale().x == 1.0f, unscaled);
        // The time scale is global, so it must be restored for the next pass and for later tests.
        // The held entrance then plays to its end.
        platform::Time::SetTimeScale(1);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(p->frame->localScale().x, 1.0f);
    }
}

TEST(EasingType, StandardValuesMapByValueAndCustomUsesTheCurve) {
    // Tweens live in one shared manager, so leftovers from earlier tests are dropped first.
    platform::TweenManager::KillAll();
    // The same number is cast to both enums, so their values must stay aligned from 1 to 35.
    // Renumbering either one would select the wrong curve.
    for (int value = 1; value <= 35; ++value) {
        SCOPED_TRACE(value);
        float x = 0;
        ApplyEasing(platform::TweenManager::To(&x, 1.0f, 1.0f), static_cast<EasingType>(value),
                    DefaultEasingCurve());
        // The tween runs from 0 to 1 over one second, so after 0.3 s x is itself the eased value
        // at 0.3.
        platform::TweenManager::Update(0.3f, 0.3f);
        EXPECT_NEAR(x, platform::Easing::Evaluate(static_cast<platform::Ease>(value), 0.3f), 1e-4f);
        // The tween writes through a pointer to x, so it must be gone before x leaves scope.
        platform::TweenManager::KillAll();
    }
    float x = 0;
    ApplyEasing(platform::TweenManager::To(&x, 1.0f, 1.0f), EasingType::Custom,
                DefaultEasingCurve());
    platform::TweenManager::Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 0.15625f, 1e-4f);  // 3t^2 - 2t^3
    platform::TweenManager::KillAll();
}

}  // namespace
}  // namespace lt::testing
