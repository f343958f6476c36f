// The presentation in use and the frame as the player sees it.
#include "host/comfort.h"

#include <cstring>

#include "host/pc_keys.h"
#include "host/utf8.h"

namespace zalt::host {

// Fields not set here keep the defaults of ComfortView: no page, no note, not paused. While
// verbLabels stays true showsOverlay holds, so presentedFrame calls compose even with nothing else
// asked for.
ComfortView startingView(const Settings& settings, Edition edition) {
    ComfortView view;
    view.names = settings.names;
    view.penalties = settings.penalties;
    view.nothingNotes = settings.nothingNotes;
    view.itemNotes = settings.itemNotes;
    view.verbLabels = true;
    view.edition = edition;
    return view;
}

namespace {

void followNothing() {}
void drawNothing(const ComfortView&, std::uint32_t*) {}
bool wheelDoesNothing(std::int16_t, std::int16_t, int, std::int16_t&, std::int16_t&) {
    return false;
}

// With no presentation to answer a page, the first input of whatever kind closes it; otherwise
// gameWaits would hold the game for good.
void closePage(ComfortView& view, const ComfortInput&) {
    view.page = ComfortPage::none;
}

bool losesNothing(QuitBy) {
    return false;
}

bool noNotes(const ComfortView&) {
    return false;
}

bool keyIsNoClick(KeyPress, std::int16_t&, std::int16_t&) {
    return false;
}

bool opensNothing(ComfortPage, ComfortView&) {
    return false;
}

// The entries are matched by position, so they must follow the order of the fields in
// Presentation. Each one is filled, which lets callers use the pointers without a null check.
constexpr Presentation NO_PRESENTATION{followNothing, drawNothing, wheelDoesNothing, closePage,
                                       losesNothing,  noNotes,     keyIsNoClick,     opensNothing};
// Never null. Only the pointer is kept, so an installed Presentation must outlive its use.
const Presentation* installed = &NO_PRESENTATION;

// UTF-8 into the PC character set the font draws.
void toPcLine(const char* utf8, char (&line)[NOTE_LINE]) {
    std::size_t out = 0;
    // One place is held back for the ending zero: at most 63 characters of a 64 byte line.
    for (std::string_view rest(utf8 != nullptr ? utf8 : "");
         !rest.empty() && out + 1 < NOTE_LINE;) {
        const Utf8Character next = firstCharacter(rest);
        rest.remove_prefix(next.length);
        const char32_t codePoint = next.codePoint;
        std::uint8_t pc =
            codePoint < 0x80 ? static_cast<std::uint8_t>(codePoint) : pcCharacter(codePoint);
        // Control characters, a line break among them, also end as '?'.
        if (pc < 32 || pc > 159) pc = '?';
        line[out++] = static_cast<char>(pc);
    }
    line[out] = 0;
}

}  // namespace

void setNote(ComfortView& view, const char* first, const char* second, bool isError) {
    toPcLine(first, view.note[0]);
    toPcLine(second, view.note[1]);
    view.noteIsError = isError;
    // Restarts the count, so a new note gets its full time even when it replaces one still
    // showing.
    view.noteFrames = NOTE_FRAMES;
}

void setPresentation(const Presentation* presentation) {
    installed = presentation != nullptr ? presentation : &NO_PRESENTATION;
}

const Presentation& presentation() {
    return *installed;
}

void pageToFrame(const std::uint8_t* page, const std::uint8_t* palette, std::uint32_t* frame) {
    std::uint32_t colours[256];
    for (std::size_t i = 0; i < 256; ++i) {
        std::uint32_t colour = 0xFF000000u;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = palette[3 * i + k] & 63u;
            // Repeating the top two bits at the bottom stretches 0..63 over the whole of 0..255:
            // 63 gives 252 | 3 = 255, 32 gives 128 | 2 = 130. The shifts 16, 8 and 0 put the three
            // components into RRGGBB order.
            colour |= (v << 2 | v >> 4) << (16 - 8 * k);
        }
        colours[i] = colour;
    }
    for (std::size_t i = 0; i < SCREEN_PIXELS; ++i) frame[i] = colours[page[i]];
}

void presentedFrame(const ComfortView& view, const std::uint8_t* page, const std::uint8_t* palette,
                    std::uint32_t* frame) {
    pageToFrame(page, palette, frame);
    if (showsOverlay(view) || installed->showsNotes(view)) installed->compose(view, frame);
}

}  // namespace zalt::host
