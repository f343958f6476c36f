// The windows' 70 Hz clock on a clock of our own: every frame waits for its
// due, a still picture sleeps seven frames at once and owes them, input
// wakes it early, a change lets the debt go, and a late window starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "host/retrace_pace.h"

namespace zalt::host {
namespace {

// A frame lasts 1000 ticks.
constexpr std::int64_t TICKS_PER_SECOND = 1000 * RETRACES_PER_SECOND;
constexpr std::int64_t FRAME = 1000;
constexpr std::int64_t NO_INPUT = -1;

// The host's waits on a clock that moves only when something waits.
struct FakeWaits {
    std::int64_t time = 0;
    std::int64_t inputAt = NO_INPUT;
    int idleSleeps = 0;
    int frameWaits = 0;
    std::int64_t deadline = 0;

    std::int64_t now() const { return time; }
    bool sleepForInput(std::int64_t until) {
        ++idleSleeps;
        deadline = until;
        if (inputAt != NO_INPUT && inputAt < until) {
            time = std::max(time, inputAt);
            inputAt = NO_INPUT;
            return true;
        }
        time = until;
        return false;
    }
    void waitFor(std::int64_t due) {
        ++frameWaits;
        time = std::max(time, due);
    }
};

TEST(RetraceClock, EachFrameWaitsForItsDue) {
    RetraceClock clock(TICKS_PER_SECOND);
    FakeWaits waits;
    clock.startAfresh(0);
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_EQ(clock.pace(false, waits), Paced::waited);
        EXPECT_EQ(waits.time, frame * FRAME);
        EXPECT_FALSE(clock.owesFrame());
    }
    EXPECT_EQ(waits.frameWaits, 5);
    EXPECT_EQ(waits.idleSleeps, 0);
}

// The due of frame n is counted from the start, not added up frame by
// frame: a period that does not divide the second never drifts.
TEST(RetraceClock, DueCountsFromTheStart) {
    RetraceClock clock(1'000'000'000);
    FakeWaits waits;
    clock.startAfresh(0);
    for (int frame = 0; frame < RETRACES_PER_SECOND; ++frame) clock.pace(false, waits);
    EXPECT_EQ(clock.due(), 1'000'000'000);
}

// A still picture sleeps up to IDLE_SLEEP_FRAMES frames ahead; the frames due
// up to what woke it are owed and run without waiting, the last of them
// marked, and the next frame waits for its due again.
TEST(RetraceClock, AStillPictureSleepsAndOwesTheFramesDueMeanwhile) {
    struct Case {
        std::int64_t inputAt;
        int owedFrames;
    };
    const Case cases[] = {
        {NO_INPUT, IDLE_SLEEP_FRAMES},  // woken by the deadline
        {FRAME / 2, 0},                 // input before the frame was due
        {FRAME, 1},
        {3 * FRAME + FRAME / 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputAt);
        RetraceClock clock(TICKS_PER_SECOND);
        FakeWaits waits;
        waits.inputAt = c.inputAt;
        clock.startAfresh(0);
        // The host stops asking for sleep once it has one: each frame says still.
        clock.pace(true, waits);
        EXPECT_EQ(waits.idleSleeps, 1);
        EXPECT_EQ(waits.deadline, IDLE_SLEEP_FRAMES * FRAME);
        for (int frame = 1; frame <= c.owedFrames; ++frame) {
            if (frame > 1) {
                EXPECT_EQ(clock.pace(true, waits), Paced::owed) << frame;
            }
            EXPECT_TRUE(clock.owesFrame()) << frame;
            EXPECT_EQ(clock.lastOwedFrame(), frame == c.owedFrames) << frame;
        }
        EXPECT_EQ(waits.frameWaits, c.owedFrames == 0 ? 1 : 0);
        if (c.owedFrames > 0) clock.pace(false, waits);
        EXPECT_FALSE(clock.owesFrame());
        EXPECT_EQ(waits.frameWaits, 1);
        EXPECT_EQ(waits.time, (c.owedFrames + 1) * FRAME);
        EXPECT_EQ(waits.idleSleeps, 1);
    }
}

// Whatever the ticks of the host's clock (nanoseconds, the performance
// counter's), a sleep through a still picture owes all IDLE_SLEEP_FRAMES
// frames, whichever frame it starts at: a tick lost to rounding would make
// every idle cycle a frame shorter, and the window wake more often.
TEST(RetraceClock, ASleepOwesAllItsFramesWhateverTheTicks) {
    for (const std::int64_t ticksPerSecond : {TICKS_PER_SECOND, std::int64_t{1'000'000'000},
                                              std::int64_t{10'000'000}, std::int64_t{3'579'545}}) {
        for (int before = 0; before < RETRACES_PER_SECOND; ++before) {
            SCOPED_TRACE(ticksPerSecond);
            SCOPED_TRACE(before);
            RetraceClock clock(ticksPerSecond);
            FakeWaits waits;
            clock.startAfresh(0);
            for (int frame = 0; frame < before; ++frame) clock.pace(false, waits);
            clock.pace(true, waits);
            const int waitsBefore = waits.frameWaits;
            int owed = 0;
            bool lastMarked = false;
            for (; clock.owesFrame() && owed <= IDLE_SLEEP_FRAMES; ++owed) {
                lastMarked = clock.lastOwedFrame();
                clock.pace(false, waits);
            }
            EXPECT_EQ(owed, IDLE_SLEEP_FRAMES);
            EXPECT_TRUE(lastMarked);
            // The first frame after them waits for its own due.
            EXPECT_EQ(waits.frameWaits, waitsBefore + 1);
        }
    }
}

// A picture that changes while frames are owed lets the debt go: the next
// frame is due one frame after the change, not at once.
TEST(RetraceClock, AChangeLetsTheDebtGo) {
    RetraceClock clock(TICKS_PER_SECOND);
    FakeWaits waits;
    clock.startAfresh(0);
    clock.pace(true, waits);
    EXPECT_EQ(clock.pace(true, waits), Paced::owed);
    clock.pictureChanged(waits.time);
    EXPECT_FALSE(clock.owesFrame());
    EXPECT_EQ(clock.pace(false, waits), Paced::waited);
    EXPECT_EQ(waits.time, IDLE_SLEEP_FRAMES * FRAME + FRAME);

    // Without a debt a change leaves the clock alone.
    clock.pictureChanged(waits.time + FRAME / 2);
    clock.pace(false, waits);
    EXPECT_EQ(clock.due(), IDLE_SLEEP_FRAMES * FRAME + 2 * FRAME);
}

// Late by more than FRAMES_BEHIND_LIMIT frames the clock starts afresh with
// the late frame, which runs at once, still picture or not; late by that
// many it catches up.
TEST(RetraceClock, LateByMoreThanTheLimitStartsAfresh) {
    constexpr std::int64_t LIMIT = FRAMES_BEHIND_LIMIT * FRAME;
    struct Case {
        std::int64_t late;
        bool still;
        Paced paced;
        std::int64_t nextDue;
    };
    const Case cases[] = {
        {LIMIT, false, Paced::waited, 2 * FRAME},
        {LIMIT + 1, false, Paced::afresh, FRAME + LIMIT + 1 + FRAME},
        {LIMIT + 1, true, Paced::afresh, FRAME + LIMIT + 1 + FRAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.late);
        SCOPED_TRACE(c.still);
        RetraceClock clock(TICKS_PER_SECOND);
        FakeWaits waits;
        clock.startAfresh(0);
        waits.time = FRAME + c.late;
        EXPECT_EQ(clock.pace(c.still, waits), c.paced);
        EXPECT_EQ(waits.time, FRAME + c.late);
        EXPECT_EQ(waits.idleSleeps, 0);
        EXPECT_FALSE(clock.owesFrame());
        clock.pace(false, waits);
        EXPECT_EQ(clock.due(), c.nextDue);
    }
}

// Frames a sleep owes run even when the sleep took far longer than asked.
TEST(RetraceClock, OwedFramesAreNeverLate) {
    RetraceClock clock(TICKS_PER_SECOND);
    FakeWaits waits;
    clock.startAfresh(0);
    clock.pace(true, waits);
    waits.time += 100 * FRAME;
    for (int frame = 2; frame <= IDLE_SLEEP_FRAMES; ++frame)
        EXPECT_EQ(clock.pace(false, waits), Paced::owed) << frame;
    EXPECT_EQ(clock.pace(false, waits), Paced::afresh);
}

}  // namespace
}  // namespace zalt::host
