// Loading and saving game files: a damaged or foreign block is refused as a
// whole, a short file merges over the block, and every field survives a save.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "platform/game_files.h"
#include "state/world_data.h"

namespace zalt {
namespace {

using GameFiles = testing::InTempDir;

std::vector<std::uint8_t> bytesOf(const StateBlock& b) {
    StateBytes bytes{};
    toBytes(b, bytes);
    return {bytes.begin(), bytes.end()};
}

// A block in the middle of a game, different from the initial world in every
// kind of field a script changes.
StateBlock gameInProgress() {
    StateBlock b = initialStateBlock();
    b.currentRoom = 9;
    b.penaltyCount = 3;
    b.deedBits = 0x1002;
    b.lolitaBits = 0x6;
    b.heroX = 204;
    b.heroY = 100;
    b.heroStep = 23;
    b.heroFacing = FACING_AWAY;
    b.heroVisible = 1;
    b.heroDirty = 1;
    b.carried[2] = 2;
    b.carried[4] = 3;
    b.inventoryTop = 4;
    b.perspectiveBase = 160;
    b.things[31] = {THING_CONVEYANCE, STATE_OPEN, 1};
    b.things[14].state = STATE_GONE;
    b.hotspots[62].name = 0x056B;  // "Auto "
    b.hotspots[144].pieceX = 0;
    b.hotspots[144].pieceY = 150;
    b.hotspots[144].x = 200;
    b.hotspots[162].showMask = MASK_REMOVED;
    b.rooms[9].entryMessage = 0;
    return b;
}

TEST_F(GameFiles, SaveAndLoadRestoreEveryField) {
    const StateBlock saved = gameInProgress();
    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, saved), 0);
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), bytesOf(saved));
    StateBlock block = initialStateBlock();
    ASSERT_TRUE(loadGameFile(SAVED_GAME_FILE, block));
    EXPECT_EQ(block, saved);
}

TEST_F(GameFiles, MissingFileLeavesTheBlock) {
    StateBlock block = gameInProgress();
    EXPECT_FALSE(loadGameFile(SAVED_GAME_FILE, block));
    EXPECT_EQ(block, gameInProgress());
}

