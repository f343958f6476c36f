// What a telephone call or a terminal order does to the world, as data: the
// calls and the menu pages list their consequences as effects, and one routine
// carries them out in order.
#pragma once

#include <cstdint>
#include <span>

namespace zalt {

using PenaltyRecorder = void (*)(const char* text, std::int16_t points);

enum class EffectKind : std::uint8_t {
    none,     // an unused place in a fixed list
    say,      // showMessage of text
    deed,     // deedBits |= value
    lolita,   // lolitaBits |= value
    thing,    // the state of thing `thing` := value
    penalty,  // record(text, value)
};

struct WorldEffect {
    EffectKind kind = EffectKind::none;
    std::int16_t value = 0;
    std::int16_t thing = 0;
    const char* text = nullptr;
    PenaltyRecorder record = nullptr;
};

constexpr WorldEffect say(const char* text) {
    return {EffectKind::say, 0, 0, text, nullptr};
}
constexpr WorldEffect deed(std::int16_t bits) {
    return {EffectKind::deed, bits, 0, nullptr, nullptr};
}
constexpr WorldEffect lolita(std::int16_t bits) {
    return {EffectKind::lolita, bits, 0, nullptr, nullptr};
}
constexpr WorldEffect thingState(std::int16_t thing, std::int16_t state) {
    return {EffectKind::thing, state, thing, nullptr, nullptr};
}
constexpr WorldEffect penalty(PenaltyRecorder record, std::int16_t points, const char* text) {
    return {EffectKind::penalty, points, 0, text, record};
}

// Carries out the effects in order on the stateBlock.
void applyEffects(std::span<const WorldEffect> effects);

// A list is sound when every thing it names exists and every text it shows or
// records is there; the tables check themselves with it at compile time.
constexpr bool effectsSound(std::span<const WorldEffect> effects, int thingCount) {
    for (const WorldEffect& effect : effects) {
        switch (effect.kind) {
            case EffectKind::say:
                if (effect.text == nullptr) return false;
                break;
            case EffectKind::thing:
                if (effect.thing < 0 || effect.thing >= thingCount) return false;
                break;
            case EffectKind::penalty:
                if (effect.text == nullptr || effect.record == nullptr) return false;
                break;
            case EffectKind::none:
            case EffectKind::deed:
            case EffectKind::lolita:
                break;
        }
    }
    return true;
}

}  // namespace zalt
