// The StateBlock: every bit of game state that a saved game keeps, in the
// byte layout of "zalt.dat" and "zalt.gam" (6162 bytes, little-endian).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zalt {

using TextKey = std::uint16_t;
using WalkKey = std::uint16_t;

constexpr std::size_t STATE_BLOCK_SIZE = 6162;
constexpr int THING_COUNT = 101;
constexpr int HOTSPOT_COUNT = 165;
constexpr int ROOM_COUNT = 17;
constexpr int ITEM_COUNT = 16;

// Thing kinds and states, hotspot masks.
constexpr std::int16_t THING_PLAIN = 0;
constexpr std::int16_t THING_PASSAGE = 1;
constexpr std::int16_t THING_CONVEYANCE = 2;
constexpr std::int16_t STATE_OPEN = 128;
constexpr std::int16_t STATE_GONE = 5;
constexpr std::int16_t MASK_TAKEABLE = 4;  // a piece the hero may take; taken, it is removed
constexpr std::int16_t MASK_REMOVED = 5;
constexpr std::int16_t MASK_DECOR = 9;

// Five penalty points end the game.
constexpr std::int16_t PENALTY_LIMIT = 5;

// Facings of the hero.
constexpr std::int16_t FACING_LEFT = 0;
constexpr std::int16_t FACING_RIGHT = 1;
constexpr std::int16_t FACING_AWAY = 2;
constexpr std::int16_t FACING_TOWARD = 3;

// The room whose scene is the notary's verdict, and the scene codes besides
// room numbers 1..16.
constexpr std::int16_t SCENE_VERDICT = 2;
constexpr std::int16_t SCENE_RESTART = 17;
constexpr std::int16_t SCENE_QUIT = 18;

// Hotspot index ranges.
constexpr std::int16_t HOTSPOT_DIALOG_FIRST = 0;  // 0 left button, 1 right button
constexpr std::int16_t HOTSPOT_KEYPAD_FIRST = 2;  // 2..13
constexpr std::int16_t HOTSPOT_ITEM_FIRST = 14;   // item k is hotspot 14 + k
constexpr std::int16_t HOTSPOT_PANEL_FIRST = 30;  // button b is hotspot 30 + b
constexpr std::int16_t HOTSPOT_SCROLL_UP = 45;
constexpr std::int16_t HOTSPOT_SCROLL_DOWN = 46;
constexpr std::int16_t HOTSPOT_ROW_FIRST = 47;   // 47..52
constexpr std::int16_t HOTSPOT_ROOM_FIRST = 53;  // 53..164

struct ThingRecord {  // 6 bytes
    std::int16_t kind = 0;
    std::int16_t state = 0;
    std::int16_t partner = 0;
    bool operator==(const ThingRecord&) const = default;
};

struct Hotspot {  // 32 bytes
    std::int16_t thing = 0;
    std::int16_t showMask = 0;
    std::int16_t pieceX = 0;
    std::int16_t pieceY = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    TextKey name = 0;
    std::int16_t targetRoom = 0;
    std::int16_t arriveX = 0;
    std::int16_t arriveY = 0;
    std::int16_t arriveFacing = 0;
    std::int16_t walkX = 0;
    std::int16_t walkY = 0;
    std::int16_t walkFacing = 0;
    bool operator==(const Hotspot&) const = default;
};

struct RoomRecord {  // 14 bytes
    TextKey backgroundFile = 0;
    TextKey overlayFile = 0;
    TextKey entryMessage = 0;
    std::int16_t firstHotspot = 0;
    std::int16_t hotspotCount = 0;
    WalkKey walkTable = 0;
    std::uint8_t heroShown = 0;
    std::uint8_t perspective = 0;
    bool operator==(const RoomRecord&) const = default;
};

// In-memory form of the block. The byte form is produced field by field by
// toBytes/fromBytes, never by copying this struct.
struct StateBlock {
    std::array<ThingRecord, THING_COUNT> things{};
    std::array<Hotspot, HOTSPOT_COUNT> hotspots{};
    std::array<RoomRecord, ROOM_COUNT> rooms{};
    std::int16_t currentRoom = 0;
    std::int16_t penaltyCount = 0;
    std::int16_t deedBits = 0;
    std::int16_t lolitaBits = 0;
    std::int16_t heroX = 0;
    std::int16_t heroY = 0;
    std::int16_t heroStep = 0;
    std::int16_t heroFacing = 0;
    std::uint8_t heroVisible = 0;
    std::uint8_t heroDirty = 0;
    std::uint8_t gameFinished = 0;
    std::uint8_t inventoryTop = 0;
    std::array<std::uint8_t, ITEM_COUNT> carried{};
    std::uint8_t perspectiveBase = 0;
    std::uint8_t spare = 0;

    bool operator==(const StateBlock&) const = default;
};

using StateBytes = std::array<std::uint8_t, STATE_BLOCK_SIZE>;

// Where the tables and the global variables lie in the game files.
constexpr std::size_t THING_RECORD_SIZE = 6;
constexpr std::size_t HOTSPOT_RECORD_SIZE = 32;
constexpr std::size_t ROOM_RECORD_SIZE = 14;
constexpr std::size_t THINGS_OFFSET = 0;
constexpr std::size_t HOTSPOTS_OFFSET = 606;
constexpr std::size_t ROOMS_OFFSET = 5886;
constexpr std::size_t GLOBALS_OFFSET = 6124;

void toBytes(const StateBlock& block, StateBytes& out);
void fromBytes(const StateBytes& in, StateBlock& block);

// The one block of the running game. It starts as the initial world.
extern StateBlock stateBlock;

// Puts the initial world back into stateBlock (a new program start).
void resetStateBlock();

}  // namespace zalt
