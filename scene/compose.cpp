// The room view of every frame: the clean room, the pieces of its objects in
// table order, and the hero slipped in among them by the depth of his feet,
// scaled for his distance from the viewer.
#include "scene/compose.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/picture.h"
#include "scene/frame_tables.h"
#include "state/state_block.h"

namespace zalt {

namespace {

constexpr int CYCLE_LENGTH = 12;
constexpr std::uint8_t MIRRORED = 128;

// The twelve frames of each facing's walk cycle; 128 added means drawn mirrored.
constexpr std::array<std::array<std::uint8_t, CYCLE_LENGTH>, 4> HERO_CYCLE_TABLE = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},                        // left
    {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139},  // right
    {18, 19, 20, 21, 22, 23, 146, 147, 148, 149, 150, 151},        // away
    {12, 13, 14, 15, 16, 17, 140, 141, 142, 143, 144, 145},        // toward
}};

// A piece shows when its mask and its thing's state share a bit; 5 in either
// hides it (a taken object, the bicycle out on a ride).
bool isPieceShown(std::int16_t showMask, std::int16_t state) {
    return showMask != 0 && showMask != MASK_REMOVED && state != STATE_GONE &&
           (showMask & state) != 0;
}

// One axis of the scaled copy: the error term that drops source elements when
// shrinking and repeats them when enlarging, so that exactly D come out.
class ScaleAxis {
  public:
    ScaleAxis(int source, int destination)
        : size(source),
          enlarging(destination > source),
          step((destination > source ? destination - source : source - destination) + 1),
          error(source) {}

    // How many times the next source element is emitted (0 = dropped).
    int nextCount() {
        error -= step;
        if (error >= 0) return 1;
        if (!enlarging) {
            error += size;
            return 0;
        }
        int count = 1;
        while (error < 0) {
            ++count;
            error += size;
        }
        return count;
    }

  private:
    int size;
    bool enlarging;
    int step;
    int error;
};

// Runs one axis from its source elements (last first when mirrored) and notes
// for every destination position within 0..limit-1 which element lands there,
// counted from the rectangle's edge. Returns the first such position.
template <std::size_t Limit>
int mapAxis(int source, int destination, int start, bool mirrored,
            std::array<std::int16_t, Limit>& sourceOf) {
    constexpr int limit = static_cast<int>(Limit);
    ScaleAxis axis(source, destination);
    int at = start;
    for (int k = 0; k < source && at < limit; ++k) {
        const auto element = static_cast<std::int16_t>(mirrored ? source - 1 - k : k);
        for (int n = axis.nextCount(); n > 0; --n, ++at) {
            if (at >= 0 && at < limit) sourceOf[static_cast<std::size_t>(at)] = element;
        }
    }
    return std::max(start, 0);
}

// Draws rows above endRowLimit only.
void scaledBlitAbove(const ScaledBlitRect& rect, int endRowLimit) {
    // A size of zero or less has nothing to draw (a negative one comes from a
    // scale below zero, far up the screen).
    if (rect.sw <= 0 || rect.sh <= 0 || rect.dw <= 0 || rect.dh <= 0) return;
    if (rect.sx < 0 || rect.sy < 0 || rect.sx + rect.sw > SCREEN_WIDTH ||
        rect.sy + rect.sh > SCREEN_HEIGHT) {
        return;
    }
    const PictureBuffer& sheet = *buffers.heroBuffer;

    // Each axis maps every destination element on the page to its source
    // element; the rows follow the same rule anew in every column, so one
    // map serves them all.
    std::array<std::int16_t, SCREEN_HEIGHT> sourceRowOf{};
    std::array<std::int16_t, SCREEN_WIDTH> sourceColumnOf{};
    const int firstRow = mapAxis(rect.sh, rect.dh, rect.dy, false, sourceRowOf);
    const int firstColumn = mapAxis(rect.sw, rect.dw, rect.dx, rect.mirror == -1, sourceColumnOf);
    const int endRow = std::min(rect.dy + rect.dh, endRowLimit);
    const int endColumn = std::min(rect.dx + rect.dw, SCREEN_WIDTH);

    std::uint8_t* page = drawPagePixels();
    for (int y = firstRow; y < endRow; ++y) {
        const int sourceRow = rect.sy + sourceRowOf[static_cast<std::size_t>(y)];
        const std::uint8_t* from = sheet.pixels.data() + SCREEN_WIDTH * sourceRow + rect.sx;
        std::uint8_t* to = page + SCREEN_WIDTH * y;
        for (int x = firstColumn; x < endColumn; ++x) {
            const std::uint8_t pixel = from[sourceColumnOf[static_cast<std::size_t>(x)]];
            if (pixel != 0) to[x] = pixel;
        }
    }
}

}  // namespace

