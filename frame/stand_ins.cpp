// Stand-ins for routines whose real versions are still being written.
// Each is a weak definition: the real routine, wherever it is linked, replaces it.
// This file goes away when every routine below exists.
#include <cstdint>

#include "command/inventory.h"
#include "command/notary.h"
#include "command/penalties.h"
#include "command/room_loop.h"
#include "frame/room_entry.h"
#include "frame/save_dialog.h"
#include "frame/state_block.h"
#include "scene/compose.h"
#include "scene/household.h"
#include "scene/penalty_animations.h"
#include "scene/rides.h"
#include "scene/title.h"
#include "scene/walk.h"
#include "world/verb_table.h"

// GCC and Clang let an ordinary definition of the same symbol win over a weak one at link time,
// without a duplicate-symbol error. The parameter types must agree exactly with the real routine:
// in C++ they are part of the symbol name, so a different list makes a second function and leaves
// the weak one in use.
#define STAND_IN __attribute__((weak))

namespace zalt {

// Command interface.
STAND_IN std::int16_t roomLoop() { return SCENE_QUIT; }
STAND_IN void nothingSpecial(std::int16_t) {}
STAND_IN std::int16_t nextCarried(std::int16_t) { return -1; }
STAND_IN void drawInventory() {}
STAND_IN void redrawInventory() {}
STAND_IN void addItem(std::int16_t) {}
STAND_IN void scrollInventoryUp() {}
STAND_IN void scrollInventoryDown() {}
STAND_IN PendingPenalty pendingPenalty;
STAND_IN void penalize(const char*, std::int16_t) {}
STAND_IN void penalizeClimate(const char*, std::int16_t) {}
STAND_IN void penalizeOzone(const char*, std::int16_t) {}
STAND_IN void showPendingPenalty() {}
STAND_IN std::uint16_t talkingHead(const char*) { return 0; }
STAND_IN std::int16_t notaryIntroScene() { return 3; }
// Ends the scene chain without ending the program: runGame shows the start dialog again.
STAND_IN std::int16_t notaryVerdictScene() { return SCENE_RESTART; }
STAND_IN std::int16_t lolitaScene() { return SCENE_RESTART; }

// Frame.
STAND_IN void enterRoom(std::int16_t) {}
STAND_IN void saveDialog() {}

// Scenes.
STAND_IN void composeScene() {}
STAND_IN void drawHero() {}
STAND_IN void scaledBlit(const ScaledBlitRect&) {}
// Zero at start-up like other static storage. The length has to agree with the real array, which
// has one entry per screen column.
STAND_IN std::int16_t walkColumns[320];
STAND_IN bool isStandable(std::int16_t, std::int16_t) { return false; }
STAND_IN void advanceWalkCycle() {}
STAND_IN void walkTo(std::int16_t) {}
STAND_IN void titleSequence() {}
STAND_IN void climateAnimation() {}
STAND_IN void ozoneAnimation() {}
STAND_IN std::int16_t trafficJamScene() { return SCENE_RESTART; }
STAND_IN void bicycleRide(std::int16_t) {}
STAND_IN void busRideFromVilla(std::int16_t) {}
STAND_IN void busRideFromTown(std::int16_t) {}
STAND_IN void sunbathe(std::int16_t) {}
STAND_IN void cellarHeater(std::int16_t) {}
STAND_IN void openWindowWhileHeating(std::int16_t) {}
STAND_IN void washClothes(std::int16_t) {}
STAND_IN void burnLeafHeap(std::int16_t) {}
STAND_IN void birdDies(std::int16_t) {}

// World scripts.
STAND_IN VerbRoutine verbRoutine(std::int16_t, int) { return nullptr; }

}  // namespace zalt
