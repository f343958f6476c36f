// The inventory window: which item heads it, how it scrolls, what it draws.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "command/game_fixture.h"
#include "command/inventory.h"
#include "state/world_things.h"

namespace zalt {
namespace {

using namespace world;

// Tests the inventory list, its scrolling and its drawing against the shared state block and the
// display pages of the headless game. Each list test first sets the carried flags through carry,
// then calls the inventory functions and reads back which item heads the window. Items are ordered
// by their index, so "next" and "previous" mean the nearest carried index above or below.
// Scrolling and redrawing are also measured in presented frames.
class Inventory : public testing::GameTest {
  protected:
    void carry(std::initializer_list<int> items) {
        // Clears the flags a new game starts with, so a test carries exactly the items it lists.
        stateBlock.carried.fill(0);
        for (int item : items) stateBlock.carried[static_cast<std::size_t>(item)] = 1;
    }
};

TEST_F(Inventory, NextCarriedFindsTheFollowingCarriedItem) {
    carry({0, 3, 15});
    struct Case {
        std::int16_t from;
        std::int16_t next;
    };
    // The search starts after the given index, which need not be carried itself: 1 gives 3. Past
    // the last item, or from an index outside the list, the result is -1; from -1 it does not find
    // item 0.
    const Case cases[] = {{-1, -1}, {0, 3}, {1, 3}, {3, 15}, {15, -1}, {16, -1}, {-7, -1}};
    for (const Case& c : cases) EXPECT_EQ(nextCarried(c.from), c.next) << "from " << c.from;
}

TEST_F(Inventory, ScrollingMovesTheFirstRowByOneCarriedItem) {
    struct Case {
        const char* what;
        std::initializer_list<int> carried;
        std::uint8_t top;
        std::string presses;  // u up, d down
        std::uint8_t topAfter;
        std::uint64_t frames;  // two per redraw
    };
    const Case cases[] = {
        {"eight items, down twice: the third heads the window",
         {0, 2, 3, 5, 7, 9, 11, 14},
         0,
         "dd",
         3,
         4},
        {"down with the last item on top does nothing", {0, 2, 14}, 14, "d", 14, 0},
        {"up at the first item redraws the unchanged window", {0, 2}, 0, "u", 0, 2},
        {"up skips items that are not carried", {0, 3, 9}, 9, "u", 3, 2},
        {"up twice reaches the note", {0, 3, 9}, 9, "uu", 0, 4},
        {"up from an item without carried ones before it stops at 0", {0, 12}, 12, "u", 0, 2},
    };
    for (const Case& c : cases) {
        carry(c.carried);
        stateBlock.inventoryTop = c.top;
        const std::uint64_t frames = framesOf([&c] {
            // Frames tell a redraw from no action where the top item stays the same: up at item 0
            // costs 2, down at the last item 0.
            for (char p : c.presses) p == 'u' ? scrollInventoryUp() : scrollInventoryDown();
        });
        EXPECT_EQ(stateBlock.inventoryTop, c.topAfter) << c.what;
        EXPECT_EQ(frames, c.frames) << c.what;
    }
}

TEST_F(Inventory, AddItemBringsTheNewItemToTheFirstRow) {
    carry({ITEM_NOTE, ITEM_PHONE_BOOK, ITEM_PURSE});
    stateBlock.inventoryTop = ITEM_PURSE;
    addItem(ITEM_LETTER);
    EXPECT_EQ(stateBlock.carried[ITEM_LETTER], 1);
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_LETTER);
    EXPECT_EQ(nextCarried(ITEM_LETTER), ITEM_PHONE_BOOK)
        << "the items after it follow in the window";
    // Both indices lie just outside the valid range 0 to ITEM_COUNT - 1 and must leave the first
    // row alone.
    addItem(ITEM_COUNT);
    addItem(-1);
    EXPECT_EQ(stateBlock.inventoryTop, ITEM_LETTER) << "no such item";
}

TEST_F(Inventory, DrawingBlanksExactlyTheWindow) {
    for (auto& page : display.pages) page.fill(77);
    drawInventory();
    auto at = [](int x, int y) { return drawPixel(x, y); };
    for (int y = 143; y <= 196; ++y) {
        for (int x = 217; x <= 304; ++x) ASSERT_EQ(at(x, y), 0) << x << ", " << y;
    }
    // One probe just beyond each edge, left, right, top and bottom, must keep the fill colour 77.
    EXPECT_EQ(at(216, 150), 77);
    EXPECT_EQ(at(305, 150), 77);
    EXPECT_EQ(at(250, 142), 77);
    EXPECT_EQ(at(250, 197), 77);
    EXPECT_EQ(textState.colour, 255) << "the sentence and the prompts draw in this colour";
}

TEST_F(Inventory, RedrawShowsTheWindowOnBothPages) {
    for (auto& page : display.pages) page.fill(77);
    EXPECT_EQ(framesOf([] { redrawInventory(); }), 2u);
    EXPECT_EQ(drawPixel(250, 190), 0);
    EXPECT_EQ(shownPixel(250, 190), 0);
}

}  // namespace
}  // namespace zalt
