// The Windows keyboard turned into the PC's codes: the same keys as the
// other hosts give for the same presses.
#include <gtest/gtest.h>

#include "host/pc_keys.h"
#include "host/win32/win32_keys.h"

namespace zalt::host {
namespace {

struct KeyCase {
    unsigned virtualKey;
    std::uint8_t character;
    std::uint8_t scan;
};

TEST(Win32Keys, SpecialKeysGiveTheirPcCodes) {
    const KeyCase cases[] = {
        {0x0D, 13, SCAN_ENTER},  {0x1B, 27, SCAN_ESCAPE},   {0x08, 8, SCAN_BACKSPACE},
        {0x26, 0, SCAN_UP},      {0x28, 0, SCAN_DOWN},      {0x25, 0, SCAN_LEFT},
        {0x27, 0, SCAN_RIGHT},   {0x24, 0, SCAN_HOME},      {0x23, 0, SCAN_END},
        {0x21, 0, SCAN_PAGE_UP}, {0x22, 0, SCAN_PAGE_DOWN}, {0x2D, 0, SCAN_INSERT},
        {0x2E, 0, SCAN_DELETE},  {0x74, 0, SCAN_F1 + 4},    {0x79, 0, SCAN_F1 + 9},
        {0x20, 32, SCAN_SPACE},
    };
    for (const KeyCase& c : cases) {
        const KeyPress key = specialKey(c.virtualKey);
        EXPECT_EQ(key.character, c.character) << "virtual key " << c.virtualKey;
        EXPECT_EQ(key.scan, c.scan) << "virtual key " << c.virtualKey;
    }
    // Letters, F1 to F4 (the comfort keys) and F11/F12 are no special keys:
    // a letter's character comes as WM_CHAR.
    for (const unsigned other : {0x41u, 0x70u, 0x73u, 0x7Au, 0x7Bu, 0x10u}) {
        EXPECT_EQ(specialKey(other).scan, 0) << "virtual key " << other;
    }
}

TEST(Win32Keys, FunctionKeysAreF1ToF10Only) {
    EXPECT_EQ(functionKey(0x70).scan, SCAN_F1);
    EXPECT_EQ(functionKey(0x73).scan, SCAN_F1 + 3);
    EXPECT_EQ(functionKey(0x79).scan, SCAN_F1 + 9);
    EXPECT_EQ(functionKey(0x7A).scan, 0);  // F11: full screen, the host's own
    EXPECT_EQ(functionKey(0x6F).scan, 0);
}

TEST(Win32Keys, APageGetsLettersDigitsAndSpecialKeys) {
    EXPECT_EQ(pageKey('J').character, 'j');
    EXPECT_EQ(pageKey('J').scan, scanCodeForCharacter('j'));
    EXPECT_EQ(pageKey('7').character, '7');
    EXPECT_EQ(pageKey(0x1B).scan, SCAN_ESCAPE);
    EXPECT_EQ(pageKey(0x70).scan, SCAN_F1);
    EXPECT_EQ(pageKey(0xBA).scan, 0);  // a layout's punctuation key: nothing
    EXPECT_EQ(digitOfKey('0'), '0');
    EXPECT_EQ(digitOfKey(0x60), '0');  // the number block's digits too
    EXPECT_EQ(digitOfKey(0x69), '9');
    EXPECT_EQ(digitOfKey(0x6A), 0);  // its * is no digit
    EXPECT_EQ(digitOfKey('A'), 0);
    EXPECT_TRUE(isModifierKey(0x10));
    EXPECT_TRUE(isModifierKey(0xA5));  // right Alt, AltGr's half
    EXPECT_FALSE(isModifierKey('A'));
}

TEST(Win32Keys, TypedCharactersBecomePcCharacters) {
    // The umlauts and ß arrive as UTF-16 through WM_CHAR; the PC keyboard's
    // own key where it has one, else the key that was pressed.
    const KeyPress umlaut = typedCharacter(u'ä', 0x28);
    EXPECT_EQ(umlaut.character, pcCharacter(U'ä'));
    EXPECT_NE(umlaut.character, 0);
    const KeyPress sharp = typedCharacter(u'ß', 0x0C);
    EXPECT_EQ(sharp.character, pcCharacter(U'ß'));
    const KeyPress capital = typedCharacter(u'Ö', 0x27);
    EXPECT_EQ(capital.character, pcCharacter(U'Ö'));
    const KeyPress letter = typedCharacter(u'y', 0x2C);  // a German keyboard's y
    EXPECT_EQ(letter.character, 'y');
    EXPECT_EQ(letter.scan, scanCodeForCharacter('y'));
    // Control characters and space came with their keys; a lone surrogate
    // and a character the game has no letter for give nothing.
    for (const char16_t none : {u'\r', u'\x1b', u'\x01', u' ', char16_t{0xD83D}, u'€'}) {
        EXPECT_EQ(typedCharacter(none, 0x10).character, 0) << static_cast<unsigned>(none);
    }
}

}  // namespace
}  // namespace zalt::host
