// Loading and saving game files: a damaged, foreign or short block is refused
// as a whole, refused files are kept, and every field survives a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/as_player.h"
#include "fixtures/temp_dir.h"
#include "platform/game_files.h"
#include "state/object_names.h"
#include "state/world_data.h"
#include "state/world_things.h"

namespace zalt {
namespace {

using namespace world;

// The tests write whole, cut or altered images of a StateBlock into a temporary folder, then load
// or save over them. They check three things together: the answer, the block in memory, and the
// files left in the folder. The block in memory usually starts out different from the one in the
// file, so that even a partial load would be noticed.
class GameFiles : public testing::InTempDir {
  protected:
    // The kept copies of refused saved games in the test's folder, sorted.
    std::vector<std::string> keptCopies() const {
        std::vector<std::string> kept;
        // rfind with position 0 looks at the start of the name only, so it is a test for the
        // prefix.
        for (const std::string& name : namesHere())
            if (name.rfind("zalt.gam.damaged-", 0) == 0) kept.push_back(name);
        return kept;
    }
};

// The block exactly as a saved game holds it, in a vector so that the tests can cut it short,
// lengthen it or change single bytes.
std::vector<std::uint8_t> bytesOf(const StateBlock& b) {
    StateBytes bytes{};
    toBytes(b, bytes);
    return {bytes.begin(), bytes.end()};
}

// A block in the middle of a game, different from the initial world in every
// kind of field a script changes.
StateBlock gameInProgress() {
    // Starting from the initial world keeps the untouched fields within the rules. What is set
    // below must keep them too, since several tests expect this block to load.
    StateBlock b = initialStateBlock();
    b.currentRoom = 9;
    b.penaltyCount = 3;
    // Bits 1 and 12 are set; bit 13 is already refused, as a case further down shows.
    b.deedBits = 0x1002;
    b.lolitaBits = 0x6;
    b.heroX = 204;
    b.heroY = 100;
    // The highest step the rules take: 24 is refused.
    b.heroStep = 23;
    b.heroFacing = FACING_AWAY;
    b.heroVisible = 1;
    b.heroDirty = 1;
    b.carried[ITEM_LETTER] = LETTER_STAMPED;
    b.carried[ITEM_BOWL] = BOWL_WHIPPED;
    // The item on top must be one that is carried, so this depends on the bowl set just above.
    b.inventoryTop = ITEM_BOWL;
    b.perspectiveBase = 160;
    b.things[THING_GARAGE] = {THING_CONVEYANCE, STATE_OPEN, 1};
    b.things[THING_BROSCHUERE].state = STATE_GONE;
    // A name is the key of a listed text's beginning; 0x056C, one further on, is refused.
    b.hotspots[HOTSPOT_GARAGE].name = 0x056B;  // "Auto "
    b.hotspots[HOTSPOT_TISCH_GOEBEL_1].pieceX = 0;
    b.hotspots[HOTSPOT_TISCH_GOEBEL_1].pieceY = 150;
    b.hotspots[HOTSPOT_TISCH_GOEBEL_1].x = 200;
    b.hotspots[HOTSPOT_BROSCHUERE_RAUM15].showMask = MASK_REMOVED;
    // An entry message may be 0, while a hotspot's name of 0 is refused.
    b.rooms[9].entryMessage = 0;
    return b;
}

TEST_F(GameFiles, SaveAndLoadRestoreEveryField) {
    const StateBlock saved = gameInProgress();
    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, saved), 0);
    // The file is the block's bytes and nothing else. Comparing them here means that a save and a
    // load with the same mistake cannot cancel each other out.
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), bytesOf(saved));
    // Loading over the initial world rather than a copy of the saved block makes a field that the
    // load leaves out show up as a difference.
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
    // One way to spoil a valid block. The damage is applied to a fresh initial block each time, so
    // cases do not add up, and the last field is a piece of the text that firstBrokenRule must
    // return.
    struct Case {
        const char* what;
        std::function<void(StateBlock&)> damage;
        const char* brokenRuleMentions;
    };
    // Many values stand just past a limit: heroStep 24 where 23 loads, heroY 128 where 127 is
    // allowed, and 0x2000, which is 1 << 13, where bit 12 is allowed. Others are real keys in the
    // wrong place, such as a picture file used as a name, so a key must be of the right kind and
    // not merely be listed somewhere. A limit changed in the rules needs its case moved along with
    // it.
    const Case cases[] = {
        {"currentRoom 17 (a scene code)", [](StateBlock& b) { b.currentRoom = SCENE_RESTART; },
         "currentRoom"},
        {"currentRoom 0", [](StateBlock& b) { b.currentRoom = 0; }, "currentRoom"},
        {"currentRoom -1", [](StateBlock& b) { b.currentRoom = -1; }, "currentRoom"},
        {"targetRoom 17",
         [](StateBlock& b) { b.hotspots[HOTSPOT_FENSTER_WOHNZIMM].targetRoom = 17; }, "targetRoom"},
        {"targetRoom -1", [](StateBlock& b) { b.hotspots[HOTSPOT_TUER_INGE].targetRoom = -1; },
         "targetRoom"},
        {"run past the table", [](StateBlock& b) { b.rooms[15].hotspotCount = 4; }, "run"},
        {"run before the table", [](StateBlock& b) { b.rooms[5].firstHotspot = -1; }, "run"},
        {"negative run", [](StateBlock& b) { b.rooms[0].hotspotCount = -1; }, "run"},
        {"hotspot thing 101", [](StateBlock& b) { b.hotspots[HOTSPOT_ZAUN_GARTEN].thing = 101; },
         "hotspot's thing"},
        {"hotspot thing -1", [](StateBlock& b) { b.hotspots[HOTSPOT_INVENTAR_NOTIZ].thing = -1; },
         "hotspot's thing"},
        {"partner 101", [](StateBlock& b) { b.things[THING_FAHRRAD].partner = 101; }, "partner"},
        {"thing kind 3", [](StateBlock& b) { b.things[THING_FAHRRAD].kind = 3; }, "kind"},
        {"heroStep 24", [](StateBlock& b) { b.heroStep = 24; }, "heroStep"},
        {"heroStep -1", [](StateBlock& b) { b.heroStep = -1; }, "heroStep"},
        {"heroFacing 4", [](StateBlock& b) { b.heroFacing = 4; }, "heroFacing"},
        {"walkFacing 4", [](StateBlock& b) { b.hotspots[HOTSPOT_FAHRRADPUMPE].walkFacing = 4; },
         "facings"},
        {"arriveFacing -1", [](StateBlock& b) { b.hotspots[HOTSPOT_HAUSTUER].arriveFacing = -1; },
         "facings"},
        {"inventoryTop 16", [](StateBlock& b) { b.inventoryTop = 16; }, "inventoryTop"},
        {"inventoryTop not carried", [](StateBlock& b) { b.inventoryTop = ITEM_BROCHURE; },
         "inventoryTop"},
        {"note not carried", [](StateBlock& b) { b.carried[ITEM_NOTE] = 0; }, "note"},
        {"carried value 4", [](StateBlock& b) { b.carried[ITEM_PHONE_BOOK] = 4; }, "carried value"},
        {"name 0", [](StateBlock& b) { b.hotspots[HOTSPOT_GARAGE].name = 0; }, "name"},
        {"name not listed", [](StateBlock& b) { b.hotspots[HOTSPOT_GARAGE].name = 0x1234; },
         "name"},
        {"name in the middle of a text",
         [](StateBlock& b) { b.hotspots[HOTSPOT_GARAGE].name = 0x056C; }, "name"},
        {"name is a picture file", [](StateBlock& b) { b.hotspots[HOTSPOT_GARAGE].name = 0x035C; },
         "name"},
        {"name is an entry message",
         [](StateBlock& b) { b.hotspots[HOTSPOT_GARAGE].name = 0x3406; }, "name"},
        {"name is a walk key", [](StateBlock& b) { b.hotspots[HOTSPOT_GARAGE].name = 0x0828; },
         "name"},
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
        {"piece past the right edge",
         [](StateBlock& b) { b.hotspots[HOTSPOT_TUER_INGE].pieceX = 1; }, "piece"},
        {"piece above the top", [](StateBlock& b) { b.hotspots[HOTSPOT_FAHRRADPUMPE].pieceY = -1; },
         "piece"},
        {"piece below the bottom",
         [](StateBlock& b) { b.hotspots[HOTSPOT_TISCH_WOHNZIMM].pieceY = 169; }, "piece"},
        {"negative width", [](StateBlock& b) { b.hotspots[HOTSPOT_TISCH_WOHNZIMM].width = -1; },
         "piece"},
        {"height 201", [](StateBlock& b) { b.hotspots[HOTSPOT_TISCH_WOHNZIMM].height = 201; },
         "piece"},
        {"screen x 641", [](StateBlock& b) { b.hotspots[HOTSPOT_TISCH_WOHNZIMM].x = 641; },
         "screen place"},
        {"screen y -201", [](StateBlock& b) { b.hotspots[HOTSPOT_TISCH_WOHNZIMM].y = -201; },
         "screen place"},
        {"screen x -32768", [](StateBlock& b) { b.hotspots[HOTSPOT_NIX_HAUS_1].x = -32768; },
         "screen place"},
        {"heroX 320", [](StateBlock& b) { b.heroX = 320; }, "hero stands"},
        {"heroY -1", [](StateBlock& b) { b.heroY = -1; }, "hero stands"},
        {"heroY 128, on the panel", [](StateBlock& b) { b.heroY = 128; }, "hero stands"},
        {"heroY 199", [](StateBlock& b) { b.heroY = 199; }, "hero stands"},
        {"arriveY 128", [](StateBlock& b) { b.hotspots[HOTSPOT_FENSTER_WOHNZIMM].arriveY = 128; },
         "arrival and walk points"},
        {"walkY 128", [](StateBlock& b) { b.hotspots[HOTSPOT_TREPPE].walkY = 128; },
         "arrival and walk points"},
        {"arriveX 320", [](StateBlock& b) { b.hotspots[HOTSPOT_HAUSTUER].arriveX = 320; },
         "arrival and walk points"},
        {"walkY 200", [](StateBlock& b) { b.hotspots[HOTSPOT_HAUSTUER].walkY = 200; },
         "arrival and walk points"},
        {"penaltyCount 5", [](StateBlock& b) { b.penaltyCount = 5; }, "penaltyCount"},
        {"penaltyCount -1", [](StateBlock& b) { b.penaltyCount = -1; }, "penaltyCount"},
        {"deed bit 13", [](StateBlock& b) { b.deedBits = 0x2000; }, "deedBits"},
        {"lolita bit 4", [](StateBlock& b) { b.lolitaBits = 0x10; }, "lolitaBits"},
        {"heroShown 2", [](StateBlock& b) { b.rooms[4].heroShown = 2; }, "heroShown"},
        {"heroDirty 2", [](StateBlock& b) { b.heroDirty = 2; }, "heroDirty"},
        {"gameFinished 255", [](StateBlock& b) { b.gameFinished = 255; }, "gameFinished"},
    };
    // The damaged blocks come from the initial world and this one from the middle of a game, so a
    // load that copied some fields before refusing would be seen.
    const StateBlock before = gameInProgress();
    for (const Case& c : cases) {
        StateBlock damaged = initialStateBlock();
        c.damage(damaged);
        const char* broken = firstBrokenRule(damaged);
        // The loop must not go on with a null pointer, since a std::string cannot be made from
        // one.
        ASSERT_NE(broken, nullptr) << c.what;
        // Without this a case could pass because some other rule refused the block, and its own
        // rule would go untested.
        EXPECT_NE(std::string(broken).find(c.brokenRuleMentions), std::string::npos)
            << c.what << " was refused for: " << broken;
        writeBytes(SAVED_GAME_FILE, bytesOf(damaged));
        StateBlock block = before;
        EXPECT_FALSE(loadGameFile(SAVED_GAME_FILE, block)) << c.what;
        EXPECT_EQ(block, before) << c.what;
    }
}

