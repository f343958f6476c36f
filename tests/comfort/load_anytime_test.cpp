// Loading at any time (F9) and the automatic save of each room entry, in
// real games on the headless host: the question offers what the files hold,
// a Ja starts the chosen game as *Laden* would without the title, and the
// automatic save is written once a room entry, beside the saved game and
// never over it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comfort/load_question.h"
#include "comfort/presentation.h"
#include "fixtures/game_copy.h"
#include "frame/auto_save.h"
#include "frame/game_reset.h"
#include "harness/script.h"
#include "host/auto_save_file.h"
#include "platform/game_files.h"
#include "platform/input.h"
#include "state/state_block.h"
#include "tests/fixtures/temp_dir.h"

namespace zalt {
namespace {

namespace fs = std::filesystem;

std::string field(const std::string& line, const std::string& name) {
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        if (word.rfind(name + "=", 0) == 0) return word.substr(name.size() + 1);
    }
    return "";
}

// The line without its frame number.
std::string withoutFrame(const std::string& line) {
    return line.substr(line.find(' '));
}

std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    const std::string text = textOf(file);
    return {text.begin(), text.end()};
}

std::int16_t roomIn(const fs::path& file) {
    StateBlock block;
    const std::vector<std::uint8_t> bytes = bytesOf(file);
    if (!mergeGameFileBytes(bytes, block)) return -1;
    return block.currentRoom;
}

// A new game: the notary's will, then the hero in front of the villa.
const std::string NEW_GAME = "idle\nclick 241 164\nidle\n";
// In front of the villa: take the pump (the block changes, the room not).
const std::string TAKE_PUMP = "click 31 169\nidle\nclick 206 72\nidle\nclick 175 187\nidle\n";
// Through the front door into the living room.
const std::string INTO_THE_HOUSE =
    "click 103 151\nidle\nclick 174 70\nidle\nclick 175 187\nidle\n"
    "click 139 151\nidle\nclick 174 70\nidle\nclick 175 187\nidle\n";
const std::string LOAD = "comfort F9\ncomfort j\nidle\nstate\n";

class LoadAnyTime : public zalt::testing::WithGameCopy {
  protected:
    void SetUp() override {
        WithGameCopy::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        host::placeAutoSave("", "");
    }
    void TearDown() override { setAutoSave(false); }

    host::ScriptResult play(const std::string& script) {
        host::ScriptOptions options;
        options.onLine = [this](const std::string&) {
            struct stat info {};
            const fs::path autoSave = dir / host::AUTO_SAVE_NAME;
            autoSaves.push_back(::stat(autoSave.c_str(), &info) == 0 ? info.st_ino : 0);
            autoRooms.push_back(fs::exists(autoSave) ? roomIn(autoSave) : -1);
            savedGames.push_back(fs::exists(dir / SAVED_GAME_FILE));
        };
        return host::runScript(script, dir.string(), options);
    }

    static std::string playFile(const std::string& name) {
        return textOf(fs::path(ZALT_SOURCE_DIR) / "tests" / "play_games" / name);
    }

    // At each state line: the automatic save's inode (0: none), its room,
    // and whether a saved game is there.
    std::vector<ino_t> autoSaves;
    std::vector<std::int16_t> autoRooms;
    std::vector<bool> savedGames;
};

TEST_F(LoadAnyTime, F9LoadsTheSavedGameMidGameWithoutTitleOrDialog) {
    const host::ScriptResult saved = play(playFile("saved_game_1.zs"));
    ASSERT_TRUE(fs::exists(dir / SAVED_GAME_FILE));
    const std::string halfWay = saved.lines.front();
    const host::ScriptResult fresh = play("idle\nstate\n");

    // Keys typed just before the question do not stand before its Esc.
    const host::ScriptResult typedAhead =
        play(NEW_GAME + TAKE_PUMP + "state\nkey x\nkey y\n" + LOAD);
    EXPECT_FALSE(typedAhead.programEnded) << "the program goes on";
    ASSERT_GE(typedAhead.lines.size(), 2u);
    EXPECT_EQ(field(typedAhead.lines[1], "room"), "9");

    const host::ScriptResult loaded = play(NEW_GAME + TAKE_PUMP + "state\n" + LOAD);
    EXPECT_FALSE(loaded.programEnded) << "the program goes on";
    ASSERT_GE(loaded.lines.size(), 2u);
    for (const char* name : {"room", "penalty", "deeds", "lolita", "carried", "dirty"})
        EXPECT_EQ(field(loaded.lines[1], name), field(halfWay, name)) << name;
    EXPECT_EQ(field(loaded.lines[1], "room"), "9");
    // Straight back into the room: no title, no start dialog.
    ASSERT_FALSE(loaded.idleDecisions.empty());
    EXPECT_EQ(loaded.idleDecisions.back(), Decision::roomCommand);
    const auto frames = [](const std::string& line) { return std::stoul(field(line, "frame")); };
    EXPECT_LT(frames(loaded.lines[1]) - frames(loaded.lines[0]), frames(fresh.lines.front()));
}

