// Whole games through the script runner: walking from room to room, the
// inventory with many items, a save and its load after a restart, and Esc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/penalties.h"
#include "command/room_loop.h"
#include "fixtures/temp_dir.h"
#include "frame/game_reset.h"
#include "frame/room_entry.h"
#include "harness/script.h"
#include "state/object_names.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "state/world_data.h"
#include "state/world_things.h"

namespace zalt {
namespace {

// Panel buttons.
constexpr int UNTERSUCHE = 0;
// The numbers count from HOTSPOT_PANEL_FIRST; button() adds that base, so they must not be passed
// to click() directly.
constexpr int BENUTZE = 1;
constexpr int OEFFNE = 2;
constexpr int GEHE = 3;
constexpr int SPEICHERN = 9;
constexpr int MIT = 10;
constexpr int CANCEL = 13;
constexpr int SCROLL_UP = 15;
constexpr int SCROLL_DOWN = 16;
// The first visible inventory row. ROW_0 + n is the n-th row below it, whichever item the scroll
// position has put there.
constexpr int ROW_0 = 17;

// A click on the middle of a hotspot, then the wait for the game's next question.
std::string click(int hotspot) {
    // The place comes from the initial block, not from the running game, so a hotspot the game has
    // moved since would be missed.
    const Hotspot& h = initialStateBlock().hotspots[static_cast<std::size_t>(hotspot)];
    // Integer halves suffice to land inside the rectangle: x = 40 and width = 30 give 55.
    return "click " + std::to_string(h.x + h.width / 2) + " " + std::to_string(h.y + h.height / 2) +
           "\nidle\n";
}
std::string button(int b) {
    return click(HOTSPOT_PANEL_FIRST + b);
}
// A verb on a room object, confirmed by a second press on it.
std::string command(int verb, int hotspot) {
    // Three clicks, each with its own wait. A command with MIT needs two objects and is put
    // together from button() and click() instead.
    return button(verb) + click(hotspot) + click(hotspot);
}
// The first idle waits until the start dialog asks; hotspot 0 is its button for a new game,
// hotspot 1 the one for the saved game.
const std::string NEW_GAME = "idle\n" + click(0);
const std::string SAVED_GAME = "idle\n" + click(1);

// What the game held at each "state" line of a script.
struct Seen {
    std::string line;
    std::string sentence;
    // A full copy, because the game goes on changing the global stateBlock after the line is
    // reported.
    StateBlock block;
};

class PlayRoom : public testing::InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        // The game keeps its state in globals such as stateBlock, which outlive a single test in
        // the same process.
        resetGame();
    }

