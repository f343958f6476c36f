/*
 * Decodes UTF-8 one character at a time, refusing ill-formed bytes. leadOf sorts the first byte,
 * firstCharacter checks and joins the bytes after it, and onlyCharacter accepts the result only if
 * it spans the whole text.
 */
#include "host/utf8.h"

#include <cstdint>

namespace zalt::host {

namespace {

// The range the byte after the lead may take; those after it are 80..BF.
// Narrower ranges keep out overlong forms (E0, F0), surrogates (ED) and
// code points above U+10FFFF (F4).
struct Lead {
    // 0 marks a byte that can start no character.
    std::size_t length;
    char32_t bits;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
};

Lead leadOf(std::uint8_t byte) {
    if (byte < 0x80) return {1, byte, 0, 0};
    // 80..BF only continue a character; C0 and C1 could start only overlong forms.
    if (byte < 0xC2) return {0, 0, 0, 0};
    if (byte < 0xE0) return {2, byte & 0x1Fu, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x0D, 0x80, 0x9F};
    if (byte < 0xF0) return {3, byte & 0x0Fu, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0, 0x90, 0xBF};
    if (byte < 0xF4) return {4, byte & 0x07u, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 4, 0x80, 0x8F};
    return {0, 0, 0, 0};
}

}  // namespace

Utf8Character firstCharacter(std::string_view text) {
    if (text.empty()) return {REPLACEMENT_CHARACTER, 0};
    const Lead lead = leadOf(static_cast<std::uint8_t>(text[0]));
    if (lead.length == 0) return {REPLACEMENT_CHARACTER, 1};
    char32_t codePoint = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<std::uint8_t>(i < text.size() ? text[i] : 0);
        const std::uint8_t low = i == 1 ? lead.secondLow : 0x80;
        const std::uint8_t high = i == 1 ? lead.secondHigh : 0xBF;
        // i counts the bytes that were still good: E2 82 41 gives length 2, and 41 is read next.
        if (i >= text.size() || byte < low || byte > high) return {REPLACEMENT_CHARACTER, i};
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = codePoint << 6 | (byte & 0x3Fu);
    }
    return {codePoint, lead.length};
}

char32_t onlyCharacter(std::string_view text) {
    const Utf8Character first = firstCharacter(text);
    return first.length != 0 && first.length == text.size() ? first.codePoint
                                                            : REPLACEMENT_CHARACTER;
}

}  // namespace zalt::host
