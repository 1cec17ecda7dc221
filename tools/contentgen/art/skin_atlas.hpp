#pragma once
// One skin: the performer's parts for a look, packed into one atlas page.
#include <filesystem>
#include <string>

#include "performer_look.hpp"
#include "skeleton_data.hpp"

namespace contentgen::art {

// Paints the parts, packs them, writes the page to `out / pagePath` and returns the skin whose
// atlas is `pagePath` relative to the skeleton file's folder `skeletonDir` (inside `out`).
Skin WriteSkinAtlas(const PerformerLook& look, const std::filesystem::path& out,
                    const std::string& skeletonDir, const std::string& pageName);

}  // namespace contentgen::art
