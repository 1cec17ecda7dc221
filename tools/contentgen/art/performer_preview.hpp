#pragma once
// Draws the performer from its skeleton file the way the game will: bones posed (setup pose or an
// animation at a time), each slot's region cut from its skin's atlas page and placed on its bone.
// Used for the preview pictures and to check the file from the outside.
#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "skeleton_data.hpp"

namespace contentgen::art {

struct PerformerPose {
    std::string skin = "default";
    std::string animation;  // empty: setup pose
    double time = 0;
};

// Draws with the skeleton's ground origin at (x, y) of the canvas, `scale` canvas pixels per unit.
// `skeletonDir` is the folder of the skeleton file (atlas pages are relative to it). Throws
// std::runtime_error for an unknown skin or animation or an unreadable page.
void DrawPerformer(cairo_t* cr, const SkeletonData& data, const std::filesystem::path& skeletonDir,
                   const PerformerPose& pose, double x, double y, double scale);

// A row of performers on a soft stage floor, one per pose, written as a PNG.
void WritePerformerLineup(const std::filesystem::path& skeletonFile,
                          const std::vector<PerformerPose>& poses, const std::filesystem::path& png,
                          int cellWidth = 300, int height = 380);

SkeletonData ReadSkeletonFile(const std::filesystem::path& file);

}  // namespace contentgen::art
