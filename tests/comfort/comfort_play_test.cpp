// The comforts in a real game on the headless host: holding Tab shows the
// objects in the shot and changes nothing of the game, the wheel over the
// inventory does what a click on its arrow does, names, meter and verb labels
// change nothing either, and the history holds what the ticker was given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/game_copy.h"
#include "harness/script.h"
#include "platform/text_history.h"

namespace zalt {
namespace {

namespace fs = std::filesystem;

class ComfortPlay : public zalt::testing::WithGameCopy {
  protected:
    void SetUp() override {
        WithGameCopy::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Into the kitchen with the note, the whisk and the bowl: a game
        // that reaches its first rooms and fills the inventory.
        std::ifstream in(fs::path(ZALT_SOURCE_DIR) / "tests" / "play_games" /
                         "win_without_lolita.zs");
        std::string line;
        for (int n = 1; n < 85 && std::getline(in, line); ++n) opening += line + "\n";
    }

    // Plays the opening and then more; the shots by name.
    host::ScriptResult play(const std::string& more,
                            std::map<std::string, std::vector<std::uint8_t>>& shots) {
        host::ScriptOptions options;
        options.writeShot = [&shots](const std::string& file, const std::uint8_t* rgb) {
            shots[file].assign(rgb, rgb + 320 * 200 * 3);
            return true;
        };
        return host::runScript(opening + more, dir.string(), options);
    }

    static std::size_t differing(const std::vector<std::uint8_t>& a,
                                 const std::vector<std::uint8_t>& b, int fromRow, int toRow) {
        std::size_t n = 0;
        for (std::size_t i = static_cast<std::size_t>(fromRow) * 960;
             i < static_cast<std::size_t>(toRow) * 960; ++i) {
            n += a[i] != b[i];
        }
        return n;
    }

