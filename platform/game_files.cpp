// The game files. A saved game may come from anywhere (an old version, a
// damaged disk, someone's hex editor), so a loaded block is checked against
// everything the game relies on before it replaces the running one.
#include "platform/game_files.h"

#include <algorithm>
#include <cstring>

#include "host/host.h"
#include "host/screen.h"
#include "platform/buffers.h"
#include "platform/file_block.h"
#include "state/world_data.h"

namespace zalt {
namespace {

constexpr bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

bool isThing(int index) {
    return inRange(index, 0, THING_COUNT - 1);
}
bool isFacing(int facing) {
    return inRange(facing, FACING_LEFT, FACING_TOWARD);
}
bool isRoomOrNone(int room) {
    return inRange(room, 0, ROOM_COUNT - 1);
}
// Where walking can take the hero's feet: inside the room view, above the
// panel (a hero standing lower would be drawn over the verb buttons).
bool isHeroPlace(int x, int y) {
    return inRange(x, 0, SCREEN_WIDTH - 1) && inRange(y, 0, ROOM_VIEW_HEIGHT - 1);
}
bool isKeyOrNone(TextKey key, TextKind kind) {
    return key == 0 || textKind(key) == kind;
}
bool isFlag(std::uint8_t value) {
    return value <= 1;
}

// Everything a loaded block must hold, with the reason it matters. A block
// that breaks any rule is not taken: it counts as a file that could not be read.
// The record rules hold for every record of their table.
template <class Record>
struct Rule {
    const char* reason;
    bool (*holds)(const Record&);
};

// clang-format off
constexpr Rule<ThingRecord> THING_RULES[] = {
    {"a thing's kind is plain, passage or conveyance",
     [](const ThingRecord& t) { return inRange(t.kind, THING_PLAIN, THING_CONVEYANCE); }},
    {"a thing's partner is a thing 0..100 (0 alone)",
     [](const ThingRecord& t) { return isThing(t.partner); }},
};

constexpr Rule<Hotspot> HOTSPOT_RULES[] = {
    {"a hotspot's thing is a thing 0..100, its state is looked up by it",
     [](const Hotspot& h) { return isThing(h.thing); }},
    {"a hotspot's name is a listed name key, the sentence and the window show it",
     [](const Hotspot& h) { return textKind(h.name) == TextKind::Name; }},
    {"a hotspot's targetRoom is 0 (none) or a room 1..16",
     [](const Hotspot& h) { return isRoomOrNone(h.targetRoom); }},
    {"a hotspot's arrival and walk facings are 0..3, they pick hero frames",
     [](const Hotspot& h) { return isFacing(h.arriveFacing) && isFacing(h.walkFacing); }},
    {"a hotspot's arrival and walk points are hero places (x 0..319, y 0..127)",
     [](const Hotspot& h) { return isHeroPlace(h.arriveX, h.arriveY) && isHeroPlace(h.walkX, h.walkY); }},
    {"a hotspot's piece lies inside the 320x200 overlay picture",
     [](const Hotspot& h) {
         return inRange(h.width, 0, SCREEN_WIDTH) && inRange(h.height, 0, SCREEN_HEIGHT) &&
                inRange(h.pieceX, 0, SCREEN_WIDTH - h.width) && inRange(h.pieceY, 0, SCREEN_HEIGHT - h.height);
     }},
    {"a hotspot's screen place is within x -320..640, y -200..400, so its edges stay sane numbers",
     [](const Hotspot& h) { return inRange(h.x, -SCREEN_WIDTH, 2 * SCREEN_WIDTH) && inRange(h.y, -SCREEN_HEIGHT, 2 * SCREEN_HEIGHT); }},
};

constexpr Rule<RoomRecord> ROOM_RULES[] = {
    {"a room's picture files are 0 (keep the picture) or listed picture-file keys",
     [](const RoomRecord& r) {
         return isKeyOrNone(r.backgroundFile, TextKind::PictureFile) &&
                isKeyOrNone(r.overlayFile, TextKind::PictureFile);
     }},
    {"a room's entry message is 0 (none) or a listed message key",
     [](const RoomRecord& r) { return isKeyOrNone(r.entryMessage, TextKind::EntryMessage); }},
    {"a room's walk table is 0 (keep the floor) or a listed walk key",
     [](const RoomRecord& r) { return r.walkTable == 0 || isWalkKey(r.walkTable); }},
    {"a room's hotspot run lies inside the hotspot table",
     [](const RoomRecord& r) {
         return r.firstHotspot >= 0 && r.hotspotCount >= 0 &&
                r.firstHotspot + r.hotspotCount <= HOTSPOT_COUNT;
     }},
    {"a room's heroShown is 0 or 1",
     [](const RoomRecord& r) { return isFlag(r.heroShown); }},
};

constexpr Rule<StateBlock> GLOBAL_RULES[] = {
    {"currentRoom is a room 1..16, the scene loop enters it",
     [](const StateBlock& b) { return inRange(b.currentRoom, 1, ROOM_COUNT - 1); }},
    {"penaltyCount is 0..4: five points end the game, so no saved game holds more",
     [](const StateBlock& b) { return inRange(b.penaltyCount, 0, PENALTY_LIMIT - 1); }},
    {"deedBits holds only the deeds 0..12 and lolitaBits only its four bits",
     [](const StateBlock& b) { return (b.deedBits & ~0x1FFF) == 0 && (b.lolitaBits & ~0xF) == 0; }},
    {"the hero stands at a hero place (x 0..319, y 0..127)",
     [](const StateBlock& b) { return isHeroPlace(b.heroX, b.heroY); }},
    {"heroStep is a walk-cycle frame 0..23",
     [](const StateBlock& b) { return inRange(b.heroStep, 0, 23); }},
    {"heroFacing is 0..3",
     [](const StateBlock& b) { return isFacing(b.heroFacing); }},
    {"heroVisible, heroDirty and gameFinished are 0 or 1",
     [](const StateBlock& b) { return isFlag(b.heroVisible) && isFlag(b.heroDirty) && isFlag(b.gameFinished); }},
    {"a carried value is 0 (not carried), 1, or a changed form 2 or 3",
     [](const StateBlock& b) { return std::all_of(b.carried.begin(), b.carried.end(), [](std::uint8_t c) { return c <= 3; }); }},
    {"the note (item 0) is carried: it is never given away",
     [](const StateBlock& b) { return b.carried[0] != 0; }},
    {"inventoryTop is an item 0..15 that is carried, the window shows it unchecked",
     [](const StateBlock& b) { return b.inventoryTop < ITEM_COUNT && b.carried[b.inventoryTop] != 0; }},
};
// clang-format on

// The first rule that one of the records breaks, or nullptr.
template <class Record, std::size_t RuleCount, class Records>
const char* brokenBy(const Rule<Record> (&rules)[RuleCount], const Records& records) {
    for (const Rule<Record>& rule : rules) {
        for (const Record& r : records) {
            if (!rule.holds(r)) return rule.reason;
        }
    }
    return nullptr;
}

// The merged bytes become the block only if they pass every rule.
bool takeMergedBytes(const StateBytes& merged, StateBlock& block) {
    StateBlock candidate;
    fromBytes(merged, candidate);
    if (!isPlayableBlock(candidate)) return false;
    block = candidate;
    return true;
}

}  // namespace

const char* firstBrokenRule(const StateBlock& block) {
    const char* broken = brokenBy(THING_RULES, block.things);
    if (broken == nullptr) broken = brokenBy(HOTSPOT_RULES, block.hotspots);
    if (broken == nullptr) broken = brokenBy(ROOM_RULES, block.rooms);
    if (broken == nullptr) broken = brokenBy(GLOBAL_RULES, std::span(&block, 1));
    return broken;
}

bool isPlayableBlock(const StateBlock& block) {
    return firstBrokenRule(block) == nullptr;
}

bool loadGameFile(const char* name, StateBlock& block) {
    StateBytes bytes;
    // A file cut short (a full disk, a copy broken off, a writer caught
    // halfway) would lay part of another game over this one: only a whole
    // block counts.
    if (host::readFileCount(name, bytes.data(), STATE_BLOCK_SIZE) != STATE_BLOCK_SIZE) return false;
    return takeMergedBytes(bytes, block);
}

GameFileRead readGameFile(const char* name, StateBlock& block) {
    if (loadGameFile(name, block)) return GameFileRead::loaded;
    if (host::isUnreadableFile(name)) return GameFileRead::unreadable;
    return fileExists(name) ? GameFileRead::refused : GameFileRead::missing;
}

bool mergeGameFileBytes(std::span<const std::uint8_t> file, StateBlock& block) {
    if (file.size() < STATE_BLOCK_SIZE) return false;
    StateBytes bytes;
    std::memcpy(bytes.data(), file.data(), bytes.size());
    return takeMergedBytes(bytes, block);
}

int saveGameFile(const char* name, const StateBlock& block) {
    if (isPlainFile(name)) {
        // A saved game the game may not read is the player's, whole or not:
        // it is neither moved nor replaced.
        if (host::isUnreadableFile(name)) return SAVE_OVER_UNREADABLE;
        // Refused the way a load would refuse it, over the block being saved.
        StateBlock probe = block;
        if (!loadGameFile(name, probe) &&
            host::keepFileCopy(name, DAMAGED_SUFFIX, KEPT_DAMAGED_COPIES) != 0) {
            return -1;
        }
    }
    StateBytes bytes;
    toBytes(block, bytes);
    return writeFileBlock(name, bytes.data(), STATE_BLOCK_SIZE);
}

}  // namespace zalt
