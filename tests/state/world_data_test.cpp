// The initial world: the built new-game file, the keys the block names, and
// the texts and walk tables exactly as the game's data holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/game_files.h"
#include "state/object_names.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt {
namespace {

// Compares the built-in world data with the built new-game file and checks that its tables agree
// with each other. The block's key fields are looked up by kind, the sorted key lists are measured
// against the lengths of the texts and walk tables they lead to, and selected texts, names and
// links are compared with literal values. The tests only read the initial block or change a copy
// of it, so they need no particular order.
TEST(WorldData, BuiltNewGameFileIsTheBlockInMemory) {
    std::ifstream in(std::string(ZALT_GAME_DIR) + "/zalt.dat", std::ios::binary);
    ASSERT_TRUE(in) << "zalt.dat was not built into " << ZALT_GAME_DIR;
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    StateBytes expected{};
    toBytes(initialStateBlock(), expected);
    // This has to stop the test on a mismatch: std::equal takes its length from the file alone and
    // would read past the end of expected if the file were longer.
    ASSERT_EQ(file.size(), STATE_BLOCK_SIZE);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), expected.begin()));
}

TEST(WorldData, EveryKeyFieldOfTheInitialBlockNamesAListedKeyOfItsKind) {
    const StateBlock& b = initialStateBlock();
    for (int i = 0; i < HOTSPOT_COUNT; ++i) {
        // Zero isn't accepted here, unlike in the room fields below: a hotspot without a name
        // still carries the key of an empty text.
        EXPECT_EQ(textKind(b.hotspots[static_cast<std::size_t>(i)].name), TextKind::Name)
            << "hotspot " << i;
    }
    for (int r = 0; r < ROOM_COUNT; ++r) {
        const RoomRecord& room = b.rooms[static_cast<std::size_t>(r)];
        for (TextKey file : {room.backgroundFile, room.overlayFile}) {
            EXPECT_TRUE(file == 0 || textKind(file) == TextKind::PictureFile) << "room " << r;
        }
        EXPECT_TRUE(room.entryMessage == 0 || textKind(room.entryMessage) == TextKind::EntryMessage)
            << "room " << r;
        EXPECT_TRUE(room.walkTable == 0 || isWalkKey(room.walkTable)) << "room " << r;
    }
    // The streamed call is evaluated only when the comparison fails, so it doesn't run when the
    // result is null.
    EXPECT_EQ(firstBrokenRule(b), nullptr) << firstBrokenRule(b);
}

// The keys are where the texts lay in the game's own data: each text is
// followed by its terminating zero and then the next text. So a text that
// lost or gained a character (a trailing space, one of the double spaces)
// shows as a gap that does not fit. Only these texts are followed by data
// that is not in the key table.
TEST(WorldData, TextsFitTheGapsBetweenTheirKeys) {
    // For these keys only a lower bound can be checked. 0x0827, for one, is an empty text of one
    // stored byte, but the walk tables begin right behind it at 0x0828, so the next text key is
    // further off.
    const TextKey followedByOtherData[] = {0x0230, 0x0263, 0x02C5, 0x036C, 0x03FA,
                                           0x0433, 0x0827, 0x32ED, 0x3406, 0x3BD6};
    std::vector<TextKey> keys(listedTextKeys().begin(), listedTextKeys().end());
    std::sort(keys.begin(), keys.end());
    ASSERT_EQ(keys.size(), 131u);
    // A duplicate would give a span of 0 below, which no text can fill, since even an empty one
    // takes a byte.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "a key listed twice";
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // "Auto " at 0x056B has five characters and a zero, 6 bytes, which leads exactly to
        // 0x0571, the key of the next text. The last key has no successor, so its length goes
        // unchecked here.
        const auto span = static_cast<std::size_t>(keys[i + 1] - keys[i]);
        const std::size_t stored = std::strlen(textForKey(keys[i])) + 1;
        const bool other = std::find(std::begin(followedByOtherData), std::end(followedByOtherData),
                                     keys[i]) != std::end(followedByOtherData);
        if (other) {
            EXPECT_GT(span, stored) << std::hex << keys[i];
        } else {
            EXPECT_EQ(span, stored) << std::hex << keys[i] << " \"" << textForKey(keys[i]) << "\"";
        }
    }
}

// The walk tables follow the last text, four bytes per pair.
TEST(WorldData, WalkTablesFitTheGapsBetweenTheirKeys) {
    std::vector<WalkKey> keys(listedWalkKeys().begin(), listedWalkKeys().end());
    std::sort(keys.begin(), keys.end());
    ASSERT_EQ(keys.size(), 12u);
    // The first table starts one byte after the empty text at 0x0827, that byte being its
    // terminating zero.
    EXPECT_EQ(keys.front(), 0x0827 + 1);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        EXPECT_EQ(keys[i + 1] - keys[i], 4 * static_cast<int>(walkTableForKey(keys[i]).size()))
            << std::hex << keys[i];
    }
    // Each pair covers a run of count columns, and the runs must fill the width of 320 exactly.
    // This is also the only check here on the length of the last table, which has no following key
    // to measure against.
    for (WalkKey k : keys) {
        int columns = 0;
        for (const WalkPair& p : walkTableForKey(k)) columns += p.count;
        EXPECT_EQ(columns, 320) << std::hex << k;
    }
}

