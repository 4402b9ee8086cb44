/*
 * Numbers the keys so that a code serves both as a character and as an index. RawInput stores the
 * codes as plain ints and takes those from Space to Z for keys that also type text, and GuiSystem
 * uses them as slots in ImGui's key table, so changing a number affects both.
 */
#pragma once

#include "platform/base/EnumNames.h"

namespace platform {

/// A key. Those that type a character have its code. Escape is the device's back key.
enum class KeyCode {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Quote = 39,
    // Unnumbered names count on from the one before, as ASCII does: Minus is 45, Period 46 and
    // Slash 47.
    Comma = 44, Minus, Period, Slash,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    // From 256 on the codes lie past every one-byte character, so these keys never count as typing
    // keys in RawInput.
    UpArrow = 256, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftControl, LeftShift, LeftAlt, RightControl, RightShift, RightAlt, KeypadEnter, Menu,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    // clang-format on
};

// Repeats each name above, so a new key has to be added in both places.
ENUM_NAMES(KeyCode, None, Backspace, Tab, Return, Escape, Space, Quote, Comma, Minus, Period, Slash, Alpha0, Alpha1,
    Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Semicolon, Equals, LeftBracket, Backslash,
    RightBracket, BackQuote, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete,
    UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9,
    F10, F11, F12, LeftControl, LeftShift, LeftAlt, RightControl, RightShift, RightAlt, KeypadEnter, Menu, Keypad0,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9);

} // namespace platform
