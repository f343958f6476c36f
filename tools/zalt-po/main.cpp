// zalt-po: the texts of the game's languages.
//
//   zalt-po tables OUT.cpp [PO...]
//       makes the constant tables of every catalogue (po/en.po is the
//       language "en") into one C++ source for the game.
//   zalt-po template OUT.pot SOURCE...
//       writes the template a translator starts a new catalogue from: every
//       German text of the sources, once, with the places it is used.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_catalogue.h"
#include "tools/zalt-po/po_catalogue.h"

namespace fs = std::filesystem;
using namespace zalt::po;

namespace {

// Returns the exit code 2, so main can return the call itself; the commands use 1 for their own
// failures.
int usage() {
    std::fprintf(stderr,
                 "usage: zalt-po tables OUT.cpp [PO...]\n"
                 "       zalt-po template OUT.pot SOURCE...\n");
    return 2;
}

// Reads in binary mode, so writeIfChanged compares the very bytes it would write. A file that
// cannot be opened leaves text unchanged.
bool readFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// Writes only a changed file, so that the game is not compiled again for nothing.
bool writeIfChanged(const fs::path& path, const std::string& text) {
    std::string old;
    if (readFile(path, old) && old == text) return true;
    // The new text goes into a file beside the target and is then renamed over it, so a write that
    // fails here leaves the old target in place.
    const fs::path part = path.string() + ".part";
    {
        // The inner block ends the stream's life: the file is closed before it is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    // With an error code, a failed rename comes back as false instead of an exception.
    std::error_code error;
    fs::rename(part, path, error);
    return !error;
}

// A language code is the PO file's name: a few lower-case letters.
bool validCode(const std::string& code) {
    // The code becomes part of C++ names such as ENTRIES_en, so nothing but letters may pass:
    // "pt-br" is refused.
    return !code.empty() && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// One line of a generated table. Both texts are in the game's PC character set, and the hash is
// taken from the German PC bytes, not from the UTF-8 of the catalogue.
struct Row {
    std::uint32_t hash;
    std::string german;
    std::string text;
};

// Gathers the whole source in memory and writes it at the end, so a catalogue that is misnamed,
// unreadable or malformed returns 1 without touching the output file.
int tables(const fs::path& out, const std::vector<fs::path>& catalogues) {
    std::string cpp =
        "// Made by zalt-po from the catalogues in po/; edit those, not this.\n"
        "#include \"platform/text_catalogue.h\"\n\nnamespace zalt {\nnamespace {\n\n";
    std::vector<std::string> codes;
    for (const fs::path& path : catalogues) {
        const std::string code = path.stem().string();
        // German is the language of the msgids themselves, so it can have no catalogue.
        if (!validCode(code) || code == zalt::GERMAN) {
            std::fprintf(stderr, "zalt-po: %s: not a language's catalogue name\n",
                         path.string().c_str());
            return 1;
        }
        std::string text;
        if (!readFile(path, text)) {
            std::fprintf(stderr, "zalt-po: cannot read %s\n", path.string().c_str());
            return 1;
        }
        const Catalogue catalogue = parseCatalogue(text);
        if (!catalogue.error.empty()) {
            std::fprintf(stderr, "zalt-po: %s: %s\n", path.string().c_str(),
                         catalogue.error.c_str());
            return 1;
        }
        std::vector<Row> rows;
        for (const Entry& entry : catalogue.entries) {
            if (!translated(entry)) continue;
            // Both texts must convert in full; one character without a place in the PC set stops
            // the run and is reported with the line of the entry's msgid.
            const auto german = toPc(entry.msgid);
            const auto translation = toPc(entry.msgstr);
            if (!german || !translation) {
                std::fprintf(stderr,
                             "zalt-po: %s: line %d: a character the game's font does not have\n",
                             path.string().c_str(), entry.line);
                return 1;
            }
            rows.push_back({zalt::textHash(*german), *german, *translation});
        }
        // Sorted by hash, with the German text deciding between equal hashes, the rows come out
        // the same however the catalogue is arranged. Moving entries about therefore does not
        // change the generated file.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.hash != b.hash ? a.hash < b.hash : a.german < b.german;
        });
        cpp += "constexpr CatalogueEntry ENTRIES_" + code + "[] = {\n";
        for (const Row& row : rows) {
            // Needs 12 bytes: "0x", eight digits, "u" and the closing zero. A hash of 31 is
            // written as 0x0000001Fu.
            char hash[16];
            std::snprintf(hash, sizeof hash, "0x%08Xu", row.hash);
            cpp += std::string("    {") + hash + ",\n     " + cppLiteral(row.german) + ",\n     " +
                   cppLiteral(row.text) + "},\n";
        }
        // C++ allows no array without elements, so an empty catalogue gets one dummy row; COUNT_
        // comes from rows and stays 0.
        if (rows.empty()) cpp += "    {0, \"\", \"\"},\n";
        cpp += "};\nconstexpr std::size_t COUNT_" + code + " = " + std::to_string(rows.size()) +
               ";\n\n";
        codes.push_back(code);
    }
    cpp += "}  // namespace\n\nconst Catalogue CATALOGUES[] = {\n";
    for (const std::string& code : codes)
        cpp += "    {\"" + code + "\", ENTRIES_" + code + ", COUNT_" + code + "},\n";
    // The same dummy element for a run without catalogues, with CATALOGUE_COUNT at 0.
    if (codes.empty()) cpp += "    {\"\", nullptr, 0},\n";
    cpp += "};\nconst std::size_t CATALOGUE_COUNT = " + std::to_string(codes.size()) +
           ";\n\n}  // namespace zalt\n";
    if (!writeIfChanged(out, cpp)) {
        std::fprintf(stderr, "zalt-po: cannot write %s\n", out.string().c_str());
        return 1;
    }
    return 0;
}

// Writes a text as PO strings, with a new string after each newline. A text with newlines starts
// with an empty string on the keyword's line: a, newline, b gives "", then "a\n", then "b".
std::string poQuoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n')
            out += "\\n\"\n\"";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    out += "\"";
    // A text that ends in a newline would leave an empty string on a last line of its own; these
    // three characters, the line break and two quotes, are cut off.
    if (out.ends_with("\n\"\"")) out.resize(out.size() - 3);
    return text.find('\n') != std::string::npos ? "\"\"\n" + out : out;
}

