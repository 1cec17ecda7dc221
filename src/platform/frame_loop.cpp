#include "platform/frame_loop.hpp"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lt::platform {

#ifdef __EMSCRIPTEN__
namespace {

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<int()> finished;
    // What a frame of ours costs the page (ms), over the last window of frames.
    double windowSum = 0, windowMax = 0, lastMean = 0, lastMax = 0;
    int windowFrames = 0;
    double frames = 0;
};

BrowserLoop& Loop() {
    static BrowserLoop loop;
    return loop;
}

void OnAnimationFrame() {
    BrowserLoop& loop = Loop();
    if (!loop.frame) return;
    const double before = emscripten_get_now();
    const bool goOn = loop.frame();
    const double spent = emscripten_get_now() - before;
    loop.frames += 1;
    loop.windowSum += spent;
    if (spent > loop.windowMax) loop.windowMax = spent;
    if (++loop.windowFrames == 120) {
        loop.lastMean = loop.windowSum / loop.windowFrames;
        loop.lastMax = loop.windowMax;
        loop.windowSum = loop.windowMax = 0;
        loop.windowFrames = 0;
    }
    if (goOn) return;
    emscripten_cancel_main_loop();
    loop.frame = nullptr;
    int code = loop.finished ? loop.finished() : 0;
    loop.finished = nullptr;
    EM_ASM(
        {
            if (Module.onGameExit) Module.onGameExit($0);
        },
        code);
}

}  // namespace

// For the page: 0 the mean and 1 the longest frame of the last 120 (ms), 2 the frames so far.
extern "C" EMSCRIPTEN_KEEPALIVE double lt_web_frame_stats(int which) {
    const BrowserLoop& loop = Loop();
    switch (which) {
        case 0:
            return loop.lastMean;
        case 1:
            return loop.lastMax;
        default:
            return loop.frames;
    }
}

int FrameLoop::Run(std::function<bool()> frame, std::function<int()> finished) {
    Loop() = BrowserLoop{std::move(frame), std::move(finished)};
    // 0 fps: requestAnimationFrame, so frames follow the display and stop in a hidden tab.
    emscripten_set_main_loop(OnAnimationFrame, 0, 0);
    return 0;
}

bool FrameLoop::DrivenByBrowser() {
    return true;
}
#else
int FrameLoop::Run(std::function<bool()> frame, std::function<int()> finished) {
    while (frame()) {
    }
    return finished ? finished() : 0;
}

bool FrameLoop::DrivenByBrowser() {
    return false;
}
#endif

}  // namespace lt::platform
