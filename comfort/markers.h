// The clickable objects of the room, shown while the player holds Tab or the
// middle button: a marker where a click selects each object, and its name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "comfort/canvas.h"
#include "platform/buffers.h"

namespace zalt::comfort {

constexpr int MARKER_LIMIT = 48;
constexpr int MARKER_RADIUS = 3;  // the marker is 7 x 7 around its point

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct HotspotMarker {
    std::int16_t hotspot = 0;  // index in the StateBlock's hotspots
    int x = 0;                 // a click here selects it: the room's hit test answers it
    int y = 0;
    const char* name = nullptr;  // PC text, without the trailing space
    std::size_t nameLength = 0;
    bool labelled = false;
    Box label{};  // the name's box, outline included
};

// The markers of the current room's hotspots that a click finds now, in the
// room's order: every object the room's hit test answers at some point of
// the room view, at the point nearest its rectangle's centre.
int placeHotspotMarkers(HotspotMarker (&markers)[MARKER_LIMIT]);

// Draws them, clipped to the room view.
void drawHotspotMarkers(Canvas& canvas, const HotspotMarker* markers, int count);

}  // namespace zalt::comfort
