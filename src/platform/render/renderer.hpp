#pragma once
// What the engine needs from a graphics backend: textures by handle, batches of textured and
// coloured triangles with an optional clip rectangle, and render targets. The SDL backend
// implements it (a window, or an offscreen software surface for headless runs).
//
// Coordinates handed to the renderer are output pixels with the origin at the top left (the
// engine's screen space has its origin at the bottom left; the drawing code flips).
#include <cstdint>
#include <string>

#include "platform/math.hpp"
#include "platform/render/pixel_image.hpp"

namespace lt::platform {

struct TextureHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

struct Vertex {
    Vec2 position;  // output pixels, origin top left
    Color color;    // multiplies the texture
    Vec2 uv;        // 0..1 over the texture
};

struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;  // output pixels, origin top left
    constexpr bool operator==(const ClipRect&) const = default;
};

enum class TextureFilter { Nearest, Linear };

class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of what is drawn into (the window's pixels or the offscreen surface).
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    virtual TextureHandle CreateTexture(const PixelImage& image, TextureFilter filter) = 0;
    virtual void UpdateTexture(TextureHandle texture, const PixelImage& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;

    // A texture that can be drawn into and then drawn with.
    virtual TextureHandle CreateRenderTarget(int width, int height) = 0;
    // Null handle: back to the output.
    virtual void SetRenderTarget(TextureHandle target) = 0;

    virtual void Clear(Color color) = 0;
    // Triangles (indices into vertices, three per triangle) with alpha blending. A null texture
    // draws plain colour; clip == nullptr draws everywhere. `within` draws only that share of
    // the output, each pixel there exactly as the draw without it would (a frame redrawn only
    // where it changed).
    virtual void DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, const ClipRect* clip,
                               const ClipRect* within = nullptr) = 0;
    // Replaces the whole output (or only `area` of it) with a render target of the output's
    // size, pixel for pixel (no blending, no filtering): a frame's unchanged part drawn earlier,
    // put back.
    virtual void CopyTarget(TextureHandle target, const ClipRect* area = nullptr) = 0;
    // Whether the output still holds the last frame when the next one starts (a memory
    // surface), so that a frame may redraw only where it differs. A window's back buffer does
    // not (what it holds after presenting is undefined).
    virtual bool KeepsOutput() const { return false; }
    // Copies what has been drawn so far (before Present) into `out`.
    virtual bool ReadPixels(PixelImage& out) = 0;
    // Shows the frame (a window); the offscreen renderer keeps it for ReadPixels.
    virtual void Present() = 0;
    // A new frame is about to be drawn (what a backend keeps between frames can age).
    virtual void BeginFrame() {}

    // Counters of the last frames, for benchmarks and the gallery's overlay.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };
    Stats& stats() { return _stats; }

    // The output no longer shows the last frame drawn (a window uncovered or resized, a new
    // reduced screen, lost render targets): the next frame is drawn whole even if it looks the
    // same, and targets drawn before are drawn again.
    void MarkOutputLost() { _outputLost = true; }
    bool TakeOutputLost() {
        const bool lost = _outputLost;
        _outputLost = false;
        return lost;
    }

private:
    Stats _stats;
    bool _outputLost = true;
};

}  // namespace lt::platform
