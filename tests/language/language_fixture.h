// What the language tests share: the catalogues in po/, the German texts the
// game's sources show, the real font, and a way back to German afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/zalt-po/po_catalogue.h"

namespace zalt::language {

// Every po/*.po file, parsed (file name, catalogue).
struct PoFile {
    std::string code;
    po::Catalogue catalogue;
};
std::vector<PoFile> poFiles();

// Every text that a PC("...") of the game's sources shows, once each.
std::vector<po::SourceText> gameTexts();

// The font of the game directory in the glyph tables; false without it.
bool loadRealFont();

// The whole file; empty when it cannot be read.
std::string readAll(const std::filesystem::path& path);

// The game's text in the PC character set.
std::string pc(const std::string& utf8);

class LanguageTest : public ::testing::Test {
  protected:
    void TearDown() override;
};

}  // namespace zalt::language
