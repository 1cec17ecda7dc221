#pragma once
// Who drives the frames. On the desktop the game loops on its own; in a browser the page must
// get control back after every frame, so the browser's animation frames call us instead.
#include <functional>

namespace lt::platform {

class FrameLoop {
public:
    // Calls `frame` once per display frame until it returns false, then `finished`, whose
    // result is the exit code. On the desktop this returns that code; in the browser it returns
    // at once (the frames go on after main has returned) and the page is told the code.
    static int Run(std::function<bool()> frame, std::function<int()> finished);
    // True when the frames are driven from outside (Run returns before the game ends).
    static bool DrivenByBrowser();
};

}  // namespace lt::platform
