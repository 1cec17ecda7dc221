#include "platform/render/frame_cache.hpp"

#include <cstring>

#include "platform/render/graphics_device.hpp"

namespace lt::platform {
namespace {

// Frames a part must look the same before it is kept (half a second at 60 frames a second): a
// performer that holds a pose for a moment does not make the kept target be drawn again.
constexpr int kSettleFrames = 30;
// Damage rectangles closer than this are drawn as one.
constexpr int kMergeDistance = 8;
// Over this share of the output, the frame is drawn whole.
constexpr double kMostDamage = 0.6;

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
    _outputKept = 0;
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
        _outputKept = 0;
    }
    _last = {};
    _lastDamage.clear();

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
        _last.usedKept = true;
        _last.keptParts = static_cast<int>(_kept.size());
        const bool damageOnly = renderer.KeepsOutput() && !force && !_last.redrewKept &&
                                _outputKept == keptKey && DrawDamage(renderer, list);
        if (!damageOnly) {
            renderer.CopyTarget(_target);
            list.Draw(renderer, _changed);
            _last.drawnParts = static_cast<int>(_changed.size());
        }
        Remember(list, keptKey);
    } else {
        renderer.Clear(clear);
        _all.resize(parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) _all[i] = static_cast<int>(i);
        list.Draw(renderer, _all);
        _last.drawnParts = static_cast<int>(parts.size());
        _outputKept = 0;
    }
    return true;
}

void FrameCache::Remember(const DrawList& list, std::uint64_t keptKey) {
    _outputKept = keptKey;
    _shown.clear();
    for (int i : _changed) {
        const auto& p = list.parts()[static_cast<std::size_t>(i)];
        _shown.push_back({p.hash, p.bounds});
    }
}

bool FrameCache::DrawDamage(Renderer& renderer, DrawList& list) {
    const auto& parts = list.parts();
    // Parts drawn the same in both frames, the first ones of each kind first; every other part,
    // new or gone, damages its bounds.
    _counts.clear();
    for (const Shown& s : _shown) ++_counts[s.hash];
    _damage.clear();
    _sameNow.clear();
    for (int i : _changed) {
        const auto& p = parts[static_cast<std::size_t>(i)];
        auto it = _counts.find(p.hash);
        if (it != _counts.end() && it->second > 0) {
            --it->second;
            _sameNow.push_back(p.hash);
        } else {
            _damage.push_back(p.bounds);
        }
    }
    // What is left in _counts is the number of each kind that is gone; the same ones must come
    // in the same order as before, or pixels where they overlap could differ.
    std::size_t next = 0;
    for (const Shown& s : _shown) {
        auto it = _counts.find(s.hash);
        if (it->second > 0) {
            --it->second;
            _damage.push_back(s.bounds);
        } else if (next >= _sameNow.size() || _sameNow[next++] != s.hash) {
            return false;
        }
    }
    if (next != _sameNow.size()) return false;

    // Disjoint rectangles, near ones drawn as one.
    _rects.clear();
    for (PixelBounds b : _damage) {
        if (b.empty()) continue;
        for (std::size_t j = 0; j < _rects.size();) {
            const PixelBounds& r = _rects[j];
            const PixelBounds near{r.x0 - kMergeDistance, r.y0 - kMergeDistance,
                                   r.x1 + kMergeDistance, r.y1 + kMergeDistance};
            if (near.Overlaps(b)) {
                b.Add(r);
                _rects[j] = _rects.back();
                _rects.pop_back();
                j = 0;  // the grown one may now reach others
            } else {
                ++j;
            }
        }
        _rects.push_back(b);
    }
    long long area = 0;
    for (const PixelBounds& r : _rects) area += r.area();
    const double output =
        static_cast<double>(renderer.OutputWidth()) * static_cast<double>(renderer.OutputHeight());
    if (static_cast<double>(area) > kMostDamage * output) return false;

    for (const PixelBounds& r : _rects) {
        const ClipRect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
        renderer.CopyTarget(_target, &area);
        _within.clear();
        for (int i : _changed)
            if (parts[static_cast<std::size_t>(i)].bounds.Overlaps(r)) _within.push_back(i);
        list.Draw(renderer, _within, &area);
        _last.drawnParts += static_cast<int>(_within.size());
    }
    _lastDamage = _rects;
    _last.damageRects = static_cast<int>(_rects.size());
    _last.damageArea = area;
    return true;
}

}  // namespace lt::platform
