#pragma once
// Draws one frame: for each camera (by depth) its world drawables and camera-space canvases,
// sorted together by sorting layer and order, then the overlay canvases on top, all into one
// draw list so that consecutive pieces of one texture (an atlas) share a draw call.
#include "platform/render/renderer.hpp"

namespace lt::platform {

class RenderPipeline {
public:
    // Lays the interface out; then, when a graphics device is set, draws into it (without
    // presenting). Returns whether anything was drawn.
    static bool RenderFrame();
    // Draw calls, triangles and batches of the last drawn frame.
    static const Renderer::Stats& LastStats();
    static Color clearColor;  // when no camera clears
};

}  // namespace lt::platform
