// Markers and labels for the clickable objects, from the game's own hit test.
#include "comfort/markers.h"

#include <algorithm>
#include <cstring>

#include "host/screen.h"
#include "platform/hit_test.h"
#include "platform/text_catalogue.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt::comfort {

namespace {

constexpr int LABEL_GAP = 2;      // between a marker and its label
constexpr int LABEL_SPACING = 2;  // at least this much picture between two labels

// Boxes that merely share an edge do not overlap: one from x 0 with width 7 leaves x 7 free for
// the next.
bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

Box grown(const Box& box, int by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

// The point's own pixel plus the radius on both sides: a marker at x 100 covers 97 to 103.
Box markerBox(const HotspotMarker& marker) {
    return {marker.x - MARKER_RADIUS, marker.y - MARKER_RADIUS, 2 * MARKER_RADIUS + 1,
            2 * MARKER_RADIUS + 1};
}

// Where the room's hit test answers this hotspot, nearest the centre of its
// rectangle within the room view; false when it answers another everywhere.
bool clickPoint(const RoomRecord& room, int position, const Hotspot& hotspot, int& outX,
                int& outY) {
    // The rectangle is cut to the room view first; right and bottom are exclusive, so a hotspot
    // wholly outside leaves an empty range and gets no marker.
    const int left = std::max<int>(hotspot.x, 0);
    const int top = std::max<int>(hotspot.y, 0);
    const int right = std::min(hotspot.x + hotspot.width, SCREEN_WIDTH);
    const int bottom = std::min(hotspot.y + hotspot.height, ROOM_VIEW_HEIGHT);
    if (left >= right || top >= bottom) return false;
    // The 1 is taken off because right is exclusive: pixels 10 to 19 have left 10 and right 20,
    // which gives 14.
    const int centreX = (left + right - 1) / 2;
    const int centreY = (top + bottom - 1) / 2;
    // The hit test answers with a position within the room's hotspots, not an index into the
    // StateBlock. Where another hotspot lies over this one, it gives that one's position.
    auto answers = [&](int x, int y) {
        return hitTestAt(room.firstHotspot, room.hotspotCount, x, y) == position;
    };
    if (answers(centreX, centreY)) {
        outX = centreX;
        outY = centreY;
        return true;
    }
    // A coarse sweep first; the fine one only where the coarse found nothing.
    for (const int fine : {0, 1}) {
        // About 24 samples each way: a width of 96 is walked in steps of 4, while anything under
        // 48 is already walked pixel by pixel.
        const int stepX = fine != 0 ? 1 : std::max(1, (right - left) / 24);
        const int stepY = fine != 0 ? 1 : std::max(1, (bottom - top) / 24);
        long best = -1;
        for (int y = top; y < bottom; y += stepY) {
            for (int x = left; x < right; x += stepX) {
                const long distance =
                    long{x - centreX} * (x - centreX) + long{y - centreY} * (y - centreY);
                // The distance is compared first, so the hit test runs only for points that would
                // improve the result. On a tie the point found first stays, the upper one, then
                // the left one.
                if ((best < 0 || distance < best) && answers(x, y)) {
                    best = distance;
                    outX = x;
                    outY = y;
                }
            }
        }
        if (best >= 0) return true;
    }
    return false;
}

// A free place for a label near its marker, inside the room view.
bool placeLabel(HotspotMarker& marker, const HotspotMarker* markers, int count, int self) {
    // The 2 is the outline, one pixel on each side of the text.
    const int width = inkWidth(marker.name, marker.nameLength) + 2;
    const int height = TEXT_HEIGHT + 2;
    // A blank name comes out 2 wide and gets no label. One wider than the screen must stop here
    // too, since the clamp below needs its upper bound to be at least 0.
    if (width <= 2 || width > SCREEN_WIDTH) return false;
    auto isFree = [&](const Box& box) {
        if (box.x < 0 || box.y < 0 || box.x + box.width > SCREEN_WIDTH ||
            box.y + box.height > ROOM_VIEW_HEIGHT) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            // Every marker is already placed, so all the others are checked, but labels exist only
            // for those before self. The label's own marker is not checked: clamping at an edge
            // may push the label over it.
            if (i != self && overlaps(box, markerBox(markers[i]))) return false;
            // Labels never touch: each keeps a strip of the picture around it.
            if (i < self && markers[i].labelled &&
                overlaps(grown(box, LABEL_SPACING), markers[i].label)) {
                return false;
            }
        }
        return true;
    };
    auto clampedAt = [&](int x, int y) {
        return Box{std::clamp(x, 0, SCREEN_WIDTH - width),
                   std::clamp(y, 0, ROOM_VIEW_HEIGHT - height), width, height};
    };
    // This is 5, measured from the marker's point. Above a marker at y 100 the label ends before
    // row 95, and below it starts at 106; the marker covers 97 to 103, so two rows stay free
    // either way.
    const int near = MARKER_RADIUS + LABEL_GAP;
    const Box preferred[] = {
        clampedAt(marker.x - width / 2, marker.y - near - height),
        clampedAt(marker.x - width / 2, marker.y + near + 1),
        clampedAt(marker.x + near + 1, marker.y - height / 2),
        clampedAt(marker.x - near - width, marker.y - height / 2),
    };
    for (const Box& box : preferred) {
        if (isFree(box)) {
            marker.label = box;
            return true;
        }
    }
    // Otherwise the free place nearest the marker.
    long best = -1;
    // A grid of 2 by 4 pixels keeps the number of tries down, and the distance runs from the
    // middle of the box to the marker's point.
    for (int y = 0; y + height <= ROOM_VIEW_HEIGHT; y += 2) {
        for (int x = 0; x + width <= SCREEN_WIDTH; x += 4) {
            const long dx = x + width / 2 - marker.x;
            const long dy = y + height / 2 - marker.y;
            const long distance = dx * dx + dy * dy;
            const Box box{x, y, width, height};
            if ((best < 0 || distance < best) && isFree(box)) {
                best = distance;
                marker.label = box;
            }
        }
    }
    // When nothing is free the marker is still drawn, just without its name.
    return best >= 0;
}

}  // namespace

