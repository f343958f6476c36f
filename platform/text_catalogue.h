// The languages of the game's texts. German is the game's own text and needs
// no table; every other language is a table made at build time from its PO
// catalogue (po/<code>.po), keyed by the German text. A German text becomes
// the active language's text where it is drawn, measured or fed to the ticker,
// so the world data, the StateBlock and the saved game stay language-neutral.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zalt {

constexpr std::string_view GERMAN = "de";

// One translated text: both sides in the PC character set.
struct CatalogueEntry {
    std::uint32_t hash;  // textHash of german; the table is sorted by it
    const char* german;
    const char* text;
};

struct Catalogue {
    const char* code;  // the PO file's name: "en" for po/en.po
    const CatalogueEntry* entries;
    std::size_t count;
};

// The tables made from po/*.po, one per language besides German.
extern const Catalogue CATALOGUES[];
extern const std::size_t CATALOGUE_COUNT;

// FNV-1a over the text's bytes.
constexpr std::uint32_t textHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The table of a language code; null for German and for unknown codes.
const Catalogue* findCatalogue(std::string_view code);
bool knownLanguage(std::string_view code);

// Every text from now on in this language ("de" or a catalogue's code), and
// its labelled pictures; false (and nothing changed) for an unknown code.
bool setLanguage(std::string_view code);
const char* currentLanguage();

// The text in the catalogue's language: its translation, or the text itself
// when the catalogue is null (German), the text is absent, or it is not in the
// catalogue (numbers, the sentence built from translated names).
const char* translate(const Catalogue* catalogue, const char* german);

// The same for the active language.
const char* localized(const char* german);

}  // namespace zalt
