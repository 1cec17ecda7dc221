#include "platform/sdl/sdl_display.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "platform/application_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/log.hpp"
#include "platform/render/graphics_device.hpp"
#include "platform/render/screen.hpp"
#include "platform/sdl/sdl_font_rasterizer.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/time.hpp"
#include "platform/ui/render_pipeline.hpp"

namespace lt::platform {
namespace {

KeyCode ToKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

int ToButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return 0;
    }
}

// The name of the GL renderer when it rasterises on the CPU, else empty. A renderer asked for
// by name (SDL_RENDER_DRIVER) is kept whatever it is, and a browser's WebGL is the page's own
// business.
std::string SoftwareGlName(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    return {};
#else
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    if (asked && *asked) return {};
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return {};  // opengl, opengles2
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString(kGlRenderer);
    if (!text) return {};
    const std::string gl = reinterpret_cast<const char*>(text);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(soft) != std::string::npos) return gl;
    return {};
#endif
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const SdlDisplayOptions& o, std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        return nullptr;
    };
    std::unique_ptr<SdlDisplay> d(new SdlDisplay());
    d->_headless = o.headless;
    int w = std::max(1, o.width), h = std::max(1, o.height);
    if (o.headless) {
        // No video subsystem at all: a memory surface and the software renderer.
        d->_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!d->_surface)
            return fail(std::string("cannot create the offscreen surface: ") + SDL_GetError());
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(d->_surface);
        if (!r) return fail(std::string("cannot create the software renderer: ") + SDL_GetError());
        d->_renderer = std::make_unique<SdlRenderer>(r, true, true);
    } else {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return fail(std::string("no display could be opened (") + SDL_GetError() + ")");
        d->_videoStarted = true;
        // With no display SDL falls back to a driver that draws nowhere; a window nobody can
        // see would run for ever. Those drivers are used only when asked for by name.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
            !(asked && SDL_strcasecmp(asked, driver) == 0))
            return fail("no display could be opened (only the '" + std::string(driver) +
                        "' video driver, which shows nothing)");
        d->_window =
            SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!d->_window)
            return fail(std::string("the window could not be opened (") + SDL_GetError() + ")");
        SDL_SetWindowMinimumSize(d->_window, 480, 270);
        Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        SDL_Renderer* r = SDL_CreateRenderer(d->_window, -1, flags);
        const std::string softwareGl = r ? SoftwareGlName(r) : std::string();
        if (!r || !softwareGl.empty()) {
            // A GL that rasterises on the CPU (Mesa's llvmpipe on a virtual display) fills
            // pixels far slower than SDL's software renderer blits them: draw as headless runs
            // do, into a memory surface, and copy the frame to the window.
            if (r) {
                Log::Info("The window's GL is a software rasteriser (" + softwareGl +
                          "): drawing with the software renderer");
                SDL_DestroyRenderer(r);
            }
            // The window's own pixels, not a GL texture standing in for them.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            d->_softwareWindow = true;
            r = d->MakeSoftwareOutput();
            if (!r) return fail(std::string("no renderer for the window (") + SDL_GetError() + ")");
            d->_renderer = std::make_unique<SdlRenderer>(r, true, true);
        } else {
            d->_renderer = std::make_unique<SdlRenderer>(r);
        }
    }
    SdlImageIo::Install();
    SdlFontRasterizer::Install();
    d->UpdateScreenSize();
    d->_lastCounter = SDL_GetPerformanceCounter();
    d->_nextFrame = std::chrono::steady_clock::now();
    return d;
}

void SdlDisplay::SetInBackground(bool background) {
    if (background == _inBackground) return;
    _inBackground = background;
    if (onPause) onPause(background);
}

SdlDisplay::~SdlDisplay() {
    _renderer.reset();
    if (_window) SDL_DestroyWindow(_window);
    if (_surface) SDL_FreeSurface(_surface);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Renderer& SdlDisplay::renderer() {
    return *_renderer;
}

SDL_Renderer* SdlDisplay::MakeSoftwareOutput() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(_window, &w, &h);
    const float scale = std::clamp(ApplicationSettings::renderScale, 0.25f, 1.0f);
    w = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
    h = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    if (_surface) SDL_FreeSurface(_surface);  // its renderer is gone by now or goes next
    _surface = surface;
    return r;
}

void SdlDisplay::UpdateScreenSize() {
    // A window draws at the game's render scale (a resize makes a new reduced screen);
    // headless frames are always full size, so that screenshots stay the same.
    if (_window && _softwareWindow) {
        _appliedRenderScale = ApplicationSettings::renderScale;
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(_window, &w, &h);
        const float scale = std::clamp(_appliedRenderScale, 0.25f, 1.0f);
        w = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
        h = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
        if (_surface && (w != _surface->w || h != _surface->h)) {
            // A new surface needs a new renderer, and the textures made on the old one again.
            SDL_Surface* old = _surface;
            _surface = nullptr;
            if (SDL_Renderer* r = MakeSoftwareOutput()) {
                _renderer->Rebind(r);
                SDL_FreeSurface(old);
                if (GraphicsDevice::Current() == _renderer.get())
                    GraphicsDevice::Set(_renderer.get());
            } else {
                _surface = old;
                Log::Error(std::string("Cannot draw at the window's new size: ") + SDL_GetError());
            }
        }
    } else if (_window) {
        _appliedRenderScale = ApplicationSettings::renderScale;
        _renderer->SetResolutionScale(_appliedRenderScale);
    }
    int pw = _renderer->OutputWidth(), ph = _renderer->OutputHeight();
    Screen::SetSize(pw, ph);
    float ratio = 1;
    if (_window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_window, &ww, &wh);
        if (ww > 0) ratio = static_cast<float>(pw) / static_cast<float>(ww);
        float ddpi = 96;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &ddpi, nullptr, nullptr) != 0)
            ddpi = 96;
        Screen::SetDensity(ddpi * ratio, ratio);
    } else {
        Screen::SetDensity(96, 1);
    }
}

