/*
 * Packs pictures into pages in two passes. The first pass sorts the pictures that fit and gives
 * each a spot in left-to-right rows, tracking how far each page is used; the second creates pages
 * of just that size and copies the pictures in with their borders. Spots include the border, while
 * the placements handed back exclude it.
 */
#include "platform/render/sprite_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lt::platform {
namespace {

struct Spot {
    int page, x, y;
};

// Copies `picture` to (x, y) of `page` with its edge pixels repeated `border` times around it.
void PutWithBorder(const PixelImage& picture, PixelImage& page, int x, int y, int border) {
    const int w = picture.width, h = picture.height;
    // With h 4 and border 1, row runs from -1 to 4 and reads source rows 0, 0, 1, 2, 3, 3, so the
    // corners are filled too. A picture without pixels would break the clamp, so callers must
    // leave it out.
    for (int row = -border; row < h + border; ++row) {
        const int from = std::clamp(row, 0, h - 1);
        std::uint8_t* out = page.At(x, y + border + row);
        const std::uint8_t* first = picture.At(0, from);
        const std::uint8_t* last = picture.At(w - 1, from);
        for (int i = 0; i < border; ++i) std::memcpy(out + i * 4, first, 4);
        std::memcpy(out + border * 4, first, static_cast<std::size_t>(w) * 4);
        for (int i = 0; i < border; ++i) std::memcpy(out + (border + w + i) * 4, last, 4);
    }
}

}  // namespace

SpriteSheet PackSpriteSheet(const std::vector<const PixelImage*>& pictures, int maxSide,
                            int border) {
    SpriteSheet sheet;
    sheet.placements.resize(pictures.size());
    auto paddedW = [&](std::size_t i) { return pictures[i]->width + 2 * border; };
    auto paddedH = [&](std::size_t i) { return pictures[i]->height + 2 * border; };

    std::vector<std::size_t> order;
    // The square root of the padded area sets the row width, kept between the widest picture and
    // maxSide: 10000 pixels give rows of 100.
    long long area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Null and empty pictures are skipped like those too big, and keep page -1. The null test
        // must come first, since the padded sizes read the picture.
        if (!pictures[i] || pictures[i]->empty() || paddedW(i) > maxSide || paddedH(i) > maxSide)
            continue;
        order.push_back(i);
        area += static_cast<long long>(paddedW(i)) * paddedH(i);
        widest = std::max(widest, paddedW(i));
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return paddedH(a) != paddedH(b) ? paddedH(a) > paddedH(b) : paddedW(a) > paddedW(b);
    });

    // Rows on pages about as wide as they are tall.
    const int width = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))),
                                 widest, std::max(widest, maxSide));
    std::vector<Spot> spots(pictures.size());
    std::vector<int> pageW, pageH;
    int page = -1, x = 0, y = 0, rowHeight = 0;
    for (std::size_t i : order) {
        const int w = paddedW(i), h = paddedH(i);
        // At width 100, a picture 40 wide at x 70 would end at 110 and starts a new row. A new row
        // has room for it, as width is at least that of the widest picture.
        if (page >= 0 && x + w > width) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        // Tested after the row break, because only then is y final for this picture.
        if (page < 0 || y + h > maxSide) {
            ++page;
            pageW.push_back(0);
            pageH.push_back(0);
            x = y = rowHeight = 0;
        }
        spots[i] = {page, x, y};
        x += w;
        rowHeight = std::max(rowHeight, h);
        pageW[page] = std::max(pageW[page], x);
        pageH[page] = std::max(pageH[page], y + h);
    }

    for (std::size_t p = 0; p < pageW.size(); ++p) sheet.pages.emplace_back(pageW[p], pageH[p]);
    for (std::size_t i : order) {
        const Spot& s = spots[i];
        PutWithBorder(*pictures[i], sheet.pages[s.page], s.x, s.y, border);
        sheet.placements[i] = {
            s.page,
            Rect{static_cast<float>(s.x + border), static_cast<float>(s.y + border),
                 static_cast<float>(pictures[i]->width), static_cast<float>(pictures[i]->height)}};
    }
    return sheet;
}

}  // namespace lt::platform