// A file cut short would lay part of another game over this one: whatever
// its length, a file shorter than a saved game is refused and the block stays.
TEST_F(GameFiles, AShortFileIsRefusedWhateverItsLength) {
    const auto whole = bytesOf(gameInProgress());
    // The cuts fall at the start, on the borders between parts of the block, one byte past a
    // border, inside a part, and one byte before the end. A cut on a border matters because the
    // parts before it are complete in themselves.
    const std::size_t lengths[] = {
        0,    1,    HOTSPOTS_OFFSET,     GLOBALS_OFFSET, GLOBALS_OFFSET + 1,
        5000, 6000, STATE_BLOCK_SIZE - 1};
    for (const std::size_t length : lengths) {
        // The file for a new game is held to the same length rule as the saved game.
        for (const char* name : {SAVED_GAME_FILE, NEW_GAME_FILE}) {
            writeBytes(name, {whole.begin(), whole.begin() + static_cast<long>(length)});
            // The file's bytes come from a game in progress, so the longer pieces would leave
            // traces in this block if they were laid over it.
            StateBlock block = initialStateBlock();
            EXPECT_EQ(readGameFile(name, block), GameFileRead::refused) << name << " " << length;
            EXPECT_EQ(block, initialStateBlock()) << name << " " << length;
            std::filesystem::remove(name);
        }
    }
}

