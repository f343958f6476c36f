// The bicycle ride from the villa and the bus from either stop.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "scene/frame_tables.h"
#include "scene/rides.h"
#include "scene/sequence_fixture.h"
#include "state/object_names.h"
#include "state/pc_text.h"
#include "state/world_things.h"

namespace zalt::testing {
namespace {

constexpr std::uint8_t ROOM = 7;

class RideTest : public SequenceTest {
  protected:
    void SetUp() override {
        SequenceTest::SetUp();
        stateBlock.currentRoom = 3;
        stateBlock.heroVisible = 1;
        fillPages(0, 127, ROOM);
    }

    struct Seen {
        std::uint8_t heroVisible;
        std::int16_t bicycle;
    };
    void watchTheHero() {
        seen.clear();
        watch([this](int, const std::uint8_t*) {
            seen.push_back({stateBlock.heroVisible, stateBlock.things[THING_FAHRRAD].state});
        });
    }
    std::vector<Seen> seen;
};

// Each ride plays its own number of frames, whatever pictures are missing,
// with the hero (and on the bicycle, the bicycle's piece) hidden meanwhile.
TEST_F(RideTest, EachRidePlaysInFull) {
    struct Case {
        const char* what;
        std::function<void()> ride;
        int frames;
        int heroShownFor;  // frames before he is hidden
    };
    const Case cases[] = {
        {"bicycle", [] { bicycleRide(HOTSPOT_FAHRRAD_HAUS); }, 16 + 51, 0},
        {"bus from the villa", [] { busRideFromVilla(HOTSPOT_HALTESTELLE_HAUS); }, 10 + 100 + 113,
         10},
        {"bus from town", [] { busRideFromTown(HOTSPOT_HALTESTELLE_EINKAUF1); }, 50 + 100 + 88, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stateBlock.things[THING_FAHRRAD].state = world::FULL_OPEN;
        stateBlock.carried[world::ITEM_PURSE] = 1;
        watchTheHero();
        c.ride();
        ASSERT_EQ(framesSoFar(), c.frames);
        for (int n = 0; n < c.frames; ++n) {
            EXPECT_EQ(seen[static_cast<std::size_t>(n)].heroVisible, n < c.heroShownFor ? 1 : 0)
                << "frame " << n + 1;
        }
        EXPECT_EQ(stateBlock.heroVisible, 1);
        EXPECT_EQ(stateBlock.things[THING_FAHRRAD].state, world::FULL_OPEN);
        EXPECT_TRUE(messages.empty());
    }
    // The bicycle's piece is gone for the whole ride.
    stateBlock.things[THING_FAHRRAD].state = world::FULL_OPEN;
    watchTheHero();
    bicycleRide(HOTSPOT_FAHRRAD_HAUS);
    for (const Seen& s : seen) EXPECT_EQ(s.bicycle, STATE_GONE);
}

// Not ready to ride, no purse: a text, no ride.
TEST_F(RideTest, RefusedRides) {
    struct Case {
        const char* what;
        std::int16_t bicycleState;
        std::uint8_t wallet;
        std::function<void()> ride;
        const char* text;
    };
    const Case cases[] = {
        {"locked and flat", world::EMPTY_CLOSED, 1, [] { bicycleRide(HOTSPOT_FAHRRAD_HAUS); },
         PC("Das Fahrrad ist durch ein dreistelliges Zahlenschloss gesichert und hat einen "
            "Platten.")},
        {"unlocked but flat", world::EMPTY_OPEN, 1, [] { bicycleRide(HOTSPOT_FAHRRAD_HAUS); },
         PC("Es hat einen Platten.")},
        {"the villa's stop without the purse", world::FULL_OPEN, 0,
         [] { busRideFromVilla(HOTSPOT_HALTESTELLE_HAUS); }, PC("Ohne Moos Nix Los.")},
        {"the town's stop without the purse", world::FULL_OPEN, 0,
         [] { busRideFromTown(HOTSPOT_HALTESTELLE_EINKAUF1); }, PC("Ohne Moos Nix Los.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stateBlock.things[THING_FAHRRAD].state = c.bicycleState;
        stateBlock.carried[world::ITEM_PURSE] = c.wallet;
        const int message = messageFrames(c.text);
        watchTheHero();
        c.ride();
        EXPECT_EQ(messages, std::vector<std::string>{c.text});
        EXPECT_EQ(framesSoFar(), message);
        EXPECT_EQ(stateBlock.things[THING_FAHRRAD].state, c.bicycleState);
        for (const Seen& s : seen) EXPECT_EQ(s.heroVisible, 1);
    }
}

// In front of the villa the bus stops with only its front 36 columns on
// screen, at the right edge; its front wheel turns as it comes.
TEST_F(RideTest, TheBusStopsAtTheRightEdge) {
    writePicture("bus.lbm", [](int x, int y) {
        const BusRideLayout& l = BUS_RIDE_FROM_VILLA;
        for (std::size_t k = 0; k < 4; ++k) {
            const SheetRect& w = l.wheels[k];
            if (x >= w.x && x < w.x + w.width && y >= w.y && y < w.y + w.height)
                return static_cast<int>(61 + k);
        }
        return x < l.body.width && y < l.body.height ? 60 : 0;
    });
    stateBlock.carried[world::ITEM_PURSE] = 1;
    std::vector<std::uint8_t> frontWheel;
    std::vector<std::uint8_t> standing;
    watch([&](int frame, const std::uint8_t* page) {
        if (frame <= 10) frontWheel.push_back(pixelOf(page, 316, 113));
        if (frame == 60) standing.assign(page, page + PAGE_BYTES);
    });
    busRideFromVilla(HOTSPOT_HALTESTELLE_HAUS);
    ASSERT_FALSE(standing.empty());
    EXPECT_EQ(standing[320 * 67 + 284], 60);
    EXPECT_EQ(standing[320 * 127 + 319], 60);
    EXPECT_EQ(standing[320 * 67 + 283], ROOM);
    EXPECT_EQ(standing[320 * 66 + 300], ROOM);
    EXPECT_EQ(standing[320 * 113 + 305], 61) << "wheel picture 0 at x 284";
    // Column 316 as the bus comes in from x 320 to 284: the body, then the
    // front wheel with pictures 2, 3, 3 and 0 (one picture per 8 pixels).
    EXPECT_EQ(frontWheel, (std::vector<std::uint8_t>{ROOM, 60, 60, 60, 60, 60, 63, 64, 64, 61}));
}

}  // namespace
}  // namespace zalt::testing
