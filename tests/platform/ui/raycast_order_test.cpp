// What the pointer hits when things overlap: the topmost element, across canvases and their
// sorting, and what lets the pointer pass through.
#include <gtest/gtest.h>

#include "platform/input/box_collider_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/layer_mask.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "support/ui_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

// Stacks overlapping elements and asks which one is topmost at a screen point. The tests start
// with sibling order, canvas order and nested canvases, then go through the settings that let a
// pointer pass, clipping by a mask, and world colliders competing with canvases. Several tests
// change one setting and query the same point again, so the difference in the answer comes from
// that setting.
class RaycastOrderTest : public UiFixture {};

TEST_F(RaycastOrderTest, LaterSiblingAndHigherCanvasOrderAreOnTop) {
    Canvas* low = MakeCanvas("Low", 5);
    Canvas* high = MakeCanvas("High", 1);
    MakeImage("LowBack", low->transform(), 0, 0, 400, 400);
    MakeImage("LowFront", low->transform(), 100, 100, 200, 200);
    MakeImage("HighItem", high->transform(), 250, 250, 300, 300);
    // Canvas "Low" sorts above "High" (order 5 > 1) although it was made first.
    EXPECT_EQ(TopAt({150, 150})->name(), "LowFront");
    EXPECT_EQ(TopAt({50, 50})->name(), "LowBack");
    // This point lies in all three images. The canvas order is compared before anything inside a
    // canvas, so "HighItem" loses, and the later sibling then beats "LowBack".
    EXPECT_EQ(TopAt({270, 270})->name(), "LowFront");
    // Past the 400 px extent of the images on "Low", the lower canvas is reached.
    EXPECT_EQ(TopAt({450, 450})->name(), "HighItem");
    EXPECT_EQ(TopAt({700, 700}), nullptr);

    // Now 9 > 5, and the same point changes hands without rebuilding anything.
    high->sortingOrder = 9;
    EXPECT_EQ(TopAt({270, 270})->name(), "HighItem");
}

TEST_F(RaycastOrderTest, NestedCanvasWithOverrideSortingLeavesItsParentsOrder) {
    Canvas* root = MakeCanvas("Root", 0);
    auto* panel = MakeRect("Panel", root->transform(), 0, 0, 400, 400);
    // Without an override the nested canvas keeps its panel's place among the siblings, so an
    // image after the panel still covers it.
    auto* nested = panel->gameObject()->AddComponent<Canvas>();
    MakeImage("InNested", panel, 0, 0, 200, 200);
    MakeImage("AfterPanel", root->transform(), 0, 0, 200, 200);  // later sibling: on top by default
    EXPECT_EQ(TopAt({100, 100})->name(), "AfterPanel");
    nested->overrideSorting = true;
    // With the override its own order counts, 3 against the root's 0, and sibling position no
    // longer matters.
    nested->sortingOrder = 3;
    EXPECT_EQ(TopAt({100, 100})->name(), "InNested");
}

struct PassCase {
    const char* name;
    // A plain function pointer, so the cases can only use lambdas without captures; they reach
    // everything through the cover they are given.
    void (*configure)(GameObject* cover);
    bool coverIsHit;
};

class RaycastPassThroughTest : public RaycastOrderTest,
                               public ::testing::WithParamInterface<PassCase> {};

TEST_P(RaycastPassThroughTest, CoverEitherBlocksOrLetsThePointerThrough) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Under", canvas->transform(), 0, 0, 300, 300);
    // This extra parent lets a case put a group or a canvas above the cover without affecting
    // "Under", which is its sibling.
    auto* coverRoot = MakeRect("CoverRoot", canvas->transform(), 0, 0, 300, 300);
    Image* cover = MakeImage("Cover", coverRoot, 0, 0, 300, 300);
    GetParam().configure(cover->gameObject());
    // "Under" is never altered by a case, so some element is hit here and the name can be read.
    EXPECT_EQ(TopAt({150, 150})->name(), GetParam().coverIsHit ? "Cover" : "Under");
}

