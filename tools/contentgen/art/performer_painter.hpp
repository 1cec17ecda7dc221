#pragma once
// Draws every part of a performer for one look, each cut out on its own with the pivot that puts
// it on its bone, ready to be packed into the skin's atlas page.
#include <memory>
#include <string>
#include <vector>

#include "canvas.hpp"
#include "performer_look.hpp"

namespace contentgen::art {

struct PartImage {
    std::string slot;
    std::string attachment;
    std::unique_ptr<Canvas> image;
    double pivotX = 0, pivotY = 0;  // the bone's origin, in pixels from the image's top left
    double rotation = 0;  // attachment rotation that shows the picture upright in the setup pose
};

std::vector<PartImage> PaintPerformerParts(const PerformerLook& look);

}  // namespace contentgen::art
