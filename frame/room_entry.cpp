// Entering a room: floor, pictures, both pages, palette and the entry message.
#include "frame/room_entry.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "command/inventory.h"
#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "scene/compose.h"
#include "scene/walk.h"
#include "state/start_value.h"
#include "state/state_block.h"

namespace zalt {

std::int16_t walkColumns[SCREEN_WIDTH];

namespace {

// A room without pictures of its own is shown in those of the room it is
// entered from: the laundromat stands in the second shopping street.
struct PictureLender {
    std::int16_t room;
    std::int16_t lender;
};
constexpr PictureLender PICTURE_LENDERS[] = {{15, 12}};

// What room entry last decoded into a buffer, and a fingerprint of the buffer
// right after it did: whatever else decodes or draws into the buffer later
// changes the fingerprint, so nobody else has to report it.
struct HeldPicture {
    TextKey file = 0;
    std::uint64_t fingerprint = 0;
};

struct RoomPictures {
    HeldPicture overlay;
    HeldPicture background;
    HeldPicture palette;  // the picture whose colour map the paletteTable holds
};
RoomPictures roomPictures;

std::uint64_t fingerprint(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
    for (std::size_t i = 0; i < count; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t fingerprint(const PictureBuffer& picture) {
    return fingerprint(picture.pixels.data(), picture.pixels.size());
}

std::uint64_t paletteFingerprint() {
    return fingerprint(paletteTable, sizeof paletteTable);
}

bool stillHolds(const HeldPicture& held, TextKey file, std::uint64_t now) {
    return file == 0 || (held.file == file && held.fingerprint == now);
}

// The overlay, the background and the background's colours of the room are
// still in the buffers, untouched since room entry decoded them.
bool holdsPicturesOf(const RoomRecord& room) {
    return stillHolds(roomPictures.overlay, room.overlayFile,
                      fingerprint(*buffers.overlayBuffer)) &&
           stillHolds(roomPictures.background, room.backgroundFile,
                      fingerprint(*buffers.backgroundBuffer)) &&
           stillHolds(roomPictures.palette, room.backgroundFile, paletteFingerprint());
}

struct PictureFiles {
    TextKey overlay = 0;
    TextKey background = 0;
};

PictureFiles picturesToLoad(std::int16_t room) {
    const RoomRecord& record = stateBlock.rooms[static_cast<std::size_t>(room)];
    if (record.overlayFile != 0 || record.backgroundFile != 0) {
        return {record.overlayFile, record.backgroundFile};
    }
    for (const PictureLender& lending : PICTURE_LENDERS) {
        if (lending.room != room) continue;
        const RoomRecord& lender = stateBlock.rooms[static_cast<std::size_t>(lending.lender)];
        if (holdsPicturesOf(lender)) return {};
        return {lender.overlayFile, lender.backgroundFile};
    }
    return {};
}

void loadRoomPicture(TextKey file, PictureBuffer& dest, HeldPicture& record) {
    if (file == 0) return;
    const char* name = textForKey(file);
    if (name == nullptr || !loadPicture(name, dest)) return;
    record = {file, fingerprint(dest)};
    roomPictures.palette = {file, paletteFingerprint()};
}

void blackOutRoomView() {
    fillRect(0, 0, SCREEN_WIDTH - 1, ROOM_VIEW_HEIGHT - 1);
}

void drawRoomView() {
    blitOpaque(*buffers.backgroundBuffer, BlitRect{0, 0, SCREEN_WIDTH, ROOM_VIEW_HEIGHT, 0, 0});
}

}  // namespace

void forgetRoomPictures() {
    restoreStartValue(roomPictures);
}

void expandWalkTable(std::span<const WalkPair> table) {
    int column = 0;
    for (const WalkPair& pair : table) {
        for (int n = 0; n < pair.count && column < SCREEN_WIDTH; ++n) {
            walkColumns[column++] = pair.minimumY;
        }
        if (column >= SCREEN_WIDTH) break;
    }
}

void resetWalkColumns() {
    std::fill(std::begin(walkColumns), std::end(walkColumns), std::int16_t{0});
}

void enterRoom(std::int16_t room) {
    if (room < 0 || room >= ROOM_COUNT) return;
    const RoomRecord& record = stateBlock.rooms[static_cast<std::size_t>(room)];

    stateBlock.currentRoom = room;
    if (record.walkTable != 0) expandWalkTable(walkTableForKey(record.walkTable));
    stateBlock.perspectiveBase = record.perspective;

    clearTicker();
    tickerStep();
    setFillColour(0);
    blackOutRoomView();
    presentFrame();
    tickerStep();
    blackOutRoomView();
    presentFrame();

    // Overlay first: the room gets the colours of its background picture.
    const PictureFiles files = picturesToLoad(room);
    loadRoomPicture(files.overlay, *buffers.overlayBuffer, roomPictures.overlay);
    presentFrame();
    loadRoomPicture(files.background, *buffers.backgroundBuffer, roomPictures.background);
    presentFrame();

    stateBlock.heroVisible = record.heroShown;
    drawRoomView();
    saveBackground();
    composeScene();
    drawInventory();
    loadPalette(paletteTable);
    presentFrame();

    drawRoomView();
    composeScene();
    drawInventory();
    presentFrame();

    if (record.entryMessage != 0) {
        if (const char* message = textForKey(record.entryMessage)) showMessage(message);
    }
}

}  // namespace zalt
