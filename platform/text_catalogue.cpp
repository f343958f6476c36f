// The active language and the lookup from a German text to its translation.
#include "platform/text_catalogue.h"

#include <algorithm>
#include <cstring>

#include "host/host.h"

namespace zalt {
namespace {

const Catalogue* active = nullptr;

}  // namespace

const Catalogue* findCatalogue(std::string_view code) {
    for (std::size_t i = 0; i < CATALOGUE_COUNT; ++i) {
        if (code == CATALOGUES[i].code) return &CATALOGUES[i];
    }
    return nullptr;
}

bool knownLanguage(std::string_view code) {
    return code == GERMAN || findCatalogue(code) != nullptr;
}

bool setLanguage(std::string_view code) {
    if (!knownLanguage(code)) return false;
    active = findCatalogue(code);
    // The pictures with another language's labels lie in a folder of their
    // own; German pictures are the game's own.
    host::setPictureLanguage(active == nullptr ? nullptr : active->code);
    return true;
}

const char* currentLanguage() {
    return active == nullptr ? GERMAN.data() : active->code;
}

const char* translate(const Catalogue* catalogue, const char* german) {
    if (catalogue == nullptr || german == nullptr) return german;
    const std::uint32_t hash = textHash(german);
    const CatalogueEntry* first = catalogue->entries;
    const CatalogueEntry* last = first + catalogue->count;
    const CatalogueEntry* at = std::lower_bound(
        first, last, hash, [](const CatalogueEntry& e, std::uint32_t h) { return e.hash < h; });
    for (; at != last && at->hash == hash; ++at) {
        if (std::strcmp(at->german, german) == 0) return at->text;
    }
    return german;
}

const char* localized(const char* german) {
    return translate(active, german);
}

}  // namespace zalt
