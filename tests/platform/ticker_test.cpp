// The ticker's columns, its queue and timing, showMessage and askYesNo.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform_fixture.h"
#include "state/pc_text.h"

namespace zalt::testing {
namespace {

class TickerTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        initDisplay();
        initMouse();
        // A: two columns (top dot, bottom dot); B: one full column; ü: one
        // column; C: one column. Every other glyph is empty.
        glyphWidths['A' - 32] = 2;
        glyphTable['A' - 32][0] = 0x80;
        glyphTable['A' - 32][1] = 0x01;
        glyphWidths['B' - 32] = 1;
        glyphTable['B' - 32][0] = 0xFF;
        glyphWidths[129 - 32] = 1;
        glyphTable[129 - 32][0] = 0x3C;
        glyphWidths['C' - 32] = 1;
        glyphTable['C' - 32][0] = 0x18;
        glyphWidths[0] = 7;
    }

    // The column just fed, as glyph bits.
    static unsigned newestColumn() {
        const auto& column = ticker.ring[static_cast<std::size_t>(
            (ticker.writePosition + TICKER_COLUMNS - 1) % TICKER_COLUMNS)];
        unsigned bits = 0;
        for (int row = 0; row < 8; ++row) {
            if (column[static_cast<std::size_t>(row)] == 255) bits |= 0x80u >> row;
        }
        return bits;
    }
    std::vector<unsigned> feed(int steps) {
        std::vector<unsigned> columns;
        for (int i = 0; i < steps; ++i) {
            tickerStep();
            columns.push_back(newestColumn());
        }
        return columns;
    }
    static bool stripBlank(const std::uint8_t* page) {
        for (int y = TICKER_Y; y < TICKER_Y + 8; ++y) {
            for (int x = TICKER_X; x < TICKER_X + TICKER_COLUMNS; ++x) {
                if (page[320 * y + x] != 0) return false;
            }
        }
        return true;
    }
    // Frames presented while the routine runs.
    template <typename Routine>
    std::uint64_t framesOf(Routine routine) {
        const std::uint64_t start = machine.frame;
        routine();
        return machine.frame - start;
    }
};

// A text feeds a blank column before each glyph; between two texts lie three
// blanks; the busy flag clears one step after the last terminator.
TEST_F(TickerTest, TextsFollowWithThreeBlankColumnsBetween) {
    queueMessage("A");
    queueMessage("B");
    EXPECT_TRUE(tickerBusy());
    std::vector<unsigned> fed = feed(8);
    EXPECT_EQ(fed, (std::vector<unsigned>{0, 0x80, 0x01, 0, 0, 0, 0xFF, 0}));
    EXPECT_TRUE(tickerBusy());
    feed(1);
    EXPECT_FALSE(tickerBusy());
}

TEST_F(TickerTest, ASecondQueuedTextReplacesTheFirst) {
    queueMessage("A");
    queueMessage("B");
    queueMessage("C");
    EXPECT_EQ(feed(8), (std::vector<unsigned>{0, 0x80, 0x01, 0, 0, 0, 0x18, 0}));
}

// The strip shows the last 300 columns fed, the newest at x = 310, also once
// the ring has wrapped.
TEST_F(TickerTest, StripShowsTheLastColumnsNewestAtTheRight) {
    static const std::string text(150, 'A');
    queueMessage(text.c_str());
    std::vector<unsigned> fed;
    for (int steps : {300, 151}) {
        const std::vector<unsigned> more = feed(steps);
        fed.insert(fed.end(), more.begin(), more.end());
        EXPECT_EQ(ticker.writePosition, fed.size() % TICKER_COLUMNS);
        for (int k = 0; k < TICKER_COLUMNS; ++k) {
            const unsigned bits = fed[fed.size() - TICKER_COLUMNS + static_cast<std::size_t>(k)];
            for (int row = 0; row < 8; ++row) {
                const bool ink = (bits & (0x80u >> row)) != 0;
                ASSERT_EQ(drawPixel(TICKER_X + k, TICKER_Y + row), ink ? 255 : 0)
                    << k << "," << row;
            }
        }
    }
}

TEST_F(TickerTest, ClearTickerBlanksAndStops) {
    queueMessage("BBB");
    queueMessage("A");
    feed(3);
    clearTicker();
    EXPECT_FALSE(tickerBusy());
    EXPECT_TRUE(stripBlank(drawPagePixels()));
    EXPECT_EQ(feed(3), (std::vector<unsigned>{0, 0, 0}));
}

struct MessageCase {
    const char* what;
    const char* text;
    int width;
};

class ShowMessageTest : public TickerTest, public ::testing::WithParamInterface<MessageCase> {};

// Without input: textWidth + 301 frames of ticker, then two to blank both pages;
// the text's last column has left the strip in the last ticker frame.
TEST_P(ShowMessageTest, RunsWidthPlus301FramesThenBlanksBothPages) {
    const MessageCase c = GetParam();
    ASSERT_EQ(textWidth(c.text), c.width);
    const std::uint64_t lastTickerFrame = machine.frame + static_cast<std::uint64_t>(c.width) + 301;
    bool blankAtLast = false;
    at(lastTickerFrame, [&] { blankAtLast = stripBlank(machine.lastPage()); });
    EXPECT_EQ(framesOf([&] { showMessage(c.text); }), static_cast<std::uint64_t>(c.width) + 303);
    EXPECT_TRUE(blankAtLast);
    EXPECT_TRUE(stripBlank(display.pages[0].data()));
    EXPECT_TRUE(stripBlank(display.pages[1].data()));
    EXPECT_FALSE(tickerBusy());
}

