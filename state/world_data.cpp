// The world as it stands at the start of a new game, and every text and walk
// table that the block names by key. The keys are fixed: saved games hold them.
#include "state/world_data.h"

#include "state/pc_text.h"
#include "state/world_names.h"

namespace zalt {
namespace {

// The picture files the rooms load.
// clang-format off
constexpr TextEntry PICTURE_FILES[] = {
    {0x020A, PC("grafik\\anwalt.lbm")},
    {0x021C, PC("grafik\\anwalt_a.lbm")},
    {0x0230, PC("grafik\\auto.lbm")},
    {0x024F, PC("grafik\\computer.lbm")},
    {0x0263, PC("grafik\\comput_o.lbm")},
    {0x028A, PC("grafik\\einkauf1.lbm")},
    {0x029E, PC("grafik\\eink1_o.lbm")},
    {0x02B1, PC("grafik\\einkauf2.lbm")},
    {0x02C5, PC("grafik\\eink2_o.lbm")},
    {0x0310, PC("grafik\\garten.lbm")},
    {0x0322, PC("grafik\\garten_o.lbm")},
    {0x0336, PC("grafik\\goebel.lbm")},
    {0x0348, PC("grafik\\goebel_o.lbm")},
    {0x035C, PC("grafik\\haus.lbm")},
    {0x036C, PC("grafik\\haus_o.lbm")},
    {0x03A0, PC("grafik\\imbiss.lbm")},
    {0x03B2, PC("grafik\\imbiss_o.lbm")},
    {0x03C6, PC("grafik\\inge.lbm")},
    {0x03D6, PC("grafik\\inge_o.lbm")},
    {0x03E8, PC("grafik\\keller.lbm")},
    {0x03FA, PC("grafik\\keller_o.lbm")},
    {0x0421, PC("grafik\\kueche.lbm")},
    {0x0433, PC("grafik\\kueche_o.lbm")},
    {0x0491, PC("grafik\\wohnzimm.lbm")},
    {0x04A5, PC("grafik\\wohnzi_o.lbm")},
};
// clang-format on

// The messages shown on entering a room.
// clang-format off
constexpr TextEntry ENTRY_MESSAGES[] = {
    {0x32ED, PC("Hier unten ist es ziemlich kühl!")},
    {0x3406, PC("Die Hitze in diesem Zimmer ist fast unerträglich.  Bei längerem Aufenthalt brauchst Du bald ein neues Hemd!")},
    {0x3BD6, PC("Im Falle eines Falles hat Inge wirklich alles.")},
    {0x3D91, PC("Willkommen, mein Herr!   Möbel Göbel bietet Ihnen eine reichhaltige Auswahl an Einrichtungsgegenständen aller Art.")},
};
// clang-format on

#define NAME(utf8) nameKey(PC(utf8))

// The empty names, which cannot be found by their text.
constexpr TextKey EMPTY_NAME = 0x0827;
// Panel button b is hotspot 30 + b, so this key belongs to button 13, hotspot 43, and the next one
// to hotspot 44. Both texts are empty, and a lookup by text could not tell one from the other, so
// the keys are written out as numbers. Saved games hold them in the name field, so the values must
// stay.
constexpr TextKey BLANK_BUTTON_13 = 0x0549;
constexpr TextKey BLANK_BUTTON_14 = 0x054A;
// The two inventory arrows, hotspots 45 and 46, have keys of their own as well and do not share
// EMPTY_NAME with the dialog buttons and the inventory rows.
constexpr TextKey SCROLL_UP_LABEL = 0x054B;
constexpr TextKey SCROLL_DOWN_LABEL = 0x054C;

// Where the hero may stand: (column count, minimum y) from the left edge on.
constexpr WalkPair WALK_ROOM_9[] = {{108, 110}, {40, 115}, {22, 104}, {62, 96}, {88, 128}};
// A single pair across all 320 columns gives a floor with a straight back edge. The hero may stand
// anywhere from row 114 down to the end of the room view, as long as his footprint stays on the
// screen.
constexpr WalkPair WALK_ROOM_11[] = {{320, 114}};
constexpr WalkPair WALK_ROOM_12[] = {{320, 118}};
// Columns 0 to 79 need y 108 or more, columns 80 to 319 only 93. isStandable tests from 20 columns
// left of the hero to 18 right of him, so at y 95 he can stand at x 100 (columns 80 to 118) but
// not at x 99, which touches column 79.
constexpr WalkPair WALK_ROOM_5[] = {{80, 108}, {240, 93}};
constexpr WalkPair WALK_ROOM_13[] = {{125, 90}, {18, 100}, {133, 90}, {44, 100}};
// The second and fourth pairs are notches in the back edge, columns 27 to 69 and 153 to 197, where
// the hero may go up to row 96. His footprint is 39 columns wide, so he fits into the second one
// only with x from 173 to 179. The front door's walk point (174, 96) lies in that range, and
// moving it by a few pixels could put it out of reach.
constexpr WalkPair WALK_ROOM_3[] = {{27, 110}, {43, 96}, {83, 110}, {45, 96}, {122, 110}};
constexpr WalkPair WALK_ROOM_10[] = {{320, 120}};
// The step at column 106 shows the detour in walkTo. A hero going from (130, 107) to the till at
// (66, 122) gets as far as x 126, because x 124 would touch column 104, where the minimum is 122.
// He then steps down a row per frame to 122 and goes on to the left.
constexpr WalkPair WALK_ROOM_14[] = {{106, 122}, {214, 104}};
constexpr WalkPair WALK_ROOM_8[] = {{320, 105}};
constexpr WalkPair WALK_ROOM_7[] = {{236, 100}, {84, 124}};
constexpr WalkPair WALK_ROOM_15[] = {{320, 90}};
// The last walk point before the right-hand step is x 226: its footprint ends at column 244, and
// from column 246 on the floor starts only at row 108.
constexpr WalkPair WALK_ROOM_4[] = {{80, 93}, {98, 98}, {68, 93}, {74, 108}};

// Ties the key kept in RoomRecord::walkTable to its table. The span owns nothing, so it may only
// point at arrays with static storage such as the ones above.
struct WalkEntry {
    WalkKey key;
    std::span<const WalkPair> table;
};

// clang-format off
constexpr WalkEntry WALK_TABLES[] = {
    {0x0828, WALK_ROOM_9},
    {0x083C, WALK_ROOM_11},
    {0x0840, WALK_ROOM_12},
    {0x0844, WALK_ROOM_5},  // also the garden of the Lolita ending, room 6
    {0x084C, WALK_ROOM_13},
    {0x085C, WALK_ROOM_3},
    {0x0870, WALK_ROOM_10},
    {0x0874, WALK_ROOM_14},
    {0x087C, WALK_ROOM_8},
    {0x0880, WALK_ROOM_7},
    {0x0888, WALK_ROOM_15},
    {0x088C, WALK_ROOM_4},
};
// clang-format on

consteval bool walkTablesCoverTheScreen() {
    // Adds up the column counts of each table. WALK_ROOM_9, for example, gives 108 + 40 + 22 + 62
    // + 88 = 320.
    for (const WalkEntry& e : WALK_TABLES) {
        int columns = 0;
        for (const WalkPair& p : e.table) columns += p.count;
        // A smaller sum would leave columns at the right edge without a minimum, a larger one
        // would describe columns beyond the screen. The test also rules out an empty table, and
        // isWalkKey relies on that.
        if (columns != 320) return false;
    }
    return true;
}
// A change to one pair's count has to be made up in a neighbouring pair, or the build stops here.
static_assert(walkTablesCoverTheScreen());

// The things that do not start as plain, closed and alone; every other thing
// has kind 0, state 0 and partner 0. Thing 100 belongs to all interface hotspots.
struct ThingRow {
    // Index into StateBlock::things, 0 to 100. The rows may stand in any order, but if a thing is
    // listed twice the later row wins without a message.
    int thing;
    // A partner is the number of another thing, and the link need not be mutual: 1 and 31 name
    // each other, while 10 names 8 and 8 names 9. State 128 is STATE_OPEN, with which things 39,
    // 77 and 85 start.
    ThingRecord record;
};

// clang-format off
constexpr ThingRow THINGS[] = {
    // thing, {kind, state, partner}, and the hotspots that show it
    {1, {0, 0, 31}},  // 29
    {2, {0, 2, 0}},  // 97
    {4, {0, 6, 0}},  // 119
    {8, {0, 0, 9}},  // 16
    {9, {0, 0, 8}},  // 120, 121
    {10, {0, 0, 8}},  // 28
    {14, {0, -1, 0}},  // 17, 132, 162
    {15, {0, 2, 0}},  // 109
    {18, {0, 9, 0}},  // shown by no hotspot
    {19, {0, 9, 0}},  // shown by no hotspot
    {21, {0, 6, 76}},  // 107
    {22, {0, 1, 0}},  // 63, 126
    {23, {0, 4, 22}},  // 25, 58
    {24, {0, 9, 0}},  // 53, 54, 56, 60
    {27, {0, 6, 0}},  // 103
    {28, {0, 6, 0}},  // 151, 152, 153
    {29, {0, 0, 53}},  // 24
    {31, {0, 0, 1}},  // 62
    {32, {1, 0, 0}},  // 81, 91
    {34, {1, 0, 0}},  // 128, 143
    {35, {0, -1, 0}},  // 66, 85, 130
    {36, {0, 6, 0}},  // 67
    {37, {1, 0, 0}},  // 59, 78, 79
    {38, {0, 6, 0}},  // 104
    {39, {0, 128, 0}},  // 115
    {42, {0, -1, 0}},  // 160
    {43, {1, 0, 0}},  // 133, 161
    {45, {1, 0, 0}},  // 102, 106
    {48, {1, 0, 0}},  // 80, 101
    {49, {0, 6, 0}},  // 99
    {52, {0, 4, 11}},  // 22, 148
    {53, {0, 4, 47}},  // 61, 88
    {54, {0, -1, 0}},  // 92
    {55, {0, 9, 0}},  // shown by no hotspot
    {63, {0, 9, 0}},  // shown by no hotspot
    {64, {0, 0, 70}},  // 21, 157
    {67, {0, 4, 70}},  // 20, 93
    {71, {0, 6, 0}},  // 83, 84
    {72, {0, -1, 0}},  // 146, 149
    {73, {0, 0, 82}},  // 96
    {75, {0, 0, 82}},  // 98
    {77, {1, 128, 0}},  // 131, 135
    {79, {0, 6, 17}},  // 116
    {82, {0, 4, 91}},  // 94
    {83, {0, 6, 0}},  // 82
    {84, {0, -1, 0}},  // 144, 145
    {85, {1, 128, 0}},  // 100, 118
    {86, {0, 3, 0}},  // 65
    {88, {0, 10, 0}},  // 110
    {89, {1, 0, 0}},  // 134, 164
    {91, {0, 6, 0}},  // 95
    {93, {0, 9, 0}},  // 68, 77
    {94, {0, 4, 0}},  // 76
    {96, {0, 9, 0}},  // 90
    {99, {0, 9, 0}},  // 64, 147
};
// clang-format on

struct Point {
    // The zero defaults let a table row write {} for a point it has no use for.
    std::int16_t x = 0;
    std::int16_t y = 0;
};
struct Extent {
    std::int16_t width = 0;
    std::int16_t height = 0;
};
// An empty Place is not a marker of its own. It reads as the point (0, 0) with facing 0, which is
// FACING_LEFT, so code that uses a place has to know that the row really fills it.
struct Place {
    // walkTo moves two pixels at a time across and compares x for equality, so the distance
    // between start and goal must be even. Every x filled in below is even, as is the starting
    // heroX of 118; an odd one would be stepped over and not met.
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t facing = 0;
};

// One hotspot: name, thing, showMask, piece in the overlay picture, size,
// place on screen, target room, arrival there, walk point.
struct HotspotRow {
    // The name comes first here for easier reading, while the Hotspot record starts with the
    // thing. toHotspot puts the values into the right fields, so this order has no effect on the
    // file layout.
    TextKey name;
    std::int16_t thing;
    // 4 and 9 are MASK_TAKEABLE and MASK_DECOR from state_block.h. No row starts with
    // MASK_REMOVED, since nothing has been taken at the start of a new game.
    std::int16_t showMask;
    Point piece;
    Extent size;
    Point screen;
    // Index into ROOMS, with 0 on the rows that lead nowhere. Index 0 is a filler record there,
    // without pictures or hotspots.
    std::int16_t targetRoom;
    // Coordinates in the target room, not in the room that holds the hotspot. The front door,
    // hotspot 59, arrives at (226, 98) in room 4, which is the walk point of hotspot 78, the door
    // leading back. If one of such a pair is moved, the other has to follow.
    Place arrive;
    // Coordinates in the hotspot's own room. The point has to be standable by that room's walk
    // table, because walkTo leaves its loop only on arrival or on a key or click. After the loop
    // it puts the hero exactly here in any case, with this facing.
    Place walk;
};

// clang-format off
constexpr HotspotRow HOTSPOTS[] = {
    // The dialog buttons, the keypad, the inventory items, the panel buttons,
    // the inventory arrows and rows.
    /* 0 */ {EMPTY_NAME, 100, 0, {}, {35, 11}, {224, 159}, 0, {}, {}},
    /* 1 */ {EMPTY_NAME, 100, 0, {}, {35, 11}, {264, 160}, 0, {}, {}},
    /* 2 */ {NAME("1"), 100, 0, {}, {23, 11}, {224, 147}, 0, {}, {}},
    /* 3 */ {NAME("2"), 100, 0, {}, {23, 11}, {250, 147}, 0, {}, {}},
    /* 4 */ {NAME("3"), 100, 0, {}, {23, 11}, {276, 147}, 0, {}, {}},
    /* 5 */ {NAME("4"), 100, 0, {}, {23, 11}, {224, 159}, 0, {}, {}},
    /* 6 */ {NAME("5"), 100, 0, {}, {23, 11}, {250, 159}, 0, {}, {}},
    /* 7 */ {NAME("6"), 100, 0, {}, {23, 11}, {276, 159}, 0, {}, {}},
    /* 8 */ {NAME("7"), 100, 0, {}, {23, 11}, {224, 171}, 0, {}, {}},
    /* 9 */ {NAME("8"), 100, 0, {}, {23, 11}, {250, 171}, 0, {}, {}},
    /* 10 */ {NAME("9"), 100, 0, {}, {23, 11}, {276, 171}, 0, {}, {}},
    /* 11 */ {EMPTY_NAME, 100, 0, {}, {23, 11}, {224, 183}, 0, {}, {}},
    /* 12 */ {NAME("0"), 100, 0, {}, {23, 11}, {250, 183}, 0, {}, {}},
    /* 13 */ {EMPTY_NAME, 100, 0, {}, {23, 11}, {276, 183}, 0, {}, {}},
    /* 14 */ {NAME("Notiz "), 59, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 15 */ {NAME("Zertifikat "), 97, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 16 */ {NAME("Brief "), 8, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 17 */ {NAME("Broschüre "), 14, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 18 */ {NAME("Schüssel "), 70, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 19 */ {NAME("Telefonbuch "), 81, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 20 */ {NAME("Schneebesen "), 67, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 21 */ {NAME("Sahne "), 64, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 22 */ {NAME("Kugelschreiber "), 52, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 23 */ {NAME("Geldbeutel "), 33, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 24 */ {NAME("Feuerzeug "), 29, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 25 */ {NAME("Fahrradpumpe "), 23, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 26 */ {NAME("Erdbeeren "), 20, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 27 */ {NAME("Briefpapier "), 11, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 28 */ {NAME("Briefmarke "), 10, 0, {}, {0, 0}, {0, 0}, 0, {}, {}},
    /* 29 */ {NAME("Autoschlüssel "), 1, 0, {}, {0, 0}, {0, 0}, 16, {}, {}},
    /* 30 */ {NAME("Untersuche "), 100, 0, {}, {30, 15}, {16, 144}, 0, {}, {}},
    /* 31 */ {NAME("Benutze "), 100, 0, {}, {30, 15}, {52, 144}, 0, {}, {}},
    /* 32 */ {NAME("Öffne/Schliesse "), 100, 0, {}, {30, 15}, {88, 144}, 0, {}, {}},
    /* 33 */ {NAME("Gehe zu "), 100, 0, {}, {30, 15}, {124, 144}, 0, {}, {}},
    /* 34 */ {NAME("Lies "), 100, 0, {}, {30, 15}, {160, 144}, 0, {}, {}},
    /* 35 */ {NAME("Nimm (etwas aus) "), 100, 0, {}, {30, 15}, {16, 162}, 0, {}, {}},
    /* 36 */ {NAME("Schreibe "), 100, 0, {}, {30, 15}, {52, 162}, 0, {}, {}},
    /* 37 */ {NAME("Kaufe "), 100, 0, {}, {30, 15}, {88, 162}, 0, {}, {}},
    /* 38 */ {NAME("Setze Dich auf/Stehe auf von "), 100, 0, {}, {30, 15}, {124, 162}, 0, {}, {}},
    /* 39 */ {NAME("Speichern "), 100, 0, {}, {30, 15}, {160, 162}, 0, {}, {}},
    /* 40 */ {NAME("mit "), 100, 0, {}, {30, 15}, {16, 180}, 0, {}, {}},
    /* 41 */ {NAME("Ja "), 100, 0, {}, {30, 15}, {52, 180}, 0, {}, {}},
    /* 42 */ {NAME("Nein "), 100, 0, {}, {30, 15}, {88, 180}, 0, {}, {}},
    /* 43 */ {BLANK_BUTTON_13, 100, 0, {}, {30, 15}, {124, 180}, 0, {}, {}},
    /* 44 */ {BLANK_BUTTON_14, 100, 0, {}, {30, 15}, {160, 180}, 0, {}, {}},
    /* 45 */ {SCROLL_UP_LABEL, 100, 0, {}, {11, 25}, {203, 143}, 0, {}, {}},
    /* 46 */ {SCROLL_DOWN_LABEL, 100, 0, {}, {11, 25}, {203, 172}, 0, {}, {}},
    /* 47 */ {EMPTY_NAME, 100, 0, {}, {86, 7}, {218, 146}, 0, {}, {}},
    /* 48 */ {EMPTY_NAME, 100, 0, {}, {86, 7}, {218, 154}, 0, {}, {}},
    /* 49 */ {EMPTY_NAME, 100, 0, {}, {86, 7}, {218, 162}, 0, {}, {}},
    /* 50 */ {EMPTY_NAME, 100, 0, {}, {86, 7}, {218, 170}, 0, {}, {}},
    /* 51 */ {EMPTY_NAME, 100, 0, {}, {86, 7}, {218, 178}, 0, {}, {}},
    /* 52 */ {EMPTY_NAME, 100, 0, {}, {86, 7}, {218, 186}, 0, {}, {}},
    // The rooms' objects; each room owns one run of them (see the room table).
    /* 53 */ {NAME("Nix "), 24, 9, {0, 27}, {29, 14}, {101, 12}, 0, {}, {}},
    /* 54 */ {NAME("Nix "), 24, 9, {0, 42}, {29, 9}, {190, 25}, 0, {}, {}},
    /* 55 */ {NAME("Nix "), 26, 9, {101, 76}, {20, 20}, {144, 21}, 0, {}, {}},
    /* 56 */ {NAME("Nix "), 24, 9, {0, 0}, {25, 24}, {162, 28}, 0, {}, {}},
    /* 57 */ {NAME("Nix "), 25, 9, {44, 0}, {30, 22}, {84, 52}, 0, {}, {}},
    /* 58 */ {NAME("Fahrradpumpe "), 23, 4, {154, 29}, {16, 2}, {198, 71}, 0, {}, {178, 100, 1}},
    /* 59 */ {NAME("Haustür "), 37, 128, {0, 107}, {27, 35}, {161, 53}, 4, {226, 98, 3}, {174, 96, 2}},
    /* 60 */ {NAME("Nix "), 24, 9, {0, 52}, {17, 49}, {146, 40}, 0, {}, {}},
    /* 61 */ {NAME("Laubhaufen "), 53, 4, {217, 64}, {43, 17}, {263, 79}, 0, {}, {300, 110, 2}},
    /* 62 */ {NAME("Garage "), 31, 128, {215, 0}, {47, 39}, {25, 58}, 16, {0, 0, 0}, {48, 98, 2}},
    /* 63 */ {NAME("Fahrrad "), 22, -1, {44, 23}, {48, 28}, {188, 73}, 10, {160, 120, 1}, {178, 100, 1}},
    /* 64 */ {NAME("Zaun "), 99, 9, {96, 0}, {99, 16}, {199, 93}, 0, {}, {}},
    /* 65 */ {NAME("Typ "), 86, 4, {48, 53}, {18, 52}, {123, 65}, 0, {}, {166, 115, 0}},
    /* 66 */ {NAME("Haltestelle "), 35, -1, {107, 24}, {17, 48}, {297, 72}, 11, {160, 114, 1}, {300, 114, 3}},
    /* 67 */ {NAME("Haus "), 36, 0, {0, 0}, {168, 92}, {71, 2}, 0, {}, {174, 110, 2}},
    /* 68 */ {EMPTY_NAME, 93, 9, {106, 95}, {19, 20}, {266, 1}, 0, {}, {}},
    /* 69 */ {NAME("Bild "), 6, 0, {0, 0}, {65, 18}, {127, 31}, 0, {}, {160, 98, 2}},
    /* 70 */ {NAME("Fenster "), 92, 128, {53, 88}, {32, 39}, {81, 19}, 0, {}, {98, 98, 2}},
    /* 71 */ {NAME("Schalter "), 65, 128, {111, 142}, {8, 8}, {193, 57}, 0, {}, {198, 98, 2}},
    /* 72 */ {NAME("Foto "), 30, 0, {0, 0}, {19, 15}, {115, 53}, 0, {}, {124, 98, 2}},
    /* 73 */ {NAME("Aquarium "), 0, 0, {0, 0}, {33, 18}, {136, 51}, 0, {}, {154, 98, 2}},
    /* 74 */ {NAME("Schublade "), 68, 128, {54, 130}, {32, 11}, {113, 71}, 0, {}, {130, 98, 2}},
    /* 75 */ {NAME("Schublade "), 69, 128, {54, 142}, {32, 11}, {144, 71}, 0, {}, {160, 98, 2}},
    /* 76 */ {NAME("Riss "), 94, 4, {88, 99}, {16, 59}, {250, 25}, 0, {}, {226, 98, 2}},
    /* 77 */ {EMPTY_NAME, 93, 9, {152, 133}, {21, 31}, {44, 62}, 0, {}, {}},
    /* 78 */ {NAME("Tür "), 37, 128, {0, 0}, {73, 71}, {204, 24}, 3, {178, 103, 3}, {226, 98, 2}},
    /* 79 */ {NAME("Tür "), 37, 0, {106, 117}, {20, 19}, {222, 76}, 3, {178, 103, 3}, {226, 98, 2}},
    /* 80 */ {NAME("Tür "), 48, 128, {80, 0}, {64, 84}, {253, 24}, 7, {64, 108, 1}, {276, 108, 1}},
    /* 81 */ {NAME("Tür "), 32, 128, {0, 75}, {42, 89}, {7, 20}, 5, {224, 103, 0}, {60, 110, 0}},
    /* 82 */ {NAME("Tisch "), 83, -1, {176, 1}, {83, 32}, {108, 83}, 0, {}, {154, 98, 3}},
    /* 83 */ {NAME("Sessel "), 71, -1, {175, 77}, {48, 57}, {69, 71}, 0, {}, {94, 98, 3}},
    /* 84 */ {NAME("Sessel "), 71, 6, {133, 103}, {26, 17}, {78, 86}, 0, {}, {94, 98, 3}},
    /* 85 */ {NAME("Haltestelle "), 35, 0, {0, 0}, {17, 30}, {146, 34}, 0, {}, {154, 95, 2}},
    /* 86 */ {NAME("Kompost "), 47, 0, {0, 0}, {22, 16}, {64, 70}, 0, {}, {104, 95, 0}},
    /* 87 */ {NAME("Erdbeeren "), 20, 0, {0, 0}, {59, 20}, {177, 72}, 0, {}, {206, 95, 2}},
    /* 88 */ {NAME("Laubhaufen "), 53, 4, {195, 70}, {60, 21}, {101, 73}, 0, {}, {130, 95, 2}},
    /* 89 */ {NAME("Baum "), 3, 0, {0, 0}, {18, 104}, {46, 0}, 0, {}, {104, 103, 0}},
    /* 90 */ {NAME("Zaun "), 96, 0, {0, 0}, {40, 38}, {0, 70}, 0, {}, {104, 103, 0}},
    /* 91 */ {NAME("Tür "), 32, 128, {275, 0}, {38, 85}, {246, 23}, 4, {48, 110, 1}, {224, 103, 1}},
    /* 92 */ {NAME("Liege "), 54, -1, {204, 119}, {88, 27}, {96, 95}, 0, {}, {146, 103, 3}},
    /* 93 */ {NAME("Schneebesen "), 67, 4, {276, 107}, {16, 21}, {112, 29}, 0, {}, {120, 100, 2}},
    /* 94 */ {NAME("Teller "), 82, 4, {147, 5}, {23, 8}, {118, 61}, 0, {}, {130, 100, 2}},
    /* 95 */ {NAME("Wasserhahn "), 91, -1, {204, 107}, {16, 20}, {101, 50}, 0, {}, {110, 100, 2}},
    /* 96 */ {NAME("Spüle "), 73, 0, {0, 0}, {51, 8}, {76, 64}, 0, {}, {110, 100, 2}},
    /* 97 */ {NAME("Backofen "), 2, 128, {108, 80}, {25, 24}, {127, 71}, 0, {}, {140, 100, 2}},
    /* 98 */ {NAME("Spülmaschine "), 75, 0, {0, 0}, {26, 26}, {155, 70}, 0, {}, {168, 100, 2}},
    /* 99 */ {NAME("Kühlschrank "), 49, 8, {0, 5}, {36, 64}, {41, 33}, 0, {}, {60, 100, 2}},
    /* 100 */ {NAME("Treppe "), 85, 0, {0, 0}, {66, 93}, {227, 16}, 9, {58, 115, 1}, {212, 100, 1}},
    /* 101 */ {NAME("Tür "), 48, 128, {236, 5}, {32, 100}, {7, 13}, 4, {276, 108, 0}, {64, 108, 0}},
    /* 102 */ {NAME("Tür "), 45, 128, {301, 5}, {16, 93}, {301, 31}, 8, {54, 112, 1}, {276, 124, 1}},
    /* 103 */ {NAME("Feuerloescher "), 27, 8, {0, 35}, {21, 34}, {56, 39}, 0, {}, {66, 105, 2}},
    /* 104 */ {NAME("Heizanlage "), 38, 8, {71, 92}, {64, 36}, {226, 68}, 0, {}, {258, 105, 2}},
    /* 105 */ {NAME("Steckdose "), 76, 0, {0, 0}, {12, 13}, {294, 92}, 0, {}, {270, 105, 1}},
    /* 106 */ {NAME("Tür "), 45, 0, {0, 0}, {29, 81}, {9, 24}, 7, {276, 124, 0}, {54, 112, 0}},
    /* 107 */ {NAME("Elektroheizung "), 21, 8, {159, 94}, {62, 28}, {70, 79}, 0, {}, {96, 105, 2}},
    /* 108 */ {NAME("Poster "), 61, -1, {0, 0}, {64, 28}, {86, 10}, 0, {}, {118, 115, 2}},
    /* 109 */ {NAME("Box "), 15, 128, {254, 107}, {32, 10}, {94, 41}, 0, {}, {110, 115, 2}},
    /* 110 */ {NAME("Vogel "), 88, 10, {164, 5}, {26, 15}, {150, 51}, 0, {}, {200, 100, 0}},
    /* 111 */ {NAME("Pinwand "), 60, 0, {0, 0}, {23, 26}, {50, 42}, 0, {}, {62, 110, 2}},
    /* 112 */ {NAME("Fenster "), 16, 128, {252, 2}, {55, 56}, {179, 15}, 0, {}, {204, 100, 2}},
    /* 113 */ {NAME("Computer "), 17, 0, {0, 0}, {35, 28}, {110, 44}, 0, {}, {172, 115, 0}},
    /* 114 */ {NAME("Telefon "), 80, -1, {0, 0}, {16, 10}, {81, 63}, 0, {}, {84, 110, 2}},
    /* 115 */ {NAME("Heizung "), 39, 0, {0, 0}, {52, 22}, {177, 71}, 0, {}, {204, 100, 2}},
    /* 116 */ {NAME("Tastatur "), 79, 8, {165, 90}, {22, 29}, {134, 67}, 0, {}, {172, 115, 0}},
    /* 117 */ {NAME("Stuhl "), 78, 0, {0, 0}, {28, 45}, {110, 69}, 0, {}, {172, 115, 0}},
    /* 118 */ {NAME("Tür "), 85, 128, {34, 0}, {32, 94}, {1, 23}, 7, {212, 100, 0}, {58, 115, 0}},
    /* 119 */ {NAME("Bett "), 4, 8, {69, 0}, {87, 53}, {233, 73}, 0, {}, {208, 110, 1}},
    /* 120 */ {NAME("Einwurfschlitz "), 9, 128, {187, 3}, {32, 8}, {149, 64}, 0, {}, {166, 120, 2}},
    /* 121 */ {NAME("Briefkasten "), 9, 0, {0, 0}, {39, 27}, {145, 61}, 0, {}, {166, 120, 2}},
    /* 122 */ {NAME("Tür "), 41, 128, {130, 0}, {41, 69}, {263, 42}, 0, {}, {284, 120, 2}},
    /* 123 */ {NAME("Schild "), 66, 0, {0, 0}, {33, 19}, {65, 61}, 0, {}, {80, 120, 2}},
    /* 124 */ {NAME("Tür "), 40, 128, {0, 0}, {52, 71}, {54, 41}, 0, {}, {80, 120, 2}},
    /* 125 */ {NAME("Müll "), 58, 0, {0, 0}, {24, 34}, {177, 83}, 0, {}, {190, 120, 2}},
    /* 126 */ {NAME("Fahrrad "), 22, 0, {0, 0}, {45, 43}, {0, 76}, 3, {178, 100, 3}, {24, 120, 2}},
    /* 127 */ {NAME("Zigarette "), 98, 0, {0, 0}, {7, 1}, {167, 115}, 0, {}, {172, 120, 2}},
    /* 128 */ {NAME("Tür "), 34, 128, {0, 1}, {41, 71}, {26, 39}, 13, {252, 100, 0}, {46, 114, 2}},
    /* 129 */ {NAME("Tür "), 7, 128, {52, 0}, {51, 72}, {204, 38}, 0, {}, {230, 114, 2}},
    /* 130 */ {NAME("Haltestelle "), 35, -1, {120, 0}, {21, 77}, {141, 41}, 3, {300, 114, 0}, {162, 114, 3}},
    /* 131 */ {NAME("Strasse "), 77, 0, {0, 0}, {30, 20}, {290, 104}, 12, {30, 118, 1}, {290, 114, 1}},
    /* 132 */ {NAME("Broschüre "), 14, 9, {0, 149}, {16, 13}, {181, 59}, 0, {}, {}},
    /* 133 */ {NAME("Tür "), 43, 128, {0, 0}, {36, 63}, {55, 38}, 14, {162, 119, 2}, {74, 118, 2}},
    /* 134 */ {NAME("Tür "), 89, 128, {0, 65}, {33, 61}, {287, 48}, 15, {260, 105, 0}, {300, 118, 2}},
    /* 135 */ {NAME("Strasse "), 77, 0, {0, 0}, {30, 20}, {0, 108}, 11, {290, 114, 0}, {30, 118, 0}},
    /* 136 */ {NAME("Matratze "), 57, 0, {0, 0}, {63, 9}, {62, 69}, 0, {}, {90, 90, 2}},
    /* 137 */ {NAME("Bett "), 5, 0, {0, 0}, {71, 19}, {54, 66}, 0, {}, {90, 90, 2}},
    /* 138 */ {NAME("Matratze "), 57, 0, {0, 0}, {61, 10}, {140, 69}, 0, {}, {176, 90, 2}},
    /* 139 */ {NAME("Bett "), 5, 0, {0, 0}, {63, 20}, {143, 65}, 0, {}, {176, 90, 2}},
    /* 140 */ {NAME("Kühlschrank "), 51, 0, {0, 0}, {31, 56}, {238, 31}, 0, {}, {252, 90, 2}},
    /* 141 */ {NAME("Kühlschrank "), 50, 0, {0, 0}, {31, 61}, {206, 27}, 0, {}, {222, 90, 2}},
    /* 142 */ {NAME("Verkaeufer "), 87, 0, {0, 0}, {18, 63}, {125, 33}, 0, {}, {134, 100, 2}},
    /* 143 */ {NAME("Tür "), 34, 128, {35, 70}, {44, 91}, {276, 18}, 11, {46, 114, 3}, {252, 100, 1}},
    /* 144 */ {NAME("Tisch "), 84, -1, {202, 18}, {75, 27}, {211, 98}, 0, {}, {250, 111, 3}},
    /* 145 */ {NAME("Tisch "), 84, -1, {152, 22}, {44, 25}, {168, 101}, 0, {}, {190, 111, 3}},
    /* 146 */ {NAME("Sessel "), 72, -1, {0, 2}, {47, 45}, {9, 82}, 0, {}, {32, 111, 3}},
    /* 147 */ {EMPTY_NAME, 99, 9, {98, 22}, {45, 25}, {107, 102}, 0, {}, {}},
    /* 148 */ {NAME("Kugelschreiber "), 52, 4, {10, 70}, {9, 8}, {124, 104}, 0, {}, {128, 111, 3}},
    /* 149 */ {NAME("Sessel "), 72, -1, {48, 0}, {47, 48}, {57, 80}, 0, {}, {80, 111, 3}},
    /* 150 */ {NAME("Regal "), 62, 0, {0, 0}, {69, 41}, {64, 11}, 0, {}, {130, 104, 2}},
    /* 151 */ {NAME("Feuerloescher "), 28, 0, {47, 68}, {15, 28}, {260, 35}, 0, {}, {268, 104, 2}},
    /* 152 */ {NAME("Feuerloescher "), 28, 0, {26, 68}, {16, 29}, {244, 35}, 0, {}, {252, 104, 2}},
    /* 153 */ {NAME("Feuerloescher "), 28, 0, {3, 68}, {19, 28}, {228, 39}, 0, {}, {238, 104, 2}},
    /* 154 */ {NAME("Klingel "), 46, 0, {0, 0}, {13, 10}, {192, 64}, 0, {}, {198, 104, 2}},
    /* 155 */ {NAME("Kasse "), 44, 0, {0, 0}, {26, 19}, {53, 64}, 0, {}, {66, 122, 2}},
    /* 156 */ {NAME("Sprühsahne "), 74, 0, {0, 0}, {8, 12}, {127, 78}, 0, {}, {132, 104, 2}},
    /* 157 */ {NAME("Sahne "), 64, 0, {0, 0}, {18, 10}, {108, 81}, 0, {}, {130, 104, 2}},
    /* 158 */ {NAME("Briefpapier "), 13, 0, {0, 0}, {14, 10}, {85, 86}, 0, {}, {130, 107, 0}},
    /* 159 */ {NAME("Briefpapier "), 12, 0, {0, 0}, {12, 9}, {80, 95}, 0, {}, {130, 114, 0}},
    /* 160 */ {NAME("Inge "), 42, -1, {119, 65}, {23, 66}, {9, 48}, 0, {}, {20, 122, 2}},
    /* 161 */ {NAME("Tür "), 43, 0, {0, 0}, {320, 7}, {0, 122}, 12, {74, 118, 3}, {160, 122, 3}},
    /* 162 */ {NAME("Broschüre "), 14, 4, {0, 149}, {16, 13}, {181, 59}, 0, {}, {206, 95, 2}},
    /* 163 */ {NAME("Waschmaschine "), 90, 0, {0, 0}, {99, 29}, {181, 60}, 0, {}, {230, 100, 3}},
    /* 164 */ {NAME("Tür "), 89, 128, {0, 65}, {33, 61}, {287, 48}, 12, {300, 118, 3}, {260, 105, 1}},
};
// clang-format on
static_assert(std::size(HOTSPOTS) == HOTSPOT_COUNT);

// clang-format off
constexpr RoomRecord ROOMS[] = {
    // background, overlay, entry message, first hotspot, count, walk table, hero, perspective
    /* 0 */ {0, 0, 0, 0, 0, 0, 0, 128},
    /* 1 notary */ {0x020A, 0x021C, 0, 0, 0, 0, 0, 128},
    /* 2 verdict */ {0x020A, 0x021C, 0, 0, 0, 0, 0, 128},
    /* 3 house front */ {0x035C, 0x036C, 0, 53, 15, 0x085C, 1, 112},
    /* 4 living room */ {0x0491, 0x04A5, 0, 68, 17, 0x088C, 1, 160},
    /* 5 garden */ {0x0310, 0x0322, 0, 85, 8, 0x0844, 1, 160},
    /* 6 Lolita ending */ {0x0310, 0x0322, 0, 0, 0, 0x0844, 0, 160},
    /* 7 kitchen */ {0x0421, 0x0433, 0, 93, 10, 0x0880, 1, 160},
    /* 8 cellar */ {0x03E8, 0x03FA, 0x32ED, 103, 5, 0x087C, 1, 160},
    /* 9 computer room */ {0x024F, 0x0263, 0x3406, 108, 12, 0x0828, 1, 160},
    /* 10 snack bar */ {0x03A0, 0x03B2, 0, 120, 8, 0x0870, 1, 160},
    /* 11 shops */ {0x028A, 0x029E, 0, 128, 4, 0x083C, 1, 160},
    /* 12 shops */ {0x02B1, 0x02C5, 0, 132, 4, 0x0840, 1, 160},
    /* 13 furniture shop */ {0x0336, 0x0348, 0x3D91, 136, 14, 0x084C, 1, 160},
    /* 14 Inge's shop */ {0x03C6, 0x03D6, 0x3BD6, 150, 12, 0x0874, 1, 160},
    /* 15 laundromat */ {0, 0, 0, 162, 3, 0x0888, 1, 160},
    /* 16 car ride */ {0x0230, 0x0230, 0, 0, 0, 0, 0, 160},
};
// clang-format on
static_assert(std::size(ROOMS) == ROOM_COUNT);

// Spreads the nested groups of a row over the flat record. Being constexpr, it lets the whole
// initial block be worked out by the compiler.
constexpr Hotspot toHotspot(const HotspotRow& r) {
    // The member defaults set every field to 0, so a field added to Hotspot without an assignment
    // below would stay 0 in all hotspots and raise no error.
    Hotspot h;
    h.thing = r.thing;
    h.showMask = r.showMask;
    h.pieceX = r.piece.x;
    h.pieceY = r.piece.y;
    h.width = r.size.width;
    h.height = r.size.height;
    h.x = r.screen.x;
    h.y = r.screen.y;
    // Only the key goes into the block. The text is looked up when it is needed, which keeps the
    // record at its fixed 32 bytes.
    h.name = r.name;
    h.targetRoom = r.targetRoom;
    h.arriveX = r.arrive.x;
    h.arriveY = r.arrive.y;
    h.arriveFacing = r.arrive.facing;
    h.walkX = r.walk.x;
    h.walkY = r.walk.y;
    h.walkFacing = r.walk.facing;
    return h;
}

// Puts the three tables and the few globals that do not start at 0 into a zeroed block. THINGS is
// sparse and placed by number, whereas HOTSPOTS and ROOMS must be complete and in order.
constexpr StateBlock buildInitialBlock() {
    StateBlock b{};
    // Things without a row keep the zeros of b, which means plain, closed and without a partner. A
    // number outside 0 to 100 cannot slip through, since an access past the array is an error
    // during constant evaluation.
    for (const ThingRow& t : THINGS) b.things[static_cast<std::size_t>(t.thing)] = t.record;
    // The position of a row decides its hotspot number; the numbers in the row comments are only
    // labels. A row inserted in the middle would shift all later hotspots away from the numbers
    // that scripts, room runs and saved games use.
    for (std::size_t i = 0; i < b.hotspots.size(); ++i) b.hotspots[i] = toHotspot(HOTSPOTS[i]);
    for (std::size_t i = 0; i < b.rooms.size(); ++i) b.rooms[i] = ROOMS[i];
    // A new game opens with the notary (scene 1); the hero is first drawn in
    // front of the house, facing the viewer, carrying only the note.
    b.currentRoom = 1;
    // This spot is standable in room 3: the footprint covers columns 98 to 136, where the floor
    // starts at row 110, and heroY is 115.
    b.heroX = 118;
    b.heroY = 115;
    b.heroFacing = FACING_TOWARD;
    // Item k is hotspot 14 + k, so item 0 is hotspot 14, the note. The other fifteen entries stay
    // 0.
    b.carried[0] = 1;
    b.perspectiveBase = 96;
    return b;
}

// Declaring the block constexpr forces the compiler to evaluate buildInitialBlock, so a bad index
// in the tables breaks the build and not the running game. The constant is also ready before any
// dynamic initialiser runs.
constexpr StateBlock INITIAL_BLOCK = buildInitialBlock();

// Each room's run of hotspots follows the previous one: together they cover
// the room hotspots exactly once.
consteval bool roomRunsTileTheRoomHotspots() {
    // The first 53 hotspots belong to the interface and the inventory, and no room owns them.
    int next = HOTSPOT_ROOM_FIRST;
    for (const RoomRecord& r : ROOMS) {
        // Rooms 0, 1, 2, 6 and 16 have no hotspots and give 0 as their first one, which would fail
        // the comparison below.
        if (r.hotspotCount == 0) continue;
        // Room 3 starts at 53 and has 15 hotspots, so room 4 must start at 68; its 17 lead to 85
        // for room 5, and so on. This needs the rooms to stand in the order of their runs.
        if (r.firstHotspot != next) return false;
        next += r.hotspotCount;
    }
    // The last run, room 15 with 162 + 3, has to end at 165. Otherwise some hotspots would belong
    // to no room, or a run would reach past the table.
    return next == HOTSPOT_COUNT;
}
// Giving a room one more hotspot means raising its count and the first hotspot of all later rooms
// that have any.
static_assert(roomRunsTileTheRoomHotspots());

// Linear search that returns the first entry with the key, or nullptr if there is none. An entry
// with an empty text still yields a valid pointer, so callers must test the pointer and not the
// first character to learn whether a key exists.
template <std::size_t N>
const char* findText(const TextEntry (&table)[N], TextKey key) {
    for (const TextEntry& e : table) {
        if (e.key == key) return e.text;
    }
    return nullptr;
}

}  // namespace

// Hands out the constant itself, so a caller that wants to change something has to copy it first,
// as stateBlock does. The function is not constexpr, so static initialisers in other source files
// cannot count on stateBlock being filled already.
const StateBlock& initialStateBlock() {
    return INITIAL_BLOCK;
}

// The running block starts as the initial world, so it lives beside it.
StateBlock stateBlock = initialStateBlock();

// Overwrites the whole block, including position, penalties and inventory. It does not touch state
// kept elsewhere, such as pendingPenalty, which has its own reset.
void resetStateBlock() {
    stateBlock = initialStateBlock();
}

// Tells which table a key comes from: 0x0230 is a picture file, 0x32ED an entry message. The
// tables are searched in the same order as in textForKey, so kind and text agree even if a key
// stood in two of them.
TextKind textKind(TextKey key) {
    // 0 is the value of a field without a text, such as the entry message of most rooms.
    if (key == 0) return TextKind::None;
    if (findText(PICTURE_FILES, key) != nullptr) return TextKind::PictureFile;
    if (findText(NAMES, key) != nullptr) return TextKind::Name;
    if (findText(ENTRY_MESSAGES, key) != nullptr) return TextKind::EntryMessage;
    // An unknown key gives the same answer as 0. A caller checking a loaded block has to test for
    // 0 itself if it wants to tell the two apart.
    return TextKind::None;
}

// Returns nullptr for key 0 and for a key in none of the tables. The texts in this file come from
// PC() and have static storage, so those pointers stay valid and must not be freed.
const char* textForKey(TextKey key) {
    if (key == 0) return nullptr;
    if (const char* t = findText(PICTURE_FILES, key)) return t;
    if (const char* t = findText(NAMES, key)) return t;
    return findText(ENTRY_MESSAGES, key);
}

// The result is a view of a constant table. Rooms 5 and 6 both hold 0x0844 and so get the same
// one.
std::span<const WalkPair> walkTableForKey(WalkKey key) {
    for (const WalkEntry& e : WALK_TABLES) {
        if (e.key == key) return e.table;
    }
    // Reached by unknown keys and by 0, which rooms without a walking hero such as 1, 2 and 16
    // hold; no entry uses 0, so it needs no test of its own.
    return {};
}

// An empty span can stand for "not found" only because walkTablesCoverTheScreen lets no empty
// table through. Key 0 gives false, although it is a regular value in a room record.
bool isWalkKey(WalkKey key) {
    return !walkTableForKey(key).empty();
}

// Lists picture files first, then names, then entry messages, each in table order. 0 is not added,
// and the list is not sorted by value across the tables.
std::span<const TextKey> listedTextKeys() {
    // The array must be static, because the returned span only points at it; a plain local would
    // be gone when the function returns. The lambda is run by the compiler, so calls cost nothing
    // but the return.
    static constexpr auto KEYS = [] {
        // The size is the sum of the three tables, so the loops below fill the array exactly, and
        // it grows by itself with each new entry.
        std::array<TextKey, std::size(PICTURE_FILES) + std::size(NAMES) + std::size(ENTRY_MESSAGES)>
            keys{};
        std::size_t n = 0;
        for (const TextEntry& e : PICTURE_FILES) keys[n++] = e.key;
        for (const TextEntry& e : NAMES) keys[n++] = e.key;
        for (const TextEntry& e : ENTRY_MESSAGES) keys[n++] = e.key;
        return keys;
    }();
    return KEYS;
}

// Built like listedTextKeys, with the keys in the order of WALK_TABLES. Key 0 is absent here too,
// so a check against this list has to accept 0 separately for rooms without a walk table.
std::span<const WalkKey> listedWalkKeys() {
    static constexpr auto KEYS = [] {
        std::array<WalkKey, std::size(WALK_TABLES)> keys{};
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = WALK_TABLES[i].key;
        return keys;
    }();
    return KEYS;
}

// Reads the name from the block it is given and not from the running stateBlock, so it also works
// on a block that has only just been loaded. With the initial world, hotspot 62 gives "Garage ".
const char* hotspotName(const StateBlock& block, int hotspot) {
    // A number outside 0 to 164 gives an empty text, so callers can pass a "no hotspot" value such
    // as -1 without a check.
    if (hotspot < 0 || hotspot >= HOTSPOT_COUNT) return "";
    const char* text = textForKey(block.hotspots[static_cast<std::size_t>(hotspot)].name);
    // A name key of 0 or one that no table lists comes back as nullptr from textForKey. Turning it
    // into an empty text means the result can be drawn or measured without a null test.
    return text != nullptr ? text : "";
}

}  // namespace zalt
