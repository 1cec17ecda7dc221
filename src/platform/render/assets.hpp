#pragma once
// The picture cache: textures from PNG files and sprites from atlases, by content path.
//
//   Assets::LoadSprite("ui/ui_atlas#ButtonGreen")   // a sprite of an atlas (".json" optional)
//   Assets::LoadSprite("covers/album_01.png")        // a whole file as one sprite
//
// Relative paths are resolved in the content folder. Files are decoded once; Preload() may run
// on the scene loader's thread (decoding only), the upload to the graphics device happens on
// the main thread when a texture is first drawn. A missing or broken file is logged once with
// its path and loads as nullptr.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/pixel_image.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/texture.hpp"

namespace lt::platform {

class Assets {
public:
    // Decodes an image file (the display backend installs one; must be safe on any thread).
    using Decoder =
        std::function<bool(const std::filesystem::path& file, PixelImage& out, std::string& error)>;
    static void SetDecoder(Decoder decoder);
    static bool HasDecoder();

    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    static SpritePtr LoadSprite(std::string_view pathOrAtlasSprite);
    // Decodes a PNG file or an atlas (".json") into the cache. Thread-safe.
    static bool Preload(std::string_view path, std::string* error = nullptr);
    // Decodes PNG files and packs them onto shared pages (platform/render/sprite_sheet.hpp),
    // so that pictures shown together draw in one batch: LoadSprite(path) then gives the
    // picture's region of its page, the same pixels as the file on its own. A path already
    // loaded is left as it is; a missing or broken file is skipped (LoadSprite reports it).
    // Thread-safe; false when any file could not be read.
    static bool PreloadSheet(const std::vector<std::string>& paths, std::string* error = nullptr);
    // Sprite names of an atlas in name order (empty when it cannot be read).
    static std::vector<std::string> AtlasSpriteNames(std::string_view atlasPath);
    static bool Exists(std::string_view path);

    // Adds a sprite made in code under a name LoadSprite finds ("gallery#Panel").
    static void Register(std::string key, SpritePtr sprite);
    // Forgets everything (tests; a content switch).
    static void Clear();

    static std::filesystem::path Resolve(std::string_view path);
};

}  // namespace lt::platform
