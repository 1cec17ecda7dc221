// ScrollingImage, TextSizer and TextLinkHandler.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/templates/kit_widgets.hpp"
#include "platform/game_object.hpp"
#include "platform/services/fake_program.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/ui_world.hpp"
#include "ui/gui_manager.hpp"
#include "ui/scrolling_image.hpp"
#include "ui/text_link_handler.hpp"
#include "ui/text_sizer.hpp"

namespace lt::testing {
namespace {

using platform::GameObject;
using platform::Vec2;

// Checks three UI helpers on the GUI's screen layer: scrolling a texture, fitting a label's
// rectangle to its text, and turning marked-up text into links that can be tapped. The fixture
// only supplies the parent transform; each test builds its own object under it, then runs frames
// so that the component updates before its result is read. The link tests go from stripping marks,
// through hit testing by screen position, to starting an external program whose arguments are read
// back from a file.
class LayoutHelpersTest : public UiWorld {
protected:
    platform::Transform* Layer() { return Gui()->layerScreen->transform(); }
};

TEST_F(LayoutHelpersTest, ScrollingImageMovesItsTextureAtItsSpeedAndAZeroDirectionKeepsItStill) {
    auto* go = GameObject::Create("Stripes", Layer(), true);
    // Inactive while being put together, so the component is first enabled with its sprite,
    // direction and speed already in place.
    go->SetActive(false);
    auto* image = go->AddComponent<ScrollableImage>();
    image->sprite = kit::Sprite("panel");
    auto* scroll = go->AddComponent<ScrollingImage>();
    scroll->direction = {3, 4};  // normalised to (0.6, 0.8)
    scroll->speed = 0.5f;
    go->SetActive(true);
    RunFor(1);
    // The offset runs against the direction: 0.6 * 0.5 * 1 s gives -0.3 on x, and 0.8 * 0.5 gives
    // -0.4 on y.
    EXPECT_NEAR(image->textureOffset.x, -0.3f, 0.01f);
    EXPECT_NEAR(image->textureOffset.y, -0.4f, 0.01f);
    RunFor(2);  // past one loop: continues instead of jumping back
    EXPECT_NEAR(image->textureOffset.x, -0.9f, 0.02f);

    // Enabled again: starts over from (0, 0).
    go->SetActive(false);
    // Too short to count as a direction. Normalised like the first one it would become (0, 1), and
    // the offset would reach -0.5 within the second.
    scroll->direction = {0, 0.000001f};
    go->SetActive(true);
    RunFor(1);
    EXPECT_EQ(image->textureOffset, (Vec2{0, 0}));
}

TEST_F(LayoutHelpersTest, TextSizerFitsTheControlledAxesWithinBoundsAndPadding) {
    platform::Text* text = kit::NewText(Layer(), "Label", "Hello there", kit::TextStyle::Body);
    text->rectTransform()->SetSizeDelta({50, 50});
    text->wrap = true;
    auto* sizer = text->gameObject()->AddComponent<TextSizer>();
    sizer->ControlAxes = TextSizer::Mode::None;
    sizer->Padding = {20, 10};
    Step(2);
    EXPECT_EQ(text->rectTransform()->rect().size(), (Vec2{50, 50})) << "None never resizes";

    sizer->ControlAxes = TextSizer::Mode::Horizontal;  // picked up at the next frame
    Step();
    float width = text->rectTransform()->rect().width;
    Vec2 preferred = text->GetPreferredSize({1000, std::numeric_limits<float>::infinity()});
    EXPECT_NEAR(width, preferred.x + 20, 0.5f);
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, 50);

    sizer->ControlAxes = TextSizer::Mode::Both;
    sizer->MaxSize = {60, std::numeric_limits<float>::infinity()};
    sizer->MinSize = {0, 0};
    text->text = "A much longer line that has to wrap";
    Step();
    // Padding is added after the limit is applied, so the rectangle ends at 80 although MaxSize.x
    // is 60.
    EXPECT_NEAR(text->rectTransform()->rect().width, 60 + 20, 0.5f);
    // Here preferred.y is still the height of the earlier short label, so more than twice that
    // shows that the text wrapped and the height followed.
    EXPECT_GT(text->rectTransform()->rect().height, preferred.y * 2);