void SdlDisplay::PumpEvents() {
    if (_headless) return;  // nothing to read without a window; scripts queue their own input
    if (ApplicationSettings::renderScale != _appliedRenderScale) UpdateScreenSize();
    float ratio = Screen::pixelRatio();
    auto toScreen = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * ratio,
                    static_cast<float>(Screen::height()) - static_cast<float>(y) * ratio};
    };
    // SDL stamps each event in milliseconds of its own clock; the game times taps by that
    // stamp, carried over to the unscaled clock, rather than by the frame that reads them.
    const double nowUnscaled = Time::unscaledTime();
    const Uint32 nowTicks = SDL_GetTicks();
    auto stamp = [&](Uint32 ticks) {
        const Uint32 ago = nowTicks - ticks;  // wraps correctly; an event is never ahead
        return ago > 60000 ? nowUnscaled : nowUnscaled - static_cast<double>(ago) / 1000.0;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent in;
        in.time = stamp(e.common.timestamp);
        switch (e.type) {
            case SDL_QUIT:
                if (onQuit) onQuit();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                _renderer->MarkOutputLost();  // what was drawn into targets is gone
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetInBackground(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetInBackground(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (onFocus) onFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (onFocus) onFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetInBackground(true);
                        break;
                    // Also sent when a maximised window goes back to its normal size, which
                    // is no return from the background.
                    case SDL_WINDOWEVENT_RESTORED:
                        SetInBackground(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        UpdateScreenSize();
                        _renderer->MarkOutputLost();
                        _presentedTo = nullptr;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        _renderer->MarkOutputLost();  // draw and present again
                        _presentedTo = nullptr;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                in.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                        : InputEvent::Type::PointerUp;
                in.position = toScreen(e.button.x, e.button.y);
                in.button = ToButton(e.button.button);
                Input::Enqueue(in);
                break;
            case SDL_MOUSEMOTION:
                in.type = InputEvent::Type::PointerMove;
                in.position = toScreen(e.motion.x, e.motion.y);
                Input::Enqueue(in);
                break;
            case SDL_MOUSEWHEEL:
                in.type = InputEvent::Type::Scroll;
                in.scroll = {e.wheel.preciseX, e.wheel.preciseY};
                Input::Enqueue(in);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                // The pointer itself comes from SDL's mouse events made from touches.
                in.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                                                   : InputEvent::Type::TouchUp;
                in.fingerId = static_cast<long long>(e.tfinger.fingerId);
                in.position = {e.tfinger.x * static_cast<float>(Screen::width()),
                               (1 - e.tfinger.y) * static_cast<float>(Screen::height())};
                Input::Enqueue(in);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                KeyCode k = ToKey(e.key.keysym.sym);
                if (k == KeyCode::None) break;
                in.type =
                    e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                in.key = k;
                Input::Enqueue(in);
                break;
            }
            default:
                break;
        }
    }
}

double SdlDisplay::NextFrameDelta() {
#ifndef __EMSCRIPTEN__  // in a browser the animation frames pace us; a wait would block the page
    if (!_headless) {
        // A window keeps to the game's frame rate (and to the display's when presenting waits
        // for it): each frame starts on its own slot of a steady schedule, so the rate holds on
        // average even with a coarse sleep, and a late frame moves the schedule instead of
        // rushing the next ones. Without a frame rate a frame is still never shorter than 1/240 s.
        const int target = ApplicationSettings::targetFrameRate;
        const double period = target > 0 ? 1.0 / std::min(target, 1000) : 1.0 / 240.0;
        const auto now = std::chrono::steady_clock::now();
        const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(period));
        _nextFrame += step;
        if (_nextFrame < now - step || _nextFrame > now + step) _nextFrame = now;
        if (_nextFrame > now) std::this_thread::sleep_until(_nextFrame);
    }
#endif
    unsigned long long now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - _lastCounter) /
                static_cast<double>(SDL_GetPerformanceFrequency());
    _lastCounter = now;
    return std::clamp(dt, 0.0, 0.1);
}

void SdlDisplay::Present() {
    _renderer->Present();
    if (!_softwareWindow) return;
    SDL_Surface* window = SDL_GetWindowSurface(_window);
    if (!window) return;                                    // minimised, or being resized
    SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_NONE);  // the frame replaces what was there
    const auto& damage = RenderPipeline::LastFrameDamage();
    const bool sameSize = window->w == _surface->w && window->h == _surface->h;
    if (sameSize && window == _presentedTo && !damage.empty()) {
        // Only what changed since the last frame, which the window shows.
        _presentRects.clear();
        for (const PixelBounds& b : damage) {
            SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
            SDL_Rect at = r;
            SDL_BlitSurface(_surface, &r, window, &at);
            _presentRects.push_back(r);
        }
        SDL_UpdateWindowSurfaceRects(_window, _presentRects.data(),
                                     static_cast<int>(_presentRects.size()));
        return;
    }
    if (sameSize)
        SDL_BlitSurface(_surface, nullptr, window, nullptr);
    else
        SDL_BlitScaled(_surface, nullptr, window, nullptr);  // a reduced render scale
    SDL_UpdateWindowSurface(_window);
    _presentedTo = window;
}

}  // namespace lt::platform
