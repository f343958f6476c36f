// The language the player's system is set to, as a short code ("de"), or
// empty when it does not say: each system asks in its own way.
#pragma once

#include <string_view>

namespace zalt::host {

std::string_view systemLanguage();

}  // namespace zalt::host
