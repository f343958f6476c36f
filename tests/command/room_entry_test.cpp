// Entering a room: its floor, its pictures in the right order, both pages,
// the hero's flags, the entry message, and the laundromat's borrowed pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <tuple>

#include "command/game_fixture.h"
#include "scene/walk.h"
#include "state/object_names.h"
#include "state/pc_text.h"

namespace zalt {
namespace {

using testing::chunkyPicture;

// Tests what entering a room leaves behind in the walk columns, the state block, the two picture
// buffers, the palette and the display pages. The tests write small one-colour pictures under the
// names the game loads, enter rooms by number, and recognise each picture by its colour at one
// sample point. The laundromat tests build on this: they enter the street, room 12, before the
// laundromat, room 15, and check when the pictures already in the buffers are kept and when they
// are read again.
class RoomEntry : public testing::GameTest {
  protected:
    // Writes grafik/<name>: colour `colour` everywhere but a marker in the top row.
    void writePicture(const std::string& name, std::uint8_t colour, std::uint8_t tint) {
        // Succeeds when the directory already exists, so a test can write several pictures.
        std::filesystem::create_directories("grafik");
        writeBytes(
            "grafik/" + name,
            chunkyPicture([colour](int x, int y) { return y == 0 && x < 8 ? 1 : colour; }, tint));
    }
    // The point (100, 100) lies outside the marker, which covers only x 0 to 7 of row 0, so it
    // yields the picture's fill colour.
    static std::uint8_t pixelOf(const PictureBuffer& picture) { return picture.at(100, 100); }
};

TEST_F(RoomEntry, ExpandsTheWalkTableIntoEveryColumn) {
    struct Case {
        const char* what;
        std::vector<WalkPair> table;
        std::vector<std::pair<int, std::int16_t>> columns;  // column, minimum y
    };
    // Each pair is a column count and the minimum y for those columns. In the second case 27
    // columns get 110 (0 to 26), the next 43 get 96 (27 to 69) and the last 250 get 110 (70 to
    // 319). A count of -3 must not move the running column back either.
    const Case cases[] = {
        {"one pair fills the screen", {{320, 114}}, {{0, 114}, {319, 114}}},
        {"pairs follow each other",
         {{27, 110}, {43, 96}, {250, 110}},
         {{26, 110}, {27, 96}, {69, 96}, {70, 110}, {319, 110}}},
        {"counts of zero and below write nothing",
         {{0, 50}, {-3, 60}, {320, 70}},
         {{0, 70}, {319, 70}}},
        {"a table longer than the screen stops at column 319",
         {{100, 10}, {300, 20}, {50, 30}},
         {{99, 10}, {100, 20}, {319, 20}}},
        {"columns a short table does not reach keep their floor",
         {{10, 1}},
         {{9, 1}, {10, 77}, {319, 77}}},
    };
    for (const Case& c : cases) {
        // 77 occurs in no table, so a column still holding it was not written.
        std::fill(std::begin(walkColumns), std::end(walkColumns), std::int16_t{77});
        expandWalkTable(c.table);
        for (const auto& [column, y] : c.columns) {
            EXPECT_EQ(walkColumns[column], y) << c.what << ", column " << column;
        }
    }
}

TEST_F(RoomEntry, RoomWithoutWalkTableKeepsTheFloorOfTheRoomBefore) {
    enterRoom(3);
    std::array<std::int16_t, 320> front{};
    std::copy(std::begin(walkColumns), std::end(walkColumns), front.begin());
    // These two values show that room 3 really expanded its own table; otherwise the comparison
    // after room 16 could pass on leftovers.
    EXPECT_EQ(front[26], 110);
    EXPECT_EQ(front[27], 96);
    enterRoom(16);
    EXPECT_TRUE(std::equal(front.begin(), front.end(), std::begin(walkColumns)));
}

TEST_F(RoomEntry, SetsRoomPerspectiveAndHeroFlagWhateverTheyWereBefore) {
    struct Case {
        std::int16_t room;
        std::uint8_t perspective;
        std::uint8_t heroVisible;
    };
    const Case cases[] = {{1, 128, 0},  {2, 128, 0},  {3, 112, 1}, {6, 160, 0},
                          {12, 160, 1}, {15, 160, 1}, {16, 160, 0}};
    for (const Case& c : cases) {
        // Starts from the opposite flag and a base of 0, so the expected values can only come from
        // enterRoom.
        stateBlock.heroVisible = c.heroVisible == 0 ? 1 : 0;
        stateBlock.perspectiveBase = 0;
        enterRoom(c.room);
        EXPECT_EQ(stateBlock.currentRoom, c.room);
        EXPECT_EQ(stateBlock.perspectiveBase, c.perspective) << "room " << c.room;
        EXPECT_EQ(stateBlock.heroVisible, c.heroVisible) << "room " << c.room;
    }
}

TEST_F(RoomEntry, BothPagesAndTheBackgroundPageShowTheRoomInItsBackgroundsColours) {
    writePicture("haus_o.lbm", 20, 0);
    writePicture("haus.lbm", 40, 8);
    enterRoom(3);
    EXPECT_EQ(pixelOf(*buffers.overlayBuffer), 20);
    // The tints differ so that the two colour maps can be told apart: entry 40 is (40 + 8) >> 2 =
    // 12 from the background, but 40 >> 2 = 10 from the overlay. The shift turns 8-bit components
    // into the palette's 6-bit ones, and entry 40 starts at index 3 * 40.
    EXPECT_EQ(pixelOf(*buffers.backgroundBuffer), 40);
    // The background was decoded last: the palette is its colour map.
    EXPECT_EQ(paletteTable[3 * 40], (40 + 8) >> 2);
    EXPECT_EQ(displayPalette()[3 * 40], (40 + 8) >> 2);
    for (int y = 0; y < ROOM_VIEW_HEIGHT; y += 7) {
        for (int x = 0; x < SCREEN_WIDTH; x += 5) {
            EXPECT_EQ(backgroundPixel(x, y), buffers.backgroundBuffer->at(x, y));
        }
    }
    // Away from the pointer, the two display pages hold the same finished room.
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const bool nearPointer =
                std::abs(x - pointer.pointerX) < 20 && std::abs(y - pointer.pointerY) < 10;
            if (!nearPointer && drawPixel(x, y) != shownPixel(x, y)) {
                FAIL() << "pages differ at " << x << ", " << y;
            }
        }
    }
}

