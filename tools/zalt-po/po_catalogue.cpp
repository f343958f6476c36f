/*
 * Turns PO text into entries, finds the German texts in C++ sources, and converts texts to PC
 * bytes and to C++ literals. The parser goes line by line and fills one open entry, which is
 * stored when a blank line, the end of the text, or a comment or keyword after its msgstr closes
 * it. Catalogue strings and source literals pass through the same reader, so a msgid and the
 * literal it came from decode to equal bytes. The first error ends the parsing but leaves the
 * entries stored so far, so callers must test error before they use them.
 */
#include "tools/zalt-po/po_catalogue.h"

#include "state/pc_text.h"

#include <cstdio>

namespace zalt::po {
namespace {

struct Cursor {
    std::string_view text;
    std::size_t at = 0;
    int line = 1;
};

std::string lineError(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// One quoted string with the C escapes gettext writes; appends to out.
bool readQuoted(std::string_view s, std::size_t& i, std::string& out, std::string& error) {
    // i must stand on the opening quote. On success it stands just behind the closing one, which
    // lets the caller see whether anything follows.
    if (i >= s.size() || s[i] != '"') {
        error = "a quoted string is expected";
        return false;
    }
    for (++i; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            ++i;
            return true;
        }
        if (c == '\\') {
            // A backslash as the last character leaves the loop and is reported as a missing
            // closing quote.
            if (++i >= s.size()) break;
            switch (s[i]) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '\'':
                    out += '\'';
                    break;
                default:
                    // Other escapes, such as \x41, are refused rather than copied.
                    error = "unknown escape \\" + std::string(1, s[i]);
                    return false;
            }
        } else {
            out += c;
        }
        // Measures all of out, not just this string, so a text spread over many lines meets the
        // same limit: 4096 bytes pass, one more fails.
        if (out.size() > TEXT_LIMIT) {
            error = "a text longer than " + std::to_string(TEXT_LIMIT) + " bytes";
            return false;
        }
    }
    error = "a string without its closing quote";
    return false;
}

// Returns a view into the caller's text and copies nothing.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The carriage return goes too, so files with CRLF line ends read the same.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The string that a line starting with a quote continues; with none, such a line is an error.
enum class Field { none, context, msgid, msgstr };

}  // namespace

Catalogue parseCatalogue(std::string_view text) {
    Catalogue result;
    if (text.size() > CATALOGUE_LIMIT) {
        result.error = "the catalogue is larger than " + std::to_string(CATALOGUE_LIMIT) + " bytes";
        return result;
    }
    Entry entry;
    bool haveId = false, haveStr = false;
    Field field = Field::none;
    int lineNumber = 0;
    // Closes the open entry and starts a fresh one; false means that result.error is set and
    // parsing must stop.
    auto finish = [&]() -> bool {
        // Only comments or flags were gathered. They are dropped here, so a comment followed by a
        // blank line does not reach the next entry.
        if (!haveId && !haveStr && entry.context.empty()) {
            entry = Entry{};
            return true;
        }
        if (!haveId || !haveStr) {
            result.error = lineError(entry.line, "an entry needs both msgid and msgstr");
            return false;
        }
        if (!entry.msgid.empty()) result.entries.push_back(entry);
        // The whole entry is reset, so the comment and the fuzzy mark do not carry over to the
        // next one.
        entry = Entry{};
        haveId = haveStr = false;
        field = Field::none;
        return true;
    };
    std::size_t start = 0;
    // The last line needs no newline, and an empty text counts as one blank line, which gives no
    // entries and no error.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        ++lineNumber;
        start = end + 1;
        std::string error;
        if (line.empty()) {
            // A blank line between msgid and msgstr is an error, since finish finds the entry
            // incomplete.
            if (!finish()) return result;
        } else if (line[0] == '#') {
            // A comment after a msgstr belongs to the next entry, so entries need no blank line
            // between them. Between msgid and msgstr it leaves the entry open. Obsolete entries,
            // marked "#~", are passed over as comments.
            if (haveStr && !finish()) return result;
            if (line.starts_with("#.")) {
                if (!entry.comment.empty()) entry.comment += '\n';
                entry.comment += trimmed(line.substr(2));
            } else if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
                entry.fuzzy = true;
            }
        } else if (line[0] == '"') {
            std::string* target = field == Field::context  ? &entry.context
                                  : field == Field::msgid  ? &entry.msgid
                                  : field == Field::msgstr ? &entry.msgstr
                                                           : nullptr;
            // The line is already trimmed, so i short of its end means other text after the
            // closing quote, as in "a" b.
            std::size_t i = 0;
            if (target == nullptr)
                error = "a string outside msgctxt, msgid or msgstr";
            else if (readQuoted(line, i, *target, error) && i != line.size())
                error = "text after the string";
        } else {
            const std::size_t space = line.find_first_of(" \t");
            // A keyword with nothing behind it takes the whole line and leaves rest empty, which
            // readQuoted then refuses.
            const std::string_view keyword = line.substr(0, space);
            std::string_view rest =
                space == std::string_view::npos ? "" : trimmed(line.substr(space));
            if (keyword == "msgctxt") {
                if (haveStr && !finish()) return result;
                if (haveId) error = "msgctxt after msgid";
                field = Field::context;
            } else if (keyword == "msgid") {
                // A finished entry is closed first; if the open one has a msgid but no msgstr yet,
                // this is a second msgid.
                if (haveStr && !finish()) return result;
                if (haveId) error = "a second msgid in one entry";
                haveId = true;
                // Later messages about the entry, here and in zalt-po, name this line.
                entry.line = lineNumber;
                field = Field::msgid;
            } else if (keyword == "msgstr") {
                if (!haveId)
                    error = "msgstr without msgid";
                else if (haveStr)
                    error = "a second msgstr in one entry";
                haveStr = true;
                field = Field::msgstr;
            } else {
                // Plural forms (msgid_plural, msgstr[0]) end here too, so a catalogue that has
                // them is refused. The message shows at most 20 characters of the word.
                error = "unknown keyword '" + std::string(keyword.substr(0, 20)) + "'";
            }
            // The string is read only if the keyword was in order, so the first error is the one
            // reported.
            if (error.empty() && result.error.empty()) {
                std::string* target = field == Field::context ? &entry.context
                                      : field == Field::msgid ? &entry.msgid
                                                              : &entry.msgstr;
                std::size_t i = 0;
                if (readQuoted(rest, i, *target, error) && i != rest.size())
                    error = "text after the string";
            }
        }
        if (!result.error.empty()) return result;
        if (!error.empty()) {
            result.error = lineError(lineNumber, error);
            return result;
        }
        if (end == text.size()) break;
    }
    // Closes the last entry, which may end without a blank line.
    if (!finish()) return result;
    // Compares each entry with those before it and reports the later of two equals. The same msgid
    // under different contexts is allowed.
    for (std::size_t i = 0; i < result.entries.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            if (result.entries[k].msgid == result.entries[i].msgid &&
                result.entries[k].context == result.entries[i].context) {
                result.error = lineError(
                    result.entries[i].line,
                    "the msgid of line " + std::to_string(result.entries[k].line) + " once more");
                return result;
            }
        }
    }
    return result;
}

