// Start-up, the start dialog and the scene loop, played through the script
// runner in a game directory made for each test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "frame/scene_loop.h"
#include "harness/headless.h"
#include "harness/script.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/input.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt {
namespace {

namespace fs = std::filesystem;
using host::ScriptResult;

// Screen points on the start dialog's buttons and beside them.
constexpr const char* NEW_GAME_BUTTON = "241 164";
constexpr const char* SAVED_GAME_BUTTON = "281 165";
constexpr const char* BESIDE_THE_BUTTONS = "262 150";

// The deed bits that mark a block as read from zalt.dat.
constexpr std::int16_t NEW_GAME_MARK = 0x0081;

// Gives each test its own folder with a marked zalt.dat and an empty grafik directory. There is no
// zalt.gam until a test writes one, and a test that needs pictures must write them too.
class GameDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty());
        fs::create_directories(dir / "grafik");
        StateBlock newGame = initialStateBlock();
        // The initial world has deed bits 0, so 0x0081 in a state line shows that the block came
        // from zalt.dat and not from the program itself.
        newGame.deedBits = NEW_GAME_MARK;
        writeBlock("zalt.dat", newGame);
    }

    void writeBlock(const char* name, const StateBlock& block) {
        StateBytes bytes;
        toBytes(block, bytes);
        writeFile(name, bytes.data(), bytes.size());
    }
    // The name is relative to the test's folder. A stream creates no directories, so a picture
    // under grafik relies on SetUp having made it.
    void writeFile(const fs::path& name, const std::uint8_t* data, std::size_t size) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    ScriptResult play(const std::string& script, std::function<int()> program = {}) {
        host::ScriptOptions options;
        options.program = std::move(program);
        return host::runScript(script, dir.string(), options);
    }

    zalt::testing::TempFolder folder;
    fs::path dir;
};

