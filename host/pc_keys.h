// The PC keyboard as the game knows it: character codes in the PC character
// set and the scan codes of the keys, for the hosts that turn their own key
// events into KeyPresses.
#pragma once

#include <cstdint>

#include "host/host.h"

namespace zalt::host {

// Scan codes of the keys without a character that the game or a player uses.
constexpr std::uint8_t SCAN_ESCAPE = 0x01;
constexpr std::uint8_t SCAN_BACKSPACE = 0x0E;
constexpr std::uint8_t SCAN_TAB = 0x0F;
constexpr std::uint8_t SCAN_ENTER = 0x1C;
constexpr std::uint8_t SCAN_SPACE = 0x39;
constexpr std::uint8_t SCAN_F1 = 0x3B;  // F1..F10 are 0x3B..0x44
constexpr std::uint8_t SCAN_HOME = 0x47;
constexpr std::uint8_t SCAN_UP = 0x48;
constexpr std::uint8_t SCAN_PAGE_UP = 0x49;
constexpr std::uint8_t SCAN_LEFT = 0x4B;
constexpr std::uint8_t SCAN_RIGHT = 0x4D;
constexpr std::uint8_t SCAN_END = 0x4F;
constexpr std::uint8_t SCAN_DOWN = 0x50;
constexpr std::uint8_t SCAN_PAGE_DOWN = 0x51;
constexpr std::uint8_t SCAN_INSERT = 0x52;
constexpr std::uint8_t SCAN_DELETE = 0x53;

// The PC character code of a typed Unicode character, or 0 when the PC
// character set has none the game could show.
std::uint8_t pcCharacter(char32_t codePoint);

// The key that types a PC character on the PC keyboard (0 when unknown).
std::uint8_t scanCodeForCharacter(std::uint8_t character);

// A typed character as the keyboard delivers it: its code and its key.
KeyPress characterKey(std::uint8_t character);

}  // namespace zalt::host