bool translated(const Entry& entry) {
    // Leaving out entries with a context also means that a parsed catalogue yields each German
    // text at most once, since rows in the tables carry no context.
    return !entry.fuzzy && !entry.msgstr.empty() && entry.context.empty();
}

std::optional<std::string> toPc(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // The lead byte 0xC3 covers U+00C0 to U+00FF. The letter ä is C3 A4, and its second byte
        // goes to pcUmlaut, where 0 means no place in the set. A euro sign, E2 82 AC, is refused
        // at its first byte.
        if (c != 0xC3 || i + 1 >= utf8.size()) return std::nullopt;
        const unsigned char pc = pcUmlaut(static_cast<unsigned char>(utf8[++i]));
        if (pc == 0) return std::nullopt;
        out += static_cast<char>(pc);
    }
    return out;
}

namespace {

// Bytes from 0x80 up count as letters, so a text of a single umlaut is kept.
bool isLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

bool isWordChar(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Skips blanks and comments; false at the end of the source.
bool skipSpace(std::string_view s, std::size_t& i, int& line) {
    while (i < s.size()) {
        if (s[i] == '\n') {
            ++line;
            ++i;
        } else if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
            ++i;
        } else if (s.substr(i, 2) == "//") {
            // Stops on the newline, not behind it, so that the next round counts the line.
            const std::size_t end = s.find('\n', i);
            i = end == std::string_view::npos ? s.size() : end;
        } else if (s.substr(i, 2) == "/*") {
            const std::size_t end = s.find("*/", i + 2);
            for (std::size_t k = i; k < (end == std::string_view::npos ? s.size() : end); ++k)
                line += s[k] == '\n';
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<SourceText> extractTexts(std::string_view s, std::string_view file) {
    std::vector<SourceText> found;
    int line = 1;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (s.substr(i, 2) == "//" || s.substr(i, 2) == "/*") {
            skipSpace(s, i, line);
        } else if (c == '"' || c == '\'') {
            // Another literal: skipped whole, so that a "PC(" inside it is not a text.
            for (++i; i < s.size() && s[i] != c && s[i] != '\n'; ++i)
                if (s[i] == '\\') ++i;
            ++i;
        } else if (s.substr(i, 3) == "PC(" && (i == 0 || !isWordChar(s[i - 1]))) {
            // The place reported is the line of the PC( itself, even if its literals stand further
            // down.
            const int at = line;
            i += 3;
            std::string text;
            bool any = false;
            std::string error;
            // Joins adjacent literals as the C++ compiler does, with blanks, line ends and
            // comments allowed between them.
            while (skipSpace(s, i, line) && s[i] == '"') {
                std::size_t k = i;
                if (!readQuoted(s, k, text, error)) break;
                // Moves on only after a whole string. After an error i still stands on the opening
                // quote, and the outer loop passes over that literal like any other.
                i = k;
                any = true;
            }
            if (!any || !error.empty()) continue;  // the macro's definition, PC(utf8)
            bool letter = false;
            for (const char ch : text) letter = letter || isLetter(static_cast<unsigned char>(ch));
            // Compared after decoding, so the prefix has one backslash here where the source
            // writes two. A text such as "12:30" drops out for want of a letter.
            if (!letter || text.starts_with("grafik\\")) continue;
            found.push_back({text, std::string(file), at});
        } else {
            ++i;
        }
    }
    return found;
}

std::string cppLiteral(std::string_view pc) {
    std::string out = "\"";
    for (const char ch : pc) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c >= 32 && c < 127 && c != '?') {
            out += ch;
        } else {
            // Always three digits, the most an octal escape can take, so a digit that follows is
            // not drawn into it: byte 0x84 before "1" becomes \2041.
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        }
    }
    return out + "\"";
}

}  // namespace zalt::po
