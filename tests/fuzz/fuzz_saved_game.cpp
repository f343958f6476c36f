// Arbitrary bytes as a saved game, merged over the block of a new game the way
// a file is: whatever comes in, a block that is taken passes every rule, a
// block that is refused leaves the running one exactly as it was, and every
// key of a taken block names what the game looks up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "state/game_files.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void checkTakenBlock(const zalt::StateBlock& block, std::span<const std::uint8_t> file) {
    require(zalt::isPlayableBlock(block));
    // The taken block is the file's bytes over the old block's.
    zalt::StateBytes bytes{};
    zalt::toBytes(block, bytes);
    const std::size_t used = file.size() < bytes.size() ? file.size() : bytes.size();
    require(used == 0 || std::memcmp(bytes.data(), file.data(), used) == 0);
    for (int i = 0; i < zalt::HOTSPOT_COUNT; ++i) require(zalt::hotspotName(block, i) != nullptr);
    for (const zalt::RoomRecord& room : block.rooms) {
        require(room.backgroundFile == 0 || zalt::textForKey(room.backgroundFile) != nullptr);
        require(room.overlayFile == 0 || zalt::textForKey(room.overlayFile) != nullptr);
        require(room.entryMessage == 0 || zalt::textForKey(room.entryMessage) != nullptr);
        require(room.walkTable == 0 || !zalt::walkTableForKey(room.walkTable).empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    zalt::StateBlock block = zalt::initialStateBlock();
    if (zalt::mergeGameFileBytes(file, block)) {
        checkTakenBlock(block, file);
    } else {
        require(block == zalt::initialStateBlock());
    }
    return 0;
}