// Picks one value out of a printed state line. The leading space stops a match inside a longer
// name, and it also means that the first field of a line is not found. In "frame=0 room=17
// deeds=0x0081", room matches at 7, its value starts at 7 + 4 + 2 = 13 and ends before the space
// at 15, giving "17". For the last field no space follows, and substr stops at the end of the
// line.
std::string field(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(" " + name + "=");
    if (at == std::string::npos) return "";
    const std::size_t from = at + name.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

// The game went on from the start dialog: the idle after the choice ended
// somewhere else, or the program ended.
bool leftTheDialog(const ScriptResult& result) {
    // Without a second wait there is no entry 1 to look at, so only the program's end can show
    // that the dialog was left.
    if (result.idleDecisions.size() < 2) return result.programEnded;
    return result.idleDecisions[1] != Decision::startDialog;
}

TEST(SCENE_HANDLER_TABLE, NamesARoutineForEveryRoomAndNoneOutside) {
    for (std::int16_t room = 1; room <= 16; ++room) {
        EXPECT_NE(sceneRoutine(room), nullptr) << room;
    }
    // The braces on 0 and -1 give the list one element type, which the loop needs to deduce it.
    for (const std::int16_t code : {std::int16_t{0}, SCENE_RESTART, SCENE_QUIT, std::int16_t{-1}}) {
        EXPECT_EQ(sceneRoutine(code), nullptr) << code;
    }
}

struct DialogCase {
    const char* name;
    std::string input;
    bool leaves;
};

TEST_F(GameDirectory, StartDialogAnswersOnlyALeftPressOverAButton) {
    // The key cases first place the pointer on the button, so Enter, Space and the letter differ
    // in nothing but the key.
    const DialogCase cases[] = {
        {"left click on the new-game button", std::string("click ") + NEW_GAME_BUTTON, true},
        {"Enter over the new-game button",
         std::string("move ") + NEW_GAME_BUTTON + "\nwait 1\nkey Return", true},
        {"Escape", "key Escape", false},
        {"Space over the button", std::string("move ") + NEW_GAME_BUTTON + "\nwait 1\nkey Space",
         false},
        {"a letter over the button", std::string("move ") + NEW_GAME_BUTTON + "\nwait 1\nkey n",
         false},
        {"right click on the button", std::string("rclick ") + NEW_GAME_BUTTON, false},
        {"left click beside the buttons", std::string("click ") + BESIDE_THE_BUTTONS, false},
        {"left click in the room area", "click 160 60", false},
    };
    for (const DialogCase& c : cases) {
        // The first idle reaches the dialog, the second shows where the input led, and state
        // prints the line that is read below.
        const ScriptResult result = play("idle\n" + c.input + "\nidle\nstate");
        ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << c.name << ": " << result.error;
        ASSERT_FALSE(result.idleDecisions.empty()) << c.name;
        EXPECT_EQ(result.idleDecisions[0], Decision::startDialog) << c.name;
        EXPECT_EQ(leftTheDialog(result), c.leaves) << c.name;
        // Staying in the dialog must also leave the block unread, so the deed bits are still 0.
        EXPECT_EQ(field(result.lines.back(), "deeds"), c.leaves ? "0x0081" : "0x0000") << c.name;
    }
}

TEST_F(GameDirectory, MissingSavedGameAtFirstStartPlaysTheInitialWorld) {
    const ScriptResult result =
        play(std::string("idle\nclick ") + SAVED_GAME_BUTTON + "\nidle\nstate");
    ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
    EXPECT_TRUE(leftTheDialog(result));
    // Zero rather than 0x0081: the missing saved game is not replaced by zalt.dat.
    EXPECT_EQ(field(result.lines.back(), "deeds"), "0x0000");
    EXPECT_NE(field(result.lines.back(), "room"), "17");
}

TEST_F(GameDirectory, SavedGameIsRead) {
    StateBlock saved = initialStateBlock();
    // Differs from both the initial 0 and the mark in zalt.dat, so only zalt.gam can produce it.
    saved.deedBits = 0x0102;
    saved.currentRoom = 4;
    writeBlock("zalt.gam", saved);
    const ScriptResult result =
        play(std::string("idle\nclick ") + SAVED_GAME_BUTTON + "\nidle\nstate");
    ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
    EXPECT_EQ(field(result.lines.back(), "deeds"), "0x0102");
}

// The traffic jam always ends the game with a restart.
TEST_F(GameDirectory, AfterARestartTheDialogStaysOpenUntilAFileIsRead) {
    StateBlock jam = initialStateBlock();
    jam.currentRoom = 16;
    jam.deedBits = NEW_GAME_MARK;
    // Replaces the zalt.dat from SetUp, so a new game starts directly in room 16.
    writeBlock("zalt.dat", jam);
    // Four idles and three state commands: the state printed after idleDecisions[n] is lines[n -
    // 1].
    const std::string script = std::string("idle\nclick ") + NEW_GAME_BUTTON +
                               "\nidle\nstate\nclick " + SAVED_GAME_BUTTON +
                               "\nidle\nstate\nclick " + NEW_GAME_BUTTON + "\nidle\nstate\n";
    const ScriptResult result = play(script);
    ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
    ASSERT_EQ(result.idleDecisions.size(), 4u);
    // Back in the dialog after the jam, still there after the missing
    // zalt.gam, and through it into the jam again after zalt.dat.
    EXPECT_EQ(result.idleDecisions[1], Decision::startDialog);
    // 17 is the restart code, which stays in the block as its current room while the dialog is
    // open again.
    EXPECT_EQ(field(result.lines[0], "room"), "17");
    EXPECT_EQ(result.idleDecisions[2], Decision::startDialog);
    EXPECT_EQ(field(result.lines[1], "room"), "17");
    EXPECT_EQ(result.idleDecisions[3], Decision::startDialog);
    EXPECT_EQ(field(result.lines[2], "room"), "17");
}

// A one-row picture of one colour, interleaved, each plane row one run.
std::vector<std::uint8_t> solidPicture(std::uint8_t colour) {
    std::vector<std::uint8_t> file;
    file.reserve(1024);
    // IFF numbers are big-endian, so the highest byte goes first: 768 becomes 00 00 03 00.
    auto put32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            file.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    auto tag = [&](const char* id) {
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(id[i]));
    };
    tag("FORM");
    // The FORM size counts the type name and the three chunks with their 8-byte heads, but not its
    // own head: 832, in a file of 840 bytes. It must change along with any chunk.
    put32(4 + 8 + 20 + 8 + 768 + 8 + 16);
    tag("ILBM");
    tag("BMHD");
    put32(20);
    // Width 16, height 1, position 0 0, 8 planes, no mask, compression 1 for byte runs; the
    // remaining bytes are zero.
    const std::uint8_t header[20] = {0, 16, 0, 1, 0, 0, 0, 0, 8, 0, 1};
    for (const std::uint8_t byte : header) file.push_back(byte);
    tag("CMAP");
    put32(768);
    // All 256 colours are the same grey, since the tests compare colour numbers and not shades.
    file.resize(file.size() + 768, 0x80);
    tag("BODY");
    put32(16);
    for (int plane = 0; plane < 8; ++plane) {
        file.push_back(0xFF);  // the next byte twice
        // Plane 0 carries the lowest bit. For colour 11, binary 00001011, planes 0, 1 and 3 are
        // filled with ones and the rest with zeros, so all 16 pixels get the number 11.
        file.push_back((colour >> plane & 1) != 0 ? 0xFF : 0x00);
    }
    return file;
}