TEST_F(LoadAnyTime, TheHelpPagesButtonLoadsAsF9Does) {
    const host::ScriptResult saved = play(playFile("saved_game_1.zs"));
    ASSERT_TRUE(fs::exists(dir / SAVED_GAME_FILE));
    const comfort::Box button = comfort::helpButtonBox(host::ComfortPage::load);
    const std::string onButton = "pageclick " + std::to_string(button.x + button.width / 2) + " " +
                                 std::to_string(button.y + button.height / 2) + "\n";
    const host::ScriptResult byKey = play(NEW_GAME + TAKE_PUMP + "state\n" + LOAD);
    const host::ScriptResult byButton =
        play(NEW_GAME + TAKE_PUMP + "state\ncomfort F1\n" + onButton + "comfort j\nidle\nstate\n");
    ASSERT_GE(byButton.lines.size(), 2u);
    ASSERT_GE(byKey.lines.size(), 2u);
    EXPECT_EQ(field(byButton.lines[1], "room"), field(saved.lines.front(), "room"));
    EXPECT_EQ(byButton.lines[1], byKey.lines[1]) << "the same game, at the same frame";
    EXPECT_FALSE(byButton.programEnded);
}

TEST_F(LoadAnyTime, WithoutASavedGameF9SaysSoAndTheGamePlaysOn) {
    const host::ScriptResult result = play(NEW_GAME + TAKE_PUMP + "state\n" + LOAD);
    EXPECT_FALSE(result.programEnded);
    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_EQ(withoutFrame(result.lines[1]), withoutFrame(result.lines[0]));
    EXPECT_FALSE(fs::exists(dir / SAVED_GAME_FILE));
}

TEST_F(LoadAnyTime, TheAutomaticSaveIsWrittenOnceARoomEntryBesideTheSavedGame) {
    setAutoSave(true);
    const host::ScriptResult result =
        play(NEW_GAME + "state\n" + TAKE_PUMP + "state\n" + INTO_THE_HOUSE + "state\n");
    ASSERT_GE(autoSaves.size(), 3u);
    // In front of the villa once it was entered; a command there writes nothing.
    EXPECT_NE(autoSaves[0], 0u);
    EXPECT_EQ(autoRooms[0], 3);
    EXPECT_EQ(autoSaves[1], autoSaves[0]);
    // The living room's entry writes it anew (a new file renamed into place).
    EXPECT_NE(autoSaves[2], autoSaves[1]);
    EXPECT_EQ(autoRooms[2], 4);
    EXPECT_EQ(field(result.lines[2], "room"), "4");
    for (const bool saved : savedGames) EXPECT_FALSE(saved) << "never zalt.gam";
}

TEST_F(LoadAnyTime, TheSavedGameIsTheSameWithAutomaticSavesOn) {
    play(playFile("saved_game_1.zs"));
    const std::vector<std::uint8_t> without = bytesOf(dir / SAVED_GAME_FILE);
    ASSERT_FALSE(without.empty());
    fs::remove(dir / SAVED_GAME_FILE);
    setAutoSave(true);
    play(playFile("saved_game_1.zs"));
    EXPECT_EQ(bytesOf(dir / SAVED_GAME_FILE), without);
    EXPECT_EQ(roomIn(dir / host::AUTO_SAVE_NAME), 9);
}

TEST_F(LoadAnyTime, LastRoomStartsTheGameAsItWasWhenTheRoomWasEntered) {
    setAutoSave(true);
    const host::ScriptResult result = play(NEW_GAME + "state\n" + TAKE_PUMP + "state\n" + LOAD);
    ASSERT_GE(result.lines.size(), 3u);
    EXPECT_NE(field(result.lines[1], "carried"), field(result.lines[0], "carried"));
    // Back in front of the villa as it was entered: without the pump.
    EXPECT_EQ(withoutFrame(result.lines[2]), withoutFrame(result.lines[0]));
    EXPECT_FALSE(result.programEnded);
}