// The same truncations as the player meets them: Laden refuses, and the save
// that follows keeps the short file and writes a whole one.
TEST_F(GameFiles, ASaveAfterAShortFileKeepsItAndWritesAWholeOne) {
    const auto whole = bytesOf(gameInProgress());
    // 6000 bytes are less than a whole block, so the file is refused for its length although every
    // byte in it is good.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + 6000);
    writeBytes(SAVED_GAME_FILE, cut);
    StateBlock block = initialStateBlock();
    ASSERT_EQ(readGameFile(SAVED_GAME_FILE, block), GameFileRead::refused);
    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, block), 0);
    // The refused load left the block as it was, so what the save writes is the initial world.
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), bytesOf(initialStateBlock()));
    const auto kept = keptCopies();
    // ASSERT, because kept[0] below needs a copy to be there.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0]), cut);
}

TEST_F(GameFiles, BytesBeyondTheBlockAreIgnored) {
    auto file = bytesOf(gameInProgress());
    // The surplus is 0xFF so that it would be noticed if it reached the block.
    file.resize(9000, 0xFF);
    writeBytes(SAVED_GAME_FILE, file);
    StateBlock block = initialStateBlock();
    ASSERT_TRUE(loadGameFile(SAVED_GAME_FILE, block));
    EXPECT_EQ(block, gameInProgress());
}

