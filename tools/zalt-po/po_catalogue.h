// Reading GNU gettext PO catalogues and finding the game's texts in its
// sources, for zalt-po and the language tests. Both read outside input: every
// length is checked, and what cannot be read is refused with the line it is on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zalt::po {

constexpr std::size_t CATALOGUE_LIMIT = 1 << 20;  // bytes of one PO file
constexpr std::size_t TEXT_LIMIT = 4096;          // bytes of one msgid or msgstr

struct Entry {
    std::string context;  // msgctxt, empty when there is none
    std::string msgid;    // UTF-8, as in the file
    std::string msgstr;
    std::string comment;  // the "#." lines for the translator, joined by newlines
    bool fuzzy = false;
    int line = 0;  // where its msgid stands
};

struct Catalogue {
    std::vector<Entry> entries;  // in file order, the header (empty msgid) left out
    std::string error;           // "line N: ..." when the file was refused
};

Catalogue parseCatalogue(std::string_view text);

// The entries the game uses: neither fuzzy nor untranslated, without context.
bool translated(const Entry& entry);

// UTF-8 as the game's PC character set (the six umlauts beyond ASCII); empty
// when a character has no place in it.
std::optional<std::string> toPc(std::string_view utf8);

// A text shown by the game: the literal of a PC("...") in a source file.
struct SourceText {
    std::string text;  // UTF-8
    std::string file;
    int line = 0;
};

// Every PC("...") literal of one source file (adjacent literals joined),
// outside comments. Picture file names and texts without a letter (digits,
// empty names) are not shown as words and are left out.
std::vector<SourceText> extractTexts(std::string_view source, std::string_view file);

// A C++ string literal of PC bytes, printable ASCII as it is, the rest octal.
std::string cppLiteral(std::string_view pc);

}  // namespace zalt::po
