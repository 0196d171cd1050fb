#pragma once

#include "engine/core/data/enum.h"

namespace engine {

/// A key by its place on a US keyboard, so that WASD keeps its shape on every layout. The values are USB usage codes.
ENGINE_ENUM(Key, None = 0, A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
            Digit1 = 30, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Enter = 40, Escape,
            Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon = 51, Apostrophe,
            Backquote, Comma, Period, Slash, CapsLock, F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
            Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up, KeypadMinus = 86, KeypadPlus,
            KeypadEnter, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0,
            LeftControl = 224, LeftShift, LeftAlt, RightControl = 228, RightShift, RightAlt);

ENGINE_ENUM(MouseButton, Left, Right, Middle);

/// A controller's buttons by their place. The triggers count as buttons once pulled half way.
ENGINE_ENUM(PadButton, South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftBumper, RightBumper, Up,
            Down, Left, Right, LeftTrigger, RightTrigger);

/// Sticks run from -1 to 1, with right and up positive; triggers from 0 to 1. No dead zone is applied.
ENGINE_ENUM(PadAxis, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger);

ENGINE_ENUM(DeviceKind, Keyboard, Pointer, Controller);

}  // namespace engine
