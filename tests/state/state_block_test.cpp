// The StateBlock's file form: every field in its place, little-endian, and
// every byte survives the way into the block and back.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "state/state_block.h"
#include "state/world_data.h"
#include "state/world_things.h"

namespace zalt {
namespace {

using namespace world;

// Checks the conversion between a StateBlock and its flat byte form from several sides. Known
// values of the initial world and hand-numbered globals pin the absolute offsets that toBytes
// writes, while a byte pattern and an edited world go through toBytes and fromBytes to show that
// nothing is lost. Both kinds are needed, because a round trip alone would still pass if the two
// conversions agreed on a wrong offset. Words are put together here from single bytes, low byte
// first, so the result doesn't depend on the machine's own byte order.
std::uint16_t wordAt(const StateBytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

TEST(StateBlockBytes, InitialWorldHasItsValuesAtTheKnownOffsets) {
    StateBytes bytes{};
    toBytes(initialStateBlock(), bytes);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint16_t value;
    };
    // An offset is the table's start plus index times record size plus the field's place: things
    // from 0 at 6 bytes each, hotspots from 606 at 32, rooms from 5886 at 14, globals from 6124.
    // The showMask of hotspot 63 is thus at 606 + 2016 + 2 = 2624.
    const Case cases[] = {
        {"thing 14 state -1", 14 * 6 + 2, 0xFFFF},
        {"thing 1 partner", 1 * 6 + 4, 31},
        {"thing 85 kind", 85 * 6, 1},
        {"thing 85 state", 85 * 6 + 2, 128},
        {"hotspot 63 showMask -1", 606 + 63 * 32 + 2, 0xFFFF},
        {"hotspot 161 width", 606 + 161 * 32 + 8, 320},
        {"hotspot 29 targetRoom", 606 + 29 * 32 + 18, 16},
        {"hotspot 77 empty name", 606 + 77 * 32 + 16, 0x0827},
        {"room 9 entry message", 5886 + 9 * 14 + 4, 0x3406},
        {"room 4 walk table", 5886 + 4 * 14 + 10, 0x088C},
        {"currentRoom", 6124, 1},
        {"heroX", 6132, 118},
        {"heroY", 6134, 115},
        {"heroFacing", 6138, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(wordAt(bytes, c.at), c.value) << c.what;
    EXPECT_EQ(bytes[6132], 118);  // low byte first
    EXPECT_EQ(bytes[6133], 0);
    // These fields are one byte wide; wordAt would mix in the byte that follows.
    EXPECT_EQ(bytes[6144], 1) << "the note is carried";
    EXPECT_EQ(bytes[6160], 96) << "perspectiveBase";
    EXPECT_EQ(bytes[5886 + 3 * 14 + 13], 112) << "room 3 perspective";
}

TEST(StateBlockBytes, HotspotRecordIsSixteenWordsInFileOrder) {
    StateBytes bytes{};
    toBytes(initialStateBlock(), bytes);
    // Hotspot 58, the bicycle pump in front of the house.
    const std::uint16_t expected[16] = {23,     4, 154, 29, 16, 2,   198, 71,
                                        0x0617, 0, 0,   0,  0,  178, 100, 1};
    for (std::size_t f = 0; f < 16; ++f)
        EXPECT_EQ(wordAt(bytes, 606 + 58 * 32 + 2 * f), expected[f]) << f;
    // Room 9, the computer room.
    const std::uint8_t room[14] = {0x4F, 0x02, 0x63, 0x02, 0x06, 0x34, 108,
                                   0,    12,   0,    0x28, 0x08, 1,    160};
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(bytes[5886 + 9 * 14 + i], room[i]) << i;
}

// Every byte written here is different, so a swapped pair of fields or a word stored high byte
// first shows up at its exact offset. For example currentRoom 0x0102 must appear as 0x02, 0x01 at
// 6124.
TEST(StateBlockBytes, GlobalsLandAtTheirOffsets) {
    StateBlock b{};
    b.currentRoom = 0x0102;
    b.penaltyCount = 0x0304;
    b.deedBits = 0x0506;
    b.lolitaBits = 0x0708;
    b.heroX = 0x090A;
    b.heroY = 0x0B0C;
    b.heroStep = 0x0D0E;
    b.heroFacing = 0x0F10;
    b.heroVisible = 0x11;
    b.heroDirty = 0x12;
    b.gameFinished = 0x13;
    b.inventoryTop = 0x14;
    for (std::size_t k = 0; k < 16; ++k) b.carried[k] = static_cast<std::uint8_t>(0x20 + k);
    b.perspectiveBase = 0x30;
    b.spare = 0x31;
    StateBytes bytes{};
    toBytes(b, bytes);
    const std::uint8_t expected[38] = {0x02, 0x01, 0x04, 0x03, 0x06, 0x05, 0x08, 0x07, 0x0A, 0x09,
                                       0x0C, 0x0B, 0x0E, 0x0D, 0x10, 0x0F, 0x11, 0x12, 0x13, 0x14,
                                       0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
                                       0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31};
    for (std::size_t i = 0; i < 38; ++i) EXPECT_EQ(bytes[6124 + i], expected[i]) << 6124 + i;
}

TEST(StateBlockBytes, EveryByteSurvivesTheWayThroughTheBlock) {
    // Each byte a different value (mod 251, so that no two neighbours agree),
    // through the block and back: nothing is lost, moved or swapped.
    StateBytes pattern{};
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<std::uint8_t>((i * 7 + 3) % 251);
    StateBlock b{};
    fromBytes(pattern, b);
    StateBytes again{};
    toBytes(b, again);
    EXPECT_EQ(again, pattern);
    // Ties the pattern to a real field: bytes 6132 and 6133 are 6 and 13, so heroX must be 6 + 13
    // * 256 = 3334.
    EXPECT_EQ(b.heroX, static_cast<std::int16_t>(pattern[6132] | (pattern[6133] << 8)));
}

TEST(StateBlockBytes, ScriptChangesSurviveTheRoundTrip) {
    StateBlock b = initialStateBlock();
    b.heroStep = 17;
    b.carried[ITEM_LETTER] = LETTER_STAMPED;
    b.carried[ITEM_BOWL] = BOWL_WHIPPED;
    b.hotspots[HOTSPOT_GARAGE].name = 0x056B;    // "Auto "
    // A negative value has to keep its sign: -12 travels as the word 0xFFF4 and must come back as
    // -12.
    b.hotspots[HOTSPOT_TISCH_GOEBEL_1].x = -12;  // a piece moved
    b.hotspots[HOTSPOT_TISCH_GOEBEL_1].pieceY = 150;
    b.rooms[9].entryMessage = 0;  // the heating was switched off
    b.things[THING_GARAGE].state = STATE_OPEN;
    b.things[THING_AUTOSCHLUESSEL].kind = THING_CONVEYANCE;
    b.penaltyCount = 4;
    b.deedBits = 0x1FFF;
    StateBytes bytes{};
    toBytes(b, bytes);
    // Starts zeroed, so each edited value found in it must have come out of the bytes.
    StateBlock back{};
    fromBytes(bytes, back);
    EXPECT_EQ(back, b);
    EXPECT_NE(back, initialStateBlock());
}

TEST(StateBlockBytes, ResetBringsBackTheInitialWorld) {
    stateBlock.currentRoom = 9;
    stateBlock.hotspots[HOTSPOT_TREPPE].name = 0;
    // The reset works on the global block, so this also leaves it in its initial state for
    // whatever runs next.
    resetStateBlock();
    EXPECT_EQ(stateBlock, initialStateBlock());
}

}  // namespace
}  // namespace zalt
