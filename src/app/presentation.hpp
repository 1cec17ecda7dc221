#pragma once
// Everything the player sees and touches, wired into the frame loop: the display (a window, or
// an offscreen surface headless), input (display events and scripted input through one queue
// into the event system), the tween update, layout and drawing, screenshots, and the script
// commands that drive the pointer.
#include <functional>
#include <string>

namespace lt::app {

struct Options;

class Presentation {
public:
    // Opens the display and registers the frame hooks and script commands. False with a message
    // (for the player) when no display can be opened.
    static bool Init(const Options& options, std::string* error);
    static void Shutdown();
    static bool Active();

    // Seconds of the frame that just passed (windowed: real time).
    static double FrameDelta();

    // Draws the next frame and writes it as a PNG; `done(ok, error)` runs after that frame.
    static void RequestScreenshot(std::string path,
                                  std::function<void(bool, const std::string&)> done);
    // Where relative screenshot names go (--screenshot-dir, else the working folder).
    static std::string ScreenshotPath(const std::string& name);
};

}  // namespace lt::app
