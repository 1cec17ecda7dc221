#pragma once
// Draws a frame's list without redrawing what did not change. Parts drawn the same for a few
// frames running (the stage background, panels at rest, the track row, texts, a performer's
// still feet) are drawn once into a render target the size of the output and put back with one
// copy while they stay the same; only the parts that changed are drawn over it each frame.
//
// The picture is the same as drawing every part in order: an unchanged part goes into the kept
// target only when no changed part drawn before it overlaps it, so on every pixel the kept parts
// come first in their own order, as they would have. A frame whose parts are all the same as the
// last one drawn is not drawn at all.
//
// On an output that still holds the last frame (Renderer::KeepsOutput), a frame drawn over the
// same kept target is drawn only where it differs from the last one: around the parts that are
// new, gone or changed. There the kept target is put back and the parts over it are drawn again
// through that rectangle; everywhere else the pixels already are the ones a whole redraw gives.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/renderer.hpp"

namespace lt::platform {

class FrameCache {
public:
    ~FrameCache();

    // Draws `list` over `clear`. Returns false when the output already shows this very frame
    // and nothing was drawn (`force` draws it anyway).
    bool Draw(Renderer& renderer, DrawList& list, Color clear, bool force);

    // Forgets the kept target (a device change).
    void Drop();

    struct Counters {
        int keptParts = 0;   // in the kept target
        int drawnParts = 0;  // drawn over it (or all of them, drawn straight)
        bool redrewKept = false;
        bool usedKept = false;
        int damageRects = 0;       // drawn again only there (0: the whole output)
        long long damageArea = 0;  // pixels
    };
    const Counters& last() const { return _last; }
    // Where the last frame drawn differs from the one before: the rectangles redrawn, or none
    // when it was drawn whole.
    const std::vector<PixelBounds>& lastDamage() const { return _lastDamage; }

private:
    // Draws only where this frame's parts over the kept target differ from the ones the output
    // shows; false (nothing drawn) when that is not cheaper or not safe.
    bool DrawDamage(Renderer& renderer, DrawList& list);
    void Remember(const DrawList& list, std::uint64_t keptKey);

    Renderer* _renderer = nullptr;
    std::uint64_t _generation = 0;  // of the graphics device the target was made on
    TextureHandle _target;
    int _targetWidth = 0, _targetHeight = 0;
    std::uint64_t _targetKey = 0;  // what the target holds (0: nothing)
    std::uint64_t _frameKey = 0;   // the last frame drawn
    // Frames in a row each part (by hash) has been drawn the same.
    std::unordered_map<std::uint64_t, int> _previous, _current;
    std::vector<int> _kept, _changed, _all;
    std::vector<PixelBounds> _changedBounds;
    Counters _last;

    // What the output shows: the kept target it was drawn over (0: not known) and the parts
    // drawn over it, in order.
    struct Shown {
        std::uint64_t hash = 0;
        PixelBounds bounds;
    };
    std::uint64_t _outputKept = 0;
    std::vector<Shown> _shown;
    std::unordered_map<std::uint64_t, int> _counts;
    std::vector<std::uint64_t> _sameNow;
    std::vector<PixelBounds> _damage, _rects, _lastDamage;
    std::vector<int> _within;
};

}  // namespace lt::platform
