// The notary: he reads the will at the start of every game and gives his
// verdict once the certificate is earned; the Lolita ending follows in the
// garden when the hero has won her heart as well.
#include "command/notary.h"

#include <cstddef>

#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/ticker.h"
#include "scene/frame_tables.h"
#include "state/pc_text.h"
#include "state/state_block.h"

namespace zalt {

namespace {

// Each table entry stays up for 8 passes: counter 0 to 7 shows entry 0, counter 8 to 15 entry 1.
constexpr int FRAMES_PER_HEAD = 8;
constexpr std::int16_t GAME_START_ROOM = 3;
constexpr std::int16_t LOLITA_SCENE = 6;
// Binary 1111: the test is for equality, so the four low bits must all be set and no other.
constexpr std::int16_t ALL_LOLITA_BITS = 15;

const char* const WILL = PC(
    "Guten Tag Herr von Bruch!      Es tut mir sehr leid, den Tod Ihres Onkels beklagen zu "
    "müssen, hat er sich doch in seiner Eigenschaft als Hochhausarchitekt von Frankfurt sehr um "
    "das Aussehen unserer Stadt bemüht.     Doch nun verlese ich Ihnen das Testament:   'Hiermit "
    "vererbe ich, Dr. Bruno von Bruch, meinem einzigen Neffen einen Teil meines Vermögens unter "
    "folgender Bedingung: Er erhält drei Millionen DM und meine Zudev Azadararevoz in Stuttgart, "
    "wenn es ihm gelingen sollte, die Villa ohne Belastung von Klima und Ozonschicht zu "
    "renovieren. Der Rest meines Vermögens geht an meine Adoptivtochter.'     Dies war der letzte "
    "Wille Ihres Onkels. Nun möchte ich mich von Ihnen verabschieden.                             "
    " ");

const char* const VERDICT =
    PC("Nachdem Sie alle Bedingungen des Testaments in lobenswerter Art und Weise erfüllt haben, "
       "darf ich Ihnen zu Ihrer Erbschaft gratulieren und Ihnen einen Scheck über 3 Millionen DM "
       "überreichen.     ");

const char* const WITHOUT_LOLITA =
    PC("Den Kies hast Du, Lolita konntest Du jedoch nicht für Dich gewinnen.");
const char* const WITH_LOLITA = PC("Du hast das Herz von Lolita erobert.");

// Checked at compile time. Frames count from 1, so a 0 fails as well as a number past the last
// rectangle. The final entry is left out of the loop because it must be the end mark that
// talkingHead wraps on.
consteval bool headFramesFitTheSheet() {
    for (std::size_t i = 0; i + 1 < HEAD_FRAMES.size(); ++i) {
        if (HEAD_FRAMES[i] < 1 || HEAD_FRAMES[i] > HEAD_FRAME_RECTS.size()) return false;
    }
    return HEAD_FRAMES.back() == HEAD_FRAMES_END;
}
static_assert(headFramesFitTheSheet(), "a head frame lies outside anwalt_a.lbm's grid");

}  // namespace

// Animates the head until a key arrives or the ticker has run out of text. Returns the key's code,
// or 0 when the text ended by itself; at least one frame is drawn either way.
std::uint16_t talkingHead(const char* text) {
    queueMessage(text);
    std::uint16_t counter = 0;
    std::uint16_t code = 0;
    do {
        std::uint8_t f = HEAD_FRAMES[static_cast<std::size_t>(counter / FRAMES_PER_HEAD)];
        if (f == HEAD_FRAMES_END) {
            // The end mark is not a picture, so the first frame replaces it before the lookup
            // below. With the counter back at 0, that frame again gets its full 8 passes.
            counter = 0;
            f = HEAD_FRAMES[0];
        }
        // Frame 1 is rectangle 0, hence the minus one.
        blitOpaque(*buffers.overlayBuffer, blitFrom(HEAD_FRAME_RECTS[f - 1u], HEAD_SCREEN));
        ++counter;
        tickerStep();
        presentFrame();
        code = pollInput();
    } while (code == 0 && tickerBusy());
    return code;
}

// A key press only cuts the reading short; the game goes on to the same room either way.
std::int16_t notaryIntroScene() {
    talkingHead(WILL);
    return GAME_START_ROOM;
}

std::int16_t notaryVerdictScene() {
    talkingHead(VERDICT);
    if (stateBlock.lolitaBits == ALL_LOLITA_BITS) return LOLITA_SCENE;
    showMessage(WITHOUT_LOLITA);
    return SCENE_RESTART;
}

std::int16_t lolitaScene() {
    // Drawn on both display pages, so that she stays in the garden.
    for (int page = 0; page < 2; ++page) {
        // Copied anew for each page, so both blits start from the same values.
        BlitRect figure = LOLITA_BLIT;
        blitTransparent(*buffers.overlayBuffer, figure);
        presentFrame();
    }
    showMessage(WITH_LOLITA);
    return SCENE_RESTART;
}

}  // namespace zalt
