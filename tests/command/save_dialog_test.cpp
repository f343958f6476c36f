// The save dialog: its penalty bar, and which button writes "zalt.gam".
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include "command/game_fixture.h"
#include "command/save_dialog.h"
#include "platform/game_files.h"

namespace zalt {
namespace {

class SaveDialog : public testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The box is drawn from this buffer. Filling it with 0 keeps picture pixels from being
        // taken for the bar's colour 33.
        buffers.backgroundBuffer->pixels.fill(0);  // no panel picture: a black box
    }
    static constexpr std::int16_t SAVE_X = 264 + 17;  // the right button, hotspot 1
    static constexpr std::int16_t SAVE_Y = 160 + 5;
    static constexpr std::int16_t CANCEL_X = 224 + 17;  // the left button, hotspot 0
    static constexpr std::int16_t CANCEL_Y = 159 + 5;
};

// The bar starts at column 224 and ends at 223 + 15 * points: 238 for one point, 283 for four.
// Zero and negative counts draw nothing, and 40 points stop at column 304 instead of running to
// 823.
TEST_F(SaveDialog, BarIsFifteenPixelsAPointOnBothPages) {
    struct Case {
        std::int16_t points;
        int lastBarColumn;  // -1: no bar
    };
    const Case cases[] = {{0, -1}, {1, 238}, {4, 283}, {-3, -1}, {40, 304}};
    for (const Case& c : cases) {
        // Both pages are wiped so that a longer bar from the case before cannot pass for this one.
        for (auto& page : display.pages) page.fill(0);
        stateBlock.penaltyCount = c.points;
        // Arranged beforehand, because saveDialog() does not return until a button is pressed.
        clickWhenAwaited(Decision::saveDialog, CANCEL_X, CANCEL_Y);
        saveDialog();
        for (int page = 0; page < 2; ++page) {
            auto at = [page](int x, int y) { return pagePixel(page, x, y); };
            // The scan goes beyond the largest bar, to column 310 and one row above and below, so
            // that a bar drawn too wide or too high is caught too.
            for (int x = 217; x <= 310; ++x) {
                const bool bar = x >= 224 && x <= c.lastBarColumn;
                for (int y = 182; y <= 194; ++y) {
                    const bool inBar = bar && y >= 183 && y <= 193;
                    // Tests both directions: bar pixels must have the colour and all others must
                    // not. It is fatal, so one wrong bar does not print hundreds of failures.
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

    // Three bytes cannot be mistaken for a saved game of STATE_BLOCK_SIZE, so the size alone shows
    // whether the file was rewritten.
    writeBytes("zalt.gam", {1, 2, 3});
    clickWhenAwaited(Decision::saveDialog, CANCEL_X, CANCEL_Y);
    saveDialog();
    EXPECT_EQ(readBytes("zalt.gam").size(), 3u) << "the left button does not touch the old file";
}

TEST_F(SaveDialog, WaitsForAButtonIgnoringOtherInput) {
    int pass = 0;
    // Feeds one input each time the dialog asks for a decision, so no input is sent before the
    // dialog has had a chance to answer the last. Frames without such a request are skipped.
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
                // The button is let go before the next input, so that what follows is not part of
                // the same press.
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
                // The pointer has been on the right button since the right click, so Enter acts
                // there and saves.
                headless.pushKey({13, 0x1C});
                break;  // Enter
            default:
                break;
        }
    };
    saveDialog();
    // Six inputs and one more request after Enter. A smaller number would mean that an ignored
    // input had closed the dialog early.
    EXPECT_EQ(pass, 7);
    EXPECT_TRUE(std::filesystem::exists("zalt.gam"));
}

// What the player saw while the dialog ran with a click on the right button.
struct Watched {
    bool messageShown = false;       // the ticker fed in the failure message
    bool messageOverDialog = false;  // ... while the dialog box was still on screen
};

class FailedSave : public SaveDialog {
  protected:
    // Marks the box on the page: while the dialog is open its plain area has this value.
    static constexpr std::uint8_t BOX = 77;  // the dialog box, drawn from a plain picture

    Watched saveWatching() {
        // Replaces the black filling from SetUp(), which could not be told from other dark pixels.
        buffers.backgroundBuffer->pixels.fill(BOX);
        Watched seen;
        bool pressed = false;
        // Watches from inside saveDialog(), since both the message and the closing of the box
        // happen before that call returns.
        headless.onFrame = [&](std::uint64_t, const std::uint8_t* page, const std::uint8_t*) {
            const Decision awaited = takeAwaitedDecision();
            if (pressed) headless.mouse.left = false;
            // Presses once, at the first request; the next frame releases the button.
            if (!pressed && awaited == Decision::saveDialog) {
                headless.mouse = {SAVE_X, SAVE_Y, true, false};
                pressed = true;
            }
            // Compares addresses, not letters: the ticker's pointer moves along the text it feeds
            // in, so any place within the message counts, its end included.
            const char* text = ticker.current;
            if (text == nullptr || text < SAVE_FAILED ||
                text > SAVE_FAILED + std::strlen(SAVE_FAILED)) {
                return;
            }
            seen.messageShown = true;
            for (int y = 143; y <= 196; ++y) {
                for (int x = 217; x <= 304; ++x) {
                    // One pixel of the box left on the page is enough to show that the message
                    // came too early.
                    if (page[320 * y + x] == BOX) seen.messageOverDialog = true;
                }
            }
        };
        saveDialog();
        return seen;
    }
};

// A save that cannot be written says so on the ticker once the dialog has
// closed, and the old saved game stays; a save that works says nothing.
TEST_F(FailedSave, SaysSoOnTheTickerAfterTheDialogClosed) {
    // The original limit is read once, and the full-disk case puts it back when it is done.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    using Handler = void (*)(int);
    Handler previous = SIG_DFL;
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        bool readOnlyFolder;
        bool fails;
        bool oldStays;  // an old saved game is there and must survive
    };
    const Case cases[] = {
        {"a save that works", [] {}, [] {}, false, false, false},
        {"a full disk",
         [&] {
             // Going over the file size limit raises this signal, which would end the test
             // program. Ignored, it lets the write fail with an error as on a full disk.
             previous = std::signal(SIGXFSZ, SIG_IGN);
             rlimit small = limit;
             // Lowers just the soft limit, which a process may raise again up to the untouched
             // hard limit.
             small.rlim_cur = 1000;
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, previous);
         },
         false, true, true},
        {"a directory where zalt.gam goes",
         [] {
             // The old file has to go first, as a directory cannot be created under a name in use.
             // That is why this case does not expect the old game to stay.
             std::filesystem::remove("zalt.gam");
             std::filesystem::create_directory("zalt.gam");
         },
         [] { std::filesystem::remove("zalt.gam"); }, false, true, false},
        {"a read-only folder", [] {}, [] {}, true, true, true},
    };
    // A saved game that differs from the test's own state in its room, so that comparing bytes
    // tells whether a new one was written.
    const std::vector<std::uint8_t> old = [] {
        StateBytes bytes{};
        StateBlock b = initialStateBlock();
        b.currentRoom = 4;
        toBytes(b, bytes);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }();
    for (const Case& c : cases) {
        // Written before the case breaks anything, since the size limit or the directory would
        // hinder this write as well.
        writeBytes("zalt.gam", old);
        c.breakIt();
        Watched seen;
        // Gives its verdict as one bool, so that the same check can run directly or through
        // inReadOnlyFolder().
        const auto save = [&] {
            seen = saveWatching();
            return seen.messageShown == c.fails && !seen.messageOverDialog;
        };
        const bool asExpected = c.readOnlyFolder ? inReadOnlyFolder(save) : save();
        // Read before mending, which removes the directory in one case. The type is tested first
        // so that a directory is not read as a file.
        const bool stillOld =
            std::filesystem::is_regular_file("zalt.gam") && readBytes("zalt.gam") == old;
        // Comes before the expectations, so that a failure is reported with the normal limit and
        // signal handling back in place.
        c.mendIt();
        EXPECT_TRUE(asExpected) << c.what << ": message shown " << seen.messageShown
                                << ", over the dialog " << seen.messageOverDialog;
        // The directory case meets neither branch: it fails, but has no old game left to compare.
        if (c.fails && c.oldStays) {
            EXPECT_TRUE(stillOld) << c.what << ": the old saved game was lost";
        } else if (!c.fails) {
            EXPECT_FALSE(stillOld) << c.what << ": the game was not written";
        }
    }
}

}  // namespace
}  // namespace zalt
