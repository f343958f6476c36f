// Short animations in the room's own picture that end in a change of the
// world, most of them in a penalty: the sun lounger, the heater in the
// cellar, the window in the heat, the laundromat, the burning leaves and the
// bird in the overheated room.
#include "scene/household.h"

#include <cstddef>

#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "scene/compose.h"
#include "scene/frame_tables.h"
#include "scene/sequence_step.h"
#include "state/pc_text.h"
#include "state/pending_penalty.h"
#include "state/state_block.h"
#include "state/world_things.h"

namespace zalt {

namespace {

// Thing states are bit sets that composeScene tests against a piece's showMask. 8 and 6 share no
// bit, so a piece with mask 8 shows in the first state and not in the second.
constexpr std::int16_t HEATER_SHOWN = 8;
constexpr std::int16_t HEATER_HIDDEN = 6;
constexpr std::int16_t GARDEN = 5;
constexpr std::int16_t FATAL_POINTS = 5;
constexpr std::int16_t MESSAGE_LINE_Y = 131;
constexpr int SUNBATHE_STEPS = 10;
constexpr int HEATER_FRAMES = 20;  // the three pictures in turn
constexpr int WASH_STEPS = 4;

// Plays frames first to last, each for the given number of animation steps.
template <typename Frames, typename Draw>
void playFrames(const Frames& frames, int frameCount, int stepsPerFrame, Draw draw) {
    // frameCount may exceed the table, because the index wraps: with three pictures, frame 19
    // shows picture 19 % 3 = 1. The table must not be empty.
    for (int n = 0; n < frameCount; ++n) {
        const SheetRect& frame = frames[static_cast<std::size_t>(n) % frames.size()];
        for (int step = 0; step < stepsPerFrame; ++step) animationStep([&] { draw(frame); });
    }
}

// The window opens into the heat; the hero stays in front of it.
void windowSequence() {
    // Six frames of 3 steps make 18 steps. The opaque copy covers whatever stands there, so the
    // hero is drawn again after it; drawHero draws nothing unless heroVisible is 1, so it must
    // stay set here.
    playFrames(WINDOW_FRAME_RECTS, static_cast<int>(WINDOW_FRAME_RECTS.size()), 3,
               [](const SheetRect& frame) {
                   drawOpaque(*buffers.overlayBuffer, frame, WINDOW_SCREEN);
                   drawHero();
               });
}

}  // namespace

// Runs at most 8 * 10 = 80 steps and polls the input before each one, which playFrames can't do.
// Only lying there to the end brings the penalty.
void sunbathe(std::int16_t) {
    static const char* const prompt = PC("Aufstehen mit Maustaste oder Return.");
    const PictureBuffer& frames = *buffers.overlayBuffer;
    stateBlock.heroVisible = 0;
    bool gotUp = false;
    for (std::size_t n = 0; n < SUNBATHE_FRAME_RECTS.size() && !gotUp; ++n) {
        for (int step = 0; step < SUNBATHE_STEPS; ++step) {
            if (pollInput() == KEY_ENTER) {
                // The break leaves just the inner loop; gotUp ends the outer one and also skips
                // the penalty.
                gotUp = true;
                break;
            }
            animationStep([&] {
                drawOpaque(frames, SUNBATHE_FRAME_RECTS[n], SUNBATHE_SCREEN);
                // Ticker and prompt share row 131, so the prompt is drawn after the ticker's step
                // to lie on top of it.
                tickerStep();
                setTextPos(static_cast<std::int16_t>((SCREEN_WIDTH - textWidth(prompt)) >> 1),
                           MESSAGE_LINE_Y);
                drawText(prompt);
            });
        }
    }
    stateBlock.heroVisible = 1;
    if (!gotUp) penalize(PC("Die UV-Strahlen leisten volle Arbeit!"), FATAL_POINTS);
}

void cellarHeater(std::int16_t) {
    ThingRecord& heater = world::thing(THING_ELEKTROHEIZUNG);
    heater.state = HEATER_SHOWN;
    stateBlock.heroVisible = 0;
    // The 20 frames run through the three pictures again and again, 2 steps each, 40 steps in all.
    playFrames(CELLAR_HEATER_FRAME_RECTS, HEATER_FRAMES, 2, [](const SheetRect& frame) {
        drawTransparent(*buffers.overlayBuffer, frame, CELLAR_HEATER_SCREEN);
    });
    heater.state = HEATER_HIDDEN;
    stateBlock.heroVisible = 1;
    penalizeClimate(PC("Wer im Keller heizt, ist selbst schuld!"), FATAL_POINTS);
}

void openWindowWhileHeating(std::int16_t hotspot) {
    // With the heating not open this is an ordinary window that toggles; otherwise the sequence
    // and its penalty replace the toggle.
    if (world::thing(THING_HEIZUNG).state != STATE_OPEN) {
        toggleOpen(hotspot);
        return;
    }
    windowSequence();
    penalizeClimate(PC("Es wäre wohl besser gewesen, die Heizung runterzudrehen!"), FATAL_POINTS);
}

void washClothes(std::int16_t) {
    loadPicture(BICYCLE_PICTURE, *buffers.backgroundBuffer);
    stateBlock.heroVisible = 0;
    const auto wash = [](std::size_t n) {
        animationStep([n] {
            // The offsets put the bottom centre of the 32 by 70 frame at his feet: for feet at
            // (100, 120) it is drawn from (84, 50).
            drawTransparent(*buffers.backgroundBuffer, WASH_FRAME_RECTS[n],
                            at(stateBlock.heroX - WASH_FOOT_X, stateBlock.heroY - WASH_FOOT_Y));
        });
    };
    for (std::size_t n = 0; n < WASH_FRAME_RECTS.size(); ++n) {
        for (int step = 0; step < WASH_STEPS; ++step) wash(n);
    }
    showMessage(PC("Deine Kleidung ist sauber."));
    // Plays the frames backwards, 8 down to 0. The test comes before the decrement, so the
    // unsigned index never wraps inside the body.
    for (std::size_t n = WASH_FRAME_RECTS.size(); n-- > 0;) {
        for (int step = 0; step < WASH_STEPS; ++step) wash(n);
    }
    // The flag must be cleared first, since loadHeroSheet chooses the picture by it.
    stateBlock.heroDirty = 0;
    loadHeroSheet();
    stateBlock.heroVisible = 1;
}

void burnLeafHeap(std::int16_t) {
    // Only the garden's heap burns; the same sentence elsewhere does nothing.
    if (stateBlock.currentRoom != GARDEN) return;
    stateBlock.heroVisible = 0;
    // These rectangles fit the garden's overlay picture only, so the room check has to come before
    // them.
    playFrames(
        BURN_FRAME_RECTS, static_cast<int>(BURN_FRAME_RECTS.size()), 6,
        [](const SheetRect& frame) { drawOpaque(*buffers.overlayBuffer, frame, BURN_SCREEN); });
    stateBlock.heroVisible = 1;
    penalizeClimate(PC("Auf dem Kompost wäre das Gras klimafreundlich entsorgt worden!"),
                    FATAL_POINTS);
}

void birdDies(std::int16_t) {
    playFrames(BIRD_FRAME_RECTS, static_cast<int>(BIRD_FRAME_RECTS.size()), 4,
               [](const SheetRect& frame) {
                   drawTransparent(*buffers.overlayBuffer, frame, BIRD_SCREEN);
               });
    // The state changes only after the 3 * 4 = 12 steps have played. Unlike the other endings,
    // this one gives a message and no points.
    world::thing(THING_VOGEL).state = world::BIRD_DEAD;
    showMessage(
        PC("Nach dem Tod von Karl-Heinz wäre es vielleicht ratsam, trotzdem etwas gegen "
           "die Hitze zu unternehmen!"));
}

}  // namespace zalt
