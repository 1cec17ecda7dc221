/*
 * Loads textures, atlases and single sprites through one process-wide cache. A sprite key is
 * looked up among the stored sprites first; otherwise a '#' splits it into atlas and sprite name,
 * and a key without one is decoded as a whole image. One mutex guards the cache but is released
 * while files are read and decoded, so threads can work side by side, and the first result stored
 * for a file wins. The Load functions log failures once per key, while the Preload functions hand
 * the error text to the caller.
 */
#include "platform/render/assets.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/log.hpp"
#include "platform/paths.hpp"
#include "platform/render/sprite_sheet.hpp"

namespace lt::platform {
namespace {

struct Atlas {
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

// The mutex is not recursive, so no function here may call another that locks while holding it.
// Textures and atlases are keyed by normalized file path, sprites by the key exactly as the caller
// wrote it.
struct Cache {
    std::mutex mutex;
    Assets::Decoder decoder;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, std::shared_ptr<Atlas>, std::less<>> atlases;
    std::map<std::string, SpritePtr, std::less<>> sprites;  // whole files and registered sprites
    std::set<std::string, std::less<>> failed;              // reported once
};

Cache& C() {
    static Cache cache;
    return cache;
}

// Makes different spellings share one entry: "ui/../a.png" and "a.png" give the same key. The
// cleanup works on the text alone and does not look at the disk.
std::string Normal(std::string_view path) {
    return Assets::Resolve(path).lexically_normal().string();
}

// The lock covers only the set; the message is logged after it is released.
void ReportOnce(const std::string& key, const std::string& message) {
    bool first;
    {
        std::lock_guard lock(C().mutex);
        first = C().failed.insert(key).second;
    }
    if (first) Log::Error(message);
}

// A cached texture is returned even when no decoder is installed. Failures are not cached, so a
// later call tries the file again.
std::shared_ptr<Texture> DecodeTexture(const std::string& file, std::string& error) {
    {
        std::lock_guard lock(C().mutex);
        if (auto it = C().textures.find(file); it != C().textures.end()) return it->second;
        if (!C().decoder) {
            error = "no image decoder installed to read '" + file + "'";
            return nullptr;
        }
    }
    // Works on a copy, so SetDecoder can replace the decoder while this file is being decoded.
    Assets::Decoder decoder;
    {
        std::lock_guard lock(C().mutex);
        decoder = C().decoder;
    }
    PixelImage pixels;
    if (!decoder(file, pixels, error)) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(pixels), file);
    std::lock_guard lock(C().mutex);
    auto [it, inserted] = C().textures.emplace(file, texture);
    return it->second;  // another thread may have been first
}

// A missing key and a value that is not a number both give the fallback.
float Num(const nlohmann::json& o, const char* key, float fallback = 0) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<float>() : fallback;
}

// An atlas is stored only after every page has been read, so a broken one is never cached in part.
// Page images decoded before the failure do stay in the texture cache.
std::shared_ptr<Atlas> DecodeAtlas(const std::string& file, std::string& error) {
    {
        std::lock_guard lock(C().mutex);
        if (auto it = C().atlases.find(file); it != C().atlases.end()) return it->second;
    }
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the atlas '" + file + "'";
        return nullptr;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        error = "atlas '" + file + "' is not valid JSON: " + e.what();
        return nullptr;
    }
    // One page ({"image", "sprites"}) or several ({"pages": [{"image", "sprites"}...]}).
    std::vector<const nlohmann::json*> pages;
    if (doc.contains("pages") && doc["pages"].is_array())
        for (auto& p : doc["pages"]) pages.push_back(&p);
    else
        pages.push_back(&doc);
    auto atlas = std::make_shared<Atlas>();
    std::filesystem::path dir = std::filesystem::path(file).parent_path();
    for (const nlohmann::json* page : pages) {
        if (!page->is_object() || !(*page)["image"].is_string() || !page->contains("sprites")) {
            error = "atlas '" + file + "' needs \"image\" and \"sprites\"";
            return nullptr;
        }
        // The image path is relative to the atlas's own folder: "b.png" named in "ui/a.json" is
        // "ui/b.png".
        std::string image = (dir / (*page)["image"].get<std::string>()).lexically_normal().string();
        auto texture = DecodeTexture(image, error);
        if (!texture) return nullptr;
        auto addSprite = [&](const std::string& name, const nlohmann::json& s) -> bool {
            if (!s.is_object()) {
                error = "atlas '" + file + "': sprite '" + name + "' is not an object";
                return false;
            }
            // The short keys win over the long ones when both are present.
            Rect r{Num(s, "x"), Num(s, "y"), Num(s, "w", Num(s, "width")),
                   Num(s, "h", Num(s, "height"))};
            // Touching the edge is allowed: in an image 100 pixels wide, x 90 with width 10 fits
            // and width 11 does not.
            if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 ||
                r.x + r.width > static_cast<float>(texture->width()) ||
                r.y + r.height > static_cast<float>(texture->height())) {
                error = "atlas '" + file + "': sprite '" + name + "' lies outside its image";
                return false;
            }
            auto sprite = std::make_shared<Sprite>(texture, r, name);
            if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4)
                sprite->border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                                  (*b)[3].get<float>()};
            if (auto p = s.find("pivot"); p != s.end() && p->is_array() && p->size() == 2)
                // Atlas files measure from the top left (y down, as the image); sprites from the
                // bottom left.
                sprite->pivot = {(*p)[0].get<float>(), 1 - (*p)[1].get<float>()};
            sprite->pixelsPerUnit = Num(s, "ppu", Num(s, "pixelsPerUnit", 100));
            // A name that appears again, on this page or a later one, replaces the earlier sprite.
            atlas->sprites[name] = sprite;
            return true;
        };
        const auto& sprites = (*page)["sprites"];
        if (sprites.is_object()) {
            for (auto it = sprites.begin(); it != sprites.end(); ++it)
                if (!addSprite(it.key(), it.value())) return nullptr;
        } else if (sprites.is_array()) {
            for (auto& s : sprites)
                if (!addSprite(s.value("name", std::string()), s)) return nullptr;
        }
    }
    std::lock_guard lock(C().mutex);
    // If another thread stored this atlas meanwhile, emplace keeps that one and it is returned, so
    // callers share the same sprites.
    auto [it, inserted] = C().atlases.emplace(file, atlas);
    return it->second;
}

