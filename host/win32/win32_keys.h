// The Windows keyboard as the game knows it: virtual keys and typed
// characters turned into the PC's codes, the same as the other hosts give.
#pragma once

#include <cstdint>

#include "host/host.h"

namespace zalt::host {

// The virtual keys this host looks at by name (the values Windows gives them).
constexpr unsigned VKEY_BACK = 0x08;
constexpr unsigned VKEY_TAB = 0x09;
constexpr unsigned VKEY_RETURN = 0x0D;
constexpr unsigned VKEY_SHIFT = 0x10;
constexpr unsigned VKEY_CONTROL = 0x11;
constexpr unsigned VKEY_MENU = 0x12;  // Alt
constexpr unsigned VKEY_ESCAPE = 0x1B;
constexpr unsigned VKEY_SPACE = 0x20;
constexpr unsigned VKEY_F1 = 0x70;
constexpr unsigned VKEY_F10 = 0x79;
constexpr unsigned VKEY_F11 = 0x7A;
constexpr unsigned VKEY_F12 = 0x7B;

// A key without a character of its own (Enter, Esc, the arrows, F5 to F10,
// space) as the game gets it; 0, 0 for any other.
KeyPress specialKey(unsigned virtualKey);

// F1 to F10 as the PC knows them; 0, 0 for any other key.
KeyPress functionKey(unsigned virtualKey);

// A key as the game would have got it, for a page that reads keys: the
// special keys, the function keys, letters and digits.
KeyPress pageKey(unsigned virtualKey);

// The digit of a digit key, of the top row or the number block ('0' to
// '9'), or 0: a digit may be a click the game's pictures ask for.
std::uint8_t digitOfKey(unsigned virtualKey);

// Shift, Ctrl, Alt, the Windows keys and the locks: they never reach a page.
bool isModifierKey(unsigned virtualKey);

// A character the keyboard typed (WM_CHAR, one UTF-16 unit): its PC code and
// its key, or 0, 0 when the game has no such character. Control characters
// and space come with their keys instead. hardwareScan is the key's own
// scan code, used where the PC keyboard has no key for the character.
KeyPress typedCharacter(char16_t unit, std::uint8_t hardwareScan);

}  // namespace zalt::host
