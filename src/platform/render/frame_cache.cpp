#include "platform/render/frame_cache.hpp"

#include <cstring>

#include "platform/render/graphics_device.hpp"

namespace lt::platform {
namespace {

// Frames a part must look the same before it is kept (half a second at 60 frames a second): a
// performer that holds a pose for a moment does not make the kept target be drawn again.
constexpr int kSettleFrames = 30;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

std::uint64_t Start(Color clear, int width, int height) {
    std::uint64_t h = 0x243f6a8885a308d3ull;
    float c[4] = {clear.r, clear.g, clear.b, clear.a};
    for (float f : c) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        h = Mix(h, bits);
    }
    h = Mix(h, static_cast<std::uint64_t>(width));
    return Mix(h, static_cast<std::uint64_t>(height));
}

}  // namespace

FrameCache::~FrameCache() {
    Drop();
}

void FrameCache::Drop() {
    // The target belongs to the device it was made on, which may be gone by now.
    if (_target && _renderer && _renderer == GraphicsDevice::Current() &&
        _generation == GraphicsDevice::Generation())
        _renderer->DestroyTexture(_target);
    _target = {};
    _targetKey = 0;
    _frameKey = 0;
    _previous.clear();
}

bool FrameCache::Draw(Renderer& renderer, DrawList& list, Color clear, bool force) {
    if (_renderer != &renderer || _generation != GraphicsDevice::Generation()) {
        // Handles of another device mean nothing here (and that device may be gone).
        _target = {};
        Drop();
        _renderer = &renderer;
        _generation = GraphicsDevice::Generation();
    }
    const int width = renderer.OutputWidth(), height = renderer.OutputHeight();
    list.Finish(width);
    const auto& parts = list.parts();
    if (renderer.TakeOutputLost()) {
        _frameKey = 0;
        _targetKey = 0;
    }
    _last = {};

    const std::uint64_t start = Start(clear, width, height);
    std::uint64_t frameKey = start;
    for (const auto& p : parts) frameKey = Mix(frameKey, p.hash);
    if (!force && frameKey == _frameKey) return false;
    _frameKey = frameKey;

    // Settled parts that no changed part before them overlaps are kept; the rest change.
    _kept.clear();
    _changed.clear();
    _changedBounds.clear();
    _current.clear();
    std::uint64_t keptKey = start;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& p = parts[i];
        auto before = _previous.find(p.hash);
        const int age = before == _previous.end() ? 1 : before->second + 1;
        _current.emplace(p.hash, age);
        bool keep = age > kSettleFrames;
        if (keep)
            for (const PixelBounds& b : _changedBounds)
                if (b.Overlaps(p.bounds)) {
                    keep = false;
                    break;
                }
        if (keep) {
            _kept.push_back(static_cast<int>(i));
            keptKey = Mix(keptKey, p.hash);
        } else {
            _changed.push_back(static_cast<int>(i));
            _changedBounds.push_back(p.bounds);
        }
    }
    std::swap(_previous, _current);

    if (_kept.empty()) keptKey = 0;
    bool useKept = keptKey != 0 && keptKey == _targetKey && _target;
    if (keptKey != 0 && !useKept) {
        // Drawing the kept parts into the target costs little more than drawing them straight.
        if (!_target || _targetWidth != width || _targetHeight != height) {
            if (_target) renderer.DestroyTexture(_target);
            _target = renderer.CreateRenderTarget(width, height);
            _targetWidth = width;
            _targetHeight = height;
        }
        if (_target) {
            renderer.SetRenderTarget(_target);
            renderer.Clear(clear);
            list.Draw(renderer, _kept);
            renderer.SetRenderTarget({});
            _targetKey = keptKey;
            useKept = true;
            _last.redrewKept = true;
        }
    }

    if (useKept) {
        renderer.CopyTarget(_target);
        list.Draw(renderer, _changed);
        _last.usedKept = true;
        _last.keptParts = static_cast<int>(_kept.size());
        _last.drawnParts = static_cast<int>(_changed.size());
    } else {
        renderer.Clear(clear);
        _all.resize(parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) _all[i] = static_cast<int>(i);
        list.Draw(renderer, _all);
        _last.drawnParts = static_cast<int>(parts.size());
    }
    return true;
}

}  // namespace lt::platform
