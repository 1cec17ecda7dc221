#pragma once
// Packs rectangles into one page: a deterministic shelf packer (tallest first, then by name), good
// enough for a few dozen parts or sprites per page.
#include <string>
#include <vector>

namespace contentgen::art {

struct PackItem {
    std::string name;
    int w = 0, h = 0;
    int x = 0, y = 0;  // filled in by Pack
};

struct PackedPage {
    int width = 0, height = 0;
};

// Places every item (keeping `padding` pixels free around each) on a page `width` wide; the page
// height is the smallest multiple of 64 that holds them. Throws if an item is wider than the page.
PackedPage Pack(std::vector<PackItem>& items, int width, int padding = 2);

}  // namespace contentgen::art
