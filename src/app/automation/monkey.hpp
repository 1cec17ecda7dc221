#pragma once
// The `monkey` script command: {"monkey": {"seed": N, "seconds": S}} drives the running game
// with random input for S seconds of (unscaled) game time — taps, presses and drags on whatever
// can be pressed at that moment, swipes, random taps, the back key, going to the background and
// back, clock jumps, network loss and ad faults — and checks after every step that no two
// panels of one kind are open, queued popups come out, the time scale is back to 1 when no
// pause holds it, the coins are never negative and match what was paid in and out, and the
// saved game reads back. A broken invariant fails the run naming the step; the figures go to
// the trace (event "monkey") and the log. The same seed repeats the same run headless.
namespace lt::app {

class Monkey {
public:
    static void Register();
};

}  // namespace lt::app