int writeTemplate(const fs::path& out, const std::vector<fs::path>& sources) {
    // The map sorts by text, so this list keeps the order in which the texts were first found.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> places;
    for (const fs::path& source : sources) {
        std::string text;
        if (!readFile(source, text)) {
            std::fprintf(stderr, "zalt-po: cannot read %s\n", source.string().c_str());
            return 1;
        }
        for (const SourceText& found : extractTexts(text, source.string())) {
            // The lookup creates an empty list for a new text, and that emptiness marks the first
            // find. A text used in two places thus gives one msgid with two places.
            auto& where = places[found.text];
            if (where.empty()) order.push_back(found.text);
            where.push_back(found.file + ":" + std::to_string(found.line));
        }
    }
    // The header is the entry with the empty msgid, which parseCatalogue reads but leaves out of
    // its entries.
    std::string pot =
        "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Zalt\\n\"\n\"PO-Revision-Date: YEAR-MO-DA "
        "HO:MI+ZONE\\n\"\n"
        "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n\"Language-Team: "
        "LANGUAGE\\n\"\n\"Language: \\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const std::string& text : order) {
        // Places stand on one "#:" line, such as "#: a.cpp:12 b.cpp:40"; parseCatalogue passes
        // over such lines.
        pot += "\n#:";
        for (const std::string& place : places[text]) pot += " " + place;
        pot += "\nmsgid " + poQuoted(text) + "\nmsgstr \"\"\n";
    }
    if (!writeIfChanged(out, pot)) {
        std::fprintf(stderr, "zalt-po: cannot write %s\n", out.string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Also guards the line that builds inputs: with fewer than three arguments, argv + 3 would lie
    // beyond argv + argc.
    if (argc < 3) return usage();
    const std::string command = argv[1];
    // May be empty: tables then writes a source without languages, and template writes the header
    // alone.
    std::vector<fs::path> inputs(argv + 3, argv + argc);
    if (command == "tables") return tables(argv[2], inputs);
    if (command == "template") return writeTemplate(argv[2], inputs);
    return usage();
}
