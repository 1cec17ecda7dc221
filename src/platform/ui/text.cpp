/*
 * Breaks a string into lines, chooses a font size and draws each line as a textured quad. Drawing
 * and measuring both go through LayoutFor, which works in pixels at the current scale and keeps
 * its last result; callers divide by the scale to return to canvas units. Line widths and rendered
 * line images come from TextCache.
 */
#include "platform/ui/text.hpp"

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/log.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/texture.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/layout_utility.hpp"
#include "platform/ui/text_cache.hpp"

namespace lt::platform {

// The path is resolved again only when the font name changes. The returned reference is to a
// member, which a later call may rewrite.
const std::string& Text::ResolvedFont() const {
    if (_fontResolved.empty() || _fontAsked != font) {
        _fontAsked = font;
        _fontResolved = font.empty() ? std::string(kDefaultFont) : Assets::Resolve(font).string();
    }
    return _fontResolved;
}

// The first positive source wins: the scale of the layout in progress, then the hint, then the
// canvas. Measuring and drawing must agree on it, or the widths found would not match the lines
// drawn.
float Text::PixelScale() const {
    if (float s = LayoutUtility::CurrentPixelScale(); s > 0) return s;
    if (float s = pixelScaleHint(); s > 0) return s;
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

// Writes at least one line, even for empty text, and a final newline adds an empty one. A
// maxWidthPx of 0 or less means no wrapping.
void Text::WrapInto(Layout& out, float maxWidthPx) const {
    out.lines.clear();
    auto widthOf = [&](std::string_view s) { return TextCache::Width(out.face, s); };
    std::string_view all = text;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t nl = all.find('\n', start);
        std::string_view para =
            all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Accepts Windows line ends, where a carriage return precedes the newline.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidthPx <= 0 || widthOf(para) <= maxWidthPx) {
            out.lines.push_back({std::string(para), widthOf(para)});
        } else {
            // Greedy by words; a word wider than the box gets a line of its own.
            std::string line;
            std::size_t pos = 0;
            while (pos < para.size()) {
                std::size_t sp = para.find(' ', pos);
                std::string_view word = para.substr(
                    pos, sp == std::string_view::npos ? std::string_view::npos : sp - pos);
                // The whole candidate line is measured, not a sum of word widths. The space at a
                // break is dropped, while repeated spaces inside a line survive as empty words.
                std::string candidate =
                    line.empty() ? std::string(word) : line + " " + std::string(word);
                if (!line.empty() && widthOf(candidate) > maxWidthPx) {
                    out.lines.push_back({line, widthOf(line)});
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                if (sp == std::string_view::npos) break;
                pos = sp + 1;
            }
            out.lines.push_back({line, widthOf(line)});
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

// Keeps one layout, keyed by everything that shapes it. A new property that affects the layout
// must be added both to this comparison and to the store at the end, or stale lines would be
// returned.
Text::Layout Text::LayoutFor(float boxWidth, float boxHeight, float pixelScale) const {
    auto& c = _cache;
    const std::string& file = ResolvedFont();
    if (c.valid && c.text == text && c.font == file && c.fontSize == fontSize &&
        c.width == boxWidth && c.height == boxHeight && c.scale == pixelScale && c.wrap == wrap &&
        c.lineSpacing == lineSpacing && c.bestFit == resizeTextForBestFit &&
        c.minSize == resizeTextMinSize && c.maxSize == resizeTextMaxSize)
        return c.layout;

    // An infinite or negative width means that lines break only at newlines.
    bool wraps = wrap && std::isfinite(boxWidth) && boxWidth >= 0;
    float maxWidthPx = wraps ? boxWidth * pixelScale : 0;
    auto layoutAt = [&](int size) {
        Layout l;
        l.pixelScale = pixelScale;
        // The size in whole pixels, at least 1: size 14 at scale 1.5 gives 21.
        l.face = {file, std::max(1, static_cast<int>(std::lround(size * pixelScale))), 0};
        l.metrics = TextCache::Metrics(l.face);
        l.lineAdvance = static_cast<int>(std::lround(l.metrics.lineSkip * lineSpacing));
        // WrapInto reads 0 as no wrapping, so a box of zero width is passed as 1 pixel to keep it
        // wrapping.
        WrapInto(l, wraps ? std::max(1.0f, maxWidthPx) : 0);
        return l;
    };
    // The height is that of the last line plus one advance for each line before it. Half a pixel
    // of slack absorbs rounding, and the width test rejects sizes at which a single word is too
    // wide.
    auto fits = [&](const Layout& l) {
        float h = l.lines.empty()
                      ? 0
                      : static_cast<float>(l.lineAdvance * (static_cast<int>(l.lines.size()) - 1) +
                                           l.metrics.height);
        if (h > boxHeight * pixelScale + 0.5f) return false;
        for (auto& line : l.lines)
            if (static_cast<float>(line.width) > boxWidth * pixelScale + 0.5f) return false;
        return true;
    };
    Layout result;
    if (resizeTextForBestFit && !text.empty()) {
        int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
        // The smallest size is the fallback when nothing fits.
        result = layoutAt(lo);
        while (lo <= hi) {  // the largest size that fits
            // Halves the range each time: from 10..40 it tries 25, and if that fits goes on with
            // 26..40 at 33.
            int mid = (lo + hi) / 2;
            Layout l = layoutAt(mid);
            if (fits(l)) {
                result = std::move(l);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    } else {
        result = layoutAt(fontSize);
    }
    c = {};
    c.text = text;
    c.font = file;
    c.fontSize = fontSize;
    c.width = boxWidth;
    c.height = boxHeight;
    c.scale = pixelScale;
    c.wrap = wrap;
    c.lineSpacing = lineSpacing;
    c.bestFit = resizeTextForBestFit;
    c.minSize = resizeTextMinSize;
    c.maxSize = resizeTextMaxSize;
    c.layout = result;
    c.valid = true;
    return result;
}

// Converts the pixel size of the last layout back to canvas units: 21 pixels at scale 1.5 give 14.
// Before the first layout it is simply fontSize.
int Text::resolvedFontSize() const {
    if (!_cache.valid) return fontSize;
    return static_cast<int>(
        std::lround(_cache.layout.face.pixelSize / std::max(_cache.layout.pixelScale, 1e-6f)));
}

int Text::BestFitSize() const {
    auto* rt = rectTransform();
    if (!rt || !resizeTextForBestFit || text.empty()) return fontSize;
    Rect r = rt->rect();
    // Called for its effect on the cache, which resolvedFontSize reads next.
    LayoutFor(r.width, r.height, PixelScale());
    return resolvedFontSize();
}

Vec2 Text::GetPreferredSize(Vec2 within) const {
    float scale = PixelScale();
    // A missing height becomes a practically unlimited one. Draw passes the same number when best
    // fit is off, so a layout measured at the same width can be reused there.
    float h = std::isfinite(within.y) && within.y > 0 ? within.y : 1e6f;
    Layout l = LayoutFor(within.x, h, scale);
    int widest = 0;
    for (auto& line : l.lines) widest = std::max(widest, line.width);
    float height = l.lines.empty()
                       ? 0
                       : static_cast<float>(l.lineAdvance * (static_cast<int>(l.lines.size()) - 1) +
                                            l.metrics.height);
    return {static_cast<float>(widest) / scale, height / scale};
}

// With infinite width nothing wraps, so this is the widest paragraph's natural width.
float Text::preferredWidth() const {
    return GetPreferredSize({std::numeric_limits<float>::infinity(), 0}).x;
}

// Wraps at the current width, so the width has to be settled before the height is asked for.
float Text::preferredHeight() const {
    auto* rt = rectTransform();
    float w = rt ? rt->rect().width : std::numeric_limits<float>::infinity();
    return GetPreferredSize({w, 0}).y;
}

void Text::CalculateLayout(int axis, LayoutSizes& out) const {
    out.min = 0;
    out.flexible = 0;
    out.preferred = axis == 0 ? preferredWidth() : preferredHeight();
}

void Text::Draw(DrawList& list, const UiDrawContext& ctx) {
    if (text.empty()) return;
    Color main = drawColor();
    main.a *= ctx.alpha;
    if (main.a <= 0) return;
    auto* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    float scale = PixelScale();
    // Only best fit depends on the box's height.
    Layout layout = LayoutFor(r.width, resizeTextForBestFit ? r.height : 1e6f, scale);
    if (layout.lines.empty()) return;

    float lineH = static_cast<float>(layout.lineAdvance) / scale;
    float blockH =
        static_cast<float>(layout.lineAdvance * (static_cast<int>(layout.lines.size()) - 1) +
                           layout.metrics.height) /
        scale;
    // The spare height is shared out by the alignment: a box of 100 with a block of 40 and a
    // factor of 0.5 starts 30 below its top.
    float top = r.yMax() - (r.height - blockH) * AnchorYFromTop(alignment);
    // Snapping needs an unrotated transform whose scale equals the one the text was rasterized at;
    // only then does one texel cover one pixel.
    bool snap = std::fabs(ctx.toScreen.b) < 1e-4f && std::fabs(ctx.toScreen.c) < 1e-4f &&
                std::fabs(ctx.toScreen.a - scale) < 1e-3f &&
                std::fabs(ctx.toScreen.d - scale) < 1e-3f;

    FontFace outlineFace = layout.face;
    // A thin outline is still at least one pixel wide.
    outlineFace.outline =
        outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;

    auto emit = [&](const TextCache::Line& img, float x, float yTop, float padPx, Vec2 offset,
                    Color color) {
        if (color.a <= 0) return;
        float w = static_cast<float>(img.width) / scale, h = static_cast<float>(img.height) / scale;
        // The outlined image has a border of padPx on each side, so it is shifted left and up by
        // that much to keep its letters behind the plain ones.
        float pad = padPx / scale;
        Vec2 p0{x - pad + offset.x, yTop + pad - h + offset.y};  // lower-left
        Vec2 corners[4] = {p0, {p0.x, p0.y + h}, {p0.x + w, p0.y + h}, {p0.x + w, p0.y}};
        Vec2 screen[4];
        for (int i = 0; i < 4; ++i) screen[i] = ctx.toScreen.Apply(corners[i]);
        if (snap) {
            // Only the top-left corner is rounded; the others follow from the image's pixel size.
            // Rounding each corner separately could stretch the image by a pixel.
            float sx = std::round(screen[1].x),
                  sy = std::round(screen[1].y);  // top-left on a pixel
            float sw = static_cast<float>(img.width), sh = static_cast<float>(img.height);
            screen[0] = {sx, sy - sh};
            screen[1] = {sx, sy};
            screen[2] = {sx + sw, sy};
            screen[3] = {sx + sw, sy - sh};
        }
        // Matches the corner order lower-left, upper-left, upper-right, lower-right; v grows
        // downward, so the image's first row is at the top.
        static const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        list.Use(img.texture.get(), ctx.clip);
        list.AddQuad(screen, uvs, color);
    };

    float y = top;
    for (auto& line : layout.lines) {
        // Stops at the first line whose bottom passes the box by more than half a unit. The first
        // line is exempt, so a box that is too low still shows something.
        if (truncateVertically &&
            y - static_cast<float>(layout.metrics.height) / scale < r.yMin() - 0.5f &&
            &line != &layout.lines.front())
            break;
        float w = static_cast<float>(line.width) / scale;
        float x = r.xMin() + (r.width - w) * AnchorX(alignment);
        // An empty line draws nothing but still takes its height below.
        if (!line.text.empty()) {
            if (const TextCache::Line* img = TextCache::Rendered(layout.face, line.text)) {
                // Drawn from back to front: outline, shadow, then the letters on top.
                if (outlineFace.outline > 0)
                    if (const TextCache::Line* o = TextCache::Rendered(outlineFace, line.text)) {
                        Color oc = outlineColor;
                        oc.a *= ctx.alpha;
                        emit(*o, x, y, static_cast<float>(outlineFace.outline), {0, 0}, oc);
                    }
                if (shadowOffset.x != 0 || shadowOffset.y != 0) {
                    Color sc = shadowColor;
                    sc.a *= ctx.alpha;
                    emit(*img, x, y, 0, shadowOffset, sc);
                }
                emit(*img, x, y, 0, {0, 0}, main);
            }
        }
        y -= lineH;
    }
}

}  // namespace lt::platform
