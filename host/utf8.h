// The one reader of UTF-8 text the hosts receive (typed text, key names,
// notes) and the script runner reads: strict, as Unicode asks.
#pragma once

#include <cstddef>
#include <string_view>

namespace zalt::host {

// What an ill-formed sequence reads as.
constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

struct Utf8Character {
    char32_t codePoint;  // REPLACEMENT_CHARACTER for an ill-formed sequence
    std::size_t length;  // bytes taken; 0 only for empty text
};

// The character at the start of the text. Only the shortest form of a code
// point up to U+10FFFF that is no surrogate is read; anything else is one
// REPLACEMENT_CHARACTER taking the longest start of a well-formed sequence
// there is (at least one byte), so the next character is read after it.
Utf8Character firstCharacter(std::string_view text);

// The text's only character, or REPLACEMENT_CHARACTER when it holds none, more
// than one, or an ill-formed sequence.
char32_t onlyCharacter(std::string_view text);

}  // namespace zalt::host