TEST_F(GameFiles, BytesInMemoryAreTakenLikeAFile) {
    auto file = bytesOf(gameInProgress());
    StateBlock block = initialStateBlock();
    // The same bytes as in a file, cut once at a border inside the block and once a single byte
    // before its end.
    EXPECT_FALSE(mergeGameFileBytes({file.data(), HOTSPOTS_OFFSET}, block));
    EXPECT_FALSE(mergeGameFileBytes({file.data(), STATE_BLOCK_SIZE - 1}, block));
    EXPECT_EQ(block, initialStateBlock());
    // The globals begin with the room number, so the 9 of this game becomes 18.
    file[GLOBALS_OFFSET] = 18;  // SCENE_QUIT is no room
    EXPECT_FALSE(mergeGameFileBytes(file, block));
    EXPECT_EQ(block, initialStateBlock());
    // The room was spoiled above, so good bytes are made anew; the 40 bytes added to them must be
    // ignored.
    file = bytesOf(gameInProgress());
    file.resize(STATE_BLOCK_SIZE + 40, 0xEE);
    EXPECT_TRUE(mergeGameFileBytes(file, block));
    EXPECT_EQ(block, gameInProgress());
}

// The last row of the room view is still a place for the hero.
TEST_F(GameFiles, TheRoomViewsLastRowIsAHeroPlace) {
    StateBlock b = initialStateBlock();
    // These are the largest values allowed, the counterparts of the refused 128 and 320 in the
    // damage cases. Together they fix the limits from both sides.
    b.heroY = 127;
    b.hotspots[HOTSPOT_FENSTER_WOHNZIMM].arriveY = 127;
    b.hotspots[HOTSPOT_TREPPE].walkY = 127;
    b.heroX = 319;
    EXPECT_EQ(firstBrokenRule(b), nullptr);
}

