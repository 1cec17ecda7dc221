/*
 * Moves pictures between files, SDL surfaces and PixelImage. Install registers Load as the decoder
 * of Assets; Load reads a file and passes the surface to TakeSurface, which other code can also
 * use for surfaces of its own. SavePng goes the other way.
 */
#include "platform/sdl/sdl_image_io.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "platform/render/assets.hpp"

namespace lt::platform {

void SdlImageIo::Install() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });  // load libpng before any thread needs it
    Assets::SetDecoder(&SdlImageIo::Load);
}

bool SdlImageIo::Load(const std::filesystem::path& file, PixelImage& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    return TakeSurface(loaded, out, error);
}

// Takes ownership of `surface`, which is freed even when the conversion fails. `out` is written
// only on success.
bool SdlImageIo::TakeSurface(SDL_Surface* surface, PixelImage& out, std::string& error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out = PixelImage(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed its width times 4, while the copy
    // takes just the pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            out.At(0, y),
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool SdlImageIo::SavePng(const PixelImage& image, const std::filesystem::path& file,
                         std::string& error) {
    if (image.empty()) {
        error = "nothing to save";
        return false;
    }
    std::error_code ec;
    // The error code is not checked: if the folder is missing, the write below fails and reports
    // it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The surface borrows the image's pixels without a copy, so freeing it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = std::string("cannot write '") + file.string() + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace lt::platform