INSTANTIATE_TEST_SUITE_P(Texts, ShowMessageTest,
                         ::testing::Values(MessageCase{"plain", "AB", 5},
                                           MessageCase{"empty", "", 0},
                                           MessageCase{"umlaut", PC("Aü B"), 3 + 2 + 8 + 2}),
                         [](const ::testing::TestParamInfo<MessageCase>& param) {
                             return std::string(param.param.what);
                         });

// A key or a click ends the wait in the frame it is seen; it is not handed on.
TEST_F(TickerTest, InputEndsShowMessage) {
    for (const bool click : {false, true}) {
        const std::uint64_t start = machine.frame;
        at(start + 10, [&] {
            if (click) {
                machine.mouse.left = true;
            } else {
                pressKey('x', 0x2D);
            }
        });
        EXPECT_EQ(framesOf([] { showMessage("BBBB"); }), 12u) << click;
        EXPECT_EQ(machine.keysWaiting(), 0u);
        EXPECT_TRUE(stripBlank(display.pages[0].data()));
        EXPECT_TRUE(stripBlank(display.pages[1].data()));
        machine.mouse.left = false;
        presentFrame();
    }
}

TEST_F(TickerTest, ShowMessageBehindARunningTextCutsItOff) {
    static const std::string speech(100, 'B');
    queueMessage(speech.c_str());
    feed(20);
    EXPECT_EQ(framesOf([] { showMessage("A"); }), 3u + 303u);
    EXPECT_FALSE(tickerBusy());
    EXPECT_EQ(ticker.current, nullptr);
    EXPECT_EQ(ticker.queued, nullptr);
}

// askYesNo waits for Ja or Nein; the test plays a player who acts whenever the
// game says it is waiting for the answer.
class AskYesNoTest : public TickerTest {
  protected:
    struct Act {
        std::int16_t x;
        std::int16_t y;
        enum { left, right, enter } how;
    };

    void SetUp() override {
        TickerTest::SetUp();
        for (int i = 0; i < 23; ++i)
            stateBlock.hotspots[static_cast<std::size_t>(HOTSPOT_PANEL_FIRST + i)].width = 0;
        setButton(HOTSPOT_PANEL_FIRST + 11, 40);  // Ja
        setButton(HOTSPOT_PANEL_FIRST + 12, 80);  // Nein
        setButton(HOTSPOT_PANEL_FIRST + 0, 120);  // Untersuche
        machine.onFrame = [this](std::uint64_t, const std::uint8_t*, const std::uint8_t*) {
            play();
        };
    }
    static void setButton(int index, std::int16_t x) {
        Hotspot& button = stateBlock.hotspots[static_cast<std::size_t>(index)];
        button.thing = 100;
        button.showMask = 0;
        button.x = x;
        button.y = 170;
        button.width = 30;
        button.height = 10;
        stateBlock.things[100].state = 0;
    }
    void play() {
        machine.mouse.left = machine.mouse.right = false;
        // The poll that took the last act's input also awaited the answer.
        const bool tookInput = acted;
        acted = false;
        if (takeAwaitedDecision() != Decision::yesNo || tookInput) return;
        acted = true;
        ++prompts;
        if (acts.empty()) {
            // The question should have been answered by now: end it.
            ADD_FAILURE() << "still asking after " << prompts << " prompts";
            acts.push_back({85, 172, Act::left});
        }
        const Act act = acts.front();
        acts.pop_front();
        machine.mouse.x = act.x;
        machine.mouse.y = act.y;
        if (act.how == Act::left) machine.mouse.left = true;
        if (act.how == Act::right) machine.mouse.right = true;
        if (act.how == Act::enter) pushed = machine.pushKey({13, 0x1C});
    }

    std::deque<Act> acts;
    int prompts = 0;
    bool pushed = false;
    bool acted = false;
};

TEST_F(AskYesNoTest, JaAndNein) {
    acts = {{45, 172, Act::left}};
    EXPECT_TRUE(askYesNo("A"));
    acts = {{85, 172, Act::left}};
    EXPECT_FALSE(askYesNo("A"));
}

TEST_F(AskYesNoTest, OtherClicksKeepThePrompt) {
    acts = {
        {125, 172, Act::left}, {160, 60, Act::left}, {45, 172, Act::right}, {45, 172, Act::enter}};
    EXPECT_TRUE(askYesNo("A"));
    EXPECT_TRUE(pushed);
    EXPECT_EQ(prompts, 4);
    EXPECT_TRUE(stripBlank(display.pages[0].data()));
    EXPECT_TRUE(stripBlank(display.pages[1].data()));
}

TEST_F(AskYesNoTest, PromptIsDrawnOverTheStrip) {
    acts = {{40, 60, Act::left}, {85, 172, Act::left}};
    bool promptShown = false;
    machine.onFrame = [&](std::uint64_t, const std::uint8_t* page, const std::uint8_t*) {
        if (prompts == 1) promptShown = promptShown || !stripBlank(page);
        play();
    };
    setTextColour(255);
    EXPECT_FALSE(askYesNo(""));
    EXPECT_TRUE(promptShown);  // "Bitte" starts with an inked B
}

}  // namespace
}  // namespace zalt::testing
