#pragma once
// Keys the game may poll. The system back key (Android) arrives as Escape, as on the engines
// the game was designed for, so one check serves the desktop and the phone.
namespace lt::platform {

enum class KeyCode {
    None,
    Escape,  // also the back key
    Return, Space, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl,
    Count
};

}  // namespace lt::platform
