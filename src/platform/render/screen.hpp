#pragma once
// The size of the screen in pixels (the window's drawable size, or the headless surface) and
// its density. The display backend writes it; everything else reads it.
namespace lt::platform {

class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static float dpi() { return _dpi; }
    // Window points to pixels (2 on a high-density display).
    static float pixelRatio() { return _pixelRatio; }

    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }
    static void SetDensity(float dpi, float pixelRatio) {
        _dpi = dpi;
        _pixelRatio = pixelRatio;
    }

private:
    static inline int _width = 1280;
    static inline int _height = 720;
    static inline float _dpi = 96;
    static inline float _pixelRatio = 1;
};

}  // namespace lt::platform