// An image whose own colour is fully transparent still blocks, but a group with alpha 0 does not.
// Likewise, turning off a group's interactable flag leaves the hit in place, while turning off
// blocksRaycasts removes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastPassThroughTest,
    ::testing::Values(
        PassCase{"plain", [](GameObject*) {}, true},
        PassCase{"transparent_colour_still_blocks",
                 [](GameObject* go) { go->GetComponent<Image>()->color.a = 0; }, true},
        PassCase{"raycast_target_off",
                 [](GameObject* go) { go->GetComponent<Image>()->raycastTarget = false; }, false},
        PassCase{"group_not_blocking",
                 [](GameObject* go) {
                     // The setting is on the parent, so this case also shows that it reaches
                     // descendants.
                     go->ParentObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                 },
                 false},
        PassCase{"group_alpha_zero",
                 [](GameObject* go) { go->ParentObject()->AddComponent<CanvasGroup>()->alpha = 0; },
                 false},
        PassCase{"group_not_interactable_still_blocks",
                 [](GameObject* go) {
                     go->ParentObject()->AddComponent<CanvasGroup>()->interactable = false;
                 },
                 true},
        PassCase{"ignore_parent_groups_restores_blocking",
                 [](GameObject* go) {
                     go->ParentObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                     // The cover's own group cuts off the parent's setting and blocks by default,
                     // so the result is the opposite of "group_not_blocking".
                     go->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                 },
                 true},
        PassCase{"ignore_raycast_layer",
                 [](GameObject* go) { go->layer = LayerMask::NameToLayer("Ignore Raycast"); },
                 false},
        PassCase{"inactive", [](GameObject* go) { go->SetActive(false); }, false},
        PassCase{
            "disabled_canvas_hides_it",
            [](GameObject* go) { go->ParentObject()->AddComponent<Canvas>()->SetEnabled(false); },
            false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastOrderTest, MaskClipsHitsToItsRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* viewport = MakeRect("Viewport", canvas->transform(), 100, 100, 200, 200);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Inside the viewport at y 100, the row spans y 250 to 450 on screen, but the mask ends at
    // 300. The point at 280 is therefore hit, and the one at 380 is inside the row yet clipped.
    MakeImage("Row", viewport, 0, 150, 200, 200);  // reaches above the viewport
    EXPECT_EQ(TopAt({150, 280})->name(), "Row");
    EXPECT_EQ(TopAt({150, 380}), nullptr);
}

TEST_F(RaycastOrderTest, InterfaceCoversWorldCollidersAndTheWorldIsHitWhereItIsBare) {
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 3.6f;  // 100 px per unit at 720 px
    auto* thing = GameObject::Create("Thing");
    thing->AddComponent<BoxCollider2D>()->size = {2, 2};  // screen 540..740 x 260..460
    Canvas* canvas = MakeCanvas("Canvas");
    // The panel covers x below 600 and so only part of the box: x 560 lies in both and the
    // interface wins, while x 700 lies in the box alone.
    MakeImage("Panel", canvas->transform(), 0, 0, 600, 720);
    EXPECT_EQ(TopAt({560, 360})->name(), "Panel");
    EXPECT_EQ(TopAt({700, 360})->name(), "Thing");
    thing->layer = LayerMask::kIgnoreRaycast;
    EXPECT_EQ(TopAt({700, 360}), nullptr);
}

TEST_F(RaycastOrderTest, ACameraCanvasSortsWithTheWorldAndALiftedGroupComesAboveIt) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 3.6f;
    auto* performer = GameObject::Create("Performer");
    performer->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto* sprite = performer->AddComponent<SpriteRenderer>();
    sprite->SetSortingLayerName("Default");
    auto* group = performer->AddComponent<SortingGroup>();
    group->SetSortingLayerName("Default");

    Canvas* overlay = MakeCanvas("TutorialOverlay");
    // In this mode the canvas takes part in the world's sorting by layer and order, which is what
    // allows a world object to come above it later in the test.
    overlay->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    overlay->worldCamera = cam;
    overlay->SetSortingLayerName("Tutorial");
    MakeImage("Dim", overlay->transform(), 0, 0, 1280, 720);
    // The performer is still in "Default", which sorts below "Tutorial", so the dimming image
    // covers it.
    EXPECT_EQ(TopAt({640, 360})->name(), "Dim");

    // The group's layer and order count for the whole performer; the sprite inside keeps "Default"
    // and is still lifted.
    group->SetSortingLayerName("Tutorial");
    group->sortingOrder = 1;  // lifted into the overlay's layer, above it
    EXPECT_EQ(TopAt({640, 360})->name(), "Performer");
    // Outside the performer's box (x 540 to 740, y 260 to 460) the overlay is still what gets hit.
    EXPECT_EQ(TopAt({100, 100})->name(), "Dim");
}

}  // namespace
}  // namespace lt::testing
