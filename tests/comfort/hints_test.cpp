// The hint page: every task has its three steps, a task done is never shown,
// each further step is asked for, and nothing on the page changes the game.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "comfort/canvas.h"
#include "comfort/hints.h"
#include "frame/game_reset.h"
#include "host/pc_keys.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "platform/text_catalogue.h"
#include "state/state_block.h"
#include "state/world_things.h"
#include "world/progress.h"

namespace zalt::comfort {
namespace {

// Each pass clears the lowest bit still set, so the loop runs once per bit: 12 becomes 8, then 0,
// and the result is 2. Zero gives 0, which lets a task add the counts of its two masks.
int bitCount(int value) {
    int n = 0;
    for (; value != 0; value &= value - 1) ++n;
    return n;
}

class Hints : public ::testing::Test {
  protected:
    void SetUp() override { resetGame(); }
    // The language and the state block are globals, so a test that ends in English or with deeds
    // done would otherwise pass both on to the next one.
    void TearDown() override {
        setLanguage("de");
        resetGame();
    }

    // Must stay declared before the canvas: members are initialised in this order, and the canvas
    // takes the address of these pixels.
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(320 * 200);
    Canvas canvas{frame.data(), 0, 200};
};

TEST_F(Hints, TheSixteenTasksAreTheTwelveOfTheCertificateAndTheFourOfLolita) {
    int deeds = 0;
    int lolita = 0;
    for (const HintTask& task : HINT_TASKS) {
        SCOPED_TRACE(task.name);
        // One bit each, of the one kind or the other.
        EXPECT_EQ(bitCount(task.deed) + bitCount(task.lolita), 1);
        // Compared before this task's bits are added below, as afterwards every deed would clash
        // with itself. A task of the other kind has 0 here and passes.
        EXPECT_EQ(deeds & task.deed, 0) << "two tasks for one deed";
        EXPECT_EQ(lolita & task.lolita, 0) << "two tasks for one of Lolita's";
        deeds |= task.deed;
        lolita |= task.lolita;
        EXPECT_GT(std::strlen(task.name), 0u);
        // Holds std::string, so equal texts count as one even when their pointers differ. The null
        // check has to come before strlen and the insertion, which both read the text.
        std::set<std::string> steps;
        for (const char* step : task.steps) {
            ASSERT_NE(step, nullptr);
            EXPECT_GT(std::strlen(step), 0u);
            steps.insert(step);
        }
        EXPECT_EQ(steps.size(), 3u) << "three different steps";
    }
    // Equality works both ways: no bit of the certificate lacks a task, and no task stands for a
    // deed outside it. With one bit per task and none shared, this also fixes the number of tasks.
    EXPECT_EQ(deeds, world::CERTIFICATE_MASK);
    EXPECT_EQ(lolita, world::LOLITA_FLOWERS | world::LOLITA_STRAWBERRIES | world::LOLITA_CREAM |
                          world::LOLITA_PHONED);
}

TEST_F(Hints, ATaskDoneDisappearsAndTheOthersStay) {
    for (int done = 0; done < HINT_TASK_COUNT; ++done) {
        SCOPED_TRACE(HINT_TASKS[done].name);
        StateBlock block;
        // The rail seat is set along with each deed to show that it hides no task: the count below
        // still drops by exactly one.
        block.deedBits = static_cast<std::int16_t>(HINT_TASKS[done].deed | world::DEED_RAIL_SEAT);
        block.lolitaBits = HINT_TASKS[done].lolita;
        int open[HINT_TASK_COUNT];
        const int count = openHintTasks(block, open);
        ASSERT_EQ(count, HINT_TASK_COUNT - 1);
        for (int i = 0; i < count; ++i) EXPECT_NE(open[i], done);
        // The page can point at none of them, whichever task it asks for.
        host::ComfortView view;
        view.page = host::ComfortPage::hints;
        openHints(view, block);
        // One press more than there are tasks, so the walk to the right goes beyond the end of the
        // open list: with sixteen tasks, 15 stay open and 17 positions are looked at. The clamp
        // keeps the lookup within the entries that openHintTasks filled.
        for (int i = 0; i < HINT_TASK_COUNT + 1; ++i) {
            EXPECT_NE(open[std::clamp(view.hintTask, 0, count - 1)], done);
            hintInput(view, {host::InputKind::key, {0, host::SCAN_RIGHT}}, block);
        }
    }
    StateBlock allDone;
    allDone.deedBits = world::CERTIFICATE_MASK;
    allDone.lolitaBits = 15;
    int open[HINT_TASK_COUNT];
    EXPECT_EQ(openHintTasks(allDone, open), 0);
}

TEST_F(Hints, ThePageOpensOnATaskUnderWayElseOnOneOfTheRoom) {
    struct Case {
        const char* what;
        std::int16_t room;
        std::int16_t carriedItem;  // -1: only the note
        std::int16_t deeds;
        std::int16_t task;  // the index in HINT_TASKS shown first
    };
    const auto taskOf = [](std::int16_t deed, std::int16_t lolita) {
        // Finds a task by its exact pair of masks, so the cases don't depend on the order of the
        // table. The -1 is spelled as int16_t because all returns of a lambda must deduce the same
        // type.
        for (std::int16_t i = 0; i < HINT_TASK_COUNT; ++i) {
            if (HINT_TASKS[i].deed == deed && HINT_TASKS[i].lolita == lolita) return i;
        }
        return std::int16_t{-1};
    };
    const std::int16_t letter = taskOf(world::DEED_LETTER, 0);
    const std::int16_t cream = taskOf(0, world::LOLITA_CREAM);
    const std::int16_t heating = taskOf(world::DEED_HEATING_OFF, 0);
    const std::int16_t plumber = taskOf(world::DEED_PLUMBER, 0);
    // What is carried outweighs the room: the pen brings up the letter in room 7, and the whisk
    // the cream in room 9, where empty hands get the heating. Once the letter is posted the pen
    // points to nothing open, and the room decides again. With neither clue the first task is
    // shown.
    const Case cases[] = {
        {"upstairs, nothing carried", 9, -1, 0, heating},
        {"the pen carried, in the kitchen", 7, world::ITEM_PEN, 0, letter},
        {"the letter posted, the pen still carried", 7, world::ITEM_PEN, world::DEED_LETTER,
         plumber},
        {"the whisk carried, upstairs", 9, world::ITEM_WHISK, 0, cream},
        {"in town: no task met there", 11, -1, 0, 0},
    };
    for (const Case& c : cases) {
        StateBlock block;
        block.currentRoom = c.room;
        // Carried in every case, to show that the note alone does not count as a task under way.
        block.carried[world::ITEM_NOTE] = 1;
        if (c.carriedItem >= 0) block.carried[static_cast<std::size_t>(c.carriedItem)] = 1;
        block.deedBits = c.deeds;
        host::ComfortView view;
        openHints(view, block);
        int open[HINT_TASK_COUNT];
        openHintTasks(block, open);
        // hintTask is a position in the list of open tasks, not an index in HINT_TASKS. The two
        // part as soon as a task is done, so it is translated through the list first.
        EXPECT_EQ(open[view.hintTask], c.task) << c.what;
        EXPECT_EQ(view.hintSteps, 1) << c.what;
    }
}

TEST_F(Hints, EachFurtherStepIsAskedForAndAnotherTaskStartsWithItsNudge) {
    StateBlock block;
    block.currentRoom = 7;  // the kitchen: the page opens on a task met there
    host::ComfortView view;
    view.page = host::ComfortPage::hints;
    openHints(view, block);
    int open[HINT_TASK_COUNT];
    openHintTasks(block, open);
    EXPECT_EQ(HINT_TASKS[open[view.hintTask]].room, 7);
    EXPECT_EQ(view.hintSteps, 1);
    const int task = view.hintTask;
    struct Case {
        host::ComfortInput input;
        int task;
        int steps;
        bool open;
    };
    const host::ComfortInput enter{host::InputKind::key, {13, 0x1C}};
    // The rows run in order on one view, each starting where the last one ended, so a row can't be
    // moved or removed alone. Steps go 1, 2, 3 and stay at 3. Changing the task sets them back to
    // 1, also on return to a task whose solution was already shown.
    const Case cases[] = {
        {enter, task, 2, true},
        {{host::InputKind::wheel, {}, 100, 100, 1}, task, 2, true},
        {{host::InputKind::key, {' ', 0x39}}, task, 3, true},
        {enter, task, 3, true},  // the solution is the last step
        {{host::InputKind::key, {0, host::SCAN_RIGHT}}, task + 1, 1, true},
        {{host::InputKind::click, {}, 60, 182}, task + 1, 2, true},  // "Mehr Hilfe"
        {{host::InputKind::key, {0, host::SCAN_LEFT}}, task, 1, true},
        {{host::InputKind::click, {}, 160, 182}, task + 1, 1, true},  // "Andere Aufgabe"
        {{host::InputKind::click, {}, 160, 100}, task + 1, 1, true},  // on the page: nothing
        {{host::InputKind::key, {27, host::SCAN_ESCAPE}}, task + 1, 1, false},
    };
    for (const Case& c : cases) {
        hintInput(view, c.input, block);
        EXPECT_EQ(view.hintTask, c.task);
        EXPECT_EQ(view.hintSteps, c.steps);
        EXPECT_EQ(view.page == host::ComfortPage::hints, c.open);
        // Opens the page again after Escape without touching task or steps, so that the clicks
        // below also start from an open page.
        view.page = host::ComfortPage::hints;
    }
    // The pair deduces int, and braces refuse to narrow that to the 16-bit coordinates, hence the
    // casts.
    for (const auto& [x, y] : {std::pair{270, 182}, std::pair{2, 2}}) {  // "Zurück", outside
        hintInput(view,
                  {host::InputKind::click,
                   {},
                   static_cast<std::int16_t>(x),
                   static_cast<std::int16_t>(y)},
                  block);
        EXPECT_EQ(view.page, host::ComfortPage::none) << x << "," << y;
        view.page = host::ComfortPage::hints;
    }
}

TEST_F(Hints, ThePageNeverChangesTheGame) {
    // A new game, a game half done with items carried, and a game all done.
    std::vector<StateBlock> blocks(3);
    blocks[1].deedBits = 0x0F0F;
    blocks[1].lolitaBits = 5;
    blocks[1].currentRoom = 9;
    blocks[1].carried[world::ITEM_BOWL] = world::BOWL_WHIPPED;
    blocks[2].deedBits = world::CERTIFICATE_MASK;
    blocks[2].lolitaBits = 15;
    const host::ComfortInput inputs[] = {
        {host::InputKind::key, {13, 0x1C}},           {host::InputKind::key, {0, host::SCAN_RIGHT}},
        {host::InputKind::key, {0, host::SCAN_LEFT}}, {host::InputKind::click, {}, 60, 182},
        {host::InputKind::click, {}, 160, 182},       {host::InputKind::wheel, {}, 10, 10, -1},
        {host::InputKind::key, {'x', 0x2D}},
    };
    for (const char* language : {"de", "en"}) {
        ASSERT_TRUE(setLanguage(language));
        for (StateBlock& block : blocks) {
            // The game's own global block is filled and passed on, so a write through the argument
            // or directly to the global would both show. The snapshot is taken from it after the
            // copy, which makes the comparison hold for every byte, padding included.
            std::memcpy(static_cast<void*>(&stateBlock), &block, sizeof block);
            std::vector<std::uint8_t> before(sizeof stateBlock);
            std::memcpy(before.data(), &stateBlock, sizeof stateBlock);
            host::ComfortView view;
            view.page = host::ComfortPage::hints;
            openHints(view, stateBlock);
            // Drawing precedes each input, so the page is also drawn in the states the earlier
            // inputs led to. With the finished game, both calls run on an empty list of tasks.
            for (const host::ComfortInput& input : inputs) {
                drawHints(canvas, view, stateBlock);
                hintInput(view, input, stateBlock);
                view.page = host::ComfortPage::hints;
            }
            EXPECT_EQ(std::memcmp(before.data(), &stateBlock, sizeof stateBlock), 0) << language;
        }
    }
}

// With the game's own font: every task with all three steps shown, in both
// languages, ends above the buttons.
TEST_F(Hints, EveryTaskWithItsThreeStepsFitsThePage) {
    std::ifstream in(std::filesystem::path(ZALT_GAME_DIR) / "grafik" / "font_vga.lbm",
                     std::ios::binary);
    std::ostringstream file;
    file << in.rdbuf();
    const std::string bytes = file.str();
    PictureBuffer sheet;
    // A missing file leaves the string empty, which is tested first, so the decoder never gets an
    // empty buffer. The test is then skipped before the font is built.
    if (bytes.empty() || !decodePicture(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                        static_cast<std::uint32_t>(bytes.size()), sheet)) {
        GTEST_SKIP() << "no font in the game directory";
    }
    buildFont(sheet);
    const StateBlock block;
    for (const char* language : {"de", "en"}) {
        ASSERT_TRUE(setLanguage(language));
        for (int task = 0; task < HINT_TASK_COUNT; ++task) {
            host::ComfortView view;
            // Set directly instead of through openHints, which would choose the task itself.
            // Nothing is done in this block, so every position up to HINT_TASK_COUNT holds an open
            // task.
            view.hintTask = task;
            view.hintSteps = HINT_STEPS;
            // drawHints returns how far down its text reached, which is what makes the fit
            // testable without looking at pixels.
            EXPECT_LE(drawHints(canvas, view, block), HINT_TEXT_BOTTOM)
                << language << ": " << HINT_TASKS[task].name;
        }
    }
}

}  // namespace
}  // namespace zalt::comfort
