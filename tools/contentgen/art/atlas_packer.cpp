/*
 * Lays rectangles out in rows from the tallest down, writing each position back into the caller's
 * items, and rounds the page height up.
 */
#include "atlas_packer.hpp"

#include <algorithm>
#include <stdexcept>

namespace contentgen::art {

PackedPage Pack(std::vector<PackItem>& items, int width, int padding) {
    // Sorting pointers leaves the caller's order of items untouched.
    std::vector<PackItem*> order;
    for (PackItem& item : items) {
        if (item.w + 2 * padding > width)
            throw std::runtime_error("atlas item " + item.name + " is wider than its page");
        order.push_back(&item);
    }
    std::stable_sort(order.begin(), order.end(), [](const PackItem* a, const PackItem* b) {
        if (a->h != b->h) return a->h > b->h;
        return a->name < b->name;
    });
    int x = 0, y = 0, shelf = 0;
    for (PackItem* item : order) {
        const int w = item->w + 2 * padding, h = item->h + 2 * padding;
        if (x + w > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        // The position skips the padding: at padding 2, a 30x20 item takes a 34x24 cell.
        item->x = x + padding;
        item->y = y + padding;
        x += w;
        shelf = std::max(shelf, h);
    }
    const int used = y + shelf;
    // 70 used rows become 128; an empty list still gives 64.
    return {width, std::max(64, (used + 63) / 64 * 64)};
}

}  // namespace contentgen::art
