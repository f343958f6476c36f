/*
 * Turns files on disk into what the language tests compare: catalogues and source texts come from
 * ZALT_SOURCE_DIR, the font from ZALT_GAME_DIR. Reading goes through readAll, so a file that
 * cannot be opened arrives as an empty string and not as an error. Both lists are built from
 * sorted input or sorted at the end, because directory order is unspecified. The language is
 * shared by the whole process, so the fixture sets it back after a test.
 */
#include "language_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/buffers.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "platform/text_catalogue.h"

namespace zalt::language {
namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<PoFile> poFiles() {
    std::vector<PoFile> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ZALT_SOURCE_DIR) / "po")) {
        if (entry.path().extension() != ".po") continue;
        files.push_back({entry.path().stem().string(), po::parseCatalogue(readAll(entry.path()))});
    }
    std::sort(files.begin(), files.end(),
              [](const PoFile& a, const PoFile& b) { return a.code < b.code; });
    return files;
}

std::vector<po::SourceText> gameTexts() {
    std::vector<fs::path> sources;
    for (const char* folder :
         {"state", "platform", "command", "scene", "world", "frame", "comfort"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(ZALT_SOURCE_DIR) / folder)) {
            const fs::path ext = entry.path().extension();
            if (ext == ".cpp" || ext == ".h") sources.push_back(entry.path());
        }
    }
    std::sort(sources.begin(), sources.end());
    std::vector<po::SourceText> texts;
    std::set<std::string> seen;
    for (const fs::path& source : sources) {
        const std::string name = fs::relative(source, ZALT_SOURCE_DIR).string();
        for (po::SourceText& text : po::extractTexts(readAll(source), name)) {
            // A text met again is dropped, so the file and line kept are those of its first use in
            // path order.
            if (seen.insert(text.text).second) texts.push_back(std::move(text));
        }
    }
    return texts;
}

bool loadRealFont() {
    const std::string file = readAll(fs::path(ZALT_GAME_DIR) / "grafik" / "font_vga.lbm");
    static PictureBuffer sheet;
    // A nonzero result of decodePicture counts as failure; the glyph tables are then left as they
    // were.
    if (file.empty() || !decodePicture(reinterpret_cast<const std::uint8_t*>(file.data()),
                                       static_cast<std::uint32_t>(file.size()), sheet))
        return false;
    buildFont(sheet);
    return true;
}

std::string pc(const std::string& utf8) {
    // Text that cannot be converted becomes this marker, so a test goes on and measures or
    // compares the marker instead.
    return po::toPc(utf8).value_or("(not in the PC character set)");
}

void LanguageTest::TearDown() {
    setLanguage(GERMAN);
    resetText();
}

}  // namespace zalt::language
