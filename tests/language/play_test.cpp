// The English edition plays the German scripts (clicks are places on the
// screen) to the same end, and a saved game is the same file in both
// languages: saved in one, it is loaded and won in the other.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "fixtures/temp_dir.h"
#include "harness/script.h"
#include "language_fixture.h"
#include "platform/text_catalogue.h"

namespace zalt::language {
namespace {

namespace fs = std::filesystem;

// The state lines without their frame numbers: English texts scroll for
// other lengths of time.
std::vector<std::string> withoutFrames(const std::vector<std::string>& lines) {
    std::vector<std::string> states;
    // A line without a space stays whole, because npos + 1 wraps round to 0; "120 room=3" becomes
    // "room=3".
    for (const std::string& line : lines) states.push_back(line.substr(line.find(' ') + 1));
    return states;
}

// Each test gets two folders, one per language, so a save written in one cannot turn up in the
// other. SetUp gives both the same zalt.dat and a link to the same grafik folder, and play runs a
// script in whichever folder and language the test pairs, which lets a test swap them.
class EnglishPlay : public LanguageTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(fs::path(ZALT_GAME_DIR) / "zalt.dat"));
        for (fs::path* dir : {&german, &english}) {
            // With an empty path the copies below would land in the current directory.
            ASSERT_FALSE(dir->empty());
            fs::copy_file(fs::path(ZALT_GAME_DIR) / "zalt.dat", *dir / "zalt.dat");
            fs::create_directory_symlink(fs::path(ZALT_GAME_DIR) / "grafik", *dir / "grafik");
        }
    }
    void TearDown() override { LanguageTest::TearDown(); }

    static host::ScriptResult play(const std::string& script, const fs::path& dir,
                                   const char* language) {
        EXPECT_TRUE(setLanguage(language));
        const std::string text =
            readAll(fs::path(ZALT_SOURCE_DIR) / "tests" / "play_games" / script);
        host::ScriptResult result = host::runScript(text, dir.string());
        // ASSERT needs a void function, so a failed script is only recorded here and its result
        // still goes back to the caller.
        EXPECT_EQ(result.exitCode, host::SCRIPT_DONE)
            << language << " " << script << ": " << result.error;
        // The language outlives the run, so it is put back before the next one.
        setLanguage(GERMAN);
        return result;
    }

    zalt::testing::TempFolder germanFolder, englishFolder;
    // Members are initialised in the order of their declaration, so the folders must stand before
    // the paths taken from them.
    fs::path german = germanFolder.path(), english = englishFolder.path();
};

class EnglishGame : public EnglishPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnglishGame, EndsAsTheGermanGame) {
    const host::ScriptResult de = play(GetParam(), german, "de");
    const host::ScriptResult en = play(GetParam(), english, "en");
    // Two runs without a single state line would compare as equal.
    ASSERT_FALSE(de.lines.empty());
    EXPECT_EQ(withoutFrames(en.lines), withoutFrames(de.lines));
    EXPECT_EQ(en.idleDecisions, de.idleDecisions);
}

INSTANTIATE_TEST_SUITE_P(Games, EnglishGame,
                         ::testing::Values("win_with_lolita.zs", "win_without_lolita.zs",
                                           "flight_yes.zs", "small_penalties.zs", "sunbathing.zs",
                                           "cellar_heater.zs", "window_in_the_heat.zs",
                                           "oil_heating.zs", "bulk_waste.zs", "burning_leaves.zs",
                                           "traffic_jam.zs"),
                         [](const ::testing::TestParamInfo<const char*>& game) {
                             std::string name = game.param;
                             // A test name may not hold a dot: "flight_yes.zs" becomes
                             // "flightyes".
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

TEST_F(EnglishPlay, ASavedGameIsTheSameFileInBothLanguagesAndLoadsInTheOther) {
    const host::ScriptResult savedDe = play("saved_game_1.zs", german, "de");
    const host::ScriptResult savedEn = play("saved_game_1.zs", english, "en");
    const std::string gameDe = readAll(german / "zalt.gam");
    // readAll gives an empty text for a file it cannot read, so two missing saves would otherwise
    // pass as the same file.
    ASSERT_FALSE(gameDe.empty());
    EXPECT_EQ(readAll(english / "zalt.gam"), gameDe);
    EXPECT_EQ(withoutFrames(savedEn.lines), withoutFrames(savedDe.lines));

    // Saved in German, won in English; saved in English, won in German.
    const host::ScriptResult wonEn = play("saved_game_2.zs", german, "en");
    const host::ScriptResult wonDe = play("saved_game_2.zs", english, "de");
    ASSERT_FALSE(wonDe.lines.empty());
    EXPECT_EQ(withoutFrames(wonEn.lines), withoutFrames(wonDe.lines));
    // The spaces on both sides keep longer values and field names from matching. The English run
    // has just been compared with this one, so one check serves both.
    EXPECT_NE(wonDe.lines.back().find(" finished=1 "), std::string::npos) << wonDe.lines.back();
}

}  // namespace
}  // namespace zalt::language
