// The notes take the room loop's count of silent commands and
// compare the carried items with those of the frame before.
#include "comfort/game_notes.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "comfort/markers.h"
#include "host/screen.h"
#include "platform/silent_commands.h"
#include "platform/text_catalogue.h"
#include "state/pc_text.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt::comfort {

namespace {

// Turns changes in the game's state into short timed lines and draws them over the frame.
// followGameNotes compares the silent command count and the carried items with what it saw on its
// last call, ages the lines already there and appends new ones; drawGameNotes only reads the
// result. All of it shares the one Notes object below, so lines are recorded whatever the player's
// settings are, and the settings decide at drawing time which are shown.
constexpr int NOTE_TOP = 3;
constexpr int LINE_STEP = 10;
constexpr std::uint32_t INK_GAINED = 0xFF9BE57Au;
constexpr std::uint32_t INK_LOST = 0xFFFF9A8Au;
constexpr std::uint32_t ROW_MARK = 0xFF4A4416u;

// The inventory window's rows, as the game writes them.
constexpr int INVENTORY_LEFT = 217;
constexpr int INVENTORY_WIDTH = 88;
// The text of row k starts at 146 + 8 * k, so the last of the six rows starts at 186.
constexpr int ROW_TOP = 146;
constexpr int ROW_STEP = 8;
constexpr int INVENTORY_ROWS = 6;

// What the hero says when a command finds nothing to do; in turn, so that
// two tries in a row read differently.
constexpr std::array<const char*, 5> SAYINGS{
    PC("Das bringt nichts."),  PC("Da tut sich nichts."),           PC("Nichts passiert."),
    PC("So wird das nichts."), PC("Damit komme ich nicht weiter."),
};

// The entries of lines below count are valid and run from oldest to newest; those from count on
// are leftovers and must not be read.
struct Notes {
    std::array<GameNoteLine, GAME_NOTE_LINES> lines{};
    int count = 0;
    std::uint32_t commandsSeen = 0;
    bool following = false;  // the items seen are those of a game in play
    std::array<std::uint8_t, ITEM_COUNT> carriedSeen{};
    GameNoteCounts counts{};
};
Notes notes;

void add(const GameNoteLine& line) {
    // When full, the lines move down one place and the oldest drops out: A, B, C plus D becomes B,
    // C, D.
    if (notes.count == GAME_NOTE_LINES) {
        std::copy(notes.lines.begin() + 1, notes.lines.end(), notes.lines.begin());
        --notes.count;
    }
    notes.lines[static_cast<std::size_t>(notes.count++)] = line;
}

// Gained and lost items share one setting; the silent commands have their own.
bool allowed(const host::ComfortView& view, GameNoteKind kind) {
    return kind == GameNoteKind::nothing ? view.nothingNotes : view.itemNotes;
}

// The blanks at the end are cut by length alone, the characters stay in place, so callers must use
// length and not the terminator.
const char* trimmedName(int item, std::size_t& length) {
    const char* name = localized(hotspotName(stateBlock, HOTSPOT_ITEM_FIRST + item));
    length = std::strlen(name);
    while (length > 0 && name[length - 1] == ' ') --length;
    return name;
}

// The row of the inventory window that shows the item, or -1.
int rowOf(int item) {
    // The top row shows the item numbered inventoryTop; a number past the items means that no row
    // can be found.
    int shown = stateBlock.inventoryTop < ITEM_COUNT ? stateBlock.inventoryTop : -1;
    for (int row = 0; row < INVENTORY_ROWS && shown >= 0; ++row) {
        if (shown == item) return row;
        // The rows below show the next carried items in rising order of number. With inventoryTop
        // 2 and items 2, 5 and 6 carried, item 6 is in row 2.
        int next = shown + 1;
        while (next < ITEM_COUNT && stateBlock.carried[static_cast<std::size_t>(next)] == 0) ++next;
        shown = next < ITEM_COUNT ? next : -1;
    }
    return -1;
}

// The row's background takes a warm tint, its text stays as the game drew it;
// a bar at its left edge says which row it is.
void markRow(Canvas& canvas, int row) {
    // The mark starts one pixel above the text and is nine pixels high, so row 2 covers y 161 to
    // 169.
    const int top = ROW_TOP + ROW_STEP * row - 1;
    // The window's background colour is read above the first row, at y 144, where no mark reaches.
    // Only pixels of exactly this colour are tinted, which is what spares the text.
    const std::uint32_t back = canvas.pixels[(ROW_TOP - 2) * SCREEN_WIDTH + INVENTORY_LEFT + 1];
    // These pixels are written directly and not through fillBox, so the loop has to keep to the
    // band's bottom itself.
    for (int y = top; y < top + ROW_STEP + 1 && y < canvas.bottom; ++y) {
        for (int x = INVENTORY_LEFT + 1; x < INVENTORY_LEFT + INVENTORY_WIDTH - 1; ++x) {
            std::uint32_t& pixel = canvas.pixels[y * SCREEN_WIDTH + x];
            if (pixel == back) pixel = ROW_MARK;
        }
    }
    // Drawn after the tint, because the bar's second column is also the tint's first.
    fillBox(canvas, INVENTORY_LEFT, top, 2, ROW_STEP + 1, INK_YELLOW);
}

}  // namespace