// Each case breaks one rule; the block in memory must stay as it was, and the
// rule that refuses it must be the one the case breaks.
TEST_F(GameFiles, DamagedBlocksAreRefusedAsAWhole) {
    struct Case {
        const char* what;
        std::function<void(StateBlock&)> damage;
        const char* brokenRuleMentions;
    };
    const Case cases[] = {
        {"currentRoom 17 (a scene code)", [](StateBlock& b) { b.currentRoom = SCENE_RESTART; },
         "currentRoom"},
        {"currentRoom 0", [](StateBlock& b) { b.currentRoom = 0; }, "currentRoom"},
        {"currentRoom -1", [](StateBlock& b) { b.currentRoom = -1; }, "currentRoom"},
        {"targetRoom 17", [](StateBlock& b) { b.hotspots[70].targetRoom = 17; }, "targetRoom"},
        {"targetRoom -1", [](StateBlock& b) { b.hotspots[161].targetRoom = -1; }, "targetRoom"},
        {"run past the table", [](StateBlock& b) { b.rooms[15].hotspotCount = 4; }, "run"},
        {"run before the table", [](StateBlock& b) { b.rooms[5].firstHotspot = -1; }, "run"},
        {"negative run", [](StateBlock& b) { b.rooms[0].hotspotCount = -1; }, "run"},
        {"hotspot thing 101", [](StateBlock& b) { b.hotspots[90].thing = 101; }, "hotspot's thing"},
        {"hotspot thing -1", [](StateBlock& b) { b.hotspots[14].thing = -1; }, "hotspot's thing"},
        {"partner 101", [](StateBlock& b) { b.things[22].partner = 101; }, "partner"},
        {"thing kind 3", [](StateBlock& b) { b.things[22].kind = 3; }, "kind"},
        {"heroStep 24", [](StateBlock& b) { b.heroStep = 24; }, "heroStep"},
        {"heroStep -1", [](StateBlock& b) { b.heroStep = -1; }, "heroStep"},
        {"heroFacing 4", [](StateBlock& b) { b.heroFacing = 4; }, "heroFacing"},
        {"walkFacing 4", [](StateBlock& b) { b.hotspots[58].walkFacing = 4; }, "facings"},
        {"arriveFacing -1", [](StateBlock& b) { b.hotspots[59].arriveFacing = -1; }, "facings"},
        {"inventoryTop 16", [](StateBlock& b) { b.inventoryTop = 16; }, "inventoryTop"},
        {"inventoryTop not carried", [](StateBlock& b) { b.inventoryTop = 3; }, "inventoryTop"},
        {"note not carried", [](StateBlock& b) { b.carried[0] = 0; }, "note"},
        {"carried value 4", [](StateBlock& b) { b.carried[5] = 4; }, "carried value"},
        {"name 0", [](StateBlock& b) { b.hotspots[62].name = 0; }, "name"},
        {"name not listed", [](StateBlock& b) { b.hotspots[62].name = 0x1234; }, "name"},
        {"name in the middle of a text", [](StateBlock& b) { b.hotspots[62].name = 0x056C; },
         "name"},
        {"name is a picture file", [](StateBlock& b) { b.hotspots[62].name = 0x035C; }, "name"},
        {"name is an entry message", [](StateBlock& b) { b.hotspots[62].name = 0x3406; }, "name"},
        {"name is a walk key", [](StateBlock& b) { b.hotspots[62].name = 0x0828; }, "name"},
        {"background is a name", [](StateBlock& b) { b.rooms[3].backgroundFile = 0x07CD; },
         "picture files"},
        {"overlay not listed", [](StateBlock& b) { b.rooms[3].overlayFile = 0x0001; },
         "picture files"},
        {"entry message is a name", [](StateBlock& b) { b.rooms[8].entryMessage = 0x07CD; },
         "entry message"},
        {"walk table is a text key", [](StateBlock& b) { b.rooms[3].walkTable = 0x0827; },
         "walk table"},
        {"walk table not listed", [](StateBlock& b) { b.rooms[3].walkTable = 0x0829; },
         "walk table"},
        {"piece past the right edge", [](StateBlock& b) { b.hotspots[161].pieceX = 1; }, "piece"},
        {"piece above the top", [](StateBlock& b) { b.hotspots[58].pieceY = -1; }, "piece"},
        {"piece below the bottom", [](StateBlock& b) { b.hotspots[82].pieceY = 169; }, "piece"},
        {"negative width", [](StateBlock& b) { b.hotspots[82].width = -1; }, "piece"},
        {"height 201", [](StateBlock& b) { b.hotspots[82].height = 201; }, "piece"},
        {"screen x 641", [](StateBlock& b) { b.hotspots[82].x = 641; }, "screen place"},
        {"screen y -201", [](StateBlock& b) { b.hotspots[82].y = -201; }, "screen place"},
        {"screen x -32768", [](StateBlock& b) { b.hotspots[53].x = -32768; }, "screen place"},
        {"heroX 320", [](StateBlock& b) { b.heroX = 320; }, "hero stands"},
        {"heroY -1", [](StateBlock& b) { b.heroY = -1; }, "hero stands"},
        {"heroY 128, on the panel", [](StateBlock& b) { b.heroY = 128; }, "hero stands"},
        {"heroY 199", [](StateBlock& b) { b.heroY = 199; }, "hero stands"},
        {"arriveY 128", [](StateBlock& b) { b.hotspots[70].arriveY = 128; },
         "arrival and walk points"},
        {"walkY 128", [](StateBlock& b) { b.hotspots[100].walkY = 128; },
         "arrival and walk points"},
        {"arriveX 320", [](StateBlock& b) { b.hotspots[59].arriveX = 320; },
         "arrival and walk points"},
        {"walkY 200", [](StateBlock& b) { b.hotspots[59].walkY = 200; }, "arrival and walk points"},
        {"penaltyCount 5", [](StateBlock& b) { b.penaltyCount = 5; }, "penaltyCount"},
        {"penaltyCount -1", [](StateBlock& b) { b.penaltyCount = -1; }, "penaltyCount"},
        {"deed bit 13", [](StateBlock& b) { b.deedBits = 0x2000; }, "deedBits"},
        {"lolita bit 4", [](StateBlock& b) { b.lolitaBits = 0x10; }, "lolitaBits"},
        {"heroShown 2", [](StateBlock& b) { b.rooms[4].heroShown = 2; }, "heroShown"},
        {"heroDirty 2", [](StateBlock& b) { b.heroDirty = 2; }, "heroDirty"},
        {"gameFinished 255", [](StateBlock& b) { b.gameFinished = 255; }, "gameFinished"},
    };
    const StateBlock before = gameInProgress();
    for (const Case& c : cases) {
        StateBlock damaged = initialStateBlock();
        c.damage(damaged);
        const char* broken = firstBrokenRule(damaged);
        ASSERT_NE(broken, nullptr) << c.what;
        EXPECT_NE(std::string(broken).find(c.brokenRuleMentions), std::string::npos)
            << c.what << " was refused for: " << broken;
        writeBytes(SAVED_GAME_FILE, bytesOf(damaged));
        StateBlock block = before;
        EXPECT_FALSE(loadGameFile(SAVED_GAME_FILE, block)) << c.what;
        EXPECT_EQ(block, before) << c.what;
    }
}

