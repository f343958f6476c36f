// The notes and the pad's digits in real games on the headless host: a whole
// won game plays the same with the notes shown or hidden (and says how many
// of each kind came), a try that finds no routine says so, and digits typed
// on the bicycle's lock are the clicks on its buttons.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "comfort/game_notes.h"
#include "fixtures/game_copy.h"
#include "harness/script.h"
#include "world/telephone.h"

namespace zalt {
namespace {

namespace fs = std::filesystem;

std::string scriptText(const char* name, int lines = 1 << 30) {
    std::ifstream in(fs::path(ZALT_SOURCE_DIR) / "tests" / "play_games" / name);
    std::string text;
    std::string line;
    for (int n = 0; n < lines && std::getline(in, line); ++n) text += line + "\n";
    return text;
}

// The state lines without their frame numbers.
std::vector<std::string> withoutFrames(std::vector<std::string> lines) {
    for (std::string& line : lines) line = line.substr(line.find(' '));
    return lines;
}

class NotesPlay : public zalt::testing::WithGameCopy {
  protected:
    // Plays the script; the notes counted up to its last state line.
    host::ScriptResult play(const std::string& text, comfort::GameNoteCounts& counts) {
        host::ScriptOptions options;
        options.onLine = [&counts](const std::string&) { counts = comfort::gameNoteCounts(); };
        return host::runScript(text, dir.string(), options);
    }
};

TEST_F(NotesPlay, AWholeWonGamePlaysTheSameWithTheNotesShownOrHidden) {
    const std::string game = scriptText("win_with_lolita.zs");
    comfort::GameNoteCounts shown;
    comfort::GameNoteCounts hidden;
    const host::ScriptResult a = play(game, shown);
    const host::ScriptResult b = play("hide notes\n" + game, hidden);
    ASSERT_EQ(a.exitCode, host::SCRIPT_DONE) << a.error;
    ASSERT_EQ(b.exitCode, host::SCRIPT_DONE) << b.error;
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.idleDecisions, b.idleDecisions);
    // The presentation follows the game the same either way; the view only hides.
    EXPECT_EQ(shown.gained, hidden.gained);
    EXPECT_EQ(shown.lost, hidden.lost);
    EXPECT_EQ(shown.nothing, hidden.nothing);
    // Each item once as it comes: the whisk, the bowl, the wallet, the pen,
    // the stamp, the paper, the cream, the letter, the strawberries; and as it
    // goes: the paper written on, the cream into the bowl, the stamp onto the
    // letter, the letter posted.
    // The winning game tries nothing in vain.
    EXPECT_EQ(shown.gained, 9u);
    EXPECT_EQ(shown.lost, 4u);
    EXPECT_EQ(shown.nothing, 0u);
    std::cout << "notes in the whole game: " << shown.nothing << " nothing happens, "
              << shown.gained << " items gained, " << shown.lost << " items lost\n";
    RecordProperty("nothing", static_cast<int>(shown.nothing));
    RecordProperty("gained", static_cast<int>(shown.gained));
    RecordProperty("lost", static_cast<int>(shown.lost));
}

TEST_F(NotesPlay, TriesThatFindNoRoutineAreCounted) {
    // Into the kitchen with the whisk: the opening of a won game.
    const std::string opening = scriptText("win_with_lolita.zs", 71) + "idle\nstate\n";
    struct Case {
        const char* what;
        const char* tries;
        std::uint32_t nothing;  // notes of a command without a routine
    };
    const Case cases[] = {
        {"nothing more", "", 0},
        {"Lies Backofen", "click 160 151\nidle\nclick 139 83\nidle\nclick 175 187\nidle\n", 1},
        {"Schreibe Backofen and Kaufe Backofen",
         "click 67 169\nidle\nclick 139 83\nidle\nclick 175 187\nidle\n"
         "click 103 169\nidle\nclick 139 83\nidle\nclick 175 187\nidle\n",
         2},
        // Untersuche always answers, if only that there is nothing special.
        {"Untersuche Backofen", "click 31 151\nidle\nclick 139 83\nidle\nclick 175 187\nidle\n", 0},
    };
    comfort::GameNoteCounts before;
    ASSERT_EQ(play(opening, before).exitCode, host::SCRIPT_DONE);
    for (const Case& c : cases) {
        comfort::GameNoteCounts after;
        const host::ScriptResult result = play(opening + c.tries + "state\n", after);
        ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << c.what << ": " << result.error;
        EXPECT_EQ(after.nothing - before.nothing, c.nothing) << c.what;
        EXPECT_EQ(after.gained, before.gained) << c.what;
    }
}

TEST_F(NotesPlay, DigitsTypedOnTheBicyclesLockAreClicksOnItsButtons) {
    // Up to the lock's pad: Öffne/Schliesse Fahrrad.
    const std::string opening = scriptText("win_with_lolita.zs", 27);
    const std::string byClicks = "click 287 152\nidle\nclick 261 164\nidle\nclick 261 176\nidle\n";
    const std::string byKeys = "key 3\nidle\nkey 5\nidle\nkey 8\nidle\n";
    std::map<std::string, std::string> dialled;
    std::map<std::string, std::vector<std::string>> lines;
    for (const auto& [name, digits] :
         std::map<std::string, std::string>{{"clicks", byClicks}, {"keys", byKeys}}) {
        host::ScriptOptions options;
        std::string& number = dialled[name];
        options.onLine = [&number](const std::string&) { number = dialledDigits(); };
        const host::ScriptResult result = host::runScript(
            opening + digits + "state\nclick 287 188\nidle\nstate\n", dir.string(), options);
        ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << name << ": " << result.error;
        lines[name] = result.lines;
    }
    EXPECT_EQ(dialled["clicks"], "358");
    EXPECT_EQ(dialled["keys"], "358");
    EXPECT_EQ(withoutFrames(lines["keys"]), withoutFrames(lines["clicks"]));
}

}  // namespace
}  // namespace zalt
