// The catalogues: read without fault, one entry for every text of the game and
// none besides, made into tables that give what the catalogue says.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "fixtures/temp_dir.h"
#include "host/host.h"
#include "language_fixture.h"
#include "platform/font.h"
#include "platform/text_catalogue.h"
#include "platform/ticker.h"
#include "state/pc_text.h"

namespace zalt::language {
namespace {

// Parses each .po file through the fixture and expects an empty error string, then checks that the
// file's code is one the compiled tables know, so a catalogue cannot lie in the folder without
// being built in.
TEST_F(LanguageTest, EveryCatalogueReadsAndIsALanguageOfTheGame) {
    const auto files = poFiles();
    // The checks sit in a loop over the files, so an empty list would pass without testing
    // anything.
    ASSERT_FALSE(files.empty());
    for (const PoFile& file : files) {
        EXPECT_EQ(file.catalogue.error, "") << file.code << ".po";
        EXPECT_TRUE(knownLanguage(file.code)) << file.code << ".po is not in the game's tables";
    }
    // Checked apart from the loop, so English must be in the tables whatever files were found.
    EXPECT_TRUE(knownLanguage("en"));
}

// Compares two sets both ways: the texts gathered from the game against the msgids of each
// catalogue. Findings are collected in one string per direction, so a single failure lists every
// text concerned.
TEST_F(LanguageTest, EveryTextOfTheGameHasItsTranslationAndNoneIsLeftOver) {
    const auto texts = gameTexts();
    // A floor for the gathering itself: if it found few or no texts, hardly any translation could
    // be reported missing.
    ASSERT_GT(texts.size(), 250u);
    std::set<std::string> inGame;
    for (const auto& text : texts) inGame.insert(text.text);
    for (const PoFile& file : poFiles()) {
        std::set<std::string> translated;
        std::string leftOver;
        for (const po::Entry& entry : file.catalogue.entries) {
            if (po::translated(entry)) translated.insert(entry.msgid);
            if (!entry.context.empty()) continue;  // a picture's label: the fit test's
            if (inGame.count(entry.msgid) != 0) continue;
            leftOver += "\n  line " + std::to_string(entry.line) + ": \"" + entry.msgid + "\"";
        }
        std::string missing;
        for (const auto& text : texts) {
            if (translated.count(text.text) == 0)
                missing += "\n  " + text.file + ": \"" + text.text + "\"";
        }
        EXPECT_EQ(missing, "") << file.code << ".po has no translation (or a fuzzy one) for:";
        EXPECT_EQ(leftOver, "") << file.code << ".po translates texts the game no longer shows:";
    }
}

// Looks up each translated entry in the built table and compares it with the .po file. Both sides
// go through pc() first, because the tables hold the PC character set while the catalogue's
// strings do not.
TEST_F(LanguageTest, TheTablesGiveWhatTheCatalogueSays) {
    for (const PoFile& file : poFiles()) {
        const Catalogue* catalogue = findCatalogue(file.code);
        // Must stop the test here, as the catalogue is dereferenced for its count below.
        ASSERT_NE(catalogue, nullptr) << file.code;
        std::size_t count = 0;
        for (const po::Entry& entry : file.catalogue.entries) {
            if (!po::translated(entry)) continue;
            ++count;
            const std::string german = pc(entry.msgid);
            EXPECT_STREQ(translate(catalogue, german.c_str()), pc(entry.msgstr).c_str())
                << entry.msgid;
        }
        // The lookups above show that no entry is lost; the equal count shows that the table holds
        // nothing more, such as an entry left untranslated.
        EXPECT_EQ(catalogue->count, count) << file.code;
    }
}

// Texts are translated where they are drawn and again where they are measured;
// a translation must therefore come back as itself.
TEST_F(LanguageTest, ATranslationLooksUpAsItself) {
    for (const PoFile& file : poFiles()) {
        const Catalogue* catalogue = findCatalogue(file.code);
        for (const po::Entry& entry : file.catalogue.entries) {
            if (!po::translated(entry)) continue;
            const std::string text = pc(entry.msgstr);
            // Holds when the translation is no key of the table, or is a key that maps to itself.
            // If it were the German of another entry, the second lookup would turn it into that
            // entry's translation.
            EXPECT_STREQ(translate(catalogue, text.c_str()), text.c_str())
                << file.code << ": \"" << entry.msgstr << "\" is the German text of another entry";
        }
    }
}

// The sentence is built by joining names: they keep their one space.
TEST_F(LanguageTest, TranslationsKeepTheSpacesAtTheirEnd) {
    for (const PoFile& file : poFiles()) {
        for (const po::Entry& entry : file.catalogue.entries) {
            if (!po::translated(entry)) continue;
            const auto trailing = [](const std::string& s) {
                // For "Benutze " the size is 8 and the last letter is at 6, so 8 - 6 - 1 = 1. For
                // a text of blanks alone the search gives npos, and the unsigned arithmetic wraps
                // round to the full size.
                return s.size() - s.find_last_not_of(' ') - 1;
            };
            if (entry.msgid.ends_with(' ') && entry.msgid.size() < 40) {
                EXPECT_EQ(trailing(entry.msgstr), trailing(entry.msgid)) << entry.msgid;
            }
        }
    }
}

TEST_F(LanguageTest, GermanTextsPassUnchangedAndOthersAreLookedUpWhereTheyAreShown) {
    ASSERT_TRUE(loadRealFont());
    const char* verb = PC("Benutze ");
    const char* number = " : 877763";
    ASSERT_TRUE(setLanguage(GERMAN));
    // Both sides are char pointers, so this compares addresses: German hands back the very pointer
    // it was given, not an equal copy.
    EXPECT_EQ(localized(verb), verb);
    EXPECT_EQ(localized(nullptr), nullptr);
    // Measured while German is set, as the reference for the English width of the verb further
    // down.
    const std::int16_t useWidth = textWidth("Use ");
    EXPECT_NE(textWidth(verb), useWidth);

    ASSERT_TRUE(setLanguage("en"));
    EXPECT_STREQ(currentLanguage(), "en");
    EXPECT_STREQ(localized(verb), "Use ");
    EXPECT_EQ(localized(number), number);  // not a text of the catalogue
    // The German verb now measures as wide as "Use ", so textWidth looks the text up itself and
    // callers pass the German.
    EXPECT_EQ(textWidth(verb), useWidth);
    // Empties the ticker first, so that the queued message is the one that becomes current.
    resetTicker();
    queueMessage(PC("Das Schloss ist offen."));
    EXPECT_STREQ(ticker.current, "The lock is open.");
    resetTicker();

    // A refused code leaves the language chosen before in force.
    EXPECT_FALSE(setLanguage("xx"));
    EXPECT_STREQ(currentLanguage(), "en");
    EXPECT_FALSE(setLanguage(""));
}

struct RequestCase {
    std::vector<const char*> arguments;
    const char* locale;  // LANG; LC_ALL and LC_MESSAGES unset
    const char* code;
    bool fromCommandLine;
};

class LanguageRequestTest : public LanguageTest, public ::testing::WithParamInterface<RequestCase> {
  protected:
    void SetUp() override {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = getenv(name);
            // Copied into strings before unsetenv, which may invalidate getenv's pointer. The flag
            // tells an unset variable from one set to nothing.
            saved.push_back({name, value == nullptr ? "" : value, value != nullptr});
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value, set] : saved) {
            if (set) setenv(name.c_str(), value.c_str(), 1);
        }
        // This override replaces the base's TearDown, which therefore has to be called by hand.
        LanguageTest::TearDown();
    }
    struct Saved {
        std::string name, value;
        bool set;
    };
    std::vector<Saved> saved;
};

