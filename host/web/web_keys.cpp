#include "host/web/web_keys.h"

#include <array>

#include "host/pc_keys.h"
#include "host/utf8.h"

namespace zalt::host {

namespace {

struct NamedKey {
    std::string_view name;
    KeyPress key;
};

// The keys without a character of their own, by the browser's names; the
// number block's cursor keys (Num Lock off) carry the same names.
constexpr std::array<NamedKey, 15> NAMED_KEYS{{
    {"Enter", {13, SCAN_ENTER}},
    {"Escape", {27, SCAN_ESCAPE}},
    {"Backspace", {8, SCAN_BACKSPACE}},
    {"Tab", {9, SCAN_TAB}},
    {" ", {32, SCAN_SPACE}},
    {"ArrowUp", {0, SCAN_UP}},
    {"ArrowDown", {0, SCAN_DOWN}},
    {"ArrowLeft", {0, SCAN_LEFT}},
    {"ArrowRight", {0, SCAN_RIGHT}},
    {"Home", {0, SCAN_HOME}},
    {"End", {0, SCAN_END}},
    {"PageUp", {0, SCAN_PAGE_UP}},
    {"PageDown", {0, SCAN_PAGE_DOWN}},
    {"Insert", {0, SCAN_INSERT}},
    {"Delete", {0, SCAN_DELETE}},
}};

// F1 to F10, the function keys of the PC keyboard, one scan code after another.
constexpr int FUNCTION_KEYS = 10;
int functionKeyNumber(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int number = 0;
    for (const char digit : key.substr(1)) {
        if (digit < '0' || digit > '9') return 0;
        number = number * 10 + (digit - '0');
    }
    return number <= FUNCTION_KEYS ? number : 0;
}

}  // namespace

KeyPress browserKey(std::string_view key) {
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.name == key) return named.key;
    }
    if (const int number = functionKeyNumber(key); number > 0) {
        return KeyPress{0, static_cast<std::uint8_t>(SCAN_F1 + number - 1)};
    }
    const std::uint8_t character = pcCharacter(onlyCharacter(key));
    return character != 0 ? characterKey(character) : KeyPress{};
}

KeyUse browserKeyUse(std::string_view key, bool ctrl, bool alt, bool meta) {
    if (key == "F11" || (alt && !ctrl && key == "Enter")) return KeyUse::FULL_SCREEN;
    if (meta || ctrl != alt) return KeyUse::BROWSER;
    return KeyUse::GAME;
}

}  // namespace zalt::host
