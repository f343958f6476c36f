// The title: the picture fades in, five pages of credits are shown over its
// lower part for five seconds each, and it fades out. The first key or click
// ends it with the page that is up.
#include "scene/title.h"

#include <cstdint>

#include "platform/blit.h"
#include "platform/buffers.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "scene/frame_tables.h"
#include "state/pc_text.h"

namespace zalt {

const std::array<const char*, TITLE_PAGE_COUNT> TITLE_PAGES{
    PC("Das Orvanis\n"
       "präsentiert\n"
       "\n"
       "D A S   Z A L T\n"
       "-ein Öko-Adventure-"),
    PC("Diese PC-Version wurde\n"
       "hergestellt mit finanzieller\n"
       "Unterstützung durch die\n"
       "Freunde des Zalt-Projekts."),
    PC("Programmierung:\n"
       "PC-Version vom\n"
       "    Zalt-Team\n"
       "Idee und erste Fassung:\n"
       "    Das Zalt-Team"),
    PC("Grafik von Team Haus,\n"
       "Team Garten,\n"
       "Team Stadt,\n"
       "überarbeitet vom\n"
       "Zalt-Team"),
    PC("Weitere Infos gibt es beim\n"
       "Orvanis\n"
       "c/o Das Zalt-Team\n"
       "Zudev Azadararevoz, Stuttgart\n"
       "Tel. und Fax: siehe Telefonbuch"),
};

namespace {

constexpr std::uint8_t TITLE_INK = 255;
constexpr std::int16_t PAGE_X = 80;
constexpr std::int16_t PAGE_Y = 155;
constexpr int PAGE_FRAMES = 350;  // five seconds

// Shows a page on both display pages and waits; the code that cut it short,
// or 0 when it stood its full time.
std::uint16_t showPage(const char* text) {
    setTextPos(PAGE_X, PAGE_Y);
    drawText(text);
    presentFrame();
    copyShownToDraw();
    std::uint16_t code = 0;
    for (int frame = 0; frame < PAGE_FRAMES; ++frame) {
        code = pollInput();
        if (code != 0) break;
        presentFrame();
    }
    restoreScreen();
    return code;
}

}  // namespace

void titleSequence() {
    setTextColour(TITLE_INK);
    // Without its file the title shows whatever the buffer and the colours held.
    loadPicture(TITLE_PICTURE, *buffers.backgroundBuffer);
    showPicture(*buffers.backgroundBuffer);
    presentFrame();
    copyShownToDraw();
    saveBackground();
    fadeIn(paletteTable);

    std::uint16_t code = pollInput();
    for (const char* page : TITLE_PAGES) {
        if (code != 0) break;
        code = showPage(page);
    }
    fadeOut(paletteTable);
}

}  // namespace zalt
