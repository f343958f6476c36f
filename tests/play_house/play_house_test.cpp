// Playing the villa's tasks through the real input path: the start dialog, the
// verb panel, clicks on the room's objects and on the inventory rows.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "fixtures/temp_dir.h"
#include "harness/script.h"
#include "platform/input.h"
#include "state/object_names.h"
#include "state/state_block.h"
#include "state/world_data.h"
#include "state/world_things.h"

namespace zalt {
namespace {

// Screen points: the start dialog's buttons, the verb panel, the inventory rows.
const std::string NEW_GAME = "click 241 164\nidle\n";
const std::string SAVED_GAME = "click 281 165\nidle\n";
const std::string UNTERSUCHE = "click 31 151\nidle\n";
const std::string BENUTZE = "click 67 151\nidle\n";
const std::string OEFFNE = "click 103 151\nidle\n";
const std::string GEHE_ZU = "click 139 151\nidle\n";
const std::string NIMM = "click 31 169\nidle\n";
const std::string MIT = "click 31 187\nidle\n";
const std::string JA = "click 67 187\nidle\n";
const std::string NEIN = "click 103 187\nidle\n";
const std::string EXECUTE = "click 175 187\nidle\n";
std::string row(int r) {
    return "click 260 " + std::to_string(149 + 8 * r) + "\nidle\n";
}

// An object of the room, clicked twice: chosen, then confirmed.
std::string object(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "click " + at + "\nidle\nclick " + at + "\nidle\n";
}
std::string once(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nidle\n";
}

// Doors and objects on the way through the house.
const std::string FRONT_DOOR = object(174, 70);       // HOTSPOT_HAUSTUER, room 3
const std::string KITCHEN_DOOR = object(290, 60);     // HOTSPOT_TUER_WOHNZIMM_3, room 4
const std::string GARDEN_DOOR = object(28, 60);       // HOTSPOT_TUER_WOHNZIMM_4, room 4
const std::string STAIRS = object(260, 60);           // HOTSPOT_TREPPE, room 7
const std::string HEATING = object(200, 80);          // HOTSPOT_HEIZUNG, room 9
const std::string DOOR_UPSTAIRS = object(17, 60);     // HOTSPOT_TUER_COMPUTER, room 9
const std::string STRAWBERRIES = object(200, 80);     // HOTSPOT_ERDBEEREN, room 5
const std::string OVEN = object(139, 83);             // HOTSPOT_BACKOFEN, room 7
const std::string CERTIFICATE_MAN = object(131, 90);  // HOTSPOT_TYP, room 3

std::string field(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(" " + name + "=");
    if (at == std::string::npos) return "";
    const std::size_t from = at + name.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

class PlayHouse : public testing::InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        std::filesystem::create_directories("grafik");
        writeBlock("zalt.dat", initialStateBlock());
    }

    static void writeBlock(const char* name, const StateBlock& block) {
        StateBytes bytes;
        toBytes(block, bytes);
        writeBytes(name, {bytes.begin(), bytes.end()});
    }

    // A saved game in the given room, with the hero where its door leads in.
    void saveGameIn(StateBlock block, std::int16_t room, std::int16_t x, std::int16_t y) {
        block.currentRoom = room;
        block.heroX = x;
        block.heroY = y;
        block.heroFacing = FACING_TOWARD;
        writeBlock("zalt.gam", block);
    }

    // Plays the script from the start dialog on; the last state line.
    std::string play(const std::string& script) {
        result = host::runScript("idle\n" + script + "state\n", "");
        EXPECT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
        return result.lines.empty() ? std::string() : result.lines.back();
    }

