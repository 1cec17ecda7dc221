#pragma once
// An image that can be drawn. The pixels are decoded on any thread; the upload to the graphics
// device happens on the main thread the first time the texture is drawn.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/pixel_image.hpp"
#include "platform/render/renderer.hpp"

namespace lt::platform {

class Texture {
public:
    Texture(PixelImage pixels, std::string name, TextureFilter filter = TextureFilter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return _pixels.width; }
    int height() const { return _pixels.height; }
    const std::string& name() const { return _name; }
    const PixelImage& pixels() const { return _pixels; }
    TextureFilter filter() const { return _filter; }

    // The device handle, uploading first if needed; null without a device. Main thread only.
    TextureHandle Handle();
    // Replaces the pixels (same or new size); the next Handle() uploads them.
    void SetPixels(PixelImage pixels);
    // Different for every texture and every change of its pixels, so that a drawn frame can
    // tell whether it would look the same as a frame drawn before.
    std::uint64_t version() const { return _version; }

    // A 1x1 white texture: plain colour goes through the same batches as images.
    static const std::shared_ptr<Texture>& White();

private:
    void Release();
    PixelImage _pixels;
    std::string _name;
    TextureFilter _filter;
    TextureHandle _handle;
    std::uint64_t _generation = 0;  // of the device the handle belongs to
    bool _dirty = false;
    std::uint64_t _version = 0;
};

}  // namespace lt::platform