    // The new-game file: the initial world, in front of the house.
    static StateBlock frontOfTheHouse() {
        StateBlock block = initialStateBlock();
        block.currentRoom = 3;
        return block;
    }
    // zalt.dat and zalt.gam share this byte form, so one helper can write either of them.
    static void writeGame(const char* name, const StateBlock& block) {
        StateBytes bytes{};
        toBytes(block, bytes);
        writeBytes(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    host::ScriptResult play(const std::string& script) {
        // Some tests play several times; the counts and indexes they check concern the latest run
        // only.
        seen.clear();
        host::ScriptOptions options;
        // Called while the script is still running, so the sentence and the block belong to
        // exactly this line. The runner also reports one line at the end of the script: n "state"
        // commands leave n + 1 entries.
        options.onLine = [this](const std::string& line) {
            seen.push_back({line, commandSentence(), stateBlock});
        };
        host::ScriptResult result = host::runScript(script, dir.string(), options);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
        return result;
    }
    // The room and the hero's place and facing of a state line.
    static std::string whereIn(const std::string& line) {
        const auto room = line.find("room=");
        const auto hero = line.find("hero=");
        // Cuts the room field at its blank but takes everything from "hero=" to the end of the
        // line, so the expected strings rely on the hero being the last field. A result reads
        // "room=4 hero=226,98,3".
        return line.substr(room, line.find(' ', room) - room) + " " + line.substr(hero);
    }

    std::vector<Seen> seen;
};

TEST_F(PlayRoom, WalksFromRoomToRoomThroughOpenDoors) {
    StateBlock block = frontOfTheHouse();
    block.things[THING_HAUSTUER].state = STATE_OPEN;         // the front door
    // Things and hotspots are numbered separately: this door is thing THING_TUER_WOHNZIMM_2 but is
    // clicked as HOTSPOT_TUER_WOHNZIMM_3.
    block.things[THING_TUER_WOHNZIMM_2].state = STATE_OPEN;  // the kitchen door
    writeGame("zalt.dat", block);
    const host::ScriptResult result =
        play(NEW_GAME + "state\n" +                                //
             command(GEHE, HOTSPOT_HAUSTUER) + "state\n" +         // the front door
             command(GEHE, HOTSPOT_TUER_WOHNZIMM_3) + "state\n" +  // into the kitchen
             command(GEHE, HOTSPOT_TREPPE) + "state\n" +           // up the stairs
             "key Escape\nidle\n");
    // Four "state" commands and the closing line, which shows where Escape has left the game.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(whereIn(seen[0].line), "room=3 hero=118,115,3");
    EXPECT_EQ(whereIn(seen[1].line), "room=4 hero=226,98,3");
    EXPECT_EQ(whereIn(seen[2].line), "room=7 hero=64,108,1");
    EXPECT_EQ(whereIn(seen[3].line), "room=9 hero=58,115,1");
    EXPECT_TRUE(result.programEnded);
    EXPECT_EQ(result.programStatus, 0);
    EXPECT_EQ(whereIn(seen[4].line).substr(0, 7), "room=18");
}

TEST_F(PlayRoom, OpensTheDoorsItWalksThrough) {
    writeGame("zalt.dat", frontOfTheHouse());
    play(NEW_GAME + command(GEHE, HOTSPOT_HAUSTUER) + "state\n" +  // closed: the hero stays
         command(OEFFNE, HOTSPOT_HAUSTUER) + command(GEHE, HOTSPOT_HAUSTUER) + "state\n" +  //
         command(OEFFNE, HOTSPOT_TUER_WOHNZIMM_3) + command(GEHE, HOTSPOT_TUER_WOHNZIMM_3) +
         "state\n");
    ASSERT_EQ(seen.size(), 4u);
    // Only the room is compared, not the hero's place in it.
    EXPECT_EQ(whereIn(seen[0].line).substr(0, 6), "room=3");
    EXPECT_EQ(whereIn(seen[1].line), "room=4 hero=226,98,3");
    EXPECT_EQ(whereIn(seen[2].line), "room=7 hero=64,108,1");
}

TEST_F(PlayRoom, RidesOffOnTheRepairedBicycle) {
    StateBlock block = frontOfTheHouse();
    block.things[THING_FAHRRAD] = {THING_CONVEYANCE, world::FULL_OPEN,
                                   0};  // pumped up and unlocked
    writeGame("zalt.dat", block);
    // The ride is started with BENUTZE, not with GEHE as at the doors.
    play(NEW_GAME + command(BENUTZE, HOTSPOT_FAHRRAD_HAUS) + "state\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(whereIn(seen[0].line), "room=10 hero=160,120,1");
}

// Heating and bird decide together: only a running heating with a living bird keeps the hero in
// room 9.
TEST_F(PlayRoom, TheDoorUpstairsLeadsOutOnlyOnceTheBirdIsSafe) {
    struct Case {
        const char* what;
        std::int16_t heating;
        std::int16_t bird;
        const char* where;
    };
    const Case cases[] = {
        {"the heating on, the bird alive: its routine runs instead", STATE_OPEN, world::BIRD_ALIVE,
         "room=9 "},
        {"the bird dead: an open passage", STATE_OPEN, world::BIRD_DEAD, "room=7 "},
        {"the heating off: an open passage", 0, world::BIRD_ALIVE, "room=7 "},
    };
    for (const Case& c : cases) {
        StateBlock block = frontOfTheHouse();
        block.currentRoom = 9;
        block.heroX = 58;
        block.heroY = 115;
        block.things[THING_HEIZUNG].state = c.heating;
        block.things[THING_VOGEL].state = c.bird;
        // Written as the new-game file, so the game starts right in room 9, at the place where the
        // stairs lead in.
        writeGame("zalt.dat", block);
        play(NEW_GAME + command(GEHE, HOTSPOT_TUER_COMPUTER) + "state\n");
        ASSERT_EQ(seen.size(), 2u);
        // Seven characters include the blank after a one-digit room, so "room=9 " cannot match a
        // room such as 90.
        EXPECT_EQ(whereIn(seen[0].line).substr(0, 7), c.where) << c.what;
    }
}

TEST_F(PlayRoom, ScrollsAnInventoryOfEightItems) {
    // The eighth item is the one a new game already carries, listed before the letter.
    StateBlock block = frontOfTheHouse();
    for (const std::int16_t item :
         {world::ITEM_LETTER, world::ITEM_BROCHURE, world::ITEM_PHONE_BOOK, world::ITEM_CREAM,
          world::ITEM_PURSE, world::ITEM_PUMP, world::ITEM_STAMP})
        block.carried[static_cast<std::size_t>(item)] = 1;
    writeGame("zalt.dat", block);
    // inventoryTop holds an item, not a row count. Two presses down go from the first item over
    // the letter to the brochure; the sixth row is then the stamp. One press up returns to the
    // letter. From there six presses reach the stamp, and the seventh must change nothing.
    play(NEW_GAME + button(UNTERSUCHE) + button(SCROLL_DOWN) + button(SCROLL_DOWN) + "state\n" +
         button(ROW_0 + 5) + "state\n" + button(CANCEL) + button(SCROLL_UP) + "state\n" +
         button(SCROLL_DOWN) + button(SCROLL_DOWN) + button(SCROLL_DOWN) + button(SCROLL_DOWN) +
         button(SCROLL_DOWN) + button(SCROLL_DOWN) + button(SCROLL_DOWN) + "state\n" +
         button(UNTERSUCHE) + button(ROW_0 + 1) + "state\n");
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].block.inventoryTop, world::ITEM_BROCHURE);
    EXPECT_EQ(seen[1].sentence, "Untersuche Briefmarke ");
    EXPECT_EQ(seen[2].block.inventoryTop, world::ITEM_LETTER);
    EXPECT_EQ(seen[3].block.inventoryTop, world::ITEM_STAMP)
        << "scrolling down stops at the last item";
    // With the stamp on top, the second row has no item, so the click adds no name to the verb.
    EXPECT_EQ(seen[4].sentence, "Untersuche ") << "the rows below the last item are empty";
}

TEST_F(PlayRoom, SavedGameComesBackAfterARestartFieldForField) {
    // A world that many scripts have changed, saved in front of the house.
    StateBlock block = frontOfTheHouse();
    block.heroX = 174;
    block.heroY = 110;
    block.heroStep = 17;
    block.heroFacing = FACING_AWAY;
    block.heroDirty = 1;
    // The highest count a running game can have: at 5 points it ends.
    block.penaltyCount = 4;
    block.deedBits = 0x0A55;
    block.lolitaBits = 9;
    // An entry of carried is more than a flag: a value above 0 also tells the item's condition.
    block.carried[world::ITEM_LETTER] = world::LETTER_STAMPED;
    block.carried[world::ITEM_BOWL] = world::BOWL_WHIPPED;
    block.inventoryTop = world::ITEM_BOWL;
    block.things[THING_FAHRRAD] = {THING_CONVEYANCE, 130, 0};
    block.hotspots[HOTSPOT_GARAGE].name = 0x056B;  // "Auto "
    block.hotspots[HOTSPOT_TISCH_WOHNZIMM].pieceX = 176 - 40;
    block.hotspots[HOTSPOT_FAHRRADPUMPE].showMask = MASK_REMOVED;
    block.rooms[9].entryMessage = 0;
    // This and heroVisible must already hold what entering the room sets, or the comparison of
    // whole blocks below would fail although nothing was lost.
    block.perspectiveBase = 112;  // as room entry sets it
    block.heroVisible = 1;
    writeGame("zalt.dat", block);
    const host::ScriptResult saving = play(NEW_GAME + button(SPEICHERN) + click(1) + "state\n");
    // One decision for each idle: start dialog, room command, save dialog, and the room again once
    // the game is saved.
    ASSERT_EQ(saving.idleDecisions.size(), 4u);
    EXPECT_EQ(saving.idleDecisions[2], Decision::saveDialog);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].block, block) << "saving changes nothing";
    StateBytes expected{};
    toBytes(block, expected);
    // The file must match byte for byte, which also covers the way the block is written, not just
    // its fields.
    EXPECT_EQ(readBytes("zalt.gam"), std::vector<std::uint8_t>(expected.begin(), expected.end()));

    // A restart with a fresh new-game file: only the saved game can bring the changes back.
    writeGame("zalt.dat", frontOfTheHouse());
    play(SAVED_GAME + "state\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].block, block);
    // The block does not contain the half-built command, so it is checked separately: a loaded
    // game begins with none.
    EXPECT_EQ(seen[0].sentence, "");
}

TEST_F(PlayRoom, EscapeQuitsTheGameInEveryState) {
    writeGame("zalt.dat", frontOfTheHouse());
    // From no command at all, over a verb and an object pressed once, to a two-object command
    // before and after its second object is chosen.
    const std::string states[] = {
        "",
        button(UNTERSUCHE),
        button(UNTERSUCHE) + click(HOTSPOT_HAUSTUER),
        button(BENUTZE) + click(HOTSPOT_FAHRRADPUMPE) + button(MIT),
        button(BENUTZE) + click(HOTSPOT_FAHRRADPUMPE) + button(MIT) + click(HOTSPOT_FAHRRAD_HAUS),
    };
    for (const std::string& state : states) {
        const host::ScriptResult result = play(NEW_GAME + state + "key Escape\nidle\n");
        EXPECT_TRUE(result.programEnded) << state;
        EXPECT_EQ(result.programStatus, 0);
        // These scripts have no "state" command, so the closing line is the one expected; without
        // it back() would be undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(whereIn(seen.back().line).substr(0, 7), "room=18") << state;
    }
}

}  // namespace
}  // namespace zalt
