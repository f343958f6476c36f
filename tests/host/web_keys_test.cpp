// The browser's keys as the game receives them: the same PC codes as the
// native window for the same key, and the browser's own shortcuts left alone.
#include <gtest/gtest.h>

#include <string>

#include "host/pc_keys.h"
#include "host/web/web_keys.h"

namespace zalt::host {
namespace {

struct KeyCase {
    const char* name;
    std::string key;  // KeyboardEvent.key, UTF-8
    std::uint8_t character;
    std::uint8_t scan;
};

class BrowserKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(BrowserKeyTest, GivesThePcCodes) {
    const KeyCase& c = GetParam();
    const KeyPress key = browserKey(c.key);
    EXPECT_EQ(key.character, c.character);
    EXPECT_EQ(key.scan, c.scan);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BrowserKeyTest,
    testing::Values(
        KeyCase{"enter", "Enter", 13, SCAN_ENTER}, KeyCase{"escape", "Escape", 27, SCAN_ESCAPE},
        KeyCase{"space", " ", 32, SCAN_SPACE}, KeyCase{"backspace", "Backspace", 8, SCAN_BACKSPACE},
        KeyCase{"up", "ArrowUp", 0, SCAN_UP}, KeyCase{"left", "ArrowLeft", 0, SCAN_LEFT},
        KeyCase{"right", "ArrowRight", 0, SCAN_RIGHT}, KeyCase{"down", "ArrowDown", 0, SCAN_DOWN},
        KeyCase{"f1", "F1", 0, SCAN_F1}, KeyCase{"f5", "F5", 0, SCAN_F1 + 4},
        KeyCase{"f10", "F10", 0, SCAN_F1 + 9}, KeyCase{"page_down", "PageDown", 0, SCAN_PAGE_DOWN},
        KeyCase{"letter", "a", 'a', 0x1E}, KeyCase{"capital", "Q", 'Q', 0x10},
        KeyCase{"digit", "7", '7', 0x08}, KeyCase{"shifted_digit", "!", '!', 0x02},
        // The umlauts and sharp s in the PC character set; the PC keyboard has no key of its own.
        KeyCase{"a_umlaut", "\xC3\xA4", 132, 0}, KeyCase{"o_umlaut", "\xC3\xB6", 148, 0},
        KeyCase{"u_umlaut", "\xC3\xBC", 129, 0}, KeyCase{"capital_a_umlaut", "\xC3\x84", 142, 0},
        KeyCase{"capital_o_umlaut", "\xC3\x96", 153, 0},
        KeyCase{"capital_u_umlaut", "\xC3\x9C", 154, 0}, KeyCase{"sharp_s", "\xC3\x9F", 225, 0},
        // Nothing the game could take: the browser keeps it.
        KeyCase{"f11_is_full_screen", "F11", 0, 0}, KeyCase{"f12", "F12", 0, 0},
        KeyCase{"f0", "F0", 0, 0}, KeyCase{"f_letter", "Fx", 0, 0}, KeyCase{"f100", "F100", 0, 0},
        KeyCase{"shift", "Shift", 0, 0}, KeyCase{"dead_key", "Dead", 0, 0},
        KeyCase{"euro_sign", "\xE2\x82\xAC", 0, 0}, KeyCase{"emoji", "\xF0\x9F\x98\x80", 0, 0},
        KeyCase{"two_characters", "ab", 0, 0}, KeyCase{"cut_umlaut", "\xC3", 0, 0},
        KeyCase{"stray_continuation", "\xA4", 0, 0}, KeyCase{"empty", "", 0, 0}),
    [](const testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

struct UseCase {
    const char* name;
    std::string key;
    bool ctrl;
    bool alt;
    bool meta;
    KeyUse use;
};

class BrowserKeyUseTest : public testing::TestWithParam<UseCase> {};

TEST_P(BrowserKeyUseTest, SplitsGameAndBrowser) {
    const UseCase& c = GetParam();
    EXPECT_EQ(browserKeyUse(c.key, c.ctrl, c.alt, c.meta), c.use);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, BrowserKeyUseTest,
    testing::Values(UseCase{"plain_letter", "a", false, false, false, KeyUse::GAME},
                    UseCase{"enter", "Enter", false, false, false, KeyUse::GAME},
                    UseCase{"f11", "F11", false, false, false, KeyUse::FULL_SCREEN},
                    UseCase{"alt_enter", "Enter", false, true, false, KeyUse::FULL_SCREEN},
                    UseCase{"ctrl_r_reloads", "r", true, false, false, KeyUse::BROWSER},
                    UseCase{"alt_left_goes_back", "ArrowLeft", false, true, false, KeyUse::BROWSER},
                    UseCase{"meta_key", "q", false, false, true, KeyUse::BROWSER},
                    // AltGr on some systems reports Ctrl and Alt together and types a character.
                    UseCase{"altgr_at", "@", true, true, false, KeyUse::GAME},
                    UseCase{"ctrl_alt_enter", "Enter", true, true, false, KeyUse::GAME}),
    [](const testing::TestParamInfo<UseCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zalt::host
