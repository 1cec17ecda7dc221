// The window's events as the application hears them: pauses for the background only.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_display.hpp"

namespace lt::platform {
namespace {

TEST(WindowEvents, OnlyMinimisingAndComingBackPauseAndResumeNotUnmaximising) {
    // The dummy video driver asked for by name gives a window that sees no real events.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlDisplayOptions options;
    options.vsync = false;
    std::string error;
    auto display = SdlDisplay::Open(options, &error);
    ASSERT_TRUE(display) << error;
    std::vector<bool> pauses;
    display->onPause = [&](bool paused) { pauses.push_back(paused); };
    auto send = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
        display->PumpEvents();
    };
    send(SDL_WINDOWEVENT_MAXIMIZED);
    send(SDL_WINDOWEVENT_RESTORED);  // back from maximised: no return from the background
    EXPECT_TRUE(pauses.empty());
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace lt::platform