TEST_F(GameFiles, ShortFileMergesOverTheBlock) {
    // The file holds the tables of a game in progress, but not the globals:
    // they stay as the block held them.
    const StateBlock other = gameInProgress();
    auto file = bytesOf(other);
    file.resize(GLOBALS_OFFSET);
    writeBytes(SAVED_GAME_FILE, file);
    StateBlock block = initialStateBlock();
    ASSERT_TRUE(loadGameFile(SAVED_GAME_FILE, block));
    StateBlock expected = initialStateBlock();  // every global as before
    expected.things = other.things;
    expected.hotspots = other.hotspots;
    expected.rooms = other.rooms;
    EXPECT_EQ(block, expected);
}

TEST_F(GameFiles, ShortFileIsCheckedAfterTheMerge) {
    // One byte more than the tables: the low byte of currentRoom. 0x11 over
    // the block's 0x0009 makes room 17, which no file may lead to.
    auto file = bytesOf(initialStateBlock());
    file.resize(GLOBALS_OFFSET + 1);
    file[GLOBALS_OFFSET] = 0x11;
    writeBytes(SAVED_GAME_FILE, file);
    StateBlock block = gameInProgress();
    EXPECT_FALSE(loadGameFile(SAVED_GAME_FILE, block));
    EXPECT_EQ(block, gameInProgress());

    file[GLOBALS_OFFSET] = 0x05;  // room 5 is fine
    writeBytes(SAVED_GAME_FILE, file);
    ASSERT_TRUE(loadGameFile(SAVED_GAME_FILE, block));
    EXPECT_EQ(block.currentRoom, 5);
    EXPECT_EQ(block.heroX, 204) << "the rest of the globals stays";
}

TEST_F(GameFiles, EmptyFileChangesNothing) {
    writeBytes(SAVED_GAME_FILE, {});
    StateBlock block = gameInProgress();
    EXPECT_TRUE(loadGameFile(SAVED_GAME_FILE, block));
    EXPECT_EQ(block, gameInProgress());
}

TEST_F(GameFiles, BytesBeyondTheBlockAreIgnored) {
    auto file = bytesOf(gameInProgress());
    file.resize(9000, 0xFF);
    writeBytes(SAVED_GAME_FILE, file);
    StateBlock block = initialStateBlock();
    ASSERT_TRUE(loadGameFile(SAVED_GAME_FILE, block));
    EXPECT_EQ(block, gameInProgress());
}