void followGameNotes(bool inGame) {
    // Ageing comes before adding, so a line made in this call keeps its full GAME_NOTE_FRAMES
    // until the next one. After a removal i stays put, since the following line has moved into its
    // place.
    for (int i = 0; i < notes.count;) {
        GameNoteLine& line = notes.lines[static_cast<std::size_t>(i)];
        if (line.frames > 0) --line.frames;
        if (line.frames == 0) {
            std::copy(notes.lines.begin() + i + 1, notes.lines.end(), notes.lines.begin() + i);
            --notes.count;
        } else {
            ++i;
        }
    }
    // The first frame of a game only takes what it holds.
    const bool news = inGame && notes.following;
    // Set only after news has been worked out from the old value; the other way round, the first
    // frame of a game would report its whole inventory.
    notes.following = inGame;
    const std::uint32_t commands = silentCommands();
    // Several silent commands between two calls make one note, and nothing is added while the
    // count stands still.
    if (news && commands != notes.commandsSeen) {
        ++notes.counts.nothing;
        // The count picks the saying, so successive counts differ: 9 gives the last of the five,
        // 10 the first again.
        add({GameNoteKind::nothing, -1, static_cast<std::uint8_t>(commands % SAYINGS.size()),
             GAME_NOTE_FRAMES});
    }
    // Taken outside a game as well, so that commands counted there do not turn into a note once
    // play begins.
    notes.commandsSeen = commands;
    for (int item = 0; item < ITEM_COUNT; ++item) {
        const auto k = static_cast<std::size_t>(item);
        const bool now = stateBlock.carried[k] != 0;
        // Both sides are compared as carried or not, so a change from one non-zero value to
        // another is no news.
        if (news && now != (notes.carriedSeen[k] != 0)) {
            ++(now ? notes.counts.gained : notes.counts.lost);
            add({now ? GameNoteKind::gained : GameNoteKind::lost, static_cast<std::int16_t>(item),
                 0, GAME_NOTE_FRAMES});
        }
        // Stored on every call, with or without news; this is what makes a loaded inventory the
        // starting point for the next comparison.
        notes.carriedSeen[k] = stateBlock.carried[k];
    }
}

bool gameNotesShown(const host::ComfortView& view) {
    for (int i = 0; i < notes.count; ++i) {
        if (allowed(view, notes.lines[static_cast<std::size_t>(i)].kind)) return true;
    }
    return false;
}

void gameNoteText(const GameNoteLine& line, char* out, std::size_t size) {
    // With no room even for the terminator nothing may be written. In all other cases out ends up
    // terminated, with text too long for it cut.
    if (size == 0) return;
    out[0] = 0;
    if (line.kind == GameNoteKind::nothing) {
        const char* saying = localized(SAYINGS[line.saying % SAYINGS.size()]);
        std::snprintf(out, size, "%s", saying);
        return;
    }
    // An item number out of range leaves the empty string set above.
    if (line.item < 0 || line.item >= ITEM_COUNT) return;
    std::size_t length = 0;
    const char* name = trimmedName(line.item, length);
    std::snprintf(out, size, "%c %.*s", line.kind == GameNoteKind::gained ? '+' : '-',
                  static_cast<int>(length), name);
}

void drawGameNotes(Canvas& canvas, const host::ComfortView& view) {
    char texts[GAME_NOTE_LINES][host::NOTE_LINE];
    std::uint32_t inks[GAME_NOTE_LINES];
    int shown = 0;
    int widest = 0;
    int markedItem = -1;
    for (int i = 0; i < notes.count; ++i) {
        const GameNoteLine& line = notes.lines[static_cast<std::size_t>(i)];
        if (!allowed(view, line.kind)) continue;
        gameNoteText(line, texts[shown], sizeof texts[shown]);
        inks[shown] = line.kind == GameNoteKind::nothing  ? INK_WHITE
                      : line.kind == GameNoteKind::gained ? INK_GAINED
                                                          : INK_LOST;
        // The lines run from oldest to newest, so the last gained item wins and only one row is
        // marked.
        if (line.kind == GameNoteKind::gained) markedItem = line.item;
        widest = std::max(widest, inkWidth(texts[shown], std::strlen(texts[shown])));
        ++shown;
    }
    if (shown == 0) return;
    // Over the room view only: its bottom row is the last the notes may take.
    Canvas room = canvas;
    // The copy shares the pixels and narrows only the band; canvas keeps its own band for markRow
    // further down.
    room.bottom = std::min(canvas.bottom, ROOM_VIEW_HEIGHT);
    // Five pixels of margin on each side of the widest line: 100 pixels of ink make a box 110 wide
    // at x 105.
    const int width = widest + 10;
    const int x = (SCREEN_WIDTH - width) / 2;
    shadeBox(room, x, NOTE_TOP - 2, width, LINE_STEP * shown + 3);
    for (int i = 0; i < shown; ++i) {
        const std::size_t length = std::strlen(texts[i]);
        drawOutlined(room, (SCREEN_WIDTH - inkWidth(texts[i], length)) / 2,
                     NOTE_TOP + LINE_STEP * i, texts[i], length, inks[i], INK_BLACK);
    }
    // The item may have gone again while its line is still showing; then there is no row to mark.
    if (markedItem >= 0 && stateBlock.carried[static_cast<std::size_t>(markedItem)] != 0) {
        const int row = rowOf(markedItem);
        if (row >= 0) markRow(canvas, row);
    }
}

// Only the first entries, as many as the returned count, are written; the rest of the caller's
// array stays as it was.
int gameNoteLines(GameNoteLine (&lines)[GAME_NOTE_LINES]) {
    for (int i = 0; i < notes.count; ++i) lines[i] = notes.lines[static_cast<std::size_t>(i)];
    return notes.count;
}

GameNoteCounts gameNoteCounts() {
    return notes.counts;
}

void resetGameNotes() {
    // This also clears following, so the next followGameNotes call only takes the state as it is
    // and reports nothing.
    notes = Notes{};
}

}  // namespace zalt::comfort
