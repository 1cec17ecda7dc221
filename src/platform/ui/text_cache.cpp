/*
 * Memoizes three answers of the current font rasterizer: string widths, font metrics and lines
 * drawn into textures. A lookup builds a string key from face and text, returns the stored entry
 * on a match, and otherwise asks the rasterizer and stores what comes back, failures included. The
 * maps share one static state, whose running byte count of line pixels decides when Trim starts to
 * drop old lines.
 */
#include "platform/ui/text_cache.hpp"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.hpp"
#include "platform/time.hpp"

namespace lt::platform {
namespace {

// The separators keep neighbouring fields apart: without them size 12 with outline 3 and size 1
// with outline 23 would both contribute "123".
std::string Key(const FontFace& face, std::string_view text) {
    std::string key;
    key.reserve(face.file.size() + text.size() + 16);
    key += face.file;
    key += '\x1f';
    key += std::to_string(face.pixelSize);
    key += '\x1f';
    key += std::to_string(face.outline);
    key += '\x1f';
    key += text;
    return key;
}

struct CachedLine {
    TextCache::Line line;
    bool ok = false;
    std::int64_t lastFrame = 0;
};

struct Caches {
    std::unordered_map<std::string, int> widths;
    std::unordered_map<std::string, FontMetrics> metrics;
    std::unordered_map<std::string, CachedLine> lines;
    std::size_t lineBytes = 0;
};

Caches& C() {
    static Caches caches;
    return caches;
}

constexpr std::size_t kWidthBudget = 20000;
constexpr std::size_t kLineBudgetBytes = 48u << 20;
constexpr std::int64_t kKeepFrames = 120;

}  // namespace

int TextCache::Width(const FontFace& face, std::string_view text) {
    if (text.empty()) return 0;
    auto& widths = C().widths;
    std::string key = Key(face, text);
    if (auto it = widths.find(key); it != widths.end()) return it->second;
    if (widths.size() > kWidthBudget) widths.clear();  // cheap to rebuild
    int w = FontRasterizer::Current().MeasureWidth(face, text);
    if (w < 0) w = 0;
    widths.emplace(std::move(key), w);
    return w;
}

FontMetrics TextCache::Metrics(const FontFace& face) {
    auto& metrics = C().metrics;
    std::string key = Key(face, {});
    if (auto it = metrics.find(key); it != metrics.end()) return it->second;
    FontMetrics m;
    // When the rasterizer has no metrics, the pixel size stands in for these three values, and
    // that answer is cached too, so it holds until Clear.
    if (!FontRasterizer::Current().Metrics(face, m)) {
        m.ascent = face.pixelSize;
        m.height = face.pixelSize;
        m.lineSkip = face.pixelSize;
    }
    metrics.emplace(std::move(key), m);
    return m;
}

// The pointer leads into the map, where adding other lines does not move it; it holds until Trim
// or Clear erases the entry.
const TextCache::Line* TextCache::Rendered(const FontFace& face, std::string_view text) {
    if (text.empty()) return nullptr;
    auto& lines = C().lines;
    std::string key = Key(face, text);
    auto it = lines.find(key);
    if (it == lines.end()) {
        CachedLine entry;
        PixelImage pixels;
        if (FontRasterizer::Current().Render(face, text, pixels) && !pixels.empty()) {
            entry.line.width = pixels.width;
            entry.line.height = pixels.height;
            // Must be counted before the move below takes the pixels away.
            C().lineBytes += pixels.rgba.size();
            entry.line.texture =
                std::make_shared<Texture>(std::move(pixels), "text", TextureFilter::Linear);
            entry.ok = true;
        }
        // A failed render is stored with ok false, so later calls return nullptr without trying
        // again.
        it = lines.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastFrame = Time::frameCount();
    return it->second.ok ? &it->second.line : nullptr;
}

void TextCache::Trim() {
    auto& c = C();
    if (c.lineBytes <= kLineBudgetBytes) return;
    std::int64_t now = Time::frameCount();
    for (auto it = c.lines.begin(); it != c.lines.end();) {
        // At frame 500 a line last used at 380 stays and one from 379 goes; recently used lines
        // survive even while over budget.
        if (now - it->second.lastFrame > kKeepFrames) {
            if (it->second.ok) c.lineBytes -= it->second.line.texture->pixels().rgba.size();
            it = c.lines.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    C().widths.clear();
    C().metrics.clear();
    C().lines.clear();
    C().lineBytes = 0;
}

int TextCache::LineCount() {
    return static_cast<int>(C().lines.size());
}

}  // namespace lt::platform