TEST_F(GameFiles, ReadingTellsAMissingFileFromARefusedOne) {
    // The length is right and only the room is wrong, so the refusal comes from the rules and not
    // from the size.
    StateBlock damaged = gameInProgress();
    damaged.currentRoom = 0;
    // What stands under the saved game's name, and which answer reading it must give. A player who
    // has no saved game yet is thus told apart from one whose file cannot be used.
    struct Case {
        const char* what;
        std::function<void()> make;
        GameFileRead expected;
    };
    // A directory counts as refused and not as missing, because the name is taken.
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
        // Only a loaded file may change the block; the other answers must leave the initial world
        // in place.
        EXPECT_EQ(block,
                  c.expected == GameFileRead::loaded ? gameInProgress() : initialStateBlock())
            << c.what;
        // remove_all takes away a file or a directory alike and does not mind when nothing is
        // there.
        std::filesystem::remove_all(SAVED_GAME_FILE);
    }
}

// A refused saved game is kept under a dated name of its own before a save
// replaces it; a good one is simply replaced. Every refused file is kept,
// the newest few of them: the oldest goes.
TEST_F(GameFiles, EveryRefusedSavedGameIsKeptTheNewestFew) {
    StateBlock foreign = gameInProgress();
    // The length is right and a single name is not listed, which is enough for the whole file to
    // be refused.
    foreign.hotspots[HOTSPOT_GARAGE].name = 0x1234;
    const auto damaged = bytesOf(foreign);
    const StateBlock game = gameInProgress();

    writeBytes(SAVED_GAME_FILE, damaged);
    // The save looks at the file it is about to replace: this one breaks a rule, so its bytes must
    // turn up unchanged under another name before the new game takes its place.
    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, game), 0);
    ASSERT_EQ(keptCopies().size(), 1u);
    EXPECT_EQ(readBytes(keptCopies()[0]), damaged);
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), bytesOf(game));
    // zalt.gam.damaged-YYYY-MM-DD-HHMMSS
    EXPECT_EQ(keptCopies()[0].size(), std::string("zalt.gam.damaged-2027-01-02-050000").size());

    // The file now holds the good game of the save before, so it is replaced and the number of
    // copies stays at one.
    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, initialStateBlock()), 0);
    EXPECT_EQ(keptCopies().size(), 1u) << "a good saved game is not kept";

    // Refused files one after another, each different: the first is kept
    // beside the second, and of seven the newest five stay.
    std::vector<std::vector<std::uint8_t>> refused;
    // Each round puts a refused file over the good one just saved, and the save must move it
    // aside. The files are 100 to 106 bytes long, far too short for a block, and both length and
    // filling tell them apart.
    for (int i = 0; i < 7; ++i) {
        refused.emplace_back(100 + i, static_cast<std::uint8_t>(0xE0 + i));
        writeBytes(SAVED_GAME_FILE, refused.back());
        ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, game), 0) << i;
        // Two copies at this point: the one from the start of the test and the one of this round.
        // Rounds may follow each other within one second, so a name made of the date alone could
        // have replaced an earlier copy.
        if (i == 0) {
            EXPECT_EQ(keptCopies().size(), 2u) << "the earlier kept copy stays";
        }
    }
    const auto kept = keptCopies();
    // Eight files have been refused in all, so with five kept the three oldest are gone: the one
    // from the start and the first two of the loop.
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(KEPT_DAMAGED_COPIES));
    std::vector<std::vector<std::uint8_t>> keptBytes;
    for (const std::string& name : kept) keptBytes.push_back(readBytes(name));
    // The lengths grow with the rounds, so sorting by length gives the order of saving without
    // relying on the names.
    std::sort(keptBytes.begin(), keptBytes.end(),
              [](const auto& x, const auto& y) { return x.size() < y.size(); });
    // Of the seven files, numbers 0 and 1 were dropped, hence i + 2: the kept ones are 102 to 106
    // bytes long. This offset is 7 - 5 and changes with either number.
    for (int i = 0; i < KEPT_DAMAGED_COPIES; ++i)
        EXPECT_EQ(keptBytes[static_cast<std::size_t>(i)], refused[static_cast<std::size_t>(i + 2)])
            << "the newest copies stay, in order";
    EXPECT_EQ(readBytes(SAVED_GAME_FILE), bytesOf(game));
}

