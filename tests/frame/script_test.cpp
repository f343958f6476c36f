// The script runner: its format, its input as the game sees it, idle, shots,
// the state line, and a clean game after every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/headless.h"
#include "harness/script.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt::host {
namespace {

// Shared entry for the tests that need only a script and a program: the second argument stays
// empty and the other options keep their defaults. Tests that replace writeShot or need the host
// call runScript themselves.
ScriptResult run(const std::string& script, std::function<int()> program) {
    ScriptOptions options;
    options.program = std::move(program);
    return runScript(script, "", options);
}

// A program that only presents frames.
int presentForever() {
    // The loop has no exit of its own, so a run with this program ends only because the script is
    // finished or has failed. The int result lets lambdas end in a return of this call.
    initDisplay();
    for (;;) presentFrame();
}

struct MalformedCase {
    const char* script;
    int line;
};

TEST(ScriptFormat, MalformedLineExits2NamingIt) {
    const MalformedCase cases[] = {
        {"clik 10 20", 1},
        {"wait", 1},
        {"wait -1", 1},
        {"wait 5x", 1},
        {"wait 1 2", 1},
        {"\n# comment\nmove 320 0", 3},
        {"move 0 200", 1},
        {"click 10", 1},
        {"rclick a b", 1},
        {"key", 1},
        {"key Enter", 1},
        {"key ab", 1},
        {"key \xE2\x82\xAC", 1},  // the euro sign has no PC code
        {"idle now", 1},
        {"state 1", 1},
        {"shot", 1},
        {"wait 1\nwait 2\n  bogus  # trailing comment", 3},
    };
    for (const MalformedCase& c : cases) {
        const ScriptResult result = run(c.script, presentForever);
        EXPECT_EQ(result.exitCode, SCRIPT_MALFORMED) << c.script;
        EXPECT_EQ(result.error.rfind("line " + std::to_string(c.line) + ":", 0), 0u)
            << c.script << " -> " << result.error;
        // Not even the final state line may appear, also when valid waits come before the bad
        // line.
        EXPECT_TRUE(result.lines.empty()) << c.script;
    }
}

TEST(ScriptFormat, CommentsAndBlankLinesAreIgnored) {
    const ScriptResult result = run(
        "# a session\n\n   \nwait 2   # two frames\n\t# indented comment\nstate\n", presentForever);
    ASSERT_EQ(result.exitCode, SCRIPT_DONE) << result.error;
    ASSERT_EQ(result.lines.size(), 2u);
    // Waiting 2 frames puts the state on frame 3. The space after the number keeps frame=30 from
    // matching.
    EXPECT_EQ(result.lines[0].rfind("frame=3 ", 0), 0u) << result.lines[0];
    EXPECT_EQ(result.lines[1], result.lines[0]);  // the final state, at the same frame
}

TEST(ScriptState, LineShowsTheBlock) {
    // The block is filled before the first frame is presented, so the state line after the wait
    // finds these values in it.
    const ScriptResult result = run("wait 1\nstate", [] {
        stateBlock.currentRoom = 7;
        stateBlock.penaltyCount = 3;
        // All bits set in a signed field; the line has to show them as 0xFFFF, not as -1.
        stateBlock.deedBits = -1;
        stateBlock.lolitaBits = 15;
        stateBlock.gameFinished = 1;
        stateBlock.heroDirty = 1;
        // Sixteen values become sixteen digits without separators; the 1 in the last slot shows
        // that the row is printed to its end.
        stateBlock.carried = {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        stateBlock.heroX = 100;
        stateBlock.heroY = -4;
        stateBlock.heroFacing = 2;
        return presentForever();
    });
    ASSERT_EQ(result.exitCode, SCRIPT_DONE) << result.error;
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(result.lines[0],
              "frame=2 room=7 penalty=3 deeds=0xFFFF lolita=15 finished=1 dirty=1 "
              "carried=0123000000000001 hero=100,-4,2");
}

TEST(ScriptState, DeedsAreFourHexDigits) {
    const ScriptResult result = run("state", [] {
        stateBlock.deedBits = 0x00A5;
        return presentForever();
    });
    ASSERT_FALSE(result.lines.empty());
    // The spaces on both sides are part of the match, so neither 0xA5 nor a wider number such as
    // 0x000000A5 passes.
    EXPECT_NE(result.lines[0].find(" deeds=0x00A5 "), std::string::npos) << result.lines[0];
}

// The codes pollInput returned, one per frame in which it returned one.
struct Polled {
    std::vector<std::uint16_t> codes;
    std::vector<std::int16_t> xs;
};

// Polls once after each presented frame and stores the pointer column together with the code, so
// codes and xs keep the same length and matching order. Zero means no input in that frame and is
// not stored.
int pollForever(Polled& polled) {
    initDisplay();
    initMouse();
    for (;;) {
        presentFrame();
        const std::uint16_t code = pollInput();
        if (code != 0) {
            polled.codes.push_back(code);
            polled.xs.push_back(pointer.pointerX);
        }
    }
}

struct InputCase {
    const char* script;
    std::vector<std::uint16_t> codes;
};

TEST(ScriptInput, GameSeesEachCommandOnce) {
    // A left click arrives as the code of Return, 13, and a right click as that of Space, 32. Keys
    // without a character are 256 plus their scan code: Left is 256 + 75 = 331. The two umlauts
    // arrive as their PC code page values 129 and 142, not as UTF-8 bytes. A move alone gives no
    // code.
    const InputCase cases[] = {
        {"click 10 20", {13}},
        {"rclick 10 20", {32}},
        {"click 10 20\nclick 10 20\nrclick 1 1\nclick 2 2", {13, 13, 32, 13}},
        {"key Return\nkey Escape\nkey Space", {13, 27, 32}},
        {"key Left\nkey Right\nkey Up\nkey Down", {331, 333, 328, 336}},
        {"key F1\nkey F10", {256 + 0x3B, 256 + 0x44}},
        {"key a\nkey Z\nkey 7\nkey \xC3\xBC\nkey \xC3\x84", {'a', 'Z', '7', 129, 142}},
        {"move 5 5\nwait 3", {}},
    };
    for (const InputCase& c : cases) {
        Polled polled;
        // The leading wait lets the program finish its setup and start polling. The trailing one
        // leaves frames in which an input delivered twice would show up as an extra code.
        const ScriptResult result = run("wait 5\n" + std::string(c.script) + "\nwait 10",
                                        [&] { return pollForever(polled); });
        EXPECT_EQ(result.exitCode, SCRIPT_DONE) << c.script << ": " << result.error;
        EXPECT_EQ(polled.codes, c.codes) << c.script;
    }
}

TEST(ScriptInput, ClickIsSeenWhereItWasMade) {
    Polled polled;
    // The move first parks the pointer at column 300, so reading 17 proves that the click brought
    // its own position along.
    run("move 300 100\nwait 2\nclick 17 199\nwait 2\nstate", [&] { return pollForever(polled); });
    ASSERT_EQ(polled.xs.size(), 1u);
    EXPECT_EQ(polled.xs[0], 17);
    EXPECT_EQ(pointer.pointerY, 0);  // reset after the run
}

// A loop that waits for a command and, for each one, plays a 50-frame
// animation in which it waits for nothing.
constexpr int ANIMATION_FRAMES = 50;
std::vector<std::uint64_t> commandFrames;

// The host is taken by reference to the caller's pointer, which must be set before this call
// because the frame number is read through it.
int commandLoop(HeadlessHost*& host) {
    initDisplay();
    initMouse();
    for (;;) {
        // Only this call announces that the loop is waiting. The animation below presents its
        // frames without it, so an idle command has to last through all of them.
        awaitDecision(Decision::roomCommand);
        if (pollInput() != 0) {
            commandFrames.push_back(host->frame);
            for (int i = 0; i < ANIMATION_FRAMES; ++i) presentFrame();
        }
        presentFrame();
    }
}

TEST(ScriptIdle, WaitsUntilTheGameWaitsAgain) {
    for (const char* input : {"click 5 5", "key Return", "key x"}) {
        commandFrames.clear();
        HeadlessHost* host = nullptr;
        ScriptOptions options;
        options.program = [&]() -> int {
            // The host is fetched from inside the program, while the run is going on. The cast
            // relies on the runner having installed a HeadlessHost.
            host = static_cast<HeadlessHost*>(&current());
            return commandLoop(host);
        };
        const ScriptResult result =
            runScript(std::string("idle\n") + input + "\nidle\nstate", "", options);
        ASSERT_EQ(result.exitCode, SCRIPT_DONE) << input << ": " << result.error;
        ASSERT_EQ(commandFrames.size(), 1u) << input;
        ASSERT_EQ(result.idleDecisions.size(), 2u);
        EXPECT_EQ(result.idleDecisions[1], Decision::roomCommand);
        const std::string& state = result.lines[0];
        // Skips the six characters of frame= and stops at the space after the number.
        const std::uint64_t frame = std::stoull(state.substr(6));
        // With a command seen on frame 10 the animation reaches frame 60, so the state must fall
        // on frame 61, 62 or 63: not during the animation, and at most three frames after it.
        EXPECT_GT(frame, commandFrames[0] + ANIMATION_FRAMES) << input << ": " << state;
        EXPECT_LE(frame, commandFrames[0] + ANIMATION_FRAMES + 3) << input << ": " << state;
    }
}

TEST(ScriptIdle, FailsAfterTheFrameCapNamingTheLine) {
    const ScriptResult result = run("wait 1\n\nidle\nstate", presentForever);
    EXPECT_EQ(result.exitCode, SCRIPT_FAILED);
    EXPECT_EQ(result.error.rfind("line 3:", 0), 0u) << result.error;
    EXPECT_TRUE(result.lines.empty());
}

TEST(ScriptIdle, ProgramEndingEndsTheScript) {
    const ScriptResult result = run("idle\nstate\nstate", [] {
        initDisplay();
        presentFrame();
        return 0;
    });
    EXPECT_EQ(result.exitCode, SCRIPT_DONE) << result.error;
    EXPECT_TRUE(result.programEnded);
    // The program returns during the idle, so neither state command prints; the one line is the
    // final state.
    EXPECT_EQ(result.lines.size(), 1u);
}

TEST(ScriptShot, WritesTheShownFrameInTrueColour) {
    std::vector<std::uint8_t> written;
    std::string writtenName;
    ScriptOptions options;
    options.writeShot = [&](const std::string& file, const std::uint8_t* rgb) {
        writtenName = file;
        // The picture is copied, three bytes for each of 320 x 200 pixels, because the checks run
        // after the callback has returned.
        written.assign(rgb, rgb + 320 * 200 * 3);
        return true;
    };
    options.program = []() -> int {
        initDisplay();
        std::uint8_t palette[768]{};
        // Colour 7 gets components in the palette's 6-bit range, 0 to 63: the maximum, a middle
        // value and the smallest above zero.
        palette[3 * 7 + 0] = 63;
        palette[3 * 7 + 1] = 32;
        palette[3 * 7 + 2] = 1;
        loadPalette(palette);
        // Last row, last column but one: a wrong row width or offset would miss it, and one pixel
        // still follows for the check of the neighbour.
        drawPagePixels()[320 * 199 + 318] = 7;
        for (;;) presentFrame();
    };
    // The name contains spaces, so everything after the command word has to be taken as one file
    // name.
    const ScriptResult result = runScript("wait 3\nshot out dir/frame 1.png", "", options);
    ASSERT_EQ(result.exitCode, SCRIPT_DONE) << result.error;
    EXPECT_EQ(writtenName, "out dir/frame 1.png");
    ASSERT_EQ(written.size(), 320u * 200 * 3);
    const std::size_t at = (320 * 199 + 318) * 3;
    // The 6-bit values widen to 8 bits by shifting left two and repeating the top two bits below:
    // 63 gives 252 + 3 = 255, 32 gives 128 + 2 = 130, and 1 gives 4 + 0 = 4.
    EXPECT_EQ(written[at], 255);
    EXPECT_EQ(written[at + 1], 130);
    EXPECT_EQ(written[at + 2], 4);
    EXPECT_EQ(written[at + 3], 0);
}

TEST(ScriptShot, FailsWhenThePictureCannotBeWritten) {
    ScriptOptions options;
    options.program = presentForever;
    options.writeShot = [](const std::string&, const std::uint8_t*) { return false; };
    const ScriptResult result = runScript("wait 1\nshot x.png", "", options);
    EXPECT_EQ(result.exitCode, SCRIPT_FAILED);
    EXPECT_EQ(result.error.rfind("line 2:", 0), 0u) << result.error;
}

TEST(ScriptRun, LeavesAFreshGameBehind) {
    // The program changes the block, the buffers and the pointer and never returns, so the
    // script's end has to stop it and the cleanup falls to the runner. These are globals, which
    // the next test in the same process would otherwise inherit.
    const ScriptResult result = run("wait 5", []() -> int {
        allocateBuffers();
        stateBlock.penaltyCount = 4;
        initDisplay();
        initPointer();
        for (;;) presentFrame();
    });
    EXPECT_EQ(result.exitCode, SCRIPT_DONE);
    EXPECT_FALSE(result.programEnded);
    EXPECT_TRUE(stateBlock == initialStateBlock());
    EXPECT_EQ(buffers.fileBuffer, nullptr);
    EXPECT_EQ(pointerOverlay.active, 0);
    EXPECT_EQ(takeAwaitedDecision(), Decision::none);
}

}  // namespace
}  // namespace zalt::host
