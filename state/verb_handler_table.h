// The VerbHandlerTable: which routine answers which verb on which hotspot.
// Declared down here so that the room loop and the sequences below the world
// scripts reach a verb's routine through the table; world/verb_table.cpp
// puts it together from the scripts' bindings.
#pragma once

#include <cstdint>

namespace zalt {

using VerbRoutine = void (*)(std::int16_t hotspot);

// Slots of the VerbHandlerTable, in table order.
enum VerbSlot : std::int8_t {
    SLOT_UNTERSUCHE = 0,
    SLOT_NIMM = 1,
    SLOT_BENUTZE = 2,
    SLOT_OEFFNE = 3,
    SLOT_LIES = 4,
    SLOT_SETZE = 5,
    SLOT_KAUFE = 6,
    SLOT_GEHE = 7,
    VERB_SLOTS = 8,
};

// One filled slot. Every group of world scripts lists its own bindings in its
// header (world/*.h); the table is assembled from all of them at compile time.
struct VerbBinding {
    std::int16_t hotspot;
    VerbSlot slot;
    VerbRoutine routine;
};

// The routine of a hotspot for a verb slot, or nullptr. Applies the one
// state-dependent entry (the bird upstairs) to the current StateBlock.
VerbRoutine verbRoutine(std::int16_t hotspot, int slot);

}  // namespace zalt