TEST_F(GameFiles, BytesInMemoryMergeLikeAFile) {
    auto file = bytesOf(gameInProgress());
    StateBlock block = initialStateBlock();
    EXPECT_TRUE(mergeGameFileBytes({file.data(), HOTSPOTS_OFFSET}, block));  // the thing table only
    EXPECT_EQ(block.things, gameInProgress().things);
    EXPECT_EQ(block.hotspots, initialStateBlock().hotspots);
    EXPECT_EQ(block.currentRoom, 1);
    file[GLOBALS_OFFSET] = 18;  // SCENE_QUIT is no room
    EXPECT_FALSE(mergeGameFileBytes(file, block));
    EXPECT_EQ(block.currentRoom, 1);
}

// The last row of the room view is still a place for the hero.
TEST_F(GameFiles, TheRoomViewsLastRowIsAHeroPlace) {
    StateBlock b = initialStateBlock();
    b.heroY = 127;
    b.hotspots[70].arriveY = 127;
    b.hotspots[100].walkY = 127;
    b.heroX = 319;
    EXPECT_EQ(firstBrokenRule(b), nullptr);
}

TEST_F(GameFiles, ReadingTellsAMissingFileFromARefusedOne) {
    StateBlock damaged = gameInProgress();
    damaged.currentRoom = 0;
    struct Case {
        const char* what;
        std::function<void()> make;
        GameFileRead expected;
    };
    const Case cases[] = {
        {"no file", [] {}, GameFileRead::missing},
        {"a saved game", [] { writeBytes(SAVED_GAME_FILE, bytesOf(gameInProgress())); },
         GameFileRead::loaded},
        {"a damaged block", [&] { writeBytes(SAVED_GAME_FILE, bytesOf(damaged)); },
         GameFileRead::refused},
        {"a directory", [] { std::filesystem::create_directory(SAVED_GAME_FILE); },
         GameFileRead::refused},
    };
    for (const Case& c : cases) {
        c.make();
        StateBlock block = initialStateBlock();
        EXPECT_EQ(readGameFile(SAVED_GAME_FILE, block), c.expected) << c.what;
        EXPECT_EQ(block,
                  c.expected == GameFileRead::loaded ? gameInProgress() : initialStateBlock())
            << c.what;
        std::filesystem::remove_all(SAVED_GAME_FILE);
    }
}

// A refused saved game is kept as zalt.gam.damaged before a save replaces
// it; a good one is simply replaced, and a later damaged file replaces the
// kept one.
TEST_F(GameFiles, ARefusedSavedGameIsKeptBeforeASaveReplacesIt) {
    StateBlock foreign = gameInProgress();
    foreign.hotspots[62].name = 0x1234;
    const auto damaged = bytesOf(foreign);
    const std::vector<std::uint8_t> garbage(9000, 0xEE);
    const StateBlock game = gameInProgress();

    writeBytes(SAVED_GAME_FILE, damaged);
    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, game), 0);
    EXPECT_EQ(readBytes("zalt.gam.damaged"), damaged);
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), bytesOf(game));

    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, initialStateBlock()), 0);
    EXPECT_EQ(readBytes("zalt.gam.damaged"), damaged) << "a good saved game is not kept";
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), bytesOf(initialStateBlock()));

    writeBytes(SAVED_GAME_FILE, garbage);
    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, game), 0);
    EXPECT_EQ(readBytes("zalt.gam.damaged"), garbage) << "the later damaged file is kept";
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), bytesOf(game));
}

// When the refused file cannot be kept, nothing is written over it.
TEST_F(GameFiles, ARefusedSavedGameThatCannotBeKeptIsNotOverwritten) {
    const std::vector<std::uint8_t> garbage(100, 0xEE);
    writeBytes(SAVED_GAME_FILE, garbage);
    std::filesystem::create_directory("zalt.gam.damaged");
    writeBytes("zalt.gam.damaged/in-the-way", {1});
    EXPECT_EQ(saveGameFile(SAVED_GAME_FILE, gameInProgress()), -1);
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), garbage);
}

}  // namespace
}  // namespace zalt