// "ui/icons" and "ui/icons.json" name the same file. The size check comes first because the
// subtraction would wrap around on shorter text.
std::string AtlasFile(std::string_view atlasPath) {
    std::string p(atlasPath);
    if (p.size() < 5 || p.substr(p.size() - 5) != ".json") p += ".json";
    return Normal(p);
}

}  // namespace

std::filesystem::path Assets::Resolve(std::string_view path) {
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute()) return p;
    return Paths::ContentDir() / p;
}

void Assets::SetDecoder(Decoder decoder) {
    std::lock_guard lock(C().mutex);
    C().decoder = std::move(decoder);
}

bool Assets::HasDecoder() {
    std::lock_guard lock(C().mutex);
    return static_cast<bool>(C().decoder);
}

std::shared_ptr<Texture> Assets::LoadTexture(std::string_view path) {
    std::string file = Normal(path);
    std::string error;
    auto texture = DecodeTexture(file, error);
    if (!texture) ReportOnce(file, "Cannot load the image '" + file + "': " + error);
    return texture;
}

// The lookup comes before the split at '#', so a sprite added by Register is found even if its key
// looks like an atlas sprite. Atlas sprites are not copied into the sprite map; they are looked up
// in their atlas each time.
SpritePtr Assets::LoadSprite(std::string_view key) {
    {
        std::lock_guard lock(C().mutex);
        if (auto it = C().sprites.find(key); it != C().sprites.end()) return it->second;
    }
    auto hash = key.find('#');
    if (hash == std::string_view::npos) {
        auto texture = LoadTexture(key);
        if (!texture) return nullptr;
        SpritePtr sprite = Sprite::FromTexture(texture);
        std::lock_guard lock(C().mutex);
        C().sprites.emplace(std::string(key), sprite);
        return sprite;
    }
    std::string file = AtlasFile(key.substr(0, hash));
    std::string_view name = key.substr(hash + 1);
    std::string error;
    auto atlas = DecodeAtlas(file, error);
    if (!atlas) {
        // Reported under the file, so many sprites requested from one broken atlas give a single
        // message. A missing sprite is reported under its own key instead.
        ReportOnce(file, "Cannot load the atlas '" + file + "': " + error);
        return nullptr;
    }
    auto it = atlas->sprites.find(name);
    if (it == atlas->sprites.end()) {
        ReportOnce(std::string(key),
                   "The atlas '" + file + "' has no sprite '" + std::string(name) + "'");
        return nullptr;
    }
    return it->second;
}

