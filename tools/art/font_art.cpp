/*
 * Reads the text art line by line and sets one sheet pixel for each '#', carrying the current
 * glyph and its next row from line to line. The first bad line ends the reading, so the sheet may
 * then be partly filled.
 */
#include "tools/art/font_art.h"

#include <fstream>
#include <set>

namespace zalt::art {

std::string readFontArt(const std::string& path, IndexedImage& sheet) {
    std::ifstream in(path);
    if (!in) return "cannot open " + path;
    sheet = IndexedImage{};
    std::set<int> seen;
    int glyph = -1;
    int row = 0;
    int lineNumber = 0;
    std::string line;
    auto where = [&] { return path + ":" + std::to_string(lineNumber) + ": "; };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank line closes the glyph, so ink after it needs a new "glyph" line; a ';' line
        // leaves the glyph open.
        if (line.empty()) {
            glyph = -1;
            continue;
        }
        if (line[0] == ';') continue;
        if (line.rfind("glyph ", 0) == 0) {
            int code = -1;
            try {
                code = std::stoi(line.substr(6));
            } catch (...) {
                return where() + "\"glyph\" needs a character code";
            }
            if (code < 32 || code > 159) return where() + "character codes run from 32 to 159";
            if (!seen.insert(code).second)
                return where() + "glyph " + std::to_string(code) + " is drawn twice";
            // Code 65 becomes glyph 33, whose cell starts at (264, 0).
            glyph = code - 32;
            row = 0;
            continue;
        }
        if (glyph < 0)
            return where() + "a row of ink outside a glyph (start one with \"glyph CODE\")";
        // Tested before drawing, as a ninth row or column would fall outside the glyph's cell.
        if (row == 8) return where() + "a glyph has at most 8 rows";
        if (line.size() > 8) return where() + "a glyph is at most 8 columns wide";
        for (std::size_t column = 0; column < line.size(); ++column) {
            if (line[column] != '#' && line[column] != '.')
                return where() + "rows hold only '#' (ink) and '.' (paper)";
            // Paper, short rows and missing rows keep the 0 of the new sheet.
            if (line[column] == '#')
                sheet.at(fontCellX(glyph) + static_cast<int>(column), fontCellY(glyph) + row) =
                    FONT_INK;
        }
        ++row;
    }
    return "";
}

}  // namespace zalt::art
