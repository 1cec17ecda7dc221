/*
 * Keeps an image's pixels in memory and copies them to the graphics device on demand. SetPixels
 * only records that the device copy is stale, and the next Handle creates or updates it. The
 * generation stored beside the handle ties it to one device, so a handle from an earlier device is
 * forgotten and never passed to the current one.
 */
#include "platform/render/texture.hpp"

#include <atomic>

#include "platform/render/graphics_device.hpp"

namespace lt::platform {
namespace {

std::uint64_t NextVersion() {
    // One atomic counter serves all textures, so those built on different threads still get
    // distinct versions.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Texture::Texture(PixelImage pixels, std::string name, TextureFilter filter)
    : _pixels(std::move(pixels)),
      _name(std::move(name)),
      _filter(filter),
      _version(NextVersion()) {}

Texture::~Texture() {
    Release();
}

void Texture::Release() {
    if (_handle && _generation == GraphicsDevice::Generation())
        if (Renderer* r = GraphicsDevice::Current()) r->DestroyTexture(_handle);
    _handle = {};
}

TextureHandle Texture::Handle() {
    Renderer* renderer = GraphicsDevice::Current();
    if (!renderer || _pixels.empty()) return {};
    if (_handle && _generation != GraphicsDevice::Generation()) _handle = {};
    if (!_handle) {
        _handle = renderer->CreateTexture(_pixels, _filter);
        _generation = GraphicsDevice::Generation();
        _dirty = false;
    } else if (_dirty) {
        renderer->UpdateTexture(_handle, _pixels);
        _dirty = false;
    }
    return _handle;
}

void Texture::SetPixels(PixelImage pixels) {
    // Must be worked out before the move replaces the old size. A new size drops the handle, so
    // Handle creates a fresh texture instead of updating.
    bool resized = pixels.width != _pixels.width || pixels.height != _pixels.height;
    _pixels = std::move(pixels);
    _version = NextVersion();
    if (resized)
        Release();
    else
        _dirty = true;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        PixelImage p(1, 1);
        p.rgba = {255, 255, 255, 255};
        return std::make_shared<Texture>(std::move(p), "white", TextureFilter::Nearest);
    }();
    return white;
}

}  // namespace lt::platform