// Fills the same caches the Load functions read, so a later load of this path does not decode
// again.
bool Assets::Preload(std::string_view path, std::string* error) {
    std::string err;
    std::string p(path);
    bool ok;
    if (p.size() > 5 && p.substr(p.size() - 5) == ".json")
        ok = DecodeAtlas(AtlasFile(p), err) != nullptr;
    else
        ok = DecodeTexture(Normal(p), err) != nullptr;
    if (!ok && error) *error = err;
    return ok;
}

// Picks the paths not yet loaded under the lock, decodes and packs without it, then locks again to
// store the sprites. Keys, files, images and placements share one index throughout. Sprites are
// stored under the path as given, so LoadSprite must use the same spelling to find them.
bool Assets::PreloadSheet(const std::vector<std::string>& paths, std::string* error) {
    Decoder decoder;
    std::vector<std::string> keys;
    {
        std::lock_guard lock(C().mutex);
        decoder = C().decoder;
        for (const std::string& path : paths)
            if (!C().sprites.contains(path) &&
                std::find(keys.begin(), keys.end(), path) == keys.end())
                keys.push_back(path);
    }
    if (!decoder) {
        if (error) *error = "no image decoder installed";
        return false;
    }
    bool ok = true;
    std::vector<std::string> files;
    std::vector<PixelImage> images;
    for (const std::string& key : keys) {
        std::string file = Normal(key), err;
        PixelImage image;
        if (!decoder(file, image, err)) {
            // Only the first error is kept; the remaining files are still decoded.
            if (ok && error) *error = "cannot read '" + file + "': " + err;
            ok = false;
            // An empty image holds the place of the failed file, so the indices stay aligned.
            image = {};
        }
        files.push_back(std::move(file));
        images.push_back(std::move(image));
    }
    std::vector<const PixelImage*> pictures;
    // Addresses are taken only now that the vector is complete, because growing it would move the
    // images.
    for (const PixelImage& image : images) pictures.push_back(&image);
    SpriteSheet sheet = PackSpriteSheet(pictures);

    std::vector<std::shared_ptr<Texture>> pages;
    for (std::size_t p = 0; p < sheet.pages.size(); ++p)
        pages.push_back(std::make_shared<Texture>(
            std::move(sheet.pages[p]), "sheet " + std::to_string(p) + " of " + files[0]));
    std::lock_guard lock(C().mutex);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const SheetPlacement& placed = sheet.placements[i];
        if (images[i].empty()) continue;  // LoadSprite reads the file again and reports it
        SpritePtr sprite =
            placed.page >= 0
                ? std::make_shared<Sprite>(pages[placed.page], placed.rect, files[i])
                : Sprite::FromTexture(std::make_shared<Texture>(std::move(images[i]), files[i]));
        C().sprites.emplace(keys[i], std::move(sprite));  // another thread may have been first
    }
    return ok;
}

// A failed read is not logged here and gives an empty list; a successful one leaves the atlas in
// the cache.
std::vector<std::string> Assets::AtlasSpriteNames(std::string_view atlasPath) {
    std::string error;
    auto atlas = DecodeAtlas(AtlasFile(atlasPath), error);
    std::vector<std::string> names;
    if (atlas)
        for (auto& [name, sprite] : atlas->sprites) names.push_back(name);
    return names;
}

// Asks the disk, not the cache: sprites added by Register are not seen.
bool Assets::Exists(std::string_view path) {
    return std::filesystem::exists(Resolve(path));
}

void Assets::Register(std::string key, SpritePtr sprite) {
    std::lock_guard lock(C().mutex);
    // Assignment replaces a sprite already stored under the key, unlike the emplace used when
    // loading.
    C().sprites[std::move(key)] = std::move(sprite);
}

// The decoder stays installed. Textures and sprites still held by callers live on, and a file that
// fails again is logged again.
void Assets::Clear() {
    std::lock_guard lock(C().mutex);
    C().textures.clear();
    C().atlases.clear();
    C().sprites.clear();
    C().failed.clear();
}

}  // namespace lt::platform