TEST(WorldData, TextsAreInThePcCharacterSet) {
    EXPECT_STREQ(textForKey(0x0571), "Autoschl\x81ssel ");
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows; without the break the two f's would become part of the number. The b after \x94
    // further down needs the same break.
    EXPECT_STREQ(textForKey(0x04CE),
                 "\x99"
                 "ffne/Schliesse ");
    EXPECT_STREQ(textForKey(0x020A), "grafik\\anwalt.lbm");
    EXPECT_STREQ(textForKey(0x3D91),
                 "Willkommen, mein Herr!   M\x94"
                 "bel G\x94"
                 "bel bietet Ihnen eine reichhaltige Auswahl an "
                 "Einrichtungsgegenst\x84nden aller Art.");
    EXPECT_STREQ(textForKey(0x056B), "Auto ");
    // An empty text is still a listed text: the lookup must return a pointer to "", whereas key 0
    // and keys of another kind give null.
    for (int empty : {0x0549, 0x054A, 0x054B, 0x054C, 0x0827}) {
        ASSERT_NE(textForKey(static_cast<TextKey>(empty)), nullptr);
        EXPECT_STREQ(textForKey(static_cast<TextKey>(empty)), "");
    }
    EXPECT_EQ(textForKey(0), nullptr);
    EXPECT_EQ(textForKey(0x0828), nullptr) << "a walk key is not a text";
    EXPECT_TRUE(walkTableForKey(0x0827).empty()) << "a text key is not a walk table";
    EXPECT_TRUE(walkTableForKey(0).empty());
}

TEST(WorldData, HotspotNames) {
    const StateBlock& b = initialStateBlock();
    for (int empty : {68, 77, 147}) {
        EXPECT_EQ(b.hotspots[static_cast<std::size_t>(empty)].name, 0x0827);
        EXPECT_STREQ(hotspotName(b, empty), "");
    }
    EXPECT_STREQ(hotspotName(b, HOTSPOT_GARAGE), "Garage ");
    EXPECT_STREQ(hotspotName(b, HOTSPOT_INVENTAR_NOTIZ), "Notiz ");
    EXPECT_STREQ(hotspotName(b, 38), "Setze Dich auf/Stehe auf von ");
    EXPECT_STREQ(hotspotName(b, 12), "0");
    // Index 165 is one past the last hotspot. Out-of-range indices on either side give an empty
    // string, so a caller gets a printable text and not null.
    EXPECT_STREQ(hotspotName(b, 165), "");
    EXPECT_STREQ(hotspotName(b, -1), "");
    // A key that is in no table must also end as an empty string. The change is made to a copy, as
    // the initial block is shared.
    StateBlock unlisted = b;
    unlisted.hotspots[HOTSPOT_GARAGE].name = 0x1234;
    EXPECT_STREQ(hotspotName(unlisted, HOTSPOT_GARAGE), "");
}

TEST(WorldData, SharedThingsAndPassages) {
    const StateBlock& b = initialStateBlock();
    // Three hotspots stand for one door. They point to the same thing record, so its state is held
    // once and can't differ between them.
    for (int door : {HOTSPOT_HAUSTUER, HOTSPOT_TUER_WOHNZIMM_1, HOTSPOT_TUER_WOHNZIMM_2})
        EXPECT_EQ(b.hotspots[static_cast<std::size_t>(door)].thing, THING_HAUSTUER);
    for (int passage : {HOTSPOT_TREPPE, HOTSPOT_TUER_COMPUTER, HOTSPOT_STRASSE_EINKAUF1,
                        HOTSPOT_STRASSE_EINKAUF2}) {
        const Hotspot& h = b.hotspots[static_cast<std::size_t>(passage)];
        EXPECT_EQ(b.things[static_cast<std::size_t>(h.thing)].kind, THING_PASSAGE) << passage;
        EXPECT_EQ(b.things[static_cast<std::size_t>(h.thing)].state, STATE_OPEN) << passage;
    }
    // Checks indices 0 to 13 and 30 to 52; the sixteen from 14 to 29 are left out. The checked
    // ones all point to thing 100, whose record must equal a default ThingRecord.
    for (std::size_t i = 0; i < 53; ++i) {
        if (i < 14 || i > 29) {
            EXPECT_EQ(b.hotspots[i].thing, 100) << "interface hotspot " << i;
        }
    }
    EXPECT_EQ(b.things[100], ThingRecord{});
    EXPECT_EQ(b.hotspots[HOTSPOT_TUER_INGE].width, 320);
    EXPECT_EQ(b.hotspots[HOTSPOT_TUER_INGE].targetRoom, 12);
}

}  // namespace
}  // namespace zalt
