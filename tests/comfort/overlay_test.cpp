// The comforts' overlays: object markers where the game's own hit test
// answers, labels that neither overlap nor leave the room view, nothing drawn
// outside the room view, the game's pages and state untouched, and the wheel
// as a click on the scroll arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "comfort/canvas.h"
#include "comfort/markers.h"
#include "comfort/presentation.h"
#include "host/comfort.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/text_catalogue.h"
#include "state/state_block.h"
#include "tests/comfort/overlay_fixture.h"

namespace zalt::comfort {
namespace {

using testing::cleanOverlayState;
using testing::PLAYABLE_ROOMS;

// The game in a room, waiting for a command at this retrace.
void awaitingCommandIn(std::int16_t room) {
    // The decision has to be announced before the retrace: atRetrace takes up what was awaited
    // since the last one, and a retrace without a fresh awaitDecision counts as a frame in which
    // the game does not wait. Swapping the two lines would leave the markers hidden until the
    // following retrace.
    stateBlock.currentRoom = room;
    awaitDecision(Decision::roomCommand);
    PRESENTATION.atRetrace();
}

// hitTest takes its position from the shared pointer, so this moves the pointer and leaves it
// there. The result counts from the room's first hotspot and is negative for a miss; callers add
// or subtract firstHotspot to compare it with a marker's absolute number.
std::int16_t gameHitAt(const RoomRecord& room, int x, int y) {
    pointer.pointerX = static_cast<std::int16_t>(x);
    pointer.pointerY = static_cast<std::int16_t>(y);
    return hitTest(room.firstHotspot, room.hotspotCount);
}

// Boxes include their left and top edges but not the right and bottom ones, so boxes that touch do
// not overlap: with x 0, width 10 and x 10, the test 10 < 0 + 10 fails.
bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// World states in which objects come and go: as at the start, with every
// second object taken away, and with the first object of each room
// covering the whole room view (so every other one is covered).
enum class World { initial, halfRemoved, firstCoversAll };

// The whole block is reset first, so the changes of one world never carry over into the next. That
// also undoes the current room, which is why the caller sets currentRoom after this call and not
// before.
void shape(World world, std::int16_t roomNumber) {
    resetStateBlock();
    const RoomRecord& room = stateBlock.rooms[static_cast<std::size_t>(roomNumber)];
    for (int p = 0; p < room.hotspotCount; ++p) {
        Hotspot& h = stateBlock.hotspots[static_cast<std::size_t>(room.firstHotspot + p)];
        // Positions count from 0 within the room, so a room of five hotspots loses those at 1 and
        // 3 and keeps 0, 2 and 4.
        if (world == World::halfRemoved && p % 2 == 1) h.showMask = MASK_REMOVED;
        if (world == World::firstCoversAll && p == 0) {
            // Mask and thing state are set together so that the object is present whatever the new
            // game says about it. The expectation of exactly one marker in this world depends on
            // it.
            h.showMask = 1;
            stateBlock.things[static_cast<std::size_t>(h.thing)].state = 1;
            // The box has to reach every column and row of the room view. A strip left free would
            // let another object answer there, and the room would rightly get a second marker.
            h.x = 0;
            h.y = 0;
            h.width = 320;
            h.height = 128;
        }
    }
}

// Registers PRESENTATION with the host, so that tests drawing through host::presentedFrame and
// tests calling PRESENTATION directly work on the same object. TearDown unregisters it before
// resetting the shared state, all of which is global and would otherwise reach the next test.
class Overlay : public ::testing::Test {
  protected:
    void SetUp() override {
        cleanOverlayState();
        host::setPresentation(&PRESENTATION);
    }
    void TearDown() override {
        host::setPresentation(nullptr);
        resetStateBlock();
        resetPointer();
        resetPresentation();
        resetText();
    }
};

// Checks the markers in both directions for all 36 pairs of world and room: each marker must lie
// where the hit test gives its own object, and each object the hit test can give must have a
// marker. The label geometry is then checked on the same markers.
TEST_F(Overlay, MarkersLieWhereTheHitTestAnswersTheirObjectAndMissNone) {
    for (const World world : {World::initial, World::halfRemoved, World::firstCoversAll}) {
        for (const std::int16_t roomNumber : PLAYABLE_ROOMS) {
            shape(world, roomNumber);
            stateBlock.currentRoom = roomNumber;
            const RoomRecord& room = stateBlock.rooms[static_cast<std::size_t>(roomNumber)];
            HotspotMarker markers[MARKER_LIMIT];
            // Just the first count entries of the array are filled; the loops below stop there.
            const int count = placeHotspotMarkers(markers);
            SCOPED_TRACE(::testing::Message()
                         << "room " << roomNumber << " world " << static_cast<int>(world));

            std::set<int> marked;
            for (int i = 0; i < count; ++i) {
                const HotspotMarker& m = markers[i];
                EXPECT_LT(m.y, ROOM_VIEW_HEIGHT);
                // The marker holds an absolute hotspot number while the hit test answers within
                // the room, hence the subtraction: hotspot 42 in a room starting at 40 must be
                // answered as 2.
                EXPECT_EQ(gameHitAt(room, m.x, m.y), m.hotspot - room.firstHotspot)
                    << "marker of hotspot " << m.hotspot << " at " << m.x << "," << m.y;
                // The set alone would swallow a second marker for the same object, and the
                // comparison with clickable further down would still pass. The flag returned by
                // insert makes the duplicate fail.
                EXPECT_TRUE(marked.insert(m.hotspot).second) << "hotspot " << m.hotspot << " twice";
                // An object without a name (the game's sentence shows none) has no label.
                EXPECT_EQ(m.labelled, m.nameLength > 0) << "hotspot " << m.hotspot;
            }
            // Every object a click anywhere in the room view finds has its marker.
            std::set<int> clickable;
            // Goes through every pixel without a stride, because an object almost wholly covered
            // may answer in a single one and still needs its marker.
            for (int y = 0; y < ROOM_VIEW_HEIGHT; ++y) {
                for (int x = 0; x < 320; ++x) {
                    const std::int16_t hit = gameHitAt(room, x, y);
                    if (hit >= 0) clickable.insert(room.firstHotspot + hit);
                }
            }
            EXPECT_EQ(marked, clickable);
            if (world == World::firstCoversAll) {
                // The first object hides all the others, so a higher count means a marker was
                // placed for something that cannot be clicked.
                EXPECT_EQ(count, 1);
            }

            // The loop does not look at labelled, so the box of a marker without a label must keep
            // to these bounds as well.
            for (int i = 0; i < count; ++i) {
                const Box& a = markers[i].label;
                EXPECT_GE(a.x, 0);
                EXPECT_GE(a.y, 0);
                EXPECT_LE(a.x + a.width, 320);
                EXPECT_LE(a.y + a.height, ROOM_VIEW_HEIGHT);
                for (int j = 0; j < count; ++j) {
                    // Skips a label's own dot as well as its own box: a label may touch or cover
                    // the marker it belongs to, but no other one.
                    if (i == j) continue;
                    EXPECT_FALSE(overlaps(a, markers[j].label))
                        << "labels of " << markers[i].hotspot << " and " << markers[j].hotspot;
                    // The marker's square is centred on its point, with one extra column and row
                    // for the centre itself: a radius of 2 would give 5 by 5 pixels, from x - 2 to
                    // x + 2.
                    const Box dot{markers[j].x - MARKER_RADIUS, markers[j].y - MARKER_RADIUS,
                                  2 * MARKER_RADIUS + 1, 2 * MARKER_RADIUS + 1};
                    EXPECT_FALSE(overlaps(a, dot))
                        << "label of " << markers[i].hotspot << " covers the marker of "
                        << markers[j].hotspot;
                }
            }
        }
    }
}

// The labels speak the player's language, as the sentence line does.
TEST_F(Overlay, LabelsNameTheirObject) {
    struct Case {
        const char* language;
        const char* bicycle;
        const char* absent;
    };
    // Each language is checked for the other's word too, so a list mixing both fails. "Garage" is
    // the same in both and must be found either way.
    const Case cases[] = {{"de", "Fahrrad", "Bicycle"}, {"en", "Bicycle", "Fahrrad"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(setLanguage(c.language));
        stateBlock.currentRoom = 3;
        HotspotMarker markers[MARKER_LIMIT];
        const int count = placeHotspotMarkers(markers);
        std::set<std::string> names;
        for (int i = 0; i < count; ++i)
            names.insert(std::string(markers[i].name, markers[i].nameLength));
        EXPECT_EQ(names.count(c.bicycle), 1u) << c.language;
        EXPECT_EQ(names.count(c.absent), 0u) << c.language;
        EXPECT_EQ(names.count("Garage"), 1u) << c.language;
    }
    // The language is shared by the whole program, so it is put back for the tests that follow.
    setLanguage("de");
}

// A frame filled with one marker colour, so that whatever differs from it was drawn. Drawing in
// exactly 0xFF102030 would go unnoticed, so the colour must stay one the overlays do not use.
struct Pixels {
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(SCREEN_PIXELS, 0xFF102030u);
    // The given row itself is included: row 128 starts the count at index 128 * 320 = 40960, and
    // row 0 takes in the whole frame.
    std::size_t changedBelow(int row) const {
        std::size_t n = 0;
        for (std::size_t i = static_cast<std::size_t>(row) * 320; i < frame.size(); ++i)
            n += frame[i] != 0xFF102030u;
        return n;
    }
    std::size_t changed() const { return changedBelow(0); }
};

TEST_F(Overlay, MarkersAreDrawnInTheRoomViewOnlyAndLeaveTheGameAsItWas) {
    // The game's pages hold a picture of their own, which must stay as it is.
    for (auto& page : display.pages) page.fill(7);
    // Pages and background get different values, so that a copy from one to the other would also
    // show in the comparison.
    display.background.fill(9);
    const Display pagesBefore = display;
    const StateBlock stateBefore = stateBlock;

    host::ComfortView view;
    view.hotspots = true;
    for (const std::int16_t roomNumber : PLAYABLE_ROOMS) {
        // Each room gets its own retrace and its own fresh frame; with a shared frame, the drawing
        // for the first room would satisfy the check for all later ones.
        awaitingCommandIn(roomNumber);
        Pixels pixels;
        PRESENTATION.compose(view, pixels.frame.data());
        EXPECT_GT(pixels.changed(), 0u) << "room " << roomNumber;
        EXPECT_EQ(pixels.changedBelow(ROOM_VIEW_HEIGHT), 0u) << "room " << roomNumber;
    }
    // The loop itself changed the current room. Putting it back leaves any remaining difference
    // from the snapshot to compose or atRetrace.
    stateBlock.currentRoom = stateBefore.currentRoom;
    EXPECT_TRUE(std::memcmp(&display, &pagesBefore, sizeof display) == 0);
    EXPECT_TRUE(stateBlock == stateBefore);
}

TEST_F(Overlay, MarkersOnlyWhileTheGameWaitsForACommand) {
    host::ComfortView view;
    view.hotspots = true;
    stateBlock.currentRoom = 3;
    struct Case {
        const char* what;
        bool awaitCommand;
        Decision decision;
        bool shown;
    };
    // The order matters, since the presentation is not reset between cases. The second case comes
    // right after one that was waiting and announces nothing, so it shows that the waiting lasts
    // for one retrace and no longer. Its decision field is not used.
    const Case cases[] = {
        {"waiting for a command", true, Decision::roomCommand, true},
        {"a frame without a decision (a message, a walk)", false, Decision::roomCommand, false},
        {"the save dialog", true, Decision::saveDialog, false},
        {"a question", true, Decision::yesNo, false},
    };
    for (const Case& c : cases) {
        if (c.awaitCommand) awaitDecision(c.decision);
        PRESENTATION.atRetrace();
        Pixels pixels;
        PRESENTATION.compose(view, pixels.frame.data());
        EXPECT_EQ(pixels.changed() > 0, c.shown) << c.what;
    }
}

// The window writes its screenshot note in German; the player reads it in
// the game's language, the file's name as it is.
TEST_F(Overlay, AWindowsNoteIsShownInThePlayersLanguage) {
    // The columns a note line's ink spans, from its rows of the frame.
    const auto inkColumns = [](const host::ComfortView& view, int fromRow) {
        // Draws the view over a page seen through an all-black palette, so white and red pixels
        // can come from the note alone. The result is last - first, one less than the width of the
        // ink; a line without ink gives -1 - SCREEN_WIDTH, a negative number. The temporary
        // palette lives until the end of the full expression, long enough for the call.
        Pixels pixels;
        host::presentedFrame(view, display.pages[0].data(), std::array<std::uint8_t, 768>{}.data(),
                             pixels.frame.data());
        int first = SCREEN_WIDTH, last = -1;
        for (int y = fromRow; y < fromRow + 8; ++y) {
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                const std::uint32_t colour =
                    pixels.frame[static_cast<std::size_t>(y * SCREEN_WIDTH + x)];
                if (colour != INK_WHITE && colour != INK_RED) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        return last - first;
    };
    // An error note is drawn in another ink than a plain one, which is why inkColumns accepts both
    // colours.
    for (const bool saved : {true, false}) {
        host::ComfortView note;
        host::setNote(note,
                      saved ? "Bildschirmfoto gespeichert:" : "Bildschirmfoto nicht gespeichert:",
                      "~/Bilder/zalt/a.png", !saved);
        ASSERT_TRUE(setLanguage("de"));
        const int germanFirst = inkColumns(note, 3);
        const int germanSecond = inkColumns(note, 13);
        ASSERT_TRUE(setLanguage("en"));
        // The English heading must be narrower by more than 20 columns, while the second line, the
        // file name at row 13, must keep its exact extent. Comparing extents avoids having to read
        // glyphs back from the frame.
        EXPECT_LT(inkColumns(note, 3), germanFirst - 20) << saved;
        EXPECT_EQ(inkColumns(note, 13), germanSecond) << saved;
    }
    setLanguage("de");
}

TEST_F(Overlay, HelpNoteAndPauseCoverThePictureOnlyWhenAsked) {
    struct Case {
        const char* what;
        host::ComfortView view;
        bool panelChanges;
    };
    // The note and the pause must leave the panel rows black; of these cases, the help page alone
    // may reach down there.
    host::ComfortView help;
    help.page = host::ComfortPage::help;
    host::ComfortView note;
    host::setNote(note, "Bildschirmfoto gespeichert:", "~/Bilder/zalt/a.png", false);
    host::ComfortView paused;
    paused.paused = true;
    const Case cases[] = {
        {"nothing asked", {}, false},
        {"the help page", help, true},
        {"a note", note, false},
        {"the pause", paused, false},
    };
    for (const Case& c : cases) {
        Pixels pixels;
        host::presentedFrame(c.view, display.pages[0].data(),
                             std::array<std::uint8_t, 768>{}.data(), pixels.frame.data());
        // The page through a black palette, then whatever lies over it.
        std::size_t notBlack = 0;
        std::size_t panelNotBlack = 0;
        for (std::size_t i = 0; i < pixels.frame.size(); ++i) {
            const bool lit = pixels.frame[i] != 0xFF000000u;
            notBlack += lit;
            // Index 128 * 320 is the first pixel under the room view, so this counts the part of
            // the overlay that lies over the panel.
            panelNotBlack += lit && i >= 128u * 320u;
        }
        // Ties showsOverlay to the drawing: it must be true exactly when something other than the
        // black page appears.
        EXPECT_EQ(notBlack > 0, host::showsOverlay(c.view)) << c.what;
        EXPECT_EQ(panelNotBlack > 0, c.panelChanges) << c.what;
    }
}

TEST_F(Overlay, TheHelpPageClosesOnAKeyOrAClick) {
    struct Case {
        const char* what;
        host::ComfortInput input;
        bool closes;
    };
    // The last value of each input marks a key that is still held. The F1 that opened the page
    // goes on repeating, and without that mark the page would close again at once.
    const Case cases[] = {
        {"Escape", {host::InputKind::key, {27, 0x01}, 0, 0, 0, false}, true},
        {"a letter", {host::InputKind::key, {'j', 0x24}, 0, 0, 0, false}, true},
        {"a key the game knows none of", {host::InputKind::key, {}, 0, 0, 0, false}, true},
        {"F1 still held", {host::InputKind::key, {0, 0x3B}, 0, 0, 0, true}, false},
        {"a click", {host::InputKind::click, {}, 10, 190, 0, false}, true},
        {"the wheel", {host::InputKind::wheel, {}, 160, 100, -1, false}, false},
    };
    for (const Case& c : cases) {
        host::ComfortView view;
        view.page = host::ComfortPage::help;
        PRESENTATION.pageInput(view, c.input);
        EXPECT_EQ(view.page == host::ComfortPage::none, c.closes) << c.what;
        // The input that closes the page must be used up by it and not start a pause as well.
        EXPECT_FALSE(view.paused) << c.what;
    }
}

// The help page lists the keys of the edition it is shown in: the browser's
// has no screenshots, no aspect switch and no wheel, and says how touch plays.
TEST_F(Overlay, TheHelpPageListsTheKeysOfItsEdition) {
    struct Case {
        host::Edition edition;
        int rows;
    };
    for (const Case c : {Case{host::Edition::window, 16}, Case{host::Edition::browser, 15}}) {
        host::ComfortView view;
        view.page = host::ComfortPage::help;
        view.helpPart = 1;  // the keys
        view.edition = c.edition;
        Pixels pixels;
        host::presentedFrame(view, display.pages[0].data(), std::array<std::uint8_t, 768>{}.data(),
                             pixels.frame.data());
        // A row of the key column has ink where the page's back shows beside it.
        std::vector<bool> inked;
        // Probes 17 lines spaced 9 pixels apart, one more than the longest list, so a row too many
        // is seen too. Row 0 is sampled at y 33, row 1 at y 42. Column 23 lies in the key text and
        // column 19 in the bare margin; a difference between them means ink, which the solid
        // glyphs of the fixture font make dependable.
        for (int y = 30; y < 30 + 17 * 9; y += 9) {
            const auto at = [&](int x) {
                return pixels.frame[static_cast<std::size_t>((y + 3) * 320 + x)];
            };
            inked.push_back(at(23) != at(19));
        }
        EXPECT_EQ(std::count(inked.begin(), inked.end(), true), c.rows);
        // Together with the count this proves that the inked rows are the first ones, without a
        // gap: 15 rows with a hole among them would pass the count but fail here.
        EXPECT_TRUE(std::all_of(inked.begin(), inked.begin() + c.rows, [](bool b) { return b; }));
    }
}

TEST_F(Overlay, NoteTakesUtf8AndCutsWhatDoesNotFit) {
    host::ComfortView view;
    const std::string longLine(200, 'x');
    host::setNote(view, "Schlüssel \xE2\x82\xAC", longLine.c_str(), true);
    // The umlaut's two bytes become the single byte 0x81 of the game's character set, and the
    // three bytes of the euro sign, which has no place there, become one question mark rather than
    // three.
    EXPECT_STREQ(view.note[0], "Schl\x81ssel ?");
    // One byte of the slot stays for the terminator, so 200 letters are cut to NOTE_LINE - 1.
    EXPECT_EQ(std::strlen(view.note[1]), host::NOTE_LINE - 1);
    EXPECT_EQ(view.noteFrames, host::NOTE_FRAMES);
    EXPECT_TRUE(view.noteIsError);
}

TEST_F(Overlay, WheelOverTheInventoryIsAClickOnItsArrow) {
    struct Case {
        int x;
        int y;
        int steps;
        bool awaitCommand;
        int button;  // the panel button the click finds, -1 for no click
    };
    // The points sit on both sides of the inventory's edges: columns 217 to 304 and rows 143 to
    // 196 count as inside, one pixel further does not. The sign of the steps picks the arrow, and
    // -3 steps still give one click; 0 steps give none.
    const Case cases[] = {
        {217, 143, -1, true, 15}, {304, 196, 1, true, 16}, {260, 170, -3, true, 15},
        {216, 170, -1, true, -1}, {305, 170, 1, true, -1}, {260, 142, 1, true, -1},
        {260, 197, 1, true, -1},  {160, 60, 1, true, -1},  {260, 170, 1, false, -1},
        {260, 170, 0, true, -1},
    };
    for (const Case& c : cases) {
        stateBlock.currentRoom = 3;
        // This first retrace uses up whatever the previous case left awaited. The second one,
        // after the optional awaitDecision, sets the state that wheelClick is asked about.
        PRESENTATION.atRetrace();
        if (c.awaitCommand) awaitDecision(Decision::roomCommand);
        PRESENTATION.atRetrace();
        std::int16_t x = -1;
        std::int16_t y = -1;
        const bool click = PRESENTATION.wheelClick(static_cast<std::int16_t>(c.x),
                                                   static_cast<std::int16_t>(c.y), c.steps, x, y);
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " steps " << c.steps);
        ASSERT_EQ(click, c.button >= 0);
        if (!click) continue;
        // The returned position is fed to the game's own hit test, so the arrow is found as a real
        // click would find it. The answer counts from the first of the 23 panel hotspots.
        pointer.pointerX = x;
        pointer.pointerY = y;
        EXPECT_EQ(hitTest(HOTSPOT_PANEL_FIRST, 23), c.button);
    }
}

}  // namespace
}  // namespace zalt::comfort
