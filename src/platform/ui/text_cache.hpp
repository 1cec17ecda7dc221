#pragma once
// Caches what texts cost to make: line widths, font metrics, and each rendered line as a
// texture, keyed by font face and string. Lines not drawn for a while are dropped when the
// cache grows past its budget. Main thread only.
#include <memory>
#include <string_view>

#include "platform/ui/font_rasterizer.hpp"

namespace lt::platform {

class Texture;

class TextCache {
public:
    struct Line {
        std::shared_ptr<Texture> texture;
        int width = 0;
        int height = 0;
    };

    static int Width(const FontFace& face, std::string_view text);
    static FontMetrics Metrics(const FontFace& face);
    // The rendered line, or nullptr when nothing can be rendered (no font engine, empty text).
    static const Line* Rendered(const FontFace& face, std::string_view text);

    // Drops old lines when over budget; the frame calls it after drawing.
    static void Trim();
    static void Clear();
    static int LineCount();
};

}  // namespace lt::platform
