#pragma once

#include <array>

namespace zalt {

// The title picture, faded in, with its five pages of credits one after the
// other; any key or click skips the rest. Runs once at start-up.
void titleSequence();

// The pages' texts: up to five lines each, separated by line feeds.
constexpr int TITLE_PAGE_COUNT = 5;
extern const std::array<const char*, TITLE_PAGE_COUNT> TITLE_PAGES;

}  // namespace zalt
