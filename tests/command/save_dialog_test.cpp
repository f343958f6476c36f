// The save dialog: its penalty bar, and which button writes "zalt.gam".
#include <gtest/gtest.h>

#include <filesystem>

#include "command/game_fixture.h"
#include "command/save_dialog.h"

namespace zalt {
namespace {

class SaveDialog : public testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        buffers.backgroundBuffer->pixels.fill(0);  // no panel picture: a black box
    }
    static constexpr std::int16_t SAVE_X = 264 + 17;  // the right button, hotspot 1
    static constexpr std::int16_t SAVE_Y = 160 + 5;
    static constexpr std::int16_t CANCEL_X = 224 + 17;  // the left button, hotspot 0
    static constexpr std::int16_t CANCEL_Y = 159 + 5;
};

TEST_F(SaveDialog, BarIsFifteenPixelsAPointOnBothPages) {
    struct Case {
        std::int16_t points;
        int lastBarColumn;  // -1: no bar
    };
    const Case cases[] = {{0, -1}, {1, 238}, {4, 283}, {-3, -1}, {40, 304}};
    for (const Case& c : cases) {
        for (auto& page : display.pages) page.fill(0);
        stateBlock.penaltyCount = c.points;
        clickWhenAwaited(Decision::saveDialog, CANCEL_X, CANCEL_Y);
        saveDialog();
        for (int page = 0; page < 2; ++page) {
            auto at = [page](int x, int y) { return pagePixel(page, x, y); };
            for (int x = 217; x <= 310; ++x) {
                const bool bar = x >= 224 && x <= c.lastBarColumn;
                for (int y = 182; y <= 194; ++y) {
                    const bool inBar = bar && y >= 183 && y <= 193;
                    ASSERT_EQ(at(x, y) == 33, inBar)
                        << c.points << " points, page " << page << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(SaveDialog, RightButtonWritesTheSavedGameLeftButtonLeavesIt) {
    stateBlock.heroStep = 17;
    clickWhenAwaited(Decision::saveDialog, CANCEL_X, CANCEL_Y);
    saveDialog();
    EXPECT_FALSE(std::filesystem::exists("zalt.gam"));

    clickWhenAwaited(Decision::saveDialog, SAVE_X, SAVE_Y);
    saveDialog();
    ASSERT_TRUE(std::filesystem::exists("zalt.gam"));
    EXPECT_EQ(readBytes("zalt.gam").size(), STATE_BLOCK_SIZE);

    writeBytes("zalt.gam", {1, 2, 3});
    clickWhenAwaited(Decision::saveDialog, CANCEL_X, CANCEL_Y);
    saveDialog();
    EXPECT_EQ(readBytes("zalt.gam").size(), 3u) << "the left button does not touch the old file";
}

TEST_F(SaveDialog, WaitsForAButtonIgnoringOtherInput) {
    int pass = 0;
    headless.onFrame = [this, &pass](std::uint64_t, const std::uint8_t*, const std::uint8_t*) {
        if (takeAwaitedDecision() != Decision::saveDialog) return;
        switch (pass++) {
            case 0:
                headless.pushKey({27, 1});
                break;  // Esc
            case 1:
                headless.mouse = {100, 60, true, false};
                break;  // the room
            case 2:
                headless.mouse.left = false;
                break;
            case 3:
                headless.mouse = {SAVE_X, SAVE_Y, false, true};
                break;  // a right click
            case 4:
                headless.mouse.right = false;
                break;
            case 5:
                headless.mouse.x = SAVE_X;
                headless.pushKey({13, 0x1C});
                break;  // Enter
            default:
                break;
        }
    };
    saveDialog();
    EXPECT_EQ(pass, 7);
    EXPECT_TRUE(std::filesystem::exists("zalt.gam"));
}

}  // namespace
}  // namespace zalt
