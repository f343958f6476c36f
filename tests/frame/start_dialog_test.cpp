// The start dialog with game files that are missing, damaged or not files at
// all: a refused saved game is reported, a missing one is not, and after a
// game has ended *Neu* always leads into a game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "command/game_fixture.h"
#include "frame/scene_loop.h"
#include "platform/game_files.h"

namespace zalt {
namespace {

namespace fs = std::filesystem;

constexpr std::int16_t NEW_GAME_X = 241;  // hotspot 0, "Neu"
constexpr std::int16_t NEW_GAME_Y = 164;
constexpr std::int16_t SAVED_GAME_X = 281;  // hotspot 1, "Laden"
constexpr std::int16_t SAVED_GAME_Y = 165;

// The dialog did not let the player out after every click was spent.
struct StillInTheDialog {};

class StartDialog : public testing::GameTest {
  protected:
    struct Seen {
        bool damagedMessage = false;
        int clicksUsed = 0;
    };

    // Clicks the buttons in turn, one each time the dialog waits; the dialog
    // must be left by the last click.
    Seen clickThrough(const std::vector<bool>& savedGameButtons) {
        Seen seen;
        bool pressed = false;
        headless.onFrame = [&](std::uint64_t, const std::uint8_t*, const std::uint8_t*) {
            const Decision awaited = takeAwaitedDecision();
            const char* text = ticker.current;
            if (text != nullptr && text >= SAVED_GAME_DAMAGED &&
                text <= SAVED_GAME_DAMAGED + std::strlen(SAVED_GAME_DAMAGED)) {
                seen.damagedMessage = true;
            }
            if (pressed) {
                headless.mouse.left = false;
                pressed = false;
                return;
            }
            if (awaited != Decision::startDialog) return;
            if (static_cast<std::size_t>(seen.clicksUsed) == savedGameButtons.size()) {
                throw StillInTheDialog{};
            }
            const bool saved = savedGameButtons[static_cast<std::size_t>(seen.clicksUsed++)];
            headless.mouse = {saved ? SAVED_GAME_X : NEW_GAME_X, saved ? SAVED_GAME_Y : NEW_GAME_Y,
                              true, false};
            pressed = true;
        };
        startDialog();
        return seen;
    }
};

void writeBlock(const char* name, const StateBlock& block) {
    StateBytes bytes{};
    toBytes(block, bytes);
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

struct FileCase {
    const char* what;
    std::function<void(const char* name)> make;
    bool refused;  // there is something under the name, and it is not taken
};

StateBlock damagedBlock() {
    StateBlock b = initialStateBlock();
    b.heroY = 199;  // the hero would stand on the panel
    return b;
}

const std::vector<FileCase>& fileCases() {
    static const std::vector<FileCase> cases = {
        {"no file", [](const char*) {}, false},
        {"a damaged block", [](const char* name) { writeBlock(name, damagedBlock()); }, true},
        {"a directory", [](const char* name) { fs::create_directory(name); }, true},
        {"a pipe", [](const char* name) { ASSERT_EQ(::mkfifo(name, 0666), 0); }, true},
    };
    return cases;
}

// At the first start a refused saved game is reported and the game begins
// with the world the program holds; a missing one begins it silently.
TEST_F(StartDialog, ARefusedSavedGameIsReportedAMissingOneIsNot) {
    for (const FileCase& c : fileCases()) {
        fs::remove_all(SAVED_GAME_FILE);
        c.make(SAVED_GAME_FILE);
        stateBlock = initialStateBlock();
        Seen seen;
        ASSERT_NO_THROW(seen = clickThrough({true})) << c.what;
        EXPECT_EQ(seen.damagedMessage, c.refused) << c.what;
        EXPECT_EQ(stateBlock, initialStateBlock()) << c.what;
    }
}

// After a game has ended the block holds its last scene code. *Neu* without a
// readable zalt.dat starts the world the program holds instead of staying;
// *Laden* with a refused saved game reports it and stays.
TEST_F(StartDialog, AfterAGameHasEndedNewAlwaysStartsAGame) {
    StateBlock ended = initialStateBlock();
    ended.currentRoom = SCENE_RESTART;
    ended.penaltyCount = 5;
    ended.deedBits = 0x0FFF;
    ended.heroX = 12;
    for (const FileCase& c : fileCases()) {
        fs::remove_all(NEW_GAME_FILE);
        c.make(NEW_GAME_FILE);
        stateBlock = ended;
        Seen seen;
        ASSERT_NO_THROW(seen = clickThrough({false})) << c.what;
        EXPECT_EQ(stateBlock, initialStateBlock()) << c.what;
        EXPECT_FALSE(seen.damagedMessage) << c.what << ": only a saved game is reported";
    }

    fs::remove_all(NEW_GAME_FILE);
    writeBlock(SAVED_GAME_FILE, damagedBlock());
    stateBlock = ended;
    EXPECT_THROW(clickThrough({true}), StillInTheDialog);
    EXPECT_EQ(stateBlock, ended);
    stateBlock = ended;
    const Seen seen = clickThrough({true, false});
    EXPECT_TRUE(seen.damagedMessage);
    EXPECT_EQ(seen.clicksUsed, 2);
    EXPECT_EQ(stateBlock, initialStateBlock());
}

}  // namespace
}  // namespace zalt
