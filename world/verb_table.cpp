// The VerbHandlerTable: 165 hotspots x 8 verb slots, put together from the
// bindings of every group of scripts while the program is compiled. A slot
// bound twice or a hotspot outside the table stops the build.
#include "state/verb_handler_table.h"

#include <array>
#include <cstddef>
#include <span>

#include "state/state_block.h"
#include "world/house_garden.h"
#include "world/interior.h"
#include "world/progress.h"
#include "world/telephone.h"
#include "world/terminal.h"
#include "world/town.h"

namespace zalt {
namespace {

using VerbHandlerTable = std::array<std::array<VerbRoutine, VERB_SLOTS>, HOTSPOT_COUNT>;

consteval void bindAll(VerbHandlerTable& table, std::span<const VerbBinding> bindings) {
    for (const VerbBinding& binding : bindings) {
        if (binding.hotspot < 0 || binding.hotspot >= HOTSPOT_COUNT) {
            throw "a verb binding names a hotspot outside the table";
        }
        if (binding.slot < 0 || binding.slot >= VERB_SLOTS) {
            throw "a verb binding names no verb slot";
        }
        if (binding.routine == nullptr) throw "a verb binding has no routine";
        auto& slot = table[static_cast<std::size_t>(binding.hotspot)]
                          [static_cast<std::size_t>(binding.slot)];
        if (slot != nullptr) throw "a verb slot is bound twice";
        slot = binding.routine;
    }
}

consteval VerbHandlerTable buildVerbHandlerTable() {
    VerbHandlerTable table{};
    bindAll(table, HOUSE_GARDEN_BINDINGS);
    bindAll(table, INTERIOR_BINDINGS);
    bindAll(table, TOWN_BINDINGS);
    bindAll(table, TELEPHONE_BINDINGS);
    bindAll(table, TERMINAL_BINDINGS);
    return table;
}

constexpr VerbHandlerTable VERB_HANDLER_TABLE = buildVerbHandlerTable();

// Slots that hold their routine only while things are in given states; in
// every other case the slot counts as empty. The door upstairs kills the bird
// only while the heating is on and the bird still alive.
struct StateCondition {
    std::int16_t thing;
    std::int16_t state;
};
struct ConditionalSlot {
    std::int16_t hotspot;
    VerbSlot slot;
    std::array<StateCondition, 2> inForceWhile;
};
constexpr ConditionalSlot CONDITIONAL_SLOTS[] = {
    {HOTSPOT_TUER_COMPUTER,
     SLOT_GEHE,
     {{{THING_HEIZUNG, STATE_OPEN}, {THING_VOGEL, world::BIRD_ALIVE}}}},
};

consteval bool conditionalSlotsAreBound() {
    for (const ConditionalSlot& entry : CONDITIONAL_SLOTS) {
        if (VERB_HANDLER_TABLE[static_cast<std::size_t>(entry.hotspot)]
                              [static_cast<std::size_t>(entry.slot)] == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(conditionalSlotsAreBound(), "a conditional verb slot has no routine");

bool inForce(const ConditionalSlot& entry) {
    for (const StateCondition& condition : entry.inForceWhile) {
        const auto thing = static_cast<std::size_t>(condition.thing);
        if (stateBlock.things[thing].state != condition.state) return false;
    }
    return true;
}

}  // namespace

VerbRoutine verbRoutine(std::int16_t hotspot, int slot) {
    if (hotspot < 0 || hotspot >= HOTSPOT_COUNT || slot < 0 || slot >= VERB_SLOTS) return nullptr;
    for (const ConditionalSlot& entry : CONDITIONAL_SLOTS) {
        if (entry.hotspot == hotspot && entry.slot == slot && !inForce(entry)) return nullptr;
    }
    return VERB_HANDLER_TABLE[static_cast<std::size_t>(hotspot)][static_cast<std::size_t>(slot)];
}

}  // namespace zalt
