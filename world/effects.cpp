/*
 * Carries out effects on stateBlock in list order. Texts, thing numbers and recorders are used
 * unchecked, so a list must satisfy effectsSound before it gets here.
 */
#include "world/effects.h"

#include "platform/ticker.h"
#include "state/state_block.h"

namespace zalt {

void applyEffects(std::span<const WorldEffect> effects) {
    for (const WorldEffect& effect : effects) {
        switch (effect.kind) {
            case EffectKind::none:
                break;
            case EffectKind::say:
                showMessage(effect.text);
                break;
            case EffectKind::deed:
                // Bits are only added, so repeating a deed changes nothing.
                stateBlock.deedBits = static_cast<std::int16_t>(stateBlock.deedBits | effect.value);
                break;
            case EffectKind::lolita:
                stateBlock.lolitaBits =
                    static_cast<std::int16_t>(stateBlock.lolitaBits | effect.value);
                break;
            case EffectKind::thing:
                stateBlock.things[static_cast<std::size_t>(effect.thing)].state = effect.value;
                break;
            case EffectKind::penalty:
                // The kind of penalty lies in the recorder the effect carries, not in this switch.
                effect.record(effect.text, effect.value);
                break;
        }
    }
}

}  // namespace zalt
