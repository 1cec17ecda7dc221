/*
 * Makes stretched pictures from copies of the source pixels and keeps them as textures for reuse.
 * Find looks a stretch up by source version, rectangle and size, and has Make build it once it has
 * been asked for often enough or is needed at once. _kept holds the stretches and _byAge their
 * keys in order of use, so the two must change together. NextFrame advances the frame count that
 * these decisions rest on and does the evicting.
 */
#include "platform/sdl/sdl_stretch_cache.hpp"

#include <cstring>

#include "platform/log.hpp"

namespace lt::platform {
namespace {

// A stretch not drawn for this many frames is let go.
constexpr std::uint64_t kUnusedFrames = 120;
// What the kept stretches may hold at most, in pixel bytes.
constexpr std::size_t kBudgetBytes = 64u << 20;
// Pictures larger than this are stretched by SDL every time.
constexpr int kLargestPixels = 2048 * 2048;

}  // namespace

std::size_t SdlStretchCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = k.id * 0x9e3779b97f4a7c15ull ^ k.version;
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height})
        h = (h ^ static_cast<std::size_t>(v)) * 0x100000001b3ull;
    return h;
}

SdlStretchCache::~SdlStretchCache() {
    Reset();
}

// Must run while the renderer still exists, because the kept textures belong to it.
void SdlStretchCache::Reset() {
    Clear();
    for (auto& [id, source] : _sources) SDL_FreeSurface(source.surface);
    _sources.clear();
}

void SdlStretchCache::SetSource(std::uint32_t id, const std::uint8_t* argb, int width, int height) {
    Forget(id);
    Source& s = _sources[id];
    // The surface made below points into this vector without copying it, so the pixels must stay
    // in place as long as the surface lives.
    s.pixels.assign(argb, argb + static_cast<std::size_t>(width) * height * 4);
    s.surface = SDL_CreateRGBSurfaceWithFormatFrom(s.pixels.data(), width, height, 32, width * 4,
                                                   SDL_PIXELFORMAT_ARGB8888);
    // A fresh version keeps requests noted in _askedOnce for the old pixels from counting towards
    // the new ones.
    s.version = _nextVersion++;
    // With no source, Find answers null and the caller falls back on SDL's own stretching.
    if (!s.surface) _sources.erase(id);
}

void SdlStretchCache::Forget(std::uint32_t id) {
    auto it = _sources.find(id);
    if (it == _sources.end()) return;
    // Stretches of the old pixels can no longer be found (their key holds the old version);
    // they age out, or go now.
    for (auto k = _kept.begin(); k != _kept.end();) {
        // Erase invalidates the iterator it is given, so the next one is taken first.
        auto next = std::next(k);
        if (k->first.id == id) Erase(k);
        k = next;
    }
    SDL_FreeSurface(it->second.surface);
    _sources.erase(it);
}

SDL_Texture* SdlStretchCache::Find(SDL_Renderer* renderer, std::uint32_t id, const SDL_Rect& src,
                                   int width, int height, bool now) {
    if (width <= 0 || height <= 0 || width * height > kLargestPixels) return nullptr;
    auto source = _sources.find(id);
    if (source == _sources.end()) return nullptr;
    const Key key{id, source->second.version, src.x, src.y, src.w, src.h, width, height};
    if (auto it = _kept.find(key); it != _kept.end()) {
        it->second.lastUsed = _frame;
        // Moves the key to the young end of the list; splicing leaves the entry's age iterator
        // valid.
        _byAge.splice(_byAge.end(), _byAge, it->second.age);
        return it->second.texture;
    }
    // Kept from the second frame running that asks for it.
    if (!now) {
        auto asked = _askedOnce.find(key);
        // Asked for in frame 7 and again in 8, a stretch is made in 8. If the second request comes
        // in 9, the count starts afresh.
        if (asked == _askedOnce.end() || asked->second + 1 < _frame) {
            _askedOnce[key] = _frame;
            return nullptr;
        }
        if (asked->second == _frame) return nullptr;  // twice in one frame: still the first
        _askedOnce.erase(asked);
    }
    SDL_Texture* made = Make(renderer, source->second, src, width, height);
    if (!made) return nullptr;
    _byAge.push_back(key);
    Entry& e = _kept[key];
    e.texture = made;
    e.bytes = static_cast<std::size_t>(width) * height * 4;
    e.lastUsed = _frame;
    e.age = std::prev(_byAge.end());
    // Going over budget evicts nothing here, so textures handed out earlier in the frame are not
    // destroyed by later requests.
    _bytes += e.bytes;
    return made;
}

SDL_Texture* SdlStretchCache::Make(SDL_Renderer* renderer, const Source& source,
                                   const SDL_Rect& src, int width, int height) {
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!tex) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool ok = SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0;
    if (ok) {
        // Wraps the locked texture memory, so the stretch is written in place; freeing the surface
        // leaves those pixels alone.
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                               SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect from = src;
        ok = into && SDL_SoftStretchLinear(source.surface, &from, into, nullptr) == 0;
        SDL_FreeSurface(into);
        SDL_UnlockTexture(tex);
    }
    if (!ok) {
        Log::Warning(std::string("A scaled copy could not be kept: ") + SDL_GetError());
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

// The entry holds the iterator that removes its key from _byAge, so it has to go last.
void SdlStretchCache::Erase(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    _bytes -= it->second.bytes;
    _byAge.erase(it->second.age);
    _kept.erase(it);
}

void SdlStretchCache::NextFrame() {
    ++_frame;
    while (!_byAge.empty()) {
        auto oldest = _kept.find(_byAge.front());
        // The list runs from least to most recently used, so the first stretch worth keeping ends
        // the search. One last used in frame 10 stays through frame 130 and goes at 131, or sooner
        // when over budget.
        if (_bytes <= kBudgetBytes && oldest->second.lastUsed + kUnusedFrames >= _frame) break;
        Erase(oldest);
    }
    for (auto it = _askedOnce.begin(); it != _askedOnce.end();)
        it = it->second + 1 < _frame ? _askedOnce.erase(it) : std::next(it);
}

void SdlStretchCache::Clear() {
    for (auto& [key, e] : _kept) SDL_DestroyTexture(e.texture);
    _kept.clear();
    _byAge.clear();
    _askedOnce.clear();
    _bytes = 0;
}

}  // namespace lt::platform
