// Whole games, from the title to the end, played by the scripts beside this
// file in a copy of the game directory: zalt.dat and the built pictures.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/temp_dir.h"
#include "harness/script.h"
#include "platform/input.h"

namespace zalt {
namespace {

namespace fs = std::filesystem;

class PlayGame : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path game(ZALT_GAME_DIR);
        ASSERT_TRUE(fs::exists(game / "zalt.dat"))
            << "the game directory " << game << " is not built";
        dir = folder.path();
        ASSERT_FALSE(dir.empty());
        fs::copy_file(game / "zalt.dat", dir / "zalt.dat");
        fs::create_directory_symlink(game / "grafik", dir / "grafik");
    }

    host::ScriptResult play(const std::string& name) {
        std::ifstream in(fs::path(ZALT_SOURCE_DIR) / "tests" / "play_games" / name);
        EXPECT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        host::ScriptResult result = host::runScript(text.str(), dir.string());
        EXPECT_EQ(result.exitCode, host::SCRIPT_DONE) << name << ": " << result.error;
        return result;
    }

    // A field of the n-th state line (negative n counts from the end).
    static std::string field(const host::ScriptResult& result, int n, const std::string& name) {
        const int count = static_cast<int>(result.lines.size());
        const int index = n < 0 ? count + n : n;
        if (index < 0 || index >= count) return "no state line " + std::to_string(n);
        const std::string& line = result.lines[static_cast<std::size_t>(index)];
        const std::size_t at = line.find(" " + name + "=");
        if (at == std::string::npos) return "";
        const std::size_t from = at + name.size() + 2;
        return line.substr(from, line.find(' ', from) - from);
    }

    // The game has ended and the start dialog waits for the next one.
    static void expectStartDialog(const host::ScriptResult& result) {
        ASSERT_FALSE(result.idleDecisions.empty());
        EXPECT_EQ(result.idleDecisions.back(), Decision::startDialog);
    }

    zalt::testing::TempFolder folder;
    fs::path dir;
};

// What one whole game must leave in its state lines: the fields of the n-th
// line (negative n counts from the end), how many lines there are (0: any),
// and whether the start dialog waits for the next game at the end.
struct ExpectedLine {
    int line;
    std::string_view fields;  // "name=value ..."
};
struct Game {
    const char* script;
    std::vector<ExpectedLine> lines;
    std::size_t lineCount = 0;
    bool startDialogAtTheEnd = false;
};

// Every 5-point penalty ends the game at once, the traffic jam too; the start
// dialog follows, and a new game starts afresh.
const std::vector<ExpectedLine> LOST_AT_ONCE = {
    {0, "room=17 penalty=5 finished=0"},
    {1, "room=3 penalty=0"},
};

const Game GAMES[] = {
    {"win_with_lolita.zs",
     {{0, "room=3 finished=0"}, {-1, "room=17 finished=1 deeds=0x1FFF lolita=15 penalty=0"}},
     0,
     true},
    {"win_without_lolita.zs",
     {{0, "finished=0"}, {-1, "room=17 finished=1 deeds=0x1FFE lolita=13 penalty=0"}},
     0,
     true},
    // "Ja" to the flight: the certificate is handed over, the game goes on in
    // front of the villa; with a rail seat the man sends the hero on.
    {"flight_yes.zs",
     {{0, "room=3 finished=0 deeds=0x1FFE penalty=0"},
      {-1, "room=17 finished=1 deeds=0x1FFF lolita=15"}},
     0,
     true},
    // 2 + 2 + 1 points: the third ends the game; a new game starts at 0 points.
    {"small_penalties.zs",
     {{0, "penalty=2"}, {1, "penalty=4"}, {2, "penalty=5 room=17"}, {3, "room=3 penalty=0"}}},
    {"sunbathing.zs", LOST_AT_ONCE, 3},
    {"cellar_heater.zs", LOST_AT_ONCE, 3},
    {"window_in_the_heat.zs", LOST_AT_ONCE, 3},
    {"oil_heating.zs", LOST_AT_ONCE, 3},
    {"bulk_waste.zs", LOST_AT_ONCE, 3},
    {"burning_leaves.zs", LOST_AT_ONCE, 3},
    {"traffic_jam.zs", LOST_AT_ONCE, 3},
};

class WholeGame : public PlayGame, public ::testing::WithParamInterface<Game> {};

TEST_P(WholeGame, EndsInItsState) {
    const Game& game = GetParam();
    const host::ScriptResult result = play(game.script);
    // The title, the will and every sequence run by themselves: the runner's
    // idle waits through them for the next decision.
    ASSERT_GE(result.idleDecisions.size(), 2u);
    EXPECT_EQ(result.idleDecisions[0], Decision::startDialog);
    EXPECT_EQ(result.idleDecisions[1], Decision::roomCommand);
    for (const ExpectedLine& expected : game.lines) {
        std::istringstream fields{std::string(expected.fields)};
        for (std::string pair; fields >> pair;) {
            const std::string name = pair.substr(0, pair.find('='));
            EXPECT_EQ(field(result, expected.line, name), pair.substr(name.size() + 1))
                << "state line " << expected.line << ", " << name;
        }
    }
    if (game.lineCount != 0) {
        EXPECT_EQ(result.lines.size(), game.lineCount);
    }
    if (game.startDialogAtTheEnd) {
        expectStartDialog(result);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGame, ::testing::ValuesIn(GAMES),
                         [](const ::testing::TestParamInfo<Game>& game) {
                             std::string name = game.param.script;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

// Saved half-way and the program ended; started again, the saved game is
// loaded and won.
TEST_F(PlayGame, SavedHalfWayLoadedAfterARestartAndWon) {
    const host::ScriptResult first = play("saved_game_1.zs");
    EXPECT_TRUE(first.programEnded);
    EXPECT_EQ(first.programStatus, 0);
    EXPECT_EQ(field(first, -1, "room"), "18");
    ASSERT_TRUE(fs::exists(dir / "zalt.gam"));
    const std::string halfWay = field(first, 0, "deeds");

    const host::ScriptResult second = play("saved_game_2.zs");
    EXPECT_EQ(field(second, 0, "room"), "9");
    EXPECT_EQ(field(second, 0, "deeds"), halfWay);
    EXPECT_EQ(field(second, 0, "lolita"), field(first, 0, "lolita"));
    EXPECT_EQ(field(second, 0, "carried"), field(first, 0, "carried"));
    EXPECT_EQ(field(second, -1, "finished"), "1");
    EXPECT_EQ(field(second, -1, "deeds"), "0x1FFF");
    EXPECT_EQ(field(second, -1, "lolita"), "15");
    expectStartDialog(second);
}

}  // namespace
}  // namespace zalt
