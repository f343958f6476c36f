#include "host/pc_keys.h"

#include <array>
#include <string_view>

namespace zalt::host {

namespace {

// PC character codes 128..159, the accented letters the font can draw.
constexpr std::array<char32_t, 32> PC_HIGH_CHARACTERS{
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ'};

constexpr std::uint8_t PC_SHARP_S = 225;

// Each row of the PC keyboard: the characters of its keys, unshifted and
// shifted, and the scan code of its first key.
struct KeyRow {
    std::string_view plain;
    std::string_view shifted;
    std::uint8_t firstScan;
};
constexpr std::array<KeyRow, 4> KEY_ROWS{{
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B},
}};

}  // namespace

std::uint8_t pcCharacter(char32_t codePoint) {
    if (codePoint >= 32 && codePoint < 127) {
        return static_cast<std::uint8_t>(codePoint);
    }
    for (std::size_t i = 0; i < PC_HIGH_CHARACTERS.size(); ++i) {
        if (PC_HIGH_CHARACTERS[i] == codePoint) {
            return static_cast<std::uint8_t>(128 + i);
        }
    }
    return codePoint == U'ß' ? PC_SHARP_S : 0;
}

std::uint8_t scanCodeForCharacter(std::uint8_t character) {
    if (character == ' ') {
        return SCAN_SPACE;
    }
    for (const KeyRow& row : KEY_ROWS) {
        for (const std::string_view keys : {row.plain, row.shifted}) {
            const std::size_t at = keys.find(static_cast<char>(character));
            if (at != std::string_view::npos) {
                return static_cast<std::uint8_t>(row.firstScan + at);
            }
        }
    }
    return 0;
}

KeyPress characterKey(std::uint8_t character) {
    return KeyPress{character, scanCodeForCharacter(character)};
}

}  // namespace zalt::host
