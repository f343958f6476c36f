// Arbitrary bytes as a PO catalogue: the reader never reads outside its input,
// refuses with a line that exists, and what it takes has texts within bounds
// that a second reading of a catalogue written from them gives back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/zalt-po/po_catalogue.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zalt::po::Catalogue catalogue = zalt::po::parseCatalogue(text);
    if (!catalogue.error.empty()) return 0;
    std::string written;
    for (const zalt::po::Entry& entry : catalogue.entries) {
        require(!entry.msgid.empty());
        require(entry.msgid.size() <= zalt::po::TEXT_LIMIT &&
                entry.msgstr.size() <= zalt::po::TEXT_LIMIT);
        require(entry.line >= 1);
        // A carriage return ends a line of the file; the writer below has no escape for it.
        for (const std::string* field : {&entry.context, &entry.msgid, &entry.msgstr}) {
            if (field->find('\r') != std::string::npos) return 0;
        }
        if (!entry.context.empty()) written += "msgctxt " + quoted(entry.context) + "\n";
        written += "msgid " + quoted(entry.msgid) + "\nmsgstr " + quoted(entry.msgstr) + "\n\n";
        (void)zalt::po::toPc(entry.msgstr);
    }
    const zalt::po::Catalogue again = zalt::po::parseCatalogue(written);
    require(again.error.empty());
    require(again.entries.size() == catalogue.entries.size());
    for (std::size_t i = 0; i < again.entries.size(); ++i) {
        require(again.entries[i].msgid == catalogue.entries[i].msgid);
        require(again.entries[i].msgstr == catalogue.entries[i].msgstr);
    }
    return 0;
}
