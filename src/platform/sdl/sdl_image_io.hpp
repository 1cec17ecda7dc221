#pragma once
// PNG files through SDL_image: decoding for the asset cache (safe on the loader thread) and
// writing screenshots.
#include <filesystem>
#include <string>

#include "platform/render/pixel_image.hpp"

namespace lt::platform {

class SdlImageIo {
public:
    // Installs the decoder into Assets (idempotent).
    static void Install();
    static bool Load(const std::filesystem::path& file, PixelImage& out, std::string& error);
    // Writes RGBA pixels as a PNG, creating the folder if needed.
    static bool SavePng(const PixelImage& image, const std::filesystem::path& file,
                        std::string& error);
};

}  // namespace lt::platform