void scaledBlit(const ScaledBlitRect& rect) {
    scaledBlitAbove(rect, SCREEN_HEIGHT);
}

void drawHero() {
    const StateBlock& block = stateBlock;
    if (block.heroVisible != 1) return;
    if (block.heroFacing < 0 || block.heroFacing > 3 || block.heroStep < 0 || block.heroStep > 23) {
        return;
    }
    // The hero's size in 128ths: smaller toward the back of the floor.
    const auto scale = static_cast<std::int16_t>(block.perspectiveBase + block.heroY - 128);
    const std::uint8_t entry = HERO_CYCLE_TABLE[static_cast<std::size_t>(block.heroFacing)]
                                               [static_cast<std::size_t>(block.heroStep / 2)];
    const SheetRect& frame = HERO_FRAME_RECTS[entry & 127];
    // Products of 16 bits, as the scale table was worked out with.
    const auto width =
        static_cast<std::int16_t>(static_cast<std::int16_t>(frame.width * scale) >> 7);
    const auto height =
        static_cast<std::int16_t>(static_cast<std::int16_t>(HERO_FRAME_HEIGHT * scale) >> 7);
    // The hero belongs to the room: whatever of him would reach below the
    // room view is left off, so the panel never shows a piece of him.
    scaledBlitAbove(ScaledBlitRect{frame.x, frame.y, frame.width, HERO_FRAME_HEIGHT,
                                   static_cast<std::int16_t>(block.heroX - (width >> 1)),
                                   static_cast<std::int16_t>(block.heroY - height), width, height,
                                   static_cast<std::int16_t>((entry & MIRRORED) != 0 ? -1 : 1)},
                    ROOM_VIEW_HEIGHT);
}

void composeScene() {
    restoreRect(0, 0, SCREEN_WIDTH, ROOM_VIEW_HEIGHT);
    const StateBlock& block = stateBlock;
    if (block.currentRoom < 0 || block.currentRoom >= ROOM_COUNT) return;
    const RoomRecord& room = block.rooms[static_cast<std::size_t>(block.currentRoom)];
    const int first = room.firstHotspot < 0 ? 0 : room.firstHotspot;
    int end = room.firstHotspot + room.hotspotCount;
    if (end > HOTSPOT_COUNT) end = HOTSPOT_COUNT;

    bool heroDrawn = false;
    for (int i = first; i < end; ++i) {
        const Hotspot& hotspot = block.hotspots[static_cast<std::size_t>(i)];
        // The first object whose bottom lies below the hero's feet stands in
        // front of him, and so does every object after it in the table.
        if (!heroDrawn && hotspot.y + hotspot.height > block.heroY) {
            drawHero();
            heroDrawn = true;
        }
        if (hotspot.thing < 0 || hotspot.thing >= THING_COUNT) continue;
        const std::int16_t state = block.things[static_cast<std::size_t>(hotspot.thing)].state;
        if (!isPieceShown(hotspot.showMask, state)) continue;
        // A piece belongs to the room as the hero does: whatever of it would
        // reach below the room view is left off, so it never covers the panel.
        const int roomRows =
            std::max(0, std::min<int>(hotspot.height, ROOM_VIEW_HEIGHT - hotspot.y));
        BlitRect piece{hotspot.pieceX, hotspot.pieceY,
                       hotspot.width,  static_cast<std::int16_t>(roomRows),
                       hotspot.x,      hotspot.y};
        blitTransparent(*buffers.overlayBuffer, piece);
    }
    if (!heroDrawn) drawHero();
}

void loadHeroSheet() {
    loadPicture(stateBlock.heroDirty != 0 ? DIRTY_HERO_PICTURE : HERO_PICTURE, *buffers.heroBuffer);
}

}  // namespace zalt
