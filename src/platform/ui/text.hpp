#pragma once
// A text in its RectTransform's rectangle: a TrueType font by file, a size in canvas units,
// alignment, wrapping at the rectangle's width, optional best fit (the largest size between
// the limits that fits), and an outline and a drop shadow for readability on busy art. Lines
// are rendered at the screen's pixel size, so they stay crisp at any canvas scale.
#include <string>
#include <vector>

#include "platform/ui/font_rasterizer.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/text_anchor.hpp"

namespace lt::platform {

class Text : public Graphic {
public:
    static constexpr const char* kDefaultFont =
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

    std::string text;
    std::string font = kDefaultFont;  // absolute, or relative to the content folder
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                 // false: lines run past the right edge
    bool truncateVertically = false;  // true: lines below the rectangle are dropped
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 60;
    float outlineWidth = 0;  // canvas units
    Color outlineColor{0, 0, 0, 0.6f};
    Vec2 shadowOffset{0, 0};  // canvas units; (0, 0) = no shadow
    Color shadowColor{0, 0, 0, 0.35f};

    Text() { raycastTarget = false; }

    // Size of the text laid out unconstrained (width) or wrapped at the current width (height),
    // in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    // Size when laid out within `within` (canvas units; a negative or infinite width does not
    // wrap).
    Vec2 GetPreferredSize(Vec2 within) const;
    // The size best fit chose at the last layout (fontSize without best fit).
    int resolvedFontSize() const;
    // The size best fit chooses for the current text and rectangle, laid out now.
    int BestFitSize() const;

    void Draw(DrawList& list, const UiDrawContext& ctx) override;
    void CalculateLayout(int axis, LayoutSizes& out) const override;

    // One laid-out line, in pixels at the layout's scale.
    struct Line {
        std::string text;
        int width = 0;
    };
    struct Layout {
        FontFace face;
        FontMetrics metrics;
        std::vector<Line> lines;
        float pixelScale = 1;
        int lineAdvance = 0;  // pixels from one line to the next
    };
    // Lays out for a box `boxWidth` canvas units wide at `pixelScale` screen pixels per unit.
    Layout LayoutFor(float boxWidth, float boxHeight, float pixelScale) const;

private:
    const std::string& ResolvedFont() const;
    float PixelScale() const;
    void WrapInto(Layout& out, float maxWidthPx) const;

    mutable std::string _fontAsked, _fontResolved;  // `font` and where it resolved to
    mutable struct {
        std::string text, font;
        int fontSize = 0;
        float width = 0, height = 0, scale = 0, lineSpacing = 0;
        bool wrap = false, bestFit = false;
        int minSize = 0, maxSize = 0;
        Layout layout;
        bool valid = false;
    } _cache;
};

}  // namespace lt::platform
