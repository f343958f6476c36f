// The notes on what the game leaves unsaid: a command without a routine and
// each item gained or lost make a note for two seconds, none comes from a
// game just begun or loaded, the player's settings hide them, they stay in
// the room view (and the new item's row), and the game is left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "comfort/game_notes.h"
#include "comfort/markers.h"
#include "comfort/presentation.h"
#include "host/comfort.h"
#include "platform/dac.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/silent_commands.h"
#include "platform/text_catalogue.h"
#include "state/state_block.h"
#include "state/world_things.h"
#include "tests/comfort/overlay_fixture.h"

namespace zalt::comfort {
namespace {

using testing::cleanOverlayState;

constexpr std::uint32_t BACK = 0xFF102030u;

// One frame in which the room loop waited for a command.
void commandFrame() {
    awaitDecision(Decision::roomCommand);
    PRESENTATION.atRetrace();
}

std::vector<std::string> shownTexts() {
    GameNoteLine lines[GAME_NOTE_LINES];
    const int count = gameNoteLines(lines);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        char text[host::NOTE_LINE];
        gameNoteText(lines[i], text, sizeof text);
        texts.emplace_back(text);
    }
    return texts;
}

class GameNotes : public ::testing::Test {
  protected:
    void SetUp() override { clean(); }
    void TearDown() override {
        host::setPresentation(nullptr);
        setLanguage("de");
        clean();
    }
    static void clean() {
        cleanOverlayState();
        resetSilentCommands();
        stateBlock.currentRoom = 7;
    }
};

TEST_F(GameNotes, WhatComesAndGoesIsNamedAndASilentCommandSaysSo) {
    const auto item = [](int k) -> std::uint8_t& {
        return stateBlock.carried[static_cast<std::size_t>(k)];
    };
    struct Case {
        const char* what;
        void (*change)();
        std::vector<std::string> expected;  // the lines shown after the change
    };
    const Case cases[] = {
        {"nothing happens", [] {}, {}},
        {"the bowl comes", [] { stateBlock.carried[world::ITEM_BOWL] = 1; }, {"+ Sch\x81ssel"}},
        {"the stamp comes and the paper goes",
         [] {
             stateBlock.carried[world::ITEM_STAMP] = 1;
             stateBlock.carried[world::ITEM_PAPER] = 0;
         },
         {"- Briefpapier", "+ Briefmarke"}},
        {"a command finds no routine", [] { countSilentCommand(); }, {"Da tut sich nichts."}},
        {"two in one frame",
         [] { countSilentCommand(), countSilentCommand(); },
         {"Nichts passiert."}},
    };
    for (const Case& c : cases) {
        clean();
        item(13) = 1;
        // The first frame of a game only takes what it holds.
        commandFrame();
        EXPECT_TRUE(shownTexts().empty()) << c.what;
        commandFrame();
        c.change();
        commandFrame();
        EXPECT_EQ(shownTexts(), c.expected) << c.what;
    }
}

// Two tries in a row read differently.
TEST_F(GameNotes, SilentCommandsInARowGetDifferentSayings) {
    commandFrame();
    std::vector<std::string> said;
    for (int i = 0; i < 3; ++i) {
        countSilentCommand();
        commandFrame();
        said.push_back(shownTexts().back());
    }
    EXPECT_NE(said[0], said[1]);
    EXPECT_NE(said[1], said[2]);
    EXPECT_EQ(gameNoteCounts().nothing, 3u);
}

TEST_F(GameNotes, AGameBegunOrLoadedBringsNoNotes) {
    // The start dialog: the whole inventory of the loaded game arrives.
    awaitDecision(Decision::startDialog);
    PRESENTATION.atRetrace();
    for (int k = 0; k < 8; ++k) stateBlock.carried[static_cast<std::size_t>(k)] = 1;
    countSilentCommand();
    // Room entry frames without a decision, then the room awaits a command.
    PRESENTATION.atRetrace();
    commandFrame();
    commandFrame();
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_EQ(gameNoteCounts().gained, 0u);
    EXPECT_EQ(gameNoteCounts().nothing, 0u);
}

TEST_F(GameNotes, ANoteLastsTwoSecondsAndTheNewestThreeAreShown) {
    commandFrame();
    stateBlock.carried[world::ITEM_BOWL] = 1;
    commandFrame();
    ASSERT_EQ(shownTexts().size(), 1u);
    for (std::uint32_t frame = 1; frame < GAME_NOTE_FRAMES; ++frame) commandFrame();
    EXPECT_EQ(shownTexts().size(), 1u) << "gone before two seconds";
    commandFrame();
    EXPECT_TRUE(shownTexts().empty()) << "still there after two seconds";

    for (int k = 0; k < 5; ++k) stateBlock.carried[static_cast<std::size_t>(k + 5)] = 1;
    commandFrame();
    EXPECT_EQ(shownTexts().size(), static_cast<std::size_t>(GAME_NOTE_LINES));
    EXPECT_EQ(gameNoteCounts().gained, 6u);
}

TEST_F(GameNotes, TheyStayInTheRoomViewAndTheNewItemsRowAndTheSettingsHideThem) {
    host::setPresentation(&PRESENTATION);
    for (auto& page : display.pages) page.fill(3);
    const Display pagesBefore = display;
    stateBlock.carried[world::ITEM_NOTE] = 1;
    stateBlock.inventoryTop = world::ITEM_NOTE;
    commandFrame();
    stateBlock.carried[world::ITEM_WHISK] = 1;  // the whisk, as addItem gives it: at the top row
    stateBlock.inventoryTop = world::ITEM_WHISK;
    countSilentCommand();
    commandFrame();
    const StateBlock stateBefore = stateBlock;

    struct Case {
        const char* what;
        bool nothingNotes;
        bool itemNotes;
        bool roomView;  // the notes drawn in the room view
        bool row;       // the whisk's row marked
    };
    const Case cases[] = {
        {"both on", true, true, true, true},
        {"only the silent command", true, false, true, false},
        {"only the items", false, true, true, true},
        {"both off", false, false, false, false},
    };
    for (const Case& c : cases) {
        host::ComfortView view;
        view.nothingNotes = c.nothingNotes;
        view.itemNotes = c.itemNotes;
        EXPECT_EQ(PRESENTATION.showsNotes(view), c.roomView) << c.what;
        std::vector<std::uint32_t> frame(SCREEN_PIXELS, BACK);
        host::presentedFrame(view, display.pages[0].data(), displayPalette(), frame.data());
        std::vector<std::uint32_t> plain(SCREEN_PIXELS, BACK);
        host::pageToFrame(display.pages[0].data(), displayPalette(), plain.data());
        std::size_t inRoom = 0;
        std::size_t inRow = 0;
        std::size_t elsewhere = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                const auto i = static_cast<std::size_t>(y * 320 + x);
                if (frame[i] == plain[i]) continue;
                if (y < ROOM_VIEW_HEIGHT) {
                    ++inRoom;
                } else if (x >= 217 && x < 305 && y >= 145 && y < 154) {
                    ++inRow;
                } else {
                    ++elsewhere;
                }
            }
        }
        EXPECT_EQ(inRoom > 0, c.roomView) << c.what;
        EXPECT_EQ(inRow > 0, c.row) << c.what;
        EXPECT_EQ(elsewhere, 0u) << c.what << ": never over the ticker or another row";
    }
    EXPECT_TRUE(std::memcmp(&display, &pagesBefore, sizeof display) == 0);
    EXPECT_TRUE(stateBlock == stateBefore);
}

TEST_F(GameNotes, TheySpeakThePlayersLanguage) {
    ASSERT_TRUE(setLanguage("en"));
    commandFrame();
    stateBlock.carried[world::ITEM_BOWL] = 1;
    countSilentCommand();
    commandFrame();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Nothing happens.", "+ Bowl"}));
}

}  // namespace
}  // namespace zalt::comfort
