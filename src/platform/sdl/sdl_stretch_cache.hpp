#pragma once
// Scaled copies for SDL's software renderer, kept from frame to frame.
//
// The software renderer draws a scaled copy of a smoothly filtered texture in two steps: it
// stretches the source rectangle into a new picture the size of the destination, then blends
// that picture onto the target unscaled. The stretched picture depends only on the texture, the
// source rectangle and the destination's size, not on where it lands or what lies under it, so a
// copy drawn again at the same size (a resting icon, a line of text, a performer's limb that only
// moves) can reuse it: the same SDL functions make the same bytes, and only the blend is paid
// again. A stretch is kept once it has been asked for in two frames running, so sizes that change
// every frame (a limb that squashes on the beat) cost no more than before.
//
// Drawn through a clip rectangle, the kept stretch also gives the very pixels of the unclipped
// copy inside it (SDL itself would stretch only the visible share, which samples differently):
// a frame redrawn in pieces looks the same as one drawn whole.
#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

namespace lt::platform {

class SdlStretchCache {
public:
    SdlStretchCache() = default;
    SdlStretchCache(const SdlStretchCache&) = delete;
    SdlStretchCache& operator=(const SdlStretchCache&) = delete;
    ~SdlStretchCache();

    // The source pixels of texture `id` (ARGB8888, `width` x `height`), copied; stretches made
    // from earlier pixels are dropped.
    void SetSource(std::uint32_t id, const std::uint8_t* argb, int width, int height);
    void Forget(std::uint32_t id);
    bool HasSource(std::uint32_t id) const { return _sources.count(id) != 0; }

    // `src` of texture `id` stretched to `width` x `height`, made by `renderer`; null when it is
    // not kept (yet): the caller then lets SDL stretch it. `now` keeps it at once (the caller
    // needs it: SDL would stretch only a clipped share).
    SDL_Texture* Find(SDL_Renderer* renderer, std::uint32_t id, const SDL_Rect& src, int width,
                      int height, bool now);

    // A new frame: stretches unused for a while are let go, and the oldest when over budget.
    void NextFrame();
    // Lets every kept stretch go (their textures belong to the renderer); Reset also forgets
    // the sources.
    void Clear();
    void Reset();

    std::size_t keptBytes() const { return _bytes; }

private:
    struct Key {
        std::uint32_t id = 0, version = 0;
        int x = 0, y = 0, w = 0, h = 0, width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Source {
        std::vector<std::uint8_t> pixels;
        SDL_Surface* surface = nullptr;
        std::uint32_t version = 0;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        std::list<Key>::iterator age;  // place in _byAge, oldest first
    };

    SDL_Texture* Make(SDL_Renderer* renderer, const Source& source, const SDL_Rect& src, int width,
                      int height);
    void Erase(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    std::unordered_map<std::uint32_t, Source> _sources;
    std::unordered_map<Key, Entry, KeyHash> _kept;
    std::list<Key> _byAge;
    std::unordered_map<Key, std::uint64_t, KeyHash> _askedOnce;  // asked for, by frame
    std::uint64_t _frame = 1;
    std::uint32_t _nextVersion = 1;
    std::size_t _bytes = 0;
};

}  // namespace lt::platform
