// The second comforts: the name under the pointer is the one the game's hit
// test answers, verb labels after a rest, the ticker's history in order and
// on its page, the quit question's answers and when it is asked, the penalty
// meter, and the game's pages and state untouched by all of them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "comfort/history_page.h"
#include "comfort/markers.h"
#include "comfort/pointer_names.h"
#include "comfort/presentation.h"
#include "fixtures/temp_dir.h"
#include "host/comfort.h"
#include "platform/dac.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/game_files.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/text_catalogue.h"
#include "platform/text_history.h"
#include "platform/ticker.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "state/world_data.h"
#include "tests/comfort/overlay_fixture.h"

namespace zalt::comfort {
namespace {

using testing::cleanOverlayState;
using testing::PLAYABLE_ROOMS;
using testing::pointAt;

namespace fs = std::filesystem;

// One retrace of a frame in which the room loop waited for a command.
void awaitCommandFrame() {
    // As the waiting ends with the next retrace, a test calls this once for every frame it wants
    // the game to wait in. The room is left alone, so the caller sets currentRoom first.
    awaitDecision(Decision::roomCommand);
    PRESENTATION.atRetrace();
}

// Start and end use the same clean(), which adds the ticker and the text history to the shared
// state. TearDown first takes back a presentation that a test may have registered, so none is in
// use while the state is reset.
class SecondComforts : public ::testing::Test {
  protected:
    void SetUp() override { clean(); }
    void TearDown() override {
        host::setPresentation(nullptr);
        clean();
    }
    static void clean() {
        cleanOverlayState();
        resetTicker();
        resetTextHistory();
    }
};

TEST_F(SecondComforts, TheNameUnderThePointerIsWhatTheHitTestAnswers) {
    for (const std::int16_t roomNumber : PLAYABLE_ROOMS) {
        // As at the start, and with every second object taken away.
        for (const bool halfRemoved : {false, true}) {
            // Restores the objects the previous pass took away and also the current room, which
            // therefore has to be set again afterwards.
            resetStateBlock();
            stateBlock.currentRoom = roomNumber;
            const RoomRecord& room = stateBlock.rooms[static_cast<std::size_t>(roomNumber)];
            if (halfRemoved) {
                for (int p = 1; p < room.hotspotCount; p += 2) {
                    stateBlock.hotspots[static_cast<std::size_t>(room.firstHotspot + p)].showMask =
                        MASK_REMOVED;
                }
            }
            SCOPED_TRACE(::testing::Message()
                         << "room " << roomNumber << (halfRemoved ? " half removed" : ""));
            int named = 0;
            // Takes every second column and row, a quarter of the pixels, since each point costs a
            // hit test and a name search.
            for (int y = 0; y < ROOM_VIEW_HEIGHT; y += 2) {
                for (int x = 0; x < 320; x += 2) {
                    pointAt(x, y);
                    const int hit = hitTest(room.firstHotspot, room.hotspotCount);
                    const PointerName name = objectNameAt(x, y);
                    // Turns the room's own index into an absolute hotspot number, the form
                    // PointerName uses, and keeps -1 for a miss.
                    const int expected = hit < 0 ? -1 : room.firstHotspot + hit;
                    // An object without a name is not labelled.
                    if (name.hotspot < 0 && expected >= 0) {
                        // No name where the hit test finds an object is accepted for one reason
                        // alone: its text in the current language is empty. A named object that
                        // goes missing fails here.
                        EXPECT_STREQ(localized(hotspotName(stateBlock, expected)), "")
                            << x << "," << y;
                        continue;
                    }
                    ASSERT_EQ(name.hotspot, expected) << x << "," << y;
                    if (name.hotspot < 0) continue;
                    ++named;
                    EXPECT_GE(name.label.x, 0);
                    EXPECT_GE(name.label.y, 0);
                    EXPECT_LE(name.label.x + name.label.width, 320);
                    // Here the limit is the whole screen of 200 rows and not the room view,
                    // because the label of a low pointer may hang over the panel.
                    EXPECT_LE(name.label.y + name.label.height, 200);
                    // Above the pointer wherever there is room for it.
                    if (y >= name.label.height + 2) {
                        EXPECT_LE(name.label.y + name.label.height, y) << x << "," << y;
                    }
                }
            }
            // Without this a room in which no name was ever found would pass, as all the label
            // checks would have been skipped.
            EXPECT_GT(named, 0);
        }
    }
}

TEST_F(SecondComforts, InTheInventoryTheNameIsTheItemOfTheRow) {
    stateBlock.currentRoom = 3;
    // The top is an item number and not a count of rows: with 5 at the top, the carried item 2 is
    // passed over, and the six rows take the next carried numbers from 5 upwards.
    for (const int item : {2, 5, 6, 9, 11, 12, 15})
        stateBlock.carried[static_cast<std::size_t>(item)] = 1;
    stateBlock.inventoryTop = 5;
    // Rows from the top: 5, 6, 9, 11, 12, 15.
    const int rowItems[] = {5, 6, 9, 11, 12, 15};
    for (int row = 0; row < 6; ++row) {
        // The six inventory rows are the panel's hotspots 17 to 22; the middle of each is used so
        // that the point is clearly inside its row.
        const Hotspot& rowSpot =
            stateBlock.hotspots[static_cast<std::size_t>(HOTSPOT_PANEL_FIRST + 17 + row)];
        const int x = rowSpot.x + rowSpot.width / 2;
        const int y = rowSpot.y + rowSpot.height / 2;
        const PointerName name = objectNameAt(x, y);
        const char* expected =
            localized(hotspotName(stateBlock, HOTSPOT_ITEM_FIRST + rowItems[row]));
        // An item without a name in this language gets no label, so there is nothing to compare.
        if (expected[0] == 0) continue;
        EXPECT_EQ(name.hotspot, HOTSPOT_ITEM_FIRST + rowItems[row]) << "row " << row;
    }
    // Past the last carried item a row names nothing; the verb buttons name no object.
    stateBlock.inventoryTop = 15;
    // With item 15 at the top the first row takes it and no carried item is left for the second,
    // which is hotspot 18 of the panel.
    const Hotspot& second = stateBlock.hotspots[static_cast<std::size_t>(HOTSPOT_PANEL_FIRST + 18)];
    EXPECT_EQ(objectNameAt(second.x + 1, second.y + 1).hotspot, -1);
    const Hotspot& verb = stateBlock.hotspots[HOTSPOT_PANEL_FIRST];
    EXPECT_EQ(objectNameAt(verb.x + 1, verb.y + 1).hotspot, -1);
}

TEST_F(SecondComforts, AVerbsLabelAfterHalfASecondOnItsButton) {
    host::setPresentation(&PRESENTATION);
    stateBlock.currentRoom = 3;
    host::ComfortView view;
    view.verbLabels = true;
    const Hotspot& button = stateBlock.hotspots[HOTSPOT_PANEL_FIRST + 3];
    const int x = button.x + 2;
    const int y = button.y + 2;
    // Draws the overlay into a fresh frame and tells whether anything appeared. Every call also
    // checks that nothing was drawn from the button's top row downwards, so the button stays
    // visible under its label.
    auto drawnAboveButton = [&] {
        std::vector<std::uint32_t> frame(SCREEN_PIXELS, 0xFF102030u);
        PRESENTATION.compose(view, frame.data());
        std::size_t changed = 0;
        std::size_t elsewhere = 0;
        for (int row = 0; row < 200; ++row) {
            for (int column = 0; column < 320; ++column) {
                if (frame[static_cast<std::size_t>(row * 320 + column)] == 0xFF102030u) continue;
                ++changed;
                elsewhere += row >= button.y;
            }
        }
        EXPECT_EQ(elsewhere, 0u) << "the label covers its button";
        return changed > 0;
    };
    pointAt(x, y);
    // The frame that finds the pointer moved, then 34 of rest.
    for (std::uint32_t frame = 0; frame < VERB_LABEL_REST_FRAMES; ++frame) {
        awaitCommandFrame();
        EXPECT_FALSE(drawnAboveButton()) << "frame " << frame;
    }
    awaitCommandFrame();
    EXPECT_TRUE(drawnAboveButton());
    EXPECT_EQ(verbNameAt(x, y).hotspot, HOTSPOT_PANEL_FIRST + 3);
    // A move starts the wait again; off the verbs nothing is labelled.
    pointAt(x + 1, y);
    awaitCommandFrame();
    EXPECT_FALSE(drawnAboveButton());
    // verbNameAt goes by position alone and knows nothing of the rest; the wait is kept by the
    // presentation.
    EXPECT_EQ(verbNameAt(160, 60).hotspot, -1);
}

TEST_F(SecondComforts, TheHistoryKeepsTheLastTextsInOrder) {
    // Texts built in a buffer that changes: the history keeps copies.
    char built[16];
    // Five texts more than the history holds: the expected "Text 5" at index 0 shows that the
    // oldest are dropped, and the last index holds "Text 204". Clearing the ticker after each text
    // must not take it out of the history.
    for (int i = 0; i < 205; ++i) {
        std::snprintf(built, sizeof built, "Text %d", i);
        queueMessage(built);
        clearTicker();
    }
    ASSERT_EQ(historyCount(), HISTORY_TEXTS);
    for (std::size_t i = 0; i < HISTORY_TEXTS; ++i) {
        std::size_t length = 0;
        // The text is read by pointer and length together, so the comparison does not depend on a
        // terminator.
        const char* text = historyText(i, length);
        EXPECT_EQ(std::string(text, length), "Text " + std::to_string(i + 5));
    }
    // A text longer than a slot is kept cut short.
    const std::string longText(HISTORY_TEXT_LIMIT + 50, 'a');
    queueMessage(longText.c_str());
    std::size_t length = 0;
    // The history is already full, so a new text pushes out the oldest and lands at the last index
    // again.
    historyText(HISTORY_TEXTS - 1, length);
    EXPECT_EQ(length, HISTORY_TEXT_LIMIT);
    // The text shown is the player's language.
    ASSERT_TRUE(setLanguage("en"));
    queueMessage(PC("Ja "));
    // The message is queued by its German original, yet the history must give the English text
    // that the player saw.
    const char* newest = historyText(HISTORY_TEXTS - 1, length);
    EXPECT_EQ(std::string(newest, length), localized(PC("Ja ")));
    setLanguage("de");
}

TEST_F(SecondComforts, TheStartDialogBeginsAnEmptyHistory) {
    queueMessage(PC("Ja "));
    awaitCommandFrame();
    EXPECT_EQ(historyCount(), 1u);
    awaitDecision(Decision::startDialog);
    // The history is emptied at the retrace that finds the start dialog awaited, not when the
    // dialog is announced.
    PRESENTATION.atRetrace();
    EXPECT_EQ(historyCount(), 0u);
    // The will read after Neu, before the first room's command, stays.
    queueMessage(PC("Nein "));
    // Two retraces without any decision follow. If the history were emptied on every frame until
    // the first command, the text queued after the dialog would be lost here.
    PRESENTATION.atRetrace();
    PRESENTATION.atRetrace();
    EXPECT_EQ(historyCount(), 1u);
}

TEST_F(SecondComforts, TheHistoryPageWrapsEveryTextAndScrolls) {
    const std::string words =
        "Ein Satz mit einigen Worten, der ueber mehrere Zeilen geht und immer weiter geht.";
    std::string all;
    // Twelve copies make a text long enough to fill more than one page, which the scrolling cases
    // need: one of them goes up to 5 lines back.
    for (int i = 0; i < 12; ++i) all += words + " ";
    queueMessage(PC("Erst dies."));
    queueMessage(all.c_str());
    const int lines = static_cast<int>(historyLineCount());
    EXPECT_GT(lines, HISTORY_VISIBLE_LINES);
    // The scroll counts lines back from the newest text, so 0 shows the end and the limit brings
    // the very first line into view.
    EXPECT_EQ(historyScrollLimit(), lines - HISTORY_VISIBLE_LINES);

    host::ComfortView view;
    view.page = host::ComfortPage::history;
    struct Case {
        const char* what;
        host::ComfortInput input;
        int scroll;  // from 2 lines back
        bool closes;
    };
    const int limit = historyScrollLimit();
    // Each case starts 2 lines back. A page moves one line less than is visible, which keeps a
    // line in sight for the reader. A wheel step moves 3 lines: -1 leads to 5, while 4 steps would
    // lead to -10 and stop at 0.
    const Case cases[] = {
        {"up", {host::InputKind::key, {0, 0x48}, 0, 0, 0, false}, 3, false},
        {"down", {host::InputKind::key, {0, 0x50}, 0, 0, 0, false}, 1, false},
        {"page up",
         {host::InputKind::key, {0, 0x49}, 0, 0, 0, false},
         std::min(limit, 2 + HISTORY_VISIBLE_LINES - 1),
         false},
        {"page down", {host::InputKind::key, {0, 0x51}, 0, 0, 0, false}, 0, false},
        {"wheel away", {host::InputKind::wheel, {}, 160, 100, -1, false}, 5, false},
        {"wheel back", {host::InputKind::wheel, {}, 160, 100, 4, false}, 0, false},
        {"Escape", {host::InputKind::key, {27, 0x01}, 0, 0, 0, false}, 2, true},
        {"a letter", {host::InputKind::key, {'a', 0x1E}, 0, 0, 0, false}, 2, true},
        {"F2 still held", {host::InputKind::key, {0, 0x3C}, 0, 0, 0, true}, 2, false},
        // The page covers nearly the whole picture: a click anywhere closes it.
        {"a click on the page", {host::InputKind::click, {}, 160, 100, 0, false}, 2, true},
        {"a click outside", {host::InputKind::click, {}, 2, 2, 0, false}, 2, true},
    };
    for (const Case& c : cases) {
        // The cases share one view, so the page is opened again and the scroll put back before
        // each; otherwise a closing case would spoil the next.
        view.page = host::ComfortPage::history;
        view.historyScroll = 2;
        PRESENTATION.pageInput(view, c.input);
        EXPECT_EQ(view.historyScroll, c.scroll) << c.what;
        EXPECT_EQ(view.page == host::ComfortPage::none, c.closes) << c.what;
    }
    view.page = host::ComfortPage::history;
    view.historyScroll = 0;
    // One line per key press, so 100 presses go past the limit as long as it is no more than 100.
    for (int i = 0; i < 100; ++i) PRESENTATION.pageInput(view, cases[0].input);
    EXPECT_EQ(view.historyScroll, limit) << "scrolls no further than the first line";
}

TEST_F(SecondComforts, TheQuitQuestionsAnswers) {
    struct Case {
        const char* what;
        host::ComfortInput input;
        bool closes;
        bool yes;
    };
    // Both J and Y say yes, whatever the language, and the case of the letter does not matter. The
    // Esc that raised the question is still held at first and must not answer it with no.
    const Case cases[] = {
        {"J", {host::InputKind::key, {'j', 0x24}, 0, 0, 0, false}, true, true},
        {"Y", {host::InputKind::key, {'Y', 0x15}, 0, 0, 0, false}, true, true},
        {"Enter", {host::InputKind::key, {13, 0x1C}, 0, 0, 0, false}, true, true},
        {"N", {host::InputKind::key, {'n', 0x31}, 0, 0, 0, false}, true, false},
        {"Escape", {host::InputKind::key, {27, 0x01}, 0, 0, 0, false}, true, false},
        {"the Esc that asked, still held",
         {host::InputKind::key, {27, 0x01}, 0, 0, 0, true},
         false,
         false},
        {"another letter", {host::InputKind::key, {'x', 0x2D}, 0, 0, 0, false}, false, false},
        {"a click on Ja", {host::InputKind::click, {}, 110, 98, 0, false}, true, true},
        {"a click on Nein", {host::InputKind::click, {}, 210, 98, 0, false}, true, false},
        {"a click beside", {host::InputKind::click, {}, 5, 5, 0, false}, false, false},
        {"the wheel", {host::InputKind::wheel, {}, 110, 98, 1, false}, false, false},
    };
    for (const Case& c : cases) {
        // A new view for each case, so a yes from one cannot be taken for the answer of the next.
        // quitConfirmed may be true only together with a closed page.
        host::ComfortView view;
        view.page = host::ComfortPage::quit;
        PRESENTATION.pageInput(view, c.input);
        EXPECT_EQ(view.page == host::ComfortPage::none, c.closes) << c.what;
        EXPECT_EQ(view.quitConfirmed, c.yes) << c.what;
    }
}

// Runs each test inside an empty temporary folder, because the game opens its files by bare names
// in the current directory. The folder is a member and is removed after TearDown, by which time
// the process has left it.
class QuitQuestion : public SecondComforts {
  protected:
    void SetUp() override {
        SecondComforts::SetUp();
        // Remembered before the assertion below: TearDown runs even when SetUp fails, and it needs
        // a valid folder to return to.
        home = fs::current_path();
        dir = folder.path();
        ASSERT_FALSE(dir.empty());
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(home);
        SecondComforts::TearDown();
    }
    zalt::testing::TempFolder folder;
    fs::path home;
    fs::path dir;
};

TEST_F(QuitQuestion, AskedOnlyWhereAGameWouldBeLost) {
    using host::QuitBy;
    // The title: no decision awaited yet.
    PRESENTATION.atRetrace();
    // The two ways to quit are asked separately because they differ: closing the window can happen
    // in any frame, while Esc quits only where the game waits for a command.
    EXPECT_FALSE(PRESENTATION.quitLoses(QuitBy::closing));
    EXPECT_FALSE(PRESENTATION.quitLoses(QuitBy::escape));
    awaitDecision(Decision::startDialog);
    PRESENTATION.atRetrace();
    EXPECT_FALSE(PRESENTATION.quitLoses(QuitBy::closing));

    // A room with a game no file holds.
    stateBlock.currentRoom = 3;
    stateBlock.heroX = 111;
    awaitCommandFrame();
    EXPECT_TRUE(PRESENTATION.quitLoses(QuitBy::closing));
    EXPECT_TRUE(PRESENTATION.quitLoses(QuitBy::escape));
    // A frame in which the game did not wait (a walk, a message): Esc does not quit there.
    PRESENTATION.atRetrace();
    EXPECT_FALSE(PRESENTATION.quitLoses(QuitBy::escape));
    EXPECT_TRUE(PRESENTATION.quitLoses(QuitBy::closing));

    // Right after a save, nothing is lost; after any change, the question again.
    ASSERT_EQ(saveGameFile(SAVED_GAME_FILE, stateBlock), 0);
    // The retrace before the save ended the waiting. Without a new waiting frame Esc would answer
    // false for that reason, and the check would say nothing about the saved file.
    awaitCommandFrame();
    EXPECT_FALSE(PRESENTATION.quitLoses(QuitBy::escape));
    EXPECT_FALSE(PRESENTATION.quitLoses(QuitBy::closing));
    // No retrace follows the change, so quitLoses has to compare the block as it is at the moment
    // of the call.
    stateBlock.penaltyCount = 1;
    EXPECT_TRUE(PRESENTATION.quitLoses(QuitBy::escape));
    // A new game as the new-game file holds it has nothing to lose either.
    fs::rename(dir / SAVED_GAME_FILE, dir / NEW_GAME_FILE);
    EXPECT_TRUE(PRESENTATION.quitLoses(QuitBy::escape));
    stateBlock.penaltyCount = 0;
    EXPECT_FALSE(PRESENTATION.quitLoses(QuitBy::escape));
}

TEST_F(SecondComforts, ThePenaltyMeterFollowsTheCountInTheRoomViewsCorner) {
    stateBlock.currentRoom = 3;
    awaitCommandFrame();
    host::ComfortView view;
    view.penalties = true;
    // The save dialog's bar colour, bright magenta here.
    std::array<std::uint8_t, 768> colours{};
    // Each colour takes three bytes, so colour 33 starts at offset 99. Red and blue get 63, the
    // most a 6-bit component can hold, and green stays 0, which the frame shows as 0xFFFF00FF.
    colours[3 * 33] = 63;
    colours[3 * 33 + 2] = 63;
    setDacColours(colours.data());
    for (std::int16_t points = 0; points <= 6; ++points) {
        // The count changes without a new retrace, so compose must read it from the state block
        // each time it draws.
        stateBlock.penaltyCount = points;
        std::vector<std::uint32_t> frame(SCREEN_PIXELS, 0xFF102030u);
        PRESENTATION.compose(view, frame.data());
        std::size_t changed = 0;
        std::size_t outside = 0;
        for (int row = 0; row < 200; ++row) {
            for (int column = 0; column < 320; ++column) {
                if (frame[static_cast<std::size_t>(row * 320 + column)] == 0xFF102030u) continue;
                ++changed;
                // The meter has to stay within the 20 top rows and the 60 rightmost columns, 260
                // to 319.
                outside += row >= 20 || column < 260;
            }
        }
        // At 0 points the meter is drawn too, with no cell lit.
        EXPECT_GT(changed, 0u) << points;
        EXPECT_EQ(outside, 0u) << points;
        // One cell of 7 x 5 in the bar's colour per point, up to five.
        const auto lit =
            static_cast<std::size_t>(std::count(frame.begin(), frame.end(), 0xFFFF00FFu));
        // A cell has 7 * 5 = 35 pixels, so 3 points light 105. With 6 points the meter stays at
        // five cells and 175 pixels.
        EXPECT_EQ(lit, static_cast<std::size_t>(std::min<int>(points, 5)) * 35) << points;
    }
    // The palette belongs to the whole program, so the test puts its own colours away again.
    blackDacColours();
    // Off by default, and nowhere before a game is on.
    resetPointer();
    resetPresentation();
    // The view still asks for penalties and the room is still 3, but the fresh presentation has
    // seen no awaited command, and that alone must keep the frame untouched.
    PRESENTATION.atRetrace();
    std::vector<std::uint32_t> frame(SCREEN_PIXELS, 0xFF102030u);
    PRESENTATION.compose(view, frame.data());
    EXPECT_EQ(std::count(frame.begin(), frame.end(), 0xFF102030u), SCREEN_PIXELS);
    EXPECT_FALSE(host::ComfortView{}.penalties);
}

TEST_F(SecondComforts, TheGamesPagesAndStateStayAsTheyWere) {
    for (auto& page : display.pages) page.fill(7);
    display.background.fill(9);
    // Queued before the snapshots, since queueing changes the ticker itself; the room is likewise
    // set before the state is copied.
    queueMessage(PC("Ja "));
    const Display pagesBefore = display;
    stateBlock.currentRoom = 4;
    const StateBlock stateBefore = stateBlock;
    const Ticker tickerBefore = ticker;
    for (const host::ComfortPage page :
         {host::ComfortPage::none, host::ComfortPage::history, host::ComfortPage::quit}) {
        host::ComfortView view;
        view.names = view.penalties = view.verbLabels = true;
        view.page = page;
        for (int frame = 0; frame < 40; ++frame) {
            // The pointer goes back and forth between columns 150 and 151. It is no part of the
            // three snapshots, so moving it does not disturb the comparison.
            pointAt(150 + frame % 2, 60);
            awaitCommandFrame();
            std::vector<std::uint32_t> pixels(SCREEN_PIXELS);
            host::presentedFrame(view, display.pages[0].data(), displayPalette(), pixels.data());
        }
        // The answer is dropped on purpose: what matters is that asking, which compares the game
        // with its files, changes nothing.
        PRESENTATION.quitLoses(host::QuitBy::closing);
    }
    EXPECT_TRUE(std::memcmp(&display, &pagesBefore, sizeof display) == 0);
    EXPECT_TRUE(stateBlock == stateBefore);
    EXPECT_TRUE(std::memcmp(&ticker, &tickerBefore, sizeof ticker) == 0);
}

}  // namespace
}  // namespace zalt::comfort
