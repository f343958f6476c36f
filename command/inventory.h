/*
 * Steps through, draws and scrolls the carried items, and adds new ones.
 */
#pragma once

#include <cstdint>

namespace zalt {

std::int16_t nextCarried(std::int16_t item);
void drawInventory();
void redrawInventory();
void addItem(std::int16_t item);
void scrollInventoryUp();
void scrollInventoryDown();

}  // namespace zalt
