#pragma once
// Application-wide requests from game code to the presentation layer.
namespace lt::platform {

struct ApplicationSettings {
    // Frames per second the window paces itself to (headless runs use --fps).
    static inline int targetFrameRate = 60;
    // Rendering resolution as a share of the window (1 = full, 0.5 = half in each direction).
    static inline float renderScale = 1.0f;
};

}  // namespace lt::platform
