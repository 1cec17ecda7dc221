#pragma once
// Script commands that act through the pointer and keys, queued into the same input path as
// the display's events:
//   {"tap": PATH}                         press and release at the object's centre
//   {"press": PATH, "hold": s}            hold for s seconds (unscaled), then release
//   {"drag": PATH, "to": PATH, "duration": s}   move frame by frame from one to the other
//   {"swipe": PATH, "dir": "down|up|left|right"}  a quick stroke of a quarter screen height
//   {"pointer": "down|move|up", "x": px, "y": px} screen pixels, origin at the top left
//   {"key": "back"}
//   {"screenshot": FILE}                  PNG, relative to --screenshot-dir
// A tap, press, drag or swipe fails with the PATH named when nothing matches it, when it is off
// screen, or when something else lies over it.
namespace lt::app {

class InputCommands {
public:
    static void Register();
};

}  // namespace lt::app