TEST_P(LanguageRequestTest, TheCommandLineFirstThenTheLocale) {
    const RequestCase& c = GetParam();
    if (c.locale != nullptr) setenv("LANG", c.locale, 1);
    std::vector<const char*> argv = {"zalt"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const host::LanguageRequest request =
        host::requestedLanguage(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(request.code, c.code);
    EXPECT_EQ(request.fromCommandLine, c.fromCommandLine);
}

// A bare "--lang" still counts as a request, with an empty code, and does not fall back to the
// locale; "--language=en" is not the option, so the locale decides. A locale is cut at its first
// "_" or ".": "de_CH.ISO-8859-1" gives "de" and "C.UTF-8" gives "C". Codes are not checked against
// the known languages here.
INSTANTIATE_TEST_SUITE_P(
    Requests, LanguageRequestTest,
    ::testing::Values(RequestCase{{"--lang", "en"}, "de_DE.UTF-8", "en", true},
                      RequestCase{{"--lang=de"}, "en_GB.UTF-8", "de", true},
                      RequestCase{{"--fullscreen", "--lang", "de"}, nullptr, "de", true},
                      RequestCase{{"--lang"}, "de_DE", "", true},
                      RequestCase{{"--language=en"}, "de_AT.UTF-8", "de", false},
                      RequestCase{{}, "de", "de", false},
                      RequestCase{{}, "de_CH.ISO-8859-1", "de", false},
                      RequestCase{{}, "fr_FR.UTF-8", "fr", false},
                      RequestCase{{}, "C.UTF-8", "C", false}, RequestCase{{}, nullptr, "", false}));

// LC_ALL outranks LC_MESSAGES, which outranks LANG; an empty one does not count.
TEST_F(LanguageRequestTest, TheStrongestLocaleVariableSpeaks) {
    // The variables are set from the weakest to the strongest, each naming another language than
    // the one before, so every step shows which one wins.
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_MESSAGES", "en_US.UTF-8", 1);
    const char* argv[] = {"zalt"};
    EXPECT_EQ(host::requestedLanguage(1, argv).code, "en");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(host::requestedLanguage(1, argv).code, "de");
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(host::requestedLanguage(1, argv).code, "en");
}

// The pictures with English labels lie in grafik/en/; the others are shared.
TEST_F(LanguageTest, PicturesAreReadFromTheLanguageFolderFirst) {
    namespace fs = std::filesystem;
    const zalt::testing::TempFolder folder;
    const fs::path& dir = folder.path();
    ASSERT_FALSE(dir.empty());
    fs::create_directories(dir / "grafik" / "en");
    // Each file's content names the place it was read from. The unnamed stream closes at the end
    // of its statement, so the bytes are on disk before the first read.
    std::ofstream(dir / "grafik" / "both.lbm") << "german";
    std::ofstream(dir / "grafik" / "en" / "both.lbm") << "english";
    std::ofstream(dir / "grafik" / "shared.lbm") << "shared";
    std::ofstream(dir / "zalt.gam") << "saved";
    // A decoy: only names under grafik are looked for in the language folder, so the saved game
    // must still come from the top.
    std::ofstream(dir / "grafik" / "en" / "zalt.gam") << "not this";
    const fs::path before = fs::current_path();
    // The names read below are relative, so the working directory decides where they lead. It
    // belongs to the whole process and is put back at the end.
    fs::current_path(dir);
    const auto read = [](const char* name) {
        std::uint8_t bytes[16]{};
        const long n = host::readFileCount(name, bytes, sizeof bytes);
        // A negative count means the file could not be read, which keeps it apart from an empty
        // file.
        return n < 0 ? std::string("(none)")
                     : std::string(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(n));
    };
    EXPECT_EQ(read("grafik\\both.lbm"), "german");
    // Setting the language also switches the picture folder, with no separate call.
    ASSERT_TRUE(setLanguage("en"));
    EXPECT_EQ(read("grafik\\both.lbm"), "english");
    EXPECT_EQ(read("grafik\\shared.lbm"), "shared");
    EXPECT_EQ(read("zalt.gam"), "saved");
    EXPECT_EQ(read("grafik\\missing.lbm"), "(none)");
    // The refused value does not keep "en" either: pictures fall back to the shared folder
    // although the texts are still English.
    host::setPictureLanguage("../en");  // never a path
    EXPECT_EQ(read("grafik\\both.lbm"), "german");
    ASSERT_TRUE(setLanguage(GERMAN));
    EXPECT_EQ(read("grafik\\both.lbm"), "german");
    fs::current_path(before);
}

}  // namespace
}  // namespace zalt::language