TEST_F(RoomEntry, MissingPicturesLeaveBuffersAndPaletteAsTheyWere) {
    // The test directory holds no picture files, so whatever is in the buffers afterwards was
    // there before. Different fills show that neither buffer was copied over the other.
    buffers.backgroundBuffer->pixels.fill(9);
    buffers.overlayBuffer->pixels.fill(10);
    paletteTable[0] = 33;
    enterRoom(4);
    EXPECT_EQ(pixelOf(*buffers.backgroundBuffer), 9);
    EXPECT_EQ(pixelOf(*buffers.overlayBuffer), 10);
    EXPECT_EQ(paletteTable[0], 33);
    EXPECT_EQ(backgroundPixel(50, 50), 9) << "the room is drawn from what the buffer holds";
}

TEST_F(RoomEntry, EntryMessageWaitsUntilItHasPassedOrInputArrives) {
    // The text is looked up before its key is cleared below, since its width sets the expected
    // length of the wait.
    const char* heat = textForKey(stateBlock.rooms[9].entryMessage);
    ASSERT_NE(heat, nullptr);
    const std::uint64_t withMessage = framesOf([] { enterRoom(9); });
    stateBlock.rooms[9].entryMessage = 0;  // the heating was switched off
    // The same room without a message gives the baseline; subtracting it leaves only the frames
    // the message costs. A text 100 wide would add 100 + 301 + 2 = 403.
    const std::uint64_t without = framesOf([] { enterRoom(9); });
    EXPECT_EQ(withMessage - without, static_cast<std::uint64_t>(textWidth(heat)) + 301 + 2);

    stateBlock.rooms[9].entryMessage = 0x3406;
    // Queued before the room is entered, so the key is already there when the wait begins. The
    // wait then takes 1 frame, while the 2 further frames are spent in either case.
    headless.pushKey({'x', 0x2D});
    const std::uint64_t interrupted = framesOf([] { enterRoom(9); });
    EXPECT_EQ(interrupted - without, 1u + 2u) << "a key ends the wait in its frame";
    EXPECT_EQ(headless.keysWaiting(), 0u) << "the key is consumed";
}

