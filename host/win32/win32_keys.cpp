#include "host/win32/win32_keys.h"

#include <array>

#include "host/pc_keys.h"

namespace zalt::host {

namespace {

struct SpecialKey {
    unsigned virtualKey;
    KeyPress key;
};
// The number block's arrows arrive as the arrows themselves while Num Lock is
// off, and its Enter as Enter.
constexpr std::array<SpecialKey, 20> SPECIAL_KEYS{{
    {VKEY_RETURN, {13, SCAN_ENTER}},
    {VKEY_ESCAPE, {27, SCAN_ESCAPE}},
    {VKEY_BACK, {8, SCAN_BACKSPACE}},
    {0x26, {0, SCAN_UP}},
    {0x28, {0, SCAN_DOWN}},
    {0x25, {0, SCAN_LEFT}},
    {0x27, {0, SCAN_RIGHT}},
    {0x24, {0, SCAN_HOME}},
    {0x23, {0, SCAN_END}},
    {0x21, {0, SCAN_PAGE_UP}},
    {0x22, {0, SCAN_PAGE_DOWN}},
    {0x2D, {0, SCAN_INSERT}},
    {0x2E, {0, SCAN_DELETE}},
    {VKEY_F1 + 4, {0, SCAN_F1 + 4}},
    {VKEY_F1 + 5, {0, SCAN_F1 + 5}},
    {VKEY_F1 + 6, {0, SCAN_F1 + 6}},
    {VKEY_F1 + 7, {0, SCAN_F1 + 7}},
    {VKEY_F1 + 8, {0, SCAN_F1 + 8}},
    {VKEY_F10, {0, SCAN_F1 + 9}},
    {VKEY_SPACE, {32, SCAN_SPACE}},
}};

}  // namespace

KeyPress specialKey(unsigned virtualKey) {
    for (const SpecialKey& special : SPECIAL_KEYS) {
        if (special.virtualKey == virtualKey) return special.key;
    }
    return KeyPress{};
}

KeyPress functionKey(unsigned virtualKey) {
    if (virtualKey < VKEY_F1 || virtualKey > VKEY_F10) return KeyPress{};
    return KeyPress{0, static_cast<std::uint8_t>(SCAN_F1 + (virtualKey - VKEY_F1))};
}

KeyPress pageKey(unsigned virtualKey) {
    if (const KeyPress special = specialKey(virtualKey); special.scan != 0) return special;
    if (const KeyPress function = functionKey(virtualKey); function.scan != 0) return function;
    // Letters come as their capitals, digits as themselves.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return characterKey(static_cast<std::uint8_t>(virtualKey - 'A' + 'a'));
    if (virtualKey >= '0' && virtualKey <= '9')
        return characterKey(static_cast<std::uint8_t>(virtualKey));
    return KeyPress{};
}

std::uint8_t digitOfKey(unsigned virtualKey) {
    if (virtualKey >= '0' && virtualKey <= '9') return static_cast<std::uint8_t>(virtualKey);
    if (virtualKey >= 0x60 && virtualKey <= 0x69)  // VK_NUMPAD0 .. VK_NUMPAD9
        return static_cast<std::uint8_t>('0' + (virtualKey - 0x60));
    return 0;
}

bool isModifierKey(unsigned virtualKey) {
    switch (virtualKey) {
        case VKEY_SHIFT:
        case VKEY_CONTROL:
        case VKEY_MENU:
        case 0x14:  // Caps Lock
        case 0x5B:  // the Windows keys
        case 0x5C:
        case 0x90:  // Num Lock
        case 0x91:  // Scroll Lock
        case 0xA0:  // left and right Shift, Ctrl, Alt
        case 0xA1:
        case 0xA2:
        case 0xA3:
        case 0xA4:
        case 0xA5:
            return true;
        default:
            return false;
    }
}

KeyPress typedCharacter(char16_t unit, std::uint8_t hardwareScan) {
    // Control characters (Enter, Esc, Ctrl with a letter) and space came
    // with their keys; a surrogate half is outside the game's characters.
    if (unit <= u' ' || (unit >= 0xD800 && unit <= 0xDFFF)) return KeyPress{};
    const std::uint8_t character = pcCharacter(unit);
    if (character == 0) return KeyPress{};
    const std::uint8_t scan = scanCodeForCharacter(character);
    return KeyPress{character, scan != 0 ? scan : hardwareScan};
}

}  // namespace zalt::host
