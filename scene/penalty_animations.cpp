// The climate and ozone-layer animations that come before a penalty's text,
// and the traffic jam that ends the game when the hero takes the car.
#include "scene/penalty_animations.h"

#include <cstddef>
#include <span>

#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/picture.h"
#include "platform/ticker.h"
#include "scene/frame_tables.h"
#include "scene/sequence_step.h"
#include "state/pc_text.h"
#include "state/pending_penalty.h"
#include "state/state_block.h"

namespace zalt {

namespace {

constexpr int FRAMES_PER_PICTURE = 10;

constexpr int JAM_START_RETRACES = 70;
constexpr int JAM_CARS = 90;
constexpr int JAM_RETRACES_PER_CAR = 4;
constexpr std::uint16_t JAM_SEED = 173;
constexpr std::int16_t JAM_POINTS = 5;
const char* const JAM_TEXT =
    PC("Der Stau von Flensburg nach München beträgt 800 km.  Das Klima und Du sind auch am Ende!");

// Over the ozone backdrop, the frames of one animation, then the penalty's
// text. The backdrop stays when the game is lost, so that the start dialog
// comes up over it; otherwise the room comes back on both pages.
void penaltyAnimation(const char* framesFile, std::span<const SheetRect> frames,
                      ScreenPoint where) {
    PictureBuffer& pictures = *buffers.backgroundBuffer;
    loadPicture(OZONE_PICTURE, pictures);
    for (int page = 0; page < 2; ++page) {
        blitOpaque(pictures, OZONE_BACKDROP_BLIT);
        presentFrame();
    }
    loadPicture(framesFile, pictures);
    for (const SheetRect& frame : frames) {
        for (int step = 0; step < FRAMES_PER_PICTURE; ++step) {
            drawOpaque(pictures, frame, where);
            presentFrame();
        }
    }
    if (const char* text = pendingPenalty.pendingPenaltyMessage) showMessage(text);
    pendingPenalty.pendingPenaltyMessage = nullptr;
    if (stateBlock.penaltyCount < PENALTY_LIMIT) {
        for (int page = 0; page < 2; ++page) {
            restoreRect(0, 0, SCREEN_WIDTH, ROOM_VIEW_HEIGHT);
            presentFrame();
        }
    }
}

void waitRetraces(int count) {
    for (int i = 0; i < count; ++i) waitRetrace();
}

}  // namespace

void climateAnimation() {
    penaltyAnimation(CLIMATE_FRAMES_PICTURE, CLIMATE_FRAME_RECTS, CLIMATE_SCREEN);
}

void ozoneAnimation() {
    penaltyAnimation(OZONE_FRAMES_PICTURE, OZONE_FRAME_RECTS, OZONE_SCREEN);
}

std::int16_t trafficJamScene() {
    std::uint16_t seed = JAM_SEED;
    std::size_t car = 0;
    waitRetraces(JAM_START_RETRACES);
    for (int n = 0; n < JAM_CARS; ++n) {
        waitRetraces(JAM_RETRACES_PER_CAR);
        car = (car + 1) % CAR_RECTS.size();
        const ScreenPoint place = at(seed % 352 - 32, seed % 96);
        seed = static_cast<std::uint16_t>(seed * 5 + 1);
        // Nothing is ever erased: the cars pile up on both pages.
        for (int page = 0; page < 2; ++page) {
            drawTransparent(*buffers.overlayBuffer, CAR_RECTS[car], place);
            presentFrame();
        }
    }
    penalizeClimate(JAM_TEXT, JAM_POINTS);
    climateAnimation();
    return SCENE_RESTART;
}

}  // namespace zalt
