// The comfort keys every edition shares: which function key opens which page
// or switches which comfort. A host turns its own key event into the game's
// PC code first and asks here, so F1 means the same in the window, the
// browser and on Windows. Keys only one edition has (full screen,
// screenshots, the aspect) stay with that host. A button for the same thing
// (a touch bar) calls applyComfortAction with the action.
#pragma once

#include <cstdint>

#include "host/comfort.h"
#include "host/host.h"
#include "host/pc_keys.h"

namespace zalt::host {

enum class ComfortAction : std::uint8_t { none, help, history, names, penalties, hints, load };

struct ComfortKeyBinding {
    std::uint8_t scan;
    ComfortAction action;
};

inline constexpr ComfortKeyBinding COMFORT_KEYS[] = {
    {SCAN_F1, ComfortAction::help},      {SCAN_F1 + 1, ComfortAction::history},
    {SCAN_F1 + 2, ComfortAction::names}, {SCAN_F1 + 3, ComfortAction::penalties},
    {SCAN_F1 + 4, ComfortAction::hints}, {SCAN_F1 + 8, ComfortAction::load},
};

// The comfort a key asks for, or none: it then goes on to the game.
ComfortAction comfortActionOf(KeyPress key);

// Does what the action asks of the view (a page opens only over the game,
// not over another page, and the hints and the load question only where the
// presentation lets them). True when a remembered setting changed (the names,
// the meter), so the host writes its settings.
bool applyComfortAction(ComfortView& view, ComfortAction action);

}  // namespace zalt::host
