#pragma once
// Where frames go: a resizable, high-density aware window (landscape, 1280x720 by default), or
// for headless runs a memory surface drawn by SDL's software renderer (no window, no display
// needed, identical bytes on every run). A window whose GL rasterises on the CPU is drawn the
// headless way too, and each frame copied into it. Also turns SDL's events into input events and
// application pause / focus / quit notifications.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/pixel_image.hpp"

struct SDL_Rect;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;

namespace lt::platform {

class SdlRenderer;
class Renderer;

struct SdlDisplayOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Loop Troupe";
    bool vsync = true;
};

class SdlDisplay {
public:
    // nullptr with a message naming the cause when no display (or surface) can be opened.
    static std::unique_ptr<SdlDisplay> Open(const SdlDisplayOptions& options, std::string* error);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    Renderer& renderer();
    bool headless() const { return _headless; }

    // Application events (set before pumping).
    std::function<void(bool paused)> onPause;
    std::function<void(bool focused)> onFocus;
    std::function<void()> onQuit;

    // Moves SDL's pending events into the input queue and updates the screen size.
    void PumpEvents();
    // Window: waits for the next frame's slot at ApplicationSettings::targetFrameRate, then
    // gives the seconds since the previous call (capped, so a stall does not jump the game).
    double NextFrameDelta();
    void Present();

private:
    SdlDisplay() = default;
    void UpdateScreenSize();
    bool _headless = false;
    // Paused for the background (minimised, or the system's background); a pause is reported
    // once on the way in and once on the way out.
    bool _inBackground = false;
    void SetInBackground(bool background);
    // A memory surface drawn by SDL's software renderer and a new SDL renderer on it, sized to
    // the window at the render scale.
    SDL_Renderer* MakeSoftwareOutput();
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // headless, or a window drawn in software
    bool _softwareWindow = false;
    SDL_Surface* _presentedTo = nullptr;  // the window surface that shows the last frame whole
    std::vector<SDL_Rect> _presentRects;
    std::unique_ptr<SdlRenderer> _renderer;
    unsigned long long _lastCounter = 0;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _videoStarted = false;
    float _appliedRenderScale = 1;
};

}  // namespace lt::platform
