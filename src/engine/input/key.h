#pragma once

namespace kerb {

/// Anything that can be held down. A gamepad's triggers and each way of its sticks are keys that can be held partly.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Space, Return, Escape, Tab, Backspace, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
    MouseLeft, MouseRight,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftStick, PadRightStick, PadLeftShoulder, PadRightShoulder,
    PadUp, PadDown, PadLeft, PadRight, PadLeftTrigger, PadRightTrigger,
    LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
    RightStickLeft, RightStickRight, RightStickUp, RightStickDown,
    Count
};
// clang-format on

}  // namespace kerb