// Works in two passes, because placeLabel needs the points of all markers before it can place the
// first name. Returns how many entries of markers are filled; a room number out of range gives 0.
int placeHotspotMarkers(HotspotMarker (&markers)[MARKER_LIMIT]) {
    const int roomNumber = stateBlock.currentRoom;
    if (roomNumber < 0 || roomNumber >= ROOM_COUNT) return 0;
    const RoomRecord& room = stateBlock.rooms[static_cast<std::size_t>(roomNumber)];
    int count = 0;
    for (int position = 0; position < room.hotspotCount && count < MARKER_LIMIT; ++position) {
        const int index = room.firstHotspot + position;
        if (index < 0 || index >= HOTSPOT_COUNT) break;
        const Hotspot& hotspot = stateBlock.hotspots[static_cast<std::size_t>(index)];
        HotspotMarker marker;
        // A hotspot that no click reaches uses up no entry, so the marker's place in the array can
        // differ from its position in the room.
        if (!clickPoint(room, position, hotspot, marker.x, marker.y)) continue;
        marker.hotspot = static_cast<std::int16_t>(index);
        // In the player's language, as the sentence line names it.
        marker.name = localized(hotspotName(stateBlock, index));
        std::size_t length = std::strlen(marker.name);
        while (length > 0 && marker.name[length - 1] == ' ') --length;
        marker.nameLength = length;
        markers[count++] = marker;
    }
    // The order matters: each label gives way to those placed before it, so earlier hotspots get
    // the better places.
    for (int i = 0; i < count; ++i) markers[i].labelled = placeLabel(markers[i], markers, count, i);
    return count;
}

void drawHotspotMarkers(Canvas& canvas, const HotspotMarker* markers, int count) {
    // A copy, so that the lower limit set here does not reach the caller's canvas.
    Canvas room = canvas;
    room.bottom = std::min(canvas.bottom, ROOM_VIEW_HEIGHT);
    for (int i = 0; i < count; ++i) {
        const HotspotMarker& m = markers[i];
        const Box box = markerBox(m);
        fillBox(room, box.x, box.y, box.width, box.height, INK_BLACK);
        fillBox(room, box.x + 1, box.y + 1, box.width - 2, box.height - 2, INK_YELLOW);
        fillBox(room, m.x, m.y, 1, 1, INK_BLACK);
    }
    // Names come in a second loop so that no marker is painted over them.
    for (int i = 0; i < count; ++i) {
        const HotspotMarker& m = markers[i];
        if (!m.labelled) continue;
        drawOutlined(room, m.label.x + 1, m.label.y + 1, m.name, m.nameLength, INK_WHITE,
                     INK_BLACK);
    }
}

}  // namespace zalt::comfort
