#pragma once
// Keys the game reads. The phone's back key arrives as Escape, as it does on phones.
#include <string>
#include <string_view>

namespace Engine {

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete, Backquote, Minus, Equals, Comma, Period, Slash,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};

// "Escape", "A", "Alpha1", "F11", "UpArrow", ...; None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
std::string KeyCodeName(KeyCode code);

}  // namespace Engine