    host::ScriptResult result;
};

// From a new game in front of the house, through the living room and the
// kitchen, up the stairs: switching the heating off is one of the twelve tasks.
TEST_F(PlayHouse, SwitchingTheHeatingOffUpstairs) {
    const std::string state = play(NEW_GAME + OEFFNE + FRONT_DOOR + GEHE_ZU + FRONT_DOOR + OEFFNE +
                                   KITCHEN_DOOR + GEHE_ZU + KITCHEN_DOOR + GEHE_ZU + STAIRS +
                                   BENUTZE + HEATING + "state\n" + GEHE_ZU + DOOR_UPSTAIRS);
    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_EQ(field(result.lines[0], "room"), "9");
    EXPECT_EQ(field(result.lines[0], "deeds"), "0x1000");
    EXPECT_EQ(field(result.lines[0], "penalty"), "0");
    // With the heating off the door upstairs leads out at once: the bird lives.
    EXPECT_EQ(field(state, "room"), "7");
    EXPECT_EQ(stateBlock.things[THING_VOGEL].state, world::BIRD_ALIVE);
}

// With the heating on and the bird alive the way out is the bird's death and
// the hero stays in the room; once the bird is dead the door leads down to the
// kitchen, also in a game saved and loaded again.
TEST_F(PlayHouse, TheDoorUpstairsWhileTheHeatIsOn) {
    struct Case {
        std::int16_t bird;
        const char* room;
    };
    for (const Case& c : {Case{world::BIRD_ALIVE, "9"}, Case{world::BIRD_DEAD, "7"}}) {
        StateBlock block = initialStateBlock();
        block.things[THING_VOGEL].state = c.bird;
        saveGameIn(block, 9, 58, 115);
        const std::string state = play(SAVED_GAME + GEHE_ZU + DOOR_UPSTAIRS);
        EXPECT_EQ(field(state, "room"), c.room) << "bird " << c.bird;
    }
}

TEST_F(PlayHouse, PickingTheStrawberriesForLolita) {
    const std::string state = play(NEW_GAME + OEFFNE + FRONT_DOOR + GEHE_ZU + FRONT_DOOR + OEFFNE +
                                   GARDEN_DOOR + GEHE_ZU + GARDEN_DOOR + NIMM + STRAWBERRIES);
    EXPECT_EQ(field(state, "room"), "5");
    EXPECT_EQ(field(state, "lolita"), "2");
    EXPECT_EQ(field(state, "carried"), "1000000000001000");
}

// The cream bought at Inge's, the bowl from the oven, the kitchen's whisk.
TEST_F(PlayHouse, WhippingTheCreamForLolita) {
    StateBlock block = initialStateBlock();
    block.carried[world::ITEM_CREAM] = 1;
    saveGameIn(block, 7, 64, 108);
    const std::string state =
        play(SAVED_GAME + OEFFNE + OVEN + NIMM + OVEN +  // the bowl: inventory rows Schüssel, Sahne
             BENUTZE + row(1) + MIT + row(0) + EXECUTE +         // Benutze Sahne mit Schüssel
             BENUTZE + once(120, 39) + MIT + row(0) + EXECUTE);  // Benutze Schneebesen mit Schüssel
    EXPECT_EQ(field(state, "lolita"), "4");
    EXPECT_EQ(field(state, "carried"), "1000300000000000");
    EXPECT_EQ(field(state, "penalty"), "0");
}

// With all twelve tasks done and no rail seat, the certificate man asks about
// the flight: "Ja" keeps the game going, "Nein" sends the hero to the notary.
TEST_F(PlayHouse, TheCertificateIsHandedOver) {
    StateBlock block = initialStateBlock();
    block.deedBits = 0x1FFE;
    block.things[THING_TYP].state =
        world::MAN_SHOWN;  // the letter was posted: he stands in front of the house
    saveGameIn(block, 3, 174, 110);
    play(SAVED_GAME + UNTERSUCHE + CERTIFICATE_MAN + JA + "state\n" + UNTERSUCHE + CERTIFICATE_MAN +
         NEIN);
    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_EQ(field(result.lines[0], "finished"), "0");
    EXPECT_EQ(field(result.lines[0], "room"), "3");
    EXPECT_EQ(field(result.lines.back(), "finished"), "1");
    ASSERT_GE(result.idleDecisions.size(), 2u);
    EXPECT_NE(result.idleDecisions.back(), Decision::roomCommand) << "the room loop has ended";
}

TEST_F(PlayHouse, WithTooFewTasksTheCertificateStaysWithHim) {
    StateBlock block = initialStateBlock();
    block.deedBits = 0x0FFF;
    saveGameIn(block, 3, 174, 110);
    const std::string state = play(SAVED_GAME + UNTERSUCHE + CERTIFICATE_MAN);
    EXPECT_EQ(field(state, "finished"), "0");
    EXPECT_EQ(result.idleDecisions.back(), Decision::roomCommand);
}

}  // namespace
}  // namespace zalt
