// The browser's keys as the PC keyboard delivers them, for the web host: the
// browser names each key (KeyboardEvent.key), the game wants the codes the
// native window gives for the same key.
#pragma once

#include <string_view>

#include "host/host.h"

namespace zalt::host {

// The key named by the browser (a key name such as "Enter" or "ArrowUp", or
// the typed character in UTF-8). A key the game has no code for comes back
// as {0, 0}: the browser may keep it for itself.
KeyPress browserKey(std::string_view key);

// Which keys of the browser are the player's and which the page's: F11 and
// Alt+Enter switch full screen, Ctrl or Meta with a key is a browser shortcut
// (Ctrl with Alt is AltGr and types a character).
enum class KeyUse { GAME, FULL_SCREEN, BROWSER };
KeyUse browserKeyUse(std::string_view key, bool ctrl, bool alt, bool meta);

}  // namespace zalt::host
