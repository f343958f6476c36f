// The StateBlock in its file form. Every field is listed once, with its offset,
// in the field lists below; writing, reading and the compile-time check of the
// layout all walk the same lists, so they cannot disagree.
#include "state/state_block.h"

namespace zalt {

namespace {

// Each list calls v(offset, field) in file order; the offset is from the start
// of the record (or, for the globals, of the block).
template <class Thing, class Visitor>
constexpr void thingFields(Thing& t, Visitor&& v) {
    v(0, t.kind);
    v(2, t.state);
    v(4, t.partner);
}

template <class Spot, class Visitor>
constexpr void hotspotFields(Spot& h, Visitor&& v) {
    v(0, h.thing);
    v(2, h.showMask);
    v(4, h.pieceX);
    v(6, h.pieceY);
    v(8, h.width);
    v(10, h.height);
    v(12, h.x);
    v(14, h.y);
    v(16, h.name);
    v(18, h.targetRoom);
    v(20, h.arriveX);
    v(22, h.arriveY);
    v(24, h.arriveFacing);
    v(26, h.walkX);
    v(28, h.walkY);
    v(30, h.walkFacing);
}

template <class Room, class Visitor>
constexpr void roomFields(Room& r, Visitor&& v) {
    v(0, r.backgroundFile);
    v(2, r.overlayFile);
    v(4, r.entryMessage);
    v(6, r.firstHotspot);
    v(8, r.hotspotCount);
    v(10, r.walkTable);
    v(12, r.heroShown);
    v(13, r.perspective);
}

template <class Block, class Visitor>
constexpr void globalFields(Block& b, Visitor&& v) {
    v(6124, b.currentRoom);
    v(6126, b.penaltyCount);
    v(6128, b.deedBits);
    v(6130, b.lolitaBits);
    v(6132, b.heroX);
    v(6134, b.heroY);
    v(6136, b.heroStep);
    v(6138, b.heroFacing);
    v(6140, b.heroVisible);
    v(6141, b.heroDirty);
    v(6142, b.gameFinished);
    v(6143, b.inventoryTop);
    for (std::size_t k = 0; k < b.carried.size(); ++k) v(6144 + k, b.carried[k]);
    v(6160, b.perspectiveBase);
    v(6161, b.spare);
}

// The whole block: every field with its offset from the start of the block.
template <class Block, class Visitor>
constexpr void blockFields(Block& b, Visitor&& v) {
    for (std::size_t i = 0; i < b.things.size(); ++i) {
        const std::size_t base = THINGS_OFFSET + i * THING_RECORD_SIZE;
        thingFields(b.things[i], [&](std::size_t at, auto& f) { v(base + at, f); });
    }
    for (std::size_t i = 0; i < b.hotspots.size(); ++i) {
        const std::size_t base = HOTSPOTS_OFFSET + i * HOTSPOT_RECORD_SIZE;
        hotspotFields(b.hotspots[i], [&](std::size_t at, auto& f) { v(base + at, f); });
    }
    for (std::size_t i = 0; i < b.rooms.size(); ++i) {
        const std::size_t base = ROOMS_OFFSET + i * ROOM_RECORD_SIZE;
        roomFields(b.rooms[i], [&](std::size_t at, auto& f) { v(base + at, f); });
    }
    globalFields(b, v);
}

// The layout check: the fields, taken in order with their sizes, must tile
// each record and the whole block exactly, with no gap and no overlap.
struct LayoutCheck {
    std::size_t next = 0;
    bool ok = true;
    template <class Field>
    constexpr void operator()(std::size_t at, const Field&) {
        if (at != next) ok = false;
        next = at + sizeof(Field);
    }
};

template <class Record, class Fields>
consteval std::size_t recordSize(Fields fields) {
    Record r{};
    LayoutCheck check;
    fields(r, check);
    return check.ok ? check.next : 0;
}

consteval bool blockTilesExactly() {
    StateBlock b{};
    LayoutCheck check;
    blockFields(b, check);
    return check.ok && check.next == STATE_BLOCK_SIZE;
}

static_assert(recordSize<ThingRecord>([](auto& r, auto& v) { thingFields(r, v); }) ==
              THING_RECORD_SIZE);
static_assert(recordSize<Hotspot>([](auto& r, auto& v) { hotspotFields(r, v); }) ==
              HOTSPOT_RECORD_SIZE);
static_assert(recordSize<RoomRecord>([](auto& r, auto& v) { roomFields(r, v); }) ==
              ROOM_RECORD_SIZE);
static_assert(HOTSPOTS_OFFSET == THINGS_OFFSET + THING_COUNT * THING_RECORD_SIZE);
static_assert(ROOMS_OFFSET == HOTSPOTS_OFFSET + HOTSPOT_COUNT * HOTSPOT_RECORD_SIZE);
static_assert(GLOBALS_OFFSET == ROOMS_OFFSET + ROOM_COUNT * ROOM_RECORD_SIZE);
static_assert(blockTilesExactly());

// One field to or from its little-endian bytes.
void put(std::uint8_t* at, std::uint8_t value) {
    *at = value;
}
void put(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}
void put(std::uint8_t* at, std::int16_t value) {
    put(at, static_cast<std::uint16_t>(value));
}

void get(const std::uint8_t* at, std::uint8_t& value) {
    value = *at;
}
void get(const std::uint8_t* at, std::uint16_t& value) {
    value = static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
void get(const std::uint8_t* at, std::int16_t& value) {
    std::uint16_t raw = 0;
    get(at, raw);
    value = static_cast<std::int16_t>(raw);
}

}  // namespace

void toBytes(const StateBlock& block, StateBytes& out) {
    blockFields(block, [&](std::size_t at, const auto& field) { put(out.data() + at, field); });
}

void fromBytes(const StateBytes& in, StateBlock& block) {
    blockFields(block, [&](std::size_t at, auto& field) { get(in.data() + at, field); });
}

}  // namespace zalt
