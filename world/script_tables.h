// Building blocks for the groups of world scripts: fixed answers kept as a
// table of texts, and binding lists derived from the groups' own tables, so
// that every hotspot's data is written once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/ticker.h"
#include "state/verb_handler_table.h"

namespace zalt {

// A verb whose whole answer on a hotspot is one text.
struct FixedText {
    std::int16_t hotspot;
    VerbSlot slot;
    const char* text;
};

// The routine behind every FixedText of one table and slot.
template <const auto& TEXTS, VerbSlot SLOT>
void showFixedText(std::int16_t hotspot) {
    for (const FixedText& entry : TEXTS) {
        if (entry.hotspot == hotspot && entry.slot == SLOT) {
            showMessage(entry.text);
            return;
        }
    }
}

template <const auto& TEXTS>
constexpr VerbRoutine fixedTextRoutine(VerbSlot slot) {
    switch (slot) {
        case SLOT_UNTERSUCHE:
            return &showFixedText<TEXTS, SLOT_UNTERSUCHE>;
        case SLOT_NIMM:
            return &showFixedText<TEXTS, SLOT_NIMM>;
        case SLOT_BENUTZE:
            return &showFixedText<TEXTS, SLOT_BENUTZE>;
        case SLOT_OEFFNE:
            return &showFixedText<TEXTS, SLOT_OEFFNE>;
        case SLOT_LIES:
            return &showFixedText<TEXTS, SLOT_LIES>;
        case SLOT_SETZE:
            return &showFixedText<TEXTS, SLOT_SETZE>;
        case SLOT_KAUFE:
            return &showFixedText<TEXTS, SLOT_KAUFE>;
        case SLOT_GEHE:
            return &showFixedText<TEXTS, SLOT_GEHE>;
        case VERB_SLOTS:
            break;
    }
    return nullptr;
}

// One binding per entry of a table of fixed texts.
template <const auto& TEXTS>
constexpr auto bindFixedTexts() {
    std::array<VerbBinding, std::size(TEXTS)> bindings{};
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        bindings[i] = {TEXTS[i].hotspot, TEXTS[i].slot, fixedTextRoutine<TEXTS>(TEXTS[i].slot)};
    }
    return bindings;
}

// One binding per entry of a table whose entries name their hotspot: every
// entry's hotspot gets the same routine in the same slot.
template <typename Entry, std::size_t N>
constexpr std::array<VerbBinding, N> bindEach(const Entry (&table)[N], VerbSlot slot,
                                              VerbRoutine routine) {
    std::array<VerbBinding, N> bindings{};
    for (std::size_t i = 0; i < N; ++i) bindings[i] = {table[i].hotspot, slot, routine};
    return bindings;
}

// The same for tables whose entries also name their slot.
template <typename Entry, std::size_t N>
constexpr std::array<VerbBinding, N> bindEachInSlot(const Entry (&table)[N], VerbRoutine routine) {
    std::array<VerbBinding, N> bindings{};
    for (std::size_t i = 0; i < N; ++i) bindings[i] = {table[i].hotspot, table[i].slot, routine};
    return bindings;
}

template <std::size_t... N>
constexpr auto joinBindings(const std::array<VerbBinding, N>&... parts) {
    std::array<VerbBinding, (N + ... + 0)> all{};
    std::size_t at = 0;
    (([&] {
         for (const VerbBinding& binding : parts) all[at++] = binding;
     }()),
     ...);
    return all;
}

}  // namespace zalt