// What the question offers, from the files beside each other.
class LoadOfferTest : public testing::InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        resetGame();
        host::placeAutoSave("", "");
    }
    void TearDown() override {
        resetGame();
        InTempDir::TearDown();
    }
};

TEST_F(LoadOfferTest, TheQuestionOffersWhatTheFilesHoldAndTheAnswerChooses) {
    enum File { none, good, damaged };
    struct Case {
        const char* what;
        File saved;
        File last;
        bool lastNewer;
        comfort::LoadOffer offer;
        const char* onJa;  // the file chosen by J
        const char* onL;   // the file chosen by L
    };
    const char* const SAVED = SAVED_GAME_FILE;
    const char* const LAST = host::AUTO_SAVE_NAME;
    const Case cases[] = {
        {"nothing", none, none, false, {}, nullptr, nullptr},
        {"the saved game", good, none, false, {true, false, false, false}, SAVED, nullptr},
        {"a damaged saved game",
         damaged,
         none,
         false,
         {false, true, false, false},
         nullptr,
         nullptr},
        {"both, the last room newer", good, good, true, {true, false, true, false}, SAVED, LAST},
        {"both, the saved game newer",
         good,
         good,
         false,
         {true, false, false, false},
         SAVED,
         nullptr},
        {"only the last room", none, good, true, {false, false, true, false}, LAST, LAST},
        {"a damaged last room", good, damaged, true, {true, false, false, true}, SAVED, nullptr},
    };
    std::vector<std::uint8_t> block(sizeof(StateBlock));
    resetStateBlock();
    stateBlock.currentRoom = 4;
    std::memcpy(block.data(), &stateBlock, block.size());
    const std::vector<std::uint8_t> garbage(sizeof(StateBlock), 0xEE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(SAVED);
        std::filesystem::remove(LAST);
        if (c.saved != none) writeBytes(SAVED, c.saved == good ? block : garbage);
        if (c.last != none) writeBytes(LAST, c.last == good ? block : garbage);
        if (c.saved != none && c.last != none) {
            const auto now = std::filesystem::last_write_time(SAVED);
            std::filesystem::last_write_time(
                LAST, c.lastNewer ? now + std::chrono::seconds(5) : now - std::chrono::seconds(5));
        }
        for (const auto& [key, chosen] : {std::pair{'j', c.onJa}, std::pair{'l', c.onL}}) {
            comfort::openLoadQuestion();
            const comfort::LoadOffer& offer = comfort::loadOffer();
            EXPECT_EQ(offer.saved, c.offer.saved);
            EXPECT_EQ(offer.savedDamaged, c.offer.savedDamaged);
            EXPECT_EQ(offer.last, c.offer.last);
            EXPECT_EQ(offer.lastDamaged, c.offer.lastDamaged);
            host::ComfortView view;
            view.page = host::ComfortPage::load;
            comfort::loadQuestionInput(view,
                                       {host::InputKind::key, {static_cast<std::uint8_t>(key), 0}});
            EXPECT_EQ(view.quitConfirmed, chosen != nullptr) << key;
            const char* taken = comfort::takeLoadRequest();
            if (chosen == nullptr) {
                EXPECT_EQ(taken, nullptr) << key;
            } else {
                ASSERT_NE(taken, nullptr) << key;
                EXPECT_STREQ(taken, chosen) << key;
            }
            // Without a game to load, any key closes; with one, L alone may
            // leave the question open when the last room is not offered.
            if (chosen != nullptr || c.onJa == nullptr || key == 'j') {
                EXPECT_EQ(view.page, host::ComfortPage::none) << key;
            }
        }
    }
    // Whatever was offered, the game's block stayed as it was.
    EXPECT_EQ(std::memcmp(block.data(), &stateBlock, block.size()), 0);
}

TEST_F(LoadOfferTest, AChoiceIsForgottenOnceTheRoomWaitsAgain) {
    writeBytes(SAVED_GAME_FILE,
               std::vector<std::uint8_t>(
                   reinterpret_cast<std::uint8_t*>(&stateBlock),
                   reinterpret_cast<std::uint8_t*>(&stateBlock) + sizeof stateBlock));
    comfort::openLoadQuestion();
    host::ComfortView view;
    comfort::loadQuestionInput(view, {host::InputKind::key, {'j', 0}});
    ASSERT_TRUE(view.quitConfirmed);
    // The Esc went elsewhere: the room waited twice and did not end.
    awaitDecision(Decision::roomCommand);
    awaitDecision(Decision::roomCommand);
    EXPECT_EQ(comfort::takeLoadRequest(), nullptr) << "a later Esc quits as it always did";
}

}  // namespace
}  // namespace zalt