    sizer->MinSize = {300, 0};
    sizer->MaxSize = {400, 1000};
    text->text = "Hi";
    Step();
    EXPECT_NEAR(text->rectTransform()->rect().width, 300 + 20, 0.5f);
}

TEST(TextLinks, MarksAreStrippedAndTheirRangesKept) {
    std::vector<TextLinkHandler::Link> links;
    std::string shown = TextLinkHandler::StripLinks(
        "Read the <link=\"www.example.com/terms\">terms</link> and "
        "<link=\"example.com\">policy</link>.",
        &links);
    EXPECT_EQ(shown, "Read the terms and policy.");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].id, "www.example.com/terms");
    // The ranges index the stripped text with an exclusive end: "Read the " has 9 characters, so
    // "terms" is 9 to 14.
    EXPECT_EQ(shown.substr(links[0].begin, links[0].end - links[0].begin), "terms");
    EXPECT_EQ(shown.substr(links[1].begin, links[1].end - links[1].begin), "policy");
    // A mark without its closing tag stays in the text as written, and the list of links may be
    // null.
    EXPECT_EQ(TextLinkHandler::StripLinks("<link=\"x\">open", nullptr), "<link=\"x\">open");
}

TEST_F(LayoutHelpersTest, TappingALinkOpensOnlyWwwAddressesAndNeverThroughAShell) {
    const auto argumentsFile = dataDir / "open-args.txt";
    platform::testing::InstallFakeProgram(dataDir / "bin", "xdg-open", argumentsFile);
    // The fake program's folder comes first, so a search for xdg-open finds it before any
    // installed one.
    setenv("PATH", ((dataDir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);

    platform::Text* text =
        kit::NewText(Layer(), "Terms", "", kit::TextStyle::Body, platform::TextAnchor::MiddleLeft);
    text->rectTransform()->SetSizeDelta({1400, 80});
    text->wrap = false;
    auto* links = text->gameObject()->AddComponent<TextLinkHandler>();
    links->SetLinkedText(
        "Read <link=\"example.com\">policy</link> or <link=\"www.example.com/terms\">terms</link>");
    Step();
    platform::Vec2 centre = ScreenCentre(text->gameObject());
    platform::Rect r;
    platform::UiSystem::ScreenRectOf(text->rectTransform(), r);
    // Screen x just inside the character after `prefix`, measured with a twin of the text.
    platform::Text* ruler = kit::NewText(Layer(), "Ruler", "", kit::TextStyle::Body);
    ruler->wrap = false;
    float pixelsPerUnit = r.width / text->rectTransform()->rect().width;
    // Measuring from the left edge works only because the text is left-aligned, unwrapped and in
    // the ruler's style. The 4 extra units step past the glyph's edge.
    auto xOf = [&](const std::string& prefix) {
        ruler->text = prefix;
        return r.xMin() +
               (ruler->GetPreferredSize({std::numeric_limits<float>::infinity(), 0}).x + 4) *
                   pixelsPerUnit;
    };
    EXPECT_EQ(links->FindLinkAt({xOf("Read "), centre.y}),
              std::optional<std::string>("example.com"));
    // The hit test above does report this link; the address is checked only on opening.
    EXPECT_FALSE(links->OpenLinkAt({xOf("Read "), centre.y}))
        << "a bare domain without www is ignored";
    EXPECT_EQ(links->FindLinkAt({xOf("Re"), centre.y}), std::nullopt);
    PointerDown({xOf("Read policy or "), centre.y});
    PointerUp({xOf("Read policy or "), centre.y});
    // The program runs as a separate process, so its arguments may reach the file some time after
    // the tap.
    auto args = platform::testing::WaitForArguments(argumentsFile);
    ASSERT_TRUE(args);
    // Exactly one argument arrives, with the https scheme put in front of the link's id.
    EXPECT_EQ(*args, std::vector<std::string>{"https://www.example.com/terms"});
}

}  // namespace
}  // namespace lt::testing