class Laundromat : public RoomEntry {
  protected:
    // The base set-up comes first because the pictures go to paths relative to the test's own
    // directory.
    void SetUp() override {
        RoomEntry::SetUp();
        writePicture("eink2_o.lbm", 20, 0);
        writePicture("einkauf2.lbm", 40, 8);
    }
    // Checks both buffers, the palette and the background page, so stale data in one of them is
    // not hidden by the others being right.
    void expectStreetPictures(const char* why) {
        EXPECT_EQ(pixelOf(*buffers.overlayBuffer), 20) << why;
        EXPECT_EQ(pixelOf(*buffers.backgroundBuffer), 40) << why;
        EXPECT_EQ(paletteTable[3 * 40], (40 + 8) >> 2) << why;
        EXPECT_EQ(backgroundPixel(100, 100), 40) << why;
    }
};

TEST_F(Laundromat, ShowsTheStreetPicturesWithItsOwnHotspotsAndFloor) {
    enterRoom(12);
    enterRoom(15);
    expectStreetPictures("entered from the street");
    EXPECT_EQ(walkColumns[0], 90);
    const Hotspot& door = stateBlock.hotspots[HOTSPOT_TUER_RAUM15];
    const Hotspot& streetDoor = stateBlock.hotspots[HOTSPOT_TUER_EINKAUF2_2];
    // The laundromat has its own door hotspot, but it must cover the same rectangle as the
    // street's door, since both rooms show the same picture.
    EXPECT_EQ(std::tie(door.x, door.y, door.width, door.height),
              std::tie(streetDoor.x, streetDoor.y, streetDoor.width, streetDoor.height));
}

TEST_F(Laundromat, DoesNotReloadPicturesThatAreStillThere) {
    enterRoom(12);
    // The file now says 50 while the buffer still holds 40, so the colour after entering tells
    // whether the file was read.
    writePicture("einkauf2.lbm", 50, 0);  // would show if the street were read again
    enterRoom(15);
    EXPECT_EQ(pixelOf(*buffers.backgroundBuffer), 40);
}

TEST_F(Laundromat, ReloadsTheStreetWhenSomethingElseWasDecodedIntoTheBuffers) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and reach the
        // buffers through globals.
        void (*meanwhile)();
    };
    const Case cases[] = {
        {"the save dialog's panel picture in the background buffer",
         [] { buffers.backgroundBuffer->pixels.fill(3); }},
        {"an animation's frames in the overlay buffer",
         [] { buffers.overlayBuffer->at(5, 5) = 7; }},
        {"the hero sheet's colours in the palette", [] { paletteTable[100] = 1; }},
        {"a game saved in the laundromat, loaded after a restart",
         [] {
             forgetRoomPictures();
             buffers.backgroundBuffer->pixels.fill(3);
         }},
    };
    for (const Case& c : cases) {
        // Every case begins in the street, which puts its pictures back before the next
        // disturbance.
        enterRoom(12);
        c.meanwhile();
        enterRoom(15);
        expectStreetPictures(c.what);
    }
}

TEST_F(Laundromat, ComingBackFromTheLaundromatStillFindsTheStreet) {
    enterRoom(12);
    enterRoom(15);
    // Colour 3 is in neither street picture, so finding 40 again proves a reload. This time the
    // room entered before is the laundromat itself, so the street's pictures must be found without
    // coming from the street.
    buffers.backgroundBuffer->pixels.fill(3);
    enterRoom(15);  // entered again, e.g. after a load
    expectStreetPictures("second entry");
    enterRoom(12);
    expectStreetPictures("back in the street");
}

}  // namespace
}  // namespace zalt
