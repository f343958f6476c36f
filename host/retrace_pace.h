// How every edition's window paces the game's 70 retraces a second and sleeps
// while the picture stands still: the same numbers and the same clock in the
// window, the browser and on Windows. Each edition brings only its own
// monotonic clock and its own ways of waiting.
#pragma once

#include <cstdint>
#include <limits>

namespace zalt::host {

constexpr int RETRACES_PER_SECOND = 70;
// Late by more than this many frames (a dragged window, a stopped process, a
// tab in the background): the clock starts counting afresh.
constexpr int FRAMES_BEHIND_LIMIT = 4;
// A picture unchanged for IDLE_AFTER_FRAMES frames lets the host sleep through
// IDLE_SLEEP_FRAMES retraces at once (100 ms), woken early by input; a change
// the game or an overlay makes by itself shows at most that late, one the
// player makes at the next retrace.
constexpr int IDLE_AFTER_FRAMES = 35;
constexpr int IDLE_SLEEP_FRAMES = 7;

// How a call to RetraceClock::pace came back.
enum class Paced : std::uint8_t {
    owed,    // the frame was owed by an earlier sleep: nothing was waited for
    afresh,  // the frame came too late, and the clock started afresh with it
    waited,  // the host waited for the frame (through an idle sleep, perhaps)
};

// The 70 Hz clock beneath the game's retraces, in the ticks of the host's
// own monotonic clock (nanoseconds, or what the system counts in). Frame n
// is due at the clock's start + n / 70 s. A long sleep through a still
// picture owes the frames due meanwhile: they run at once, so the game still
// counts every retrace.
class RetraceClock {
  public:
    explicit RetraceClock(std::int64_t ticksPerSecond)
        : perSecond(ticksPerSecond > 0 ? ticksPerSecond : 1),
          framePeriod(perSecond / RETRACES_PER_SECOND) {}

    // Frame 0 is due at now, and nothing is owed.
    void startAfresh(std::int64_t now) {
        start = now;
        framesSinceStart = 0;
        frameDue = now;
        owedUntil = NOTHING_OWED;
    }

    // Counts the next frame and returns when it is due. Waits is the host's:
    //   std::int64_t now();
    //   bool sleepForInput(std::int64_t deadline): sleeps until the deadline
    //       or the player's input, whichever comes first; true for input;
    //   void waitFor(std::int64_t due): returns at due (a due already past
    //       may still hand the system its turn).
    // While the picture stands still it sleeps up to IDLE_SLEEP_FRAMES frames
    // ahead: woken by the deadline, the frames due meanwhile are owed; woken
    // by input, those due before it, and the input waits for the next frame.
    template <typename Waits>
    Paced pace(bool standsStill, Waits& waits) {
        ++framesSinceStart;
        frameDue = dueOf(framesSinceStart);
        if (owesFrame()) return Paced::owed;
        const std::int64_t now = waits.now();
        if (now > dueOf(framesSinceStart + FRAMES_BEHIND_LIMIT)) {
            startAfresh(now);
            waits.waitFor(now);
            return Paced::afresh;
        }
        if (standsStill) {
            const std::int64_t deadline = dueOf(framesSinceStart + IDLE_SLEEP_FRAMES - 1);
            owedUntil = waits.sleepForInput(deadline) ? waits.now() : deadline;
            if (owesFrame()) return Paced::waited;
        }
        waits.waitFor(frameDue);
        return Paced::waited;
    }

    // This frame runs at once, owed by a long sleep: no input is handled for it.
    bool owesFrame() const { return frameDue <= owedUntil; }
    // The last frame a long sleep owes, which looks at the overlays once more
    // before the next sleep.
    bool lastOwedFrame() const { return owesFrame() && dueOf(framesSinceStart + 1) > owedUntil; }

    // The picture changed: what a long sleep still owes is let go, so that
    // what moves moves at 70 frames a second from here.
    void pictureChanged(std::int64_t now) {
        if (owesFrame()) startAfresh(now);
    }

    std::int64_t due() const { return frameDue; }
    std::int64_t period() const { return framePeriod; }
    std::int64_t ticksPerSecond() const { return perSecond; }

  private:
    // Each due counted from the start, in whole ticks: a period that does
    // not divide the second neither drifts nor ends a sleep a tick short of
    // the frame it was for.
    std::int64_t dueOf(std::uint64_t frame) const {
        return start + static_cast<std::int64_t>(frame) * perSecond / RETRACES_PER_SECOND;
    }

    static constexpr std::int64_t NOTHING_OWED = std::numeric_limits<std::int64_t>::min();

    std::int64_t perSecond;
    std::int64_t framePeriod;
    std::int64_t start = 0;
    std::uint64_t framesSinceStart = 0;
    std::int64_t frameDue = 0;
    // Frames due up to here are owed by a long sleep.
    std::int64_t owedUntil = NOTHING_OWED;
};

}  // namespace zalt::host
