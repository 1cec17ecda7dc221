#pragma once
// PNG files through SDL_image: decoding for the asset cache (safe on the loader thread) and
// writing screenshots.
#include <filesystem>
#include <string>

#include "platform/render/pixel_image.hpp"

struct SDL_Surface;

namespace lt::platform {

class SdlImageIo {
public:
    // Installs the decoder into Assets (idempotent).
    static void Install();
    static bool Load(const std::filesystem::path& file, PixelImage& out, std::string& error);
    // Copies a surface of any format into RGBA pixels and frees it; false (with SDL's error)
    // when it cannot be converted.
    static bool TakeSurface(SDL_Surface* surface, PixelImage& out, std::string& error);
    // Writes RGBA pixels as a PNG, creating the folder if needed.
    static bool SavePng(const PixelImage& image, const std::filesystem::path& file,
                        std::string& error);
};

}  // namespace lt::platform