// When the refused file cannot be kept, nothing is written over it. Here the
// kept copy's name would be longer than a name may be, though the save's own
// new file would fit.
TEST_F(GameFiles, ARefusedSavedGameThatCannotBeKeptIsNotOverwritten) {
    // The name has 236 + 4 = 240 characters. The ending of a kept copy, as in
    // ".damaged-2027-01-02-050000", adds 26 and makes 266, over the usual limit of 255. An ending
    // such as ".new-Ab3dE9" adds only 11 and makes 251, which fits.
    const std::string name = std::string(236, 's') + ".gam";
    const std::vector<std::uint8_t> garbage(100, 0xEE);
    writeBytes(name, garbage);
    // Keeping comes before writing: when the refused file cannot be put aside, the save must give
    // up with the old bytes still in place.
    EXPECT_EQ(saveGameFile(name.c_str(), gameInProgress()), -1);
    EXPECT_EQ(readBytes(name), garbage);
    std::filesystem::remove(name);
    // The same name with no old file in the way. This shows that the failure above came from
    // keeping the copy and not from the long name as such.
    EXPECT_EQ(saveGameFile(name.c_str(), gameInProgress()), 0) << "the name itself can be saved";
}

// A saved game the player's own permissions keep from the game is not
// damaged: Laden says it cannot be read, and a save leaves it where it is.
// Root reads every file, so as root this runs as a player in a child.
TEST_F(GameFiles, AnUnreadableSavedGameIsLeftWhereItIs) {
    const auto saved = bytesOf(gameInProgress());
    // All findings come back as one bool, because a failed EXPECT inside a child process would not
    // reach the test that started it.
    const bool held = testing::asPlayer(
        [&] {
            // The file is written inside the function so that it belongs to whoever runs it, who
            // may then change its permissions.
            writeBytes(SAVED_GAME_FILE, saved);
            std::filesystem::permissions(SAVED_GAME_FILE, std::filesystem::perms::none);
            StateBlock block = initialStateBlock();
            // Unreadable is an answer of its own, apart from refused, and the block must stay
            // untouched here as well.
            const bool said = readGameFile(SAVED_GAME_FILE, block) == GameFileRead::unreadable &&
                              block == initialStateBlock();
            // A refused file would be put aside and replaced. This one may be a good game, so the
            // save must stop with its own code.
            const bool leftAlone =
                saveGameFile(SAVED_GAME_FILE, gameInProgress()) == SAVE_OVER_UNREADABLE;
            // Reading has to be allowed again before the bytes can be compared below.
            std::filesystem::permissions(SAVED_GAME_FILE, std::filesystem::perms::owner_read);
            // The single name left in the folder shows that the save neither made a kept copy nor
            // left a new file behind.
            return said && leftAlone && readBytes(SAVED_GAME_FILE) == saved &&
                   keptCopies().empty() && namesHere().size() == 1;
        },
        dir);
    EXPECT_TRUE(held);
}

}  // namespace
}  // namespace zalt