TEST_F(GameDirectory, HeroSheetFollowsTheBlockJustRead) {
    const std::vector<std::uint8_t> clean = solidPicture(11);
    const std::vector<std::uint8_t> dirty = solidPicture(22);
    writeFile("grafik/held.lbm", clean.data(), clean.size());
    writeFile("grafik/held_s.lbm", dirty.data(), dirty.size());
    StateBlock saved = initialStateBlock();
    // Only the saved game has a dirty hero; zalt.dat keeps the initial value, so each button must
    // lead to a different sheet.
    saved.heroDirty = 1;
    writeBlock("zalt.gam", saved);

    struct Case {
        const char* button;
        std::uint8_t heroPixel;
    };
    for (const Case c : {Case{SAVED_GAME_BUTTON, 22}, Case{NEW_GAME_BUTTON, 11}}) {
        // Neither 11 nor 22, so a program that never reaches the read below fails the comparison.
        std::uint8_t heroPixel = 0;
        // Runs the start-up steps by hand and returns straight after the dialog, so the sheet is
        // examined before any scene runs. The buffers must come first, because heroBuffer is read
        // through them.
        const ScriptResult result = play(std::string("idle\nclick ") + c.button + "\nidle", [&] {
            allocateBuffers();
            initDisplay();
            initMouse();
            initPointer();
            startDialog();
            // The last pixel of the 16 in the row, which is right only if the run was unpacked to
            // its full length.
            heroPixel = buffers.heroBuffer->at(15, 0);
            return 0;
        });
        EXPECT_TRUE(result.programEnded) << c.button;
        EXPECT_EQ(heroPixel, c.heroPixel) << c.button;
    }
}

int allocationAttempts = 0;
bool failToAllocate() {
    ++allocationAttempts;
    return false;
}

TEST_F(GameDirectory, FailedAllocationEndsBeforeAnythingIsShown) {
    // The counter outlives a single run of the test, so a repeat in the same process must start
    // from zero again.
    allocationAttempts = 0;
    const ScriptResult result = play("idle", [] { return runGame(failToAllocate); });
    // One failed attempt is final; it is not tried again.
    EXPECT_EQ(allocationAttempts, 1);
    EXPECT_TRUE(result.programEnded);
    EXPECT_EQ(result.programStatus, 0);
    // The script has no state command, so the one line is the final state, and frame 0 at its very
    // start means that no frame was shown.
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0].rfind("frame=0 ", 0), 0u) << result.lines[0];
}

TEST_F(GameDirectory, QuittingEndsWithStatusZeroAndFreesTheBuffers) {
    // The first room's loop quits on Escape; each scene before it ends by itself.
    std::uint8_t notYetEnded = 0;
    // Starts at a valid address, so a null pointer at the end can only come from the assignment
    // after runGame.
    const std::uint8_t* fileBufferAtTheEnd = &notYetEnded;
    // The click has to come before Escape, because the start dialog does not react to that key.
    const ScriptResult result =
        play(std::string("idle\nclick ") + NEW_GAME_BUTTON + "\nidle\nkey Escape\nidle\nidle\nidle",
             [&] {
                 const int status = runGame();
                 // Read inside the program, before the script runner does its own reset, so the
                 // null is the work of runGame.
                 fileBufferAtTheEnd = buffers.fileBuffer;
                 return status;
             });
    ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
    EXPECT_TRUE(result.programEnded);
    EXPECT_EQ(result.programStatus, 0);
    // 18 is the quit code, left in the block as the last room.
    EXPECT_EQ(field(result.lines.back(), "room"), "18");
    EXPECT_EQ(fileBufferAtTheEnd, nullptr);
}

}  // namespace
}  // namespace zalt
