// How every edition's window paces the game's 70 retraces a second and sleeps
// while the picture stands still: the same numbers in the window, the browser
// and on Windows.
#pragma once

namespace zalt::host {

// Late by more than this many frames (a dragged window, a stopped process, a
// tab in the background): the clock starts counting afresh.
constexpr int FRAMES_BEHIND_LIMIT = 4;
// A picture unchanged for IDLE_AFTER_FRAMES frames lets the host sleep through
// IDLE_SLEEP_FRAMES retraces at once (100 ms), woken early by input; a change
// the game or an overlay makes by itself shows at most that late, one the
// player makes at the next retrace.
constexpr int IDLE_AFTER_FRAMES = 35;
constexpr int IDLE_SLEEP_FRAMES = 7;

}  // namespace zalt::host
