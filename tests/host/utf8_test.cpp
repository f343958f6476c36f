// The one UTF-8 reader of the hosts and the script runner: every well-formed
// character read whole, every ill-formed sequence one replacement that takes
// no byte of the character after it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/comfort.h"
#include "host/utf8.h"

namespace zalt::host {
namespace {

constexpr char32_t BAD = REPLACEMENT_CHARACTER;

struct Utf8Case {
    const char* what;
    std::string bytes;
    char32_t codePoint;  // of the first character
    std::size_t length;  // bytes it takes
};

const Utf8Case CASES[] = {
    {"ASCII", "A", U'A', 1},
    {"the lowest two-byte", "\xC2\x80", 0x80, 2},
    {"an umlaut", "\xC3\xA4", U'ä', 2},
    {"the highest two-byte", "\xDF\xBF", 0x7FF, 2},
    {"the lowest three-byte", "\xE0\xA0\x80", 0x800, 3},
    {"the peseta sign", "\xE2\x82\xA7", U'₧', 3},
    {"the last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
    {"the first after the surrogates", "\xEE\x80\x80", 0xE000, 3},
    {"the lowest four-byte", "\xF0\x90\x80\x80", 0x10000, 4},
    {"the highest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    {"only the first character",
     "\xC3\xBC"
     "x",
     U'ü', 2},
    {"a lone continuation byte",
     "\x80"
     "A",
     BAD, 1},
    {"an overlong two-byte (C0)", "\xC0\xAF", BAD, 1},
    {"an overlong two-byte (C1)", "\xC1\xBF", BAD, 1},
    {"an overlong three-byte", "\xE0\x9F\xBF", BAD, 1},
    {"an overlong four-byte", "\xF0\x8F\xBF\xBF", BAD, 1},
    {"a surrogate", "\xED\xA0\x80", BAD, 1},
    {"above U+10FFFF", "\xF4\x90\x80\x80", BAD, 1},
    {"a lead that never leads (F5)", "\xF5\x80\x80\x80", BAD, 1},
    {"a lead that never leads (FF)", "\xFF", BAD, 1},
    {"a two-byte cut short", "\xC3", BAD, 1},
    {"a three-byte cut short", "\xE2\x82", BAD, 2},
    {"a four-byte cut short", "\xF0\x9F\x98", BAD, 3},
    {"a three-byte broken by ASCII",
     "\xE2\x82"
     "A",
     BAD, 2},
    {"a two-byte broken by a lead", "\xC3\xC3\xA4", BAD, 1},
    {"a NUL byte", std::string(1, '\0'), 0, 1},
};

TEST(Utf8, ReadsEachSequenceAsUnicodeAsks) {
    for (const Utf8Case& c : CASES) {
        const Utf8Character read = firstCharacter(c.bytes);
        EXPECT_EQ(read.codePoint, c.codePoint) << c.what;
        EXPECT_EQ(read.length, c.length) << c.what;
        EXPECT_EQ(onlyCharacter(c.bytes), c.length == c.bytes.size() ? c.codePoint : BAD) << c.what;
    }
}

TEST(Utf8, EmptyTextHasNoCharacter) {
    EXPECT_EQ(firstCharacter("").length, 0u);
    EXPECT_EQ(onlyCharacter(""), BAD);
}

// A note is the hosts' text the player reads: what the font lacks and what
// is not UTF-8 shows as '?', one for each ill-formed sequence.
TEST(Utf8, NoteShowsEachIllFormedSequenceAsOneQuestionMark) {
    ComfortView view{};
    setNote(view,
            "Gr\xC3\xBC\xC3\x9F"
            "e",
            "a\xE2\x82"
            "b\xF0\x9F\x98\x80"
            "c\xED\xA0\x80",
            false);
    EXPECT_STREQ(view.note[0], "Gr\x81?e");  // the font has no sharp s
    EXPECT_STREQ(view.note[1], "a?b?c???");
}

}  // namespace
}  // namespace zalt::host