    std::string opening;
};

TEST_F(ComfortPlay, HoldingTabShowsTheObjectsAndChangesNothingOfTheGame) {
    std::map<std::string, std::vector<std::uint8_t>> plain;
    std::map<std::string, std::vector<std::uint8_t>> held;
    // The same game, once with Tab held over the commands and shots.
    const std::string commands =
        "shot before\n%HOLD%click 67 151\nidle\nshot during\n%RELEASE%"
        "click 120 39\nidle\nshot after\nstate\n";
    auto variant = [&](const std::string& hold, const std::string& release) {
        std::string text = commands;
        text.replace(text.find("%HOLD%"), 6, hold);
        text.replace(text.find("%RELEASE%"), 9, release);
        return text;
    };
    const host::ScriptResult a = play(variant("", ""), plain);
    const host::ScriptResult b = play(variant("hold Tab\n", "release Tab\n"), held);
    ASSERT_EQ(a.exitCode, host::SCRIPT_DONE) << a.error;
    ASSERT_EQ(b.exitCode, host::SCRIPT_DONE) << b.error;
    EXPECT_EQ(a.lines, b.lines);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(plain["before"], held["before"]);
    EXPECT_EQ(plain["after"], held["after"]);
    EXPECT_GT(differing(plain["during"], held["during"], 0, 128), 100u);
    EXPECT_EQ(differing(plain["during"], held["during"], 128, 200), 0u);

    // The middle button does the same.
    std::map<std::string, std::vector<std::uint8_t>> middle;
    const host::ScriptResult c = play(variant("hold Middle\n", "release Middle\n"), middle);
    EXPECT_EQ(c.lines, a.lines);
    EXPECT_EQ(middle["during"], held["during"]);
}

TEST_F(ComfortPlay, TheWheelOverTheInventoryIsAClickOnItsArrow) {
    struct Case {
        const char* what;
        const char* input;
        const char* sameAs;  // the case whose game and picture this one gives
    };
    const Case cases[] = {
        {"nothing", "", nullptr},
        {"the down arrow", "click 208 184\nidle\n", nullptr},
        {"the wheel down over the inventory", "wheel 250 170 down\nidle\n", "the down arrow"},
        {"the wheel down elsewhere", "wheel 100 60 down\nidle\n", "nothing"},
        {"the up arrow after the down arrow", "click 208 184\nidle\nclick 208 155\nidle\n",
         nullptr},
        {"the wheel down, then up", "wheel 250 170 down\nidle\nwheel 300 150 up\nidle\n",
         "the up arrow after the down arrow"},
    };
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::uint8_t>>> outcome;
    for (const Case& c : cases) {
        std::map<std::string, std::vector<std::uint8_t>> shots;
        // The pointer is moved aside before the shot, so it does not tell the two apart.
        const host::ScriptResult result =
            play(std::string(c.input) + "move 160 60\nwait 2\nshot end\n", shots);
        ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << c.what << ": " << result.error;
        std::vector<std::string> lines = result.lines;
        for (std::string& line : lines)
            line = line.substr(line.find(' '));  // the frame number aside
        outcome[c.what] = {lines, shots["end"]};
        if (c.sameAs != nullptr) {
            EXPECT_EQ(outcome[c.what].first, outcome[c.sameAs].first) << c.what;
            EXPECT_EQ(outcome[c.what].second, outcome[c.sameAs].second) << c.what;
        }
    }
    // The arrow moved the inventory: the picture shows it.
    EXPECT_NE(outcome["nothing"].second, outcome["the down arrow"].second);
}

TEST_F(ComfortPlay, TheSecondComfortsShowInShotsOnlyAndChangeNothingOfTheGame) {
    const std::string commands =
        "move 120 39\nwait 40\nshot rest\nmove 67 151\nwait 40\nshot verb\nclick 67 151\nidle\n"
        "click 120 39\nidle\nshot after\nstate\n";
    std::map<std::string, std::vector<std::uint8_t>> plain;
    std::map<std::string, std::vector<std::uint8_t>> shown;
    const host::ScriptResult a = play(commands, plain);
    const host::ScriptResult b =
        play("show names\nshow penalties\nshow labels\n" + commands, shown);
    ASSERT_EQ(a.exitCode, host::SCRIPT_DONE) << a.error;
    ASSERT_EQ(b.exitCode, host::SCRIPT_DONE) << b.error;
    EXPECT_EQ(a.lines, b.lines);
    for (const char* shot : {"rest", "verb", "after"}) {
        // The meter in the corner at least; the panel only where a verb's label lies.
        EXPECT_GT(differing(plain[shot], shown[shot], 0, 20), 50u) << shot;
    }
    EXPECT_GT(differing(plain["verb"], shown["verb"], 128, 145), 20u) << "no verb label";
}

TEST_F(ComfortPlay, TheHistoryOfARealGameBeginsWithTheWholeWill) {
    host::ScriptOptions options;
    std::vector<std::string> texts;
    // At the state line the game still runs: its history is there to read.
    options.onLine = [&texts](const std::string&) {
        texts.clear();
        for (std::size_t i = 0; i < historyCount(); ++i) {
            std::size_t length = 0;
            const char* text = historyText(i, length);
            texts.emplace_back(text, length);
        }
    };
    std::map<std::string, std::vector<std::uint8_t>> shots;
    options.writeShot = [&shots](const std::string& file, const std::uint8_t* rgb) {
        shots[file].assign(rgb, rgb + 320 * 200 * 3);
        return true;
    };
    const host::ScriptResult result = host::runScript(
        opening + "state\nshot plain\nshow history\nshot history\n", dir.string(), options);
    ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
    ASSERT_GE(texts.size(), 2u);
    // The notary's will first, whole, though a click may cut it short on the ticker.
    EXPECT_EQ(texts.front().rfind("Guten Tag Herr von Bruch!", 0), 0u) << texts.front();
    EXPECT_NE(texts.front().find("Testament"), std::string::npos);
    // The page covers the picture; the game's own shot stays as it was.
    EXPECT_GT(differing(shots["plain"], shots["history"], 0, 200), 30000u);
}

}  // namespace
}  // namespace zalt
