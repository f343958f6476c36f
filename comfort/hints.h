// The hint page (F5): for one open task at a time three steps of help, a
// nudge, the place or the object, the whole solution, each further step
// asked for. It reads the StateBlock and never writes it; a task done is
// never shown. The tasks are named so that the page gives away nothing the
// player has not met: what is wrong in the villa, not what mends it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "comfort/canvas.h"
#include "host/comfort.h"
#include "state/state_block.h"

namespace zalt::comfort {

constexpr int HINT_STEPS = 3;
constexpr int HINT_TASK_COUNT = 16;

struct HintTask {
    std::int16_t deed;    // done when this bit of deedBits is set,
    std::int16_t lolita;  // or this bit of lolitaBits
    std::int16_t room;    // where the task is met first: the page opens on it there
    std::uint16_t items;  // the carried items (bit k: item k) that show it under way
    const char* name;
    const char* steps[HINT_STEPS];
};

extern const HintTask HINT_TASKS[HINT_TASK_COUNT];

bool hintTaskDone(const HintTask& task, const StateBlock& block);

// The tasks still open in the block, in the order of HINT_TASKS; returns how many.
int openHintTasks(const StateBlock& block, int (&open)[HINT_TASK_COUNT]);

// The page as it opens, with its nudge shown: on the first open task under
// way (one of its items carried), else on the first of the room the hero is
// in, else on the first open task.
void openHints(host::ComfortView& view, const StateBlock& block);

// The text must end above the buttons at the page's foot.
constexpr int HINT_TEXT_BOTTOM = 174;

// Returns the y below the last line of text.
int drawHints(Canvas& canvas, const host::ComfortView& view, const StateBlock& block);

// Enter, Space, a click on "Mehr": the next step; the arrows, a click on
// "Nächste": another task; Esc, any other key, a click outside: closes.
void hintInput(host::ComfortView& view, const host::ComfortInput& input, const StateBlock& block);

}  // namespace zalt::comfort
