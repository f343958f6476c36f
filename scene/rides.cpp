// The hero leaves by vehicle: on the bicycle from the villa, by bus from
// either stop. The routines only play the ride; the room loop then leaves for
// the vehicle's target room.
#include "scene/rides.h"

#include <cstddef>

#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "scene/frame_tables.h"
#include "scene/sequence_step.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "state/verb_handler_table.h"
#include "state/world_things.h"

namespace zalt {

namespace {

constexpr std::int16_t BICYCLE_READY = world::FULL_OPEN;  // unlocked and pumped up

constexpr int MOUNT_FRAMES = 4;
constexpr int STEPS_PER_MOUNT_FRAME = 4;
constexpr int FIRST_RIDING_FRAME = 5;
constexpr int RIDING_FRAMES = 6;
constexpr int RIDE_DISTANCE = 200;
constexpr int RIDE_STEP = 4;
constexpr int BUS_STOP_RETRACES = 100;

void drawBus(const BusRideLayout& layout, int x, int phase) {
    const PictureBuffer& bus = *buffers.backgroundBuffer;
    const SheetRect& wheel = layout.wheels[static_cast<std::size_t>(3 - (phase / 8) % 4)];
    drawTransparent(bus, layout.body, at(x, layout.bodyY));
    drawTransparent(bus, wheel, at(x + layout.frontWheel, layout.wheelY));
    drawTransparent(bus, wheel, at(x + layout.rearWheel, layout.wheelY));
}

}  // namespace

void bicycleRide(std::int16_t hotspot) {
    ThingRecord& bicycle = world::thing(THING_FAHRRAD);
    if (bicycle.state != BICYCLE_READY) {
        // Not ready to ride: the bicycle describes itself as on "Untersuche".
        if (const VerbRoutine look = verbRoutine(hotspot, SLOT_UNTERSUCHE)) look(hotspot);
        return;
    }
    loadPicture(BICYCLE_PICTURE, *buffers.backgroundBuffer);
    const PictureBuffer& frames = *buffers.backgroundBuffer;
    bicycle.state = STATE_GONE;
    stateBlock.heroVisible = 0;
    for (int n = 0; n < MOUNT_FRAMES; ++n) {
        for (int step = 0; step < STEPS_PER_MOUNT_FRAME; ++step) {
            animationStep([&] {
                drawTransparent(frames, BICYCLE_FRAME_RECTS[static_cast<std::size_t>(n)],
                                BICYCLE_SCREEN);
            });
        }
    }
    for (int t = 0; t <= RIDE_DISTANCE; t += RIDE_STEP) {
        const auto n = static_cast<std::size_t>(t / 8 % RIDING_FRAMES + FIRST_RIDING_FRAME);
        animationStep([&] {
            drawTransparent(frames, BICYCLE_FRAME_RECTS[n],
                            at(BICYCLE_SCREEN.x - t, BICYCLE_SCREEN.y));
        });
    }
    stateBlock.heroVisible = 1;
    bicycle.state = BICYCLE_READY;
}

void busRide(const BusRideLayout& layout) {
    if (world::carried(world::ITEM_PURSE) == 0) {
        showMessage(PC("Ohne Moos Nix Los."));
        return;
    }
    loadPicture(BUS_PICTURE, *buffers.backgroundBuffer);
    for (int x = BUS_ARRIVAL_START; x > layout.arrivalStop; x -= BUS_STEP) {
        animationStep([&] { drawBus(layout, x, x); });
    }
    // He has boarded; he is still on screen until the bus moves off.
    stateBlock.heroVisible = 0;
    for (int i = 0; i < BUS_STOP_RETRACES; ++i) waitRetrace();
    for (int x = layout.departureStart; x > layout.departureStop; x -= BUS_STEP) {
        animationStep([&] { drawBus(layout, x, x + layout.wheelPhase); });
    }
    stateBlock.heroVisible = 1;
}

void busRideFromVilla(std::int16_t) {
    busRide(BUS_RIDE_FROM_VILLA);
}

void busRideFromTown(std::int16_t) {
    busRide(BUS_RIDE_FROM_TOWN);
}

}  // namespace zalt
