// The PO reader and the finder of the game's texts: what translators' tools
// write is read, anything else is refused with the line it is on.
#include <gtest/gtest.h>

#include <string>

#include "tools/zalt-po/po_catalogue.h"

namespace zalt::po {
namespace {

// One catalogue mixes the forms to be read: a header, three kinds of comment, a msgctxt, strings
// over several lines, escapes, entries without a blank line between them and a final line ending
// in CR LF.
TEST(PoReader, ReadsWhatTranslatorsToolsWrite) {
    const Catalogue c = parseCatalogue(
        "# translator's note\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#. sentence line: a verb\n"
        "#: state/world_names.h\n"
        "msgid \"Benutze \"\n"
        "msgstr \"Use \"\n"
        "\n"
        "#, fuzzy\n"
        "msgid \"Nix \"\n"
        "msgstr \"Nothing \"\n"
        "msgctxt \"picture\"\n"
        "msgid \"Laden\"\n"
        "msgstr \"Load\"\n"
        "\n"
        "msgid \"\"\n"
        "\"Zwei\\n\"\n"
        "\"Zeilen \\\"so\\\"\"\n"
        "msgstr \"Two\\nlines \\\"so\\\"\"\n"
        "msgid \"Leer\"\n"
        "msgstr \"\"\r\n");
    ASSERT_EQ(c.error, "");
    // Six msgids stand in the text, but the header, whose msgid is empty, is not kept as an entry.
    ASSERT_EQ(c.entries.size(), 5u);
    EXPECT_EQ(c.entries[0].msgid, "Benutze ");
    EXPECT_EQ(c.entries[0].msgstr, "Use ");
    EXPECT_EQ(c.entries[0].comment, "sentence line: a verb");
    // The line of an entry is that of its msgid, not of the comments two lines above it.
    EXPECT_EQ(c.entries[0].line, 8);
    EXPECT_TRUE(translated(c.entries[0]));
    EXPECT_TRUE(c.entries[1].fuzzy);
    // A fuzzy entry keeps its msgstr but does not count as translated.
    EXPECT_FALSE(translated(c.entries[1]));
    EXPECT_EQ(c.entries[2].context, "picture");
    // An entry with a context does not count as translated either, although its msgstr is filled;
    // whoever needs it must look at context and msgstr directly.
    EXPECT_FALSE(translated(c.entries[2]));
    // An empty first string does not make a header when more strings follow: the pieces are joined
    // before the msgid is judged.
    EXPECT_EQ(c.entries[3].msgid, "Zwei\nZeilen \"so\"");
    EXPECT_EQ(c.entries[3].msgstr, "Two\nlines \"so\"");
    EXPECT_FALSE(translated(c.entries[4]));
}

// A faulty catalogue and the whole message expected for it, line number included.
struct Refused {
    const char* text;
    const char* error;
};

class PoRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(PoRefused, WithTheLineAndTheReason) {
    EXPECT_EQ(parseCatalogue(GetParam().text).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PoRefused,
    ::testing::Values(Refused{"msgid \"a\"\n", "line 1: an entry needs both msgid and msgstr"},
                      Refused{"msgstr \"a\"\n", "line 1: msgstr without msgid"},
                      Refused{"msgid \"a\"\nmsgid \"b\"\n", "line 2: a second msgid in one entry"},
                      Refused{"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n",
                              "line 3: a second msgstr in one entry"},
                      Refused{"msgid \"a\nmsgstr \"b\"\n",
                              "line 1: a string without its closing quote"},
                      Refused{"msgid \"a\\q\"\nmsgstr \"b\"\n", "line 1: unknown escape \\q"},
                      Refused{"msgid \"a\" x\nmsgstr \"b\"\n", "line 1: text after the string"},
                      Refused{"msgid a\nmsgstr \"b\"\n", "line 1: a quoted string is expected"},
                      Refused{"\"a\"\n", "line 1: a string outside msgctxt, msgid or msgstr"},
                      Refused{"msgid_plural \"a\"\n", "line 1: unknown keyword 'msgid_plural'"},
                      Refused{"msgid \"a\"\nmsgctxt \"c\"\n", "line 2: msgctxt after msgid"},
                      Refused{"msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n",
                              "line 4: the msgid of line 1 once more"}));

TEST(PoReader, RefusesWhatIsTooLarge) {
    // A single long comment line has no fault but its size, one byte over the limit.
    EXPECT_NE(parseCatalogue(std::string(CATALOGUE_LIMIT + 1, '#')).error, "");
    const std::string longText =
        "msgid \"" + std::string(TEXT_LIMIT + 1, 'a') + "\"\nmsgstr \"b\"\n";
    // The text is one byte over TEXT_LIMIT, and the message gives that limit as a number, so
    // changing the constant means changing this string.
    EXPECT_EQ(parseCatalogue(longText).error, "line 1: a text longer than 4096 bytes");
}

TEST(PoReader, TheGamesCharacterSet) {
    EXPECT_EQ(toPc("Tür Öl Ä ü ä ö Ü"), std::string("T\x81r \x99l \x8E \x81 \x84 \x94 \x9A"));
    EXPECT_EQ(toPc("caf\xC3\xA9"), std::nullopt);  // é has no glyph
    // The literal is split because e is a hex digit and would be taken into the escape before it.
    EXPECT_EQ(toPc("Stra\xC3\x9F"
                   "e"),
              std::nullopt);  // nor ß
    // The first byte of a two-byte UTF-8 character with nothing after it is refused, not read past
    // the end.
    EXPECT_EQ(toPc("\xC3"), std::nullopt);
    // Bytes outside ASCII become octal escapes, 0x81 being \201. These end after three digits, so
    // a following letter or digit cannot change them as it could a hex escape. The question mark
    // is escaped too and so cannot begin a trigraph.
    EXPECT_EQ(cppLiteral(std::string("T\x81r \"a\"\\?")), "\"T\\201r \\\"a\\\"\\\\\\077\"");
}

// Nine lines yield two texts. Left out are PC in comments, in its own #define, inside a string and
// as the tail of NAPC, and also a picture path and a lone digit.
TEST(SourceTexts, AreTheLiteralsOfPcOutsideComments) {
    const std::string source =
        "// PC(\"in a comment\")\n"
        "#define PC(utf8) (x)\n"
        "const char* a = PC(\"Erste \"\n"
        "                   \"Zeile\");  /* PC(\"nor here\") */\n"
        "const char* b = \"PC(\\\"in a string\\\")\";\n"
        "const char* c = NAPC(\"not ours\");\n"
        "const char* d = PC(\"grafik\\\\haus.lbm\");\n"
        "const char* e = PC(\"7\");\n"
        "const char* f = PC( \"Tür \" );\n";
    const auto texts = extractTexts(source, "x.cpp");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Erste Zeile");
    // Adjacent literals form one text, placed on the line where the PC call begins.
    EXPECT_EQ(texts[0].line, 3);
    // The space at the end belongs to the text and is kept.
    EXPECT_EQ(texts[1].text, "Tür ");
    EXPECT_EQ(texts[1].line, 9);
    EXPECT_EQ(texts[1].file, "x.cpp");
}

}  // namespace
}  // namespace zalt::po
