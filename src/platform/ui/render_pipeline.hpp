#pragma once
// Draws one frame: for each camera (by depth) its world drawables and camera-space canvases,
// sorted together by sorting layer and order, then the overlay canvases on top, all into one
// draw list so that pieces of one texture (an atlas) share a draw call; what did not change since
// the last frame is kept in a render target (see FrameCache).
#include "platform/render/frame_cache.hpp"
#include "platform/render/renderer.hpp"

namespace lt::platform {

class RenderPipeline {
public:
    // Lays the interface out; then, when a graphics device is set, draws into it (without
    // presenting). Returns whether the output holds the frame: drawn now, or the same as the
    // frame drawn last and left as it was (see LastFrameChanged).
    static bool RenderFrame();
    // Whether the last RenderFrame drew anything; false when it found the frame the same as the
    // one before it (nothing moved), so that there is nothing new to present.
    static bool LastFrameChanged();
    // The next frame is drawn even if it is the same (the output was presented and is no longer
    // readable, a screenshot wants it).
    static void DrawNextFrameWhole();
    // What the last drawn frame kept from the frames before it.
    static const FrameCache::Counters& LastFrameCache();
    // Where the last frame drawn changed the output (none: everywhere).
    static const std::vector<PixelBounds>& LastFrameDamage();
    // Draw calls, triangles and batches of the last drawn frame.
    static const Renderer::Stats& LastStats();
    static Color clearColor;  // when no camera clears
};

}  // namespace lt::platform
