// Faults the first players found in the overlays, and the keys they missed:
// labels of different objects never touch, in every room and world state and
// in the real font of both languages; an item's name under the pointer lies
// on its own inventory row; a digit is a click on the number pad's button;
// the help page shows the panel's own verb icons, turns between its parts and
// opens the hint page and the load question from its buttons as their keys do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comfort/markers.h"
#include "comfort/pointer_names.h"
#include "comfort/presentation.h"
#include "host/comfort.h"
#include "host/comfort_keys.h"
#include "host/pc_keys.h"
#include "platform/buffers.h"
#include "platform/dac.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "platform/text_catalogue.h"
#include "state/state_block.h"
#include "state/world_data.h"
#include "tests/comfort/overlay_fixture.h"

namespace zalt::comfort {
namespace {

using testing::cleanOverlayState;
using testing::fixtureFont;
using testing::PLAYABLE_ROOMS;
using testing::pointAt;

namespace fs = std::filesystem;

// The game's own font where the game directory has it.
bool realFont() {
    std::ifstream in(fs::path(ZALT_GAME_DIR) / "grafik" / "font_vga.lbm", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    static PictureBuffer sheet;
    if (file.empty() || !decodePicture(reinterpret_cast<const std::uint8_t*>(file.data()),
                                       static_cast<std::uint32_t>(file.size()), sheet)) {
        return false;
    }
    buildFont(sheet);
    return true;
}

bool overlapsOrTouches(const Box& a, const Box& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

class OverlayFaults : public ::testing::Test {
  protected:
    void SetUp() override { clean(); }
    void TearDown() override {
        host::setPresentation(nullptr);
        setLanguage("de");
        clean();
    }
    static void clean() {
        cleanOverlayState();
        resetDisplay();
        blackDacColours();
    }
};

// As at the start, with every second object taken away (the odd ones, then
// the even ones), and with every thing in its next state (doors open, things
// shown that were hidden).
enum class World { initial, oddRemoved, evenRemoved, nextStates };

void shape(World world, std::int16_t roomNumber) {
    resetStateBlock();
    stateBlock.currentRoom = roomNumber;
    const RoomRecord& room = stateBlock.rooms[static_cast<std::size_t>(roomNumber)];
    for (int p = 0; p < room.hotspotCount; ++p) {
        Hotspot& h = stateBlock.hotspots[static_cast<std::size_t>(room.firstHotspot + p)];
        if ((world == World::oddRemoved && p % 2 == 1) ||
            (world == World::evenRemoved && p % 2 == 0)) {
            h.showMask = MASK_REMOVED;
        }
        if (world == World::nextStates && h.thing >= 0 && h.thing < THING_COUNT) {
            auto& state = stateBlock.things[static_cast<std::size_t>(h.thing)].state;
            if (state != STATE_GONE) state = static_cast<std::int16_t>(state == 0 ? 1 : 0);
        }
    }
}

TEST_F(OverlayFaults, LabelsOfDifferentObjectsNeverTouch) {
    struct Font {
        const char* what;
        bool real;
    };
    const bool haveReal = realFont();
    fixtureFont();
    for (const Font font :
         {Font{"five-column fixture font", false}, Font{"the game's font", true}}) {
        if (font.real && !haveReal) continue;
        if (font.real) realFont();
        for (const char* language : {"de", "en"}) {
            ASSERT_TRUE(setLanguage(language));
            for (const World world :
                 {World::initial, World::oddRemoved, World::evenRemoved, World::nextStates}) {
                for (const std::int16_t roomNumber : PLAYABLE_ROOMS) {
                    shape(world, roomNumber);
                    HotspotMarker markers[MARKER_LIMIT];
                    const int count = placeHotspotMarkers(markers);
                    SCOPED_TRACE(::testing::Message()
                                 << font.what << ", " << language << ", room " << roomNumber
                                 << ", world " << static_cast<int>(world));
                    for (int i = 0; i < count; ++i) {
                        if (!markers[i].labelled) continue;
                        for (int j = i + 1; j < count; ++j) {
                            if (!markers[j].labelled) continue;
                            EXPECT_FALSE(overlapsOrTouches(markers[i].label, markers[j].label))
                                << std::string(markers[i].name, markers[i].nameLength) << " and "
                                << std::string(markers[j].name, markers[j].nameLength);
                        }
                    }
                }
            }
        }
    }
}

// Pointing at an item draws its name over the item's own row: not over the
// row above, not over the scroll arrows left of the window.
TEST_F(OverlayFaults, AnItemsNameLiesOnItsOwnRow) {
    stateBlock.currentRoom = 13;
    for (const int item : {1, 4, 8, 9, 12, 13, 14})
        stateBlock.carried[static_cast<std::size_t>(item)] = 1;
    stateBlock.inventoryTop = 4;
    const Hotspot& arrow = stateBlock.hotspots[HOTSPOT_SCROLL_UP];
    for (int row = 0; row < 6; ++row) {
        const Hotspot& rowSpot =
            stateBlock.hotspots[static_cast<std::size_t>(HOTSPOT_PANEL_FIRST + 17 + row)];
        for (const int dx : {1, rowSpot.width / 2, rowSpot.width - 2}) {
            for (const int dy : {0, rowSpot.height - 1}) {
                const PointerName name = objectNameAt(rowSpot.x + dx, rowSpot.y + dy);
                SCOPED_TRACE(::testing::Message() << "row " << row << " at +" << dx << ",+" << dy);
                ASSERT_GE(name.hotspot, 0);
                // The ink where the game writes the row's text; the outline one pixel round it.
                EXPECT_EQ(name.label.y + 1, rowSpot.y);
                EXPECT_GE(name.label.x, arrow.x + arrow.width);
                EXPECT_LE(name.label.x + name.label.width, 320);
            }
        }
    }
}

TEST_F(OverlayFaults, ADigitIsAClickOnThePadsButtonWhileThePadIsShown) {
    struct Case {
        const char* what;
        Decision awaited;
        host::KeyPress key;
        const char* button;  // the name of the pad's button the click finds; null: no click
    };
    const Case cases[] = {
        {"3 on the pad", Decision::numberPad, {'3', 0x04}, "3"},
        {"0 on the pad", Decision::numberPad, {'0', 0x0B}, "0"},
        {"9 on the pad", Decision::numberPad, {'9', 0x0A}, "9"},
        {"1 on the pad", Decision::numberPad, {'1', 0x02}, "1"},
        {"a letter on the pad", Decision::numberPad, {'a', 0x1E}, nullptr},
        {"Enter on the pad", Decision::numberPad, {13, host::SCAN_ENTER}, nullptr},
        {"3 in a room", Decision::roomCommand, {'3', 0x04}, nullptr},
        {"3 in the save dialog", Decision::saveDialog, {'3', 0x04}, nullptr},
    };
    for (const Case& c : cases) {
        awaitDecision(c.awaited);
        PRESENTATION.atRetrace();
        std::int16_t x = -1;
        std::int16_t y = -1;
        const bool click = PRESENTATION.keyClick(c.key, x, y);
        ASSERT_EQ(click, c.button != nullptr) << c.what;
        if (!click) continue;
        pointAt(x, y);
        const std::int16_t position = hitTest(HOTSPOT_KEYPAD_FIRST, 12);
        ASSERT_GE(position, 0) << c.what;
        EXPECT_STREQ(hotspotName(stateBlock, HOTSPOT_KEYPAD_FIRST + position), c.button) << c.what;
    }
    // A frame without a decision (the pad drawn, a message) takes no digit either.
    PRESENTATION.atRetrace();
    std::int16_t x = 0;
    std::int16_t y = 0;
    EXPECT_FALSE(PRESENTATION.keyClick({'3', 0x04}, x, y));
}

TEST_F(OverlayFaults, TheHelpPageShowsThePanelsVerbIcons) {
    host::setPresentation(&PRESENTATION);
    // A panel of its own on the background page, in a palette of its own.
    for (int i = 0; i < PAGE_BYTES; ++i)
        display.background[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 % 251);
    std::uint8_t palette[PALETTE_BYTES];
    for (int i = 0; i < PALETTE_BYTES; ++i) palette[i] = static_cast<std::uint8_t>(i * 13 % 64);
    setDacColours(palette);
    stateBlock.currentRoom = 3;
    awaitDecision(Decision::roomCommand);
    PRESENTATION.atRetrace();
    host::ComfortView view;
    view.page = host::ComfortPage::help;
    std::vector<std::uint32_t> frame(SCREEN_PIXELS, 0xFF102030u);
    PRESENTATION.compose(view, frame.data());
    // Each verb's icon is somewhere on the page, pixel for pixel: find its first row.
    for (int verb = 0; verb < 9; ++verb) {
        const Hotspot& button =
            stateBlock.hotspots[static_cast<std::size_t>(HOTSPOT_PANEL_FIRST + verb)];
        auto colourAt = [&](int x, int y) {
            const std::uint8_t* shown = displayPalette();
            const std::uint8_t index = display.background[static_cast<std::size_t>(y * 320 + x)];
            std::uint32_t colour = 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t v = shown[3 * index + k] & 63u;
                colour |= (v << 2 | v >> 4) << (16 - 8 * k);
            }
            return colour;
        };
        bool found = false;
        for (int y = 0; y + button.height <= 200 && !found; ++y) {
            for (int x = 0; x + button.width <= 320 && !found; ++x) {
                bool same = true;
                for (int r = 0; r < button.height && same; ++r) {
                    for (int c = 0; c < button.width && same; ++c)
                        same = frame[static_cast<std::size_t>((y + r) * 320 + x + c)] ==
                               colourAt(button.x + c, button.y + r);
                }
                found = same;
            }
        }
        EXPECT_TRUE(found) << "verb " << verb;
    }
}

TEST_F(OverlayFaults, TheHelpPageTurnsBetweenItsParts) {
    struct Case {
        const char* what;
        host::ComfortInput input;
        int part;  // after it, from the first part; -1: the page closed
    };
    const Case cases[] = {
        {"right", {host::InputKind::key, {0, host::SCAN_RIGHT}, 0, 0, 0, false}, 1},
        {"page down", {host::InputKind::key, {0, host::SCAN_PAGE_DOWN}, 0, 0, 0, false}, 1},
        {"left at the first", {host::InputKind::key, {0, host::SCAN_LEFT}, 0, 0, 0, false}, 0},
        {"the wheel", {host::InputKind::wheel, {}, 160, 100, 1, false}, 1},
        {"a click on the keys' tab", {host::InputKind::click, {}, 230, 15, 0, false}, 1},
        {"a click on the verbs' tab", {host::InputKind::click, {}, 80, 15, 0, false}, 0},
        {"a click elsewhere", {host::InputKind::click, {}, 160, 100, 0, false}, -1},
        {"a letter", {host::InputKind::key, {'x', 0x2D}, 0, 0, 0, false}, -1},
    };
    for (const Case& c : cases) {
        host::ComfortView view;
        view.page = host::ComfortPage::help;
        PRESENTATION.pageInput(view, c.input);
        if (c.part < 0) {
            EXPECT_EQ(view.page, host::ComfortPage::none) << c.what;
            EXPECT_EQ(view.helpPart, 0) << c.what << ": opens at its first part again";
        } else {
            EXPECT_EQ(view.page, host::ComfortPage::help) << c.what;
            EXPECT_EQ(view.helpPart, c.part) << c.what;
        }
    }
}

// Where the game stands when the help page opens: over the title, in a room
// waiting for a command, in a game while the hero walks (no command awaited).
enum class Moment { title, roomWaits, walking };

void reach(Moment moment) {
    resetPointer();
    resetPresentation();
    if (moment == Moment::title) return;
    awaitDecision(Decision::roomCommand);
    PRESENTATION.atRetrace();
    if (moment == Moment::walking) PRESENTATION.atRetrace();
}

host::ComfortInput clickAt(int x, int y) {
    return {host::InputKind::click,       {}, static_cast<std::int16_t>(x),
            static_cast<std::int16_t>(y), 0,  false};
}

host::ComfortInput clickOn(host::ComfortPage page) {
    const Box box = helpButtonBox(page);
    return clickAt(box.x + box.width / 2, box.y + box.height / 2);
}

TEST_F(OverlayFaults, TheHelpPagesButtonsOpenTheirPagesWhereTheirKeysWould) {
    host::setPresentation(&PRESENTATION);
    using host::ComfortAction;
    using host::ComfortPage;
    const Box hints = helpButtonBox(ComfortPage::hints);
    const Box load = helpButtonBox(ComfortPage::load);
    ASSERT_GT(hints.width, 0);
    ASSERT_GT(load.width, 0);
    struct Case {
        const char* what;
        Moment moment;
        host::ComfortInput input;
        ComfortAction key;     // the key the click stands for, or none
        ComfortPage page;      // open after the click
        bool saysWhy = false;  // a note says why the page did not open
    };
    const Case cases[] = {
        {"Hinweise in a room", Moment::roomWaits, clickOn(ComfortPage::hints), ComfortAction::hints,
         ComfortPage::hints},
        {"Spiel laden in a room", Moment::roomWaits, clickOn(ComfortPage::load),
         ComfortAction::load, ComfortPage::load},
        {"the first pixel of Hinweise", Moment::roomWaits, clickAt(hints.x, hints.y),
         ComfortAction::hints, ComfortPage::hints},
        {"the last pixel of Spiel laden", Moment::roomWaits,
         clickAt(load.x + load.width - 1, load.y + load.height - 1), ComfortAction::load,
         ComfortPage::load},
        {"just left of Hinweise", Moment::roomWaits, clickAt(hints.x - 1, hints.y + 3),
         ComfortAction::none, ComfortPage::none},
        {"between the buttons", Moment::roomWaits, clickAt(hints.x + hints.width, hints.y + 3),
         ComfortAction::none, ComfortPage::none},
        {"just below Spiel laden", Moment::roomWaits, clickAt(load.x + 3, load.y + load.height),
         ComfortAction::none, ComfortPage::none},
        {"the middle of the page", Moment::roomWaits, clickAt(160, 100), ComfortAction::none,
         ComfortPage::none},
        {"Hinweise while the hero walks", Moment::walking, clickOn(ComfortPage::hints),
         ComfortAction::hints, ComfortPage::hints},
        {"Spiel laden while the hero walks", Moment::walking, clickOn(ComfortPage::load),
         ComfortAction::load, ComfortPage::none, true},
        {"Hinweise over the title", Moment::title, clickOn(ComfortPage::hints),
         ComfortAction::hints, ComfortPage::none},
        {"Spiel laden over the title", Moment::title, clickOn(ComfortPage::load),
         ComfortAction::load, ComfortPage::none},
    };
    for (const Case& c : cases) {
        reach(c.moment);
        host::ComfortView view;
        view.page = ComfortPage::help;
        view.helpPart = 1;
        PRESENTATION.pageInput(view, c.input);
        EXPECT_EQ(view.page, c.page) << c.what;
        EXPECT_EQ(view.helpPart, 0) << c.what << ": the help page opens at its first part again";
        EXPECT_EQ(view.noteFrames > 0, c.saysWhy) << c.what;
        if (c.key == ComfortAction::none) continue;
        // Its key, pressed at the same moment over the game, opens the same.
        reach(c.moment);
        host::ComfortView byKey;
        host::applyComfortAction(byKey, c.key);
        EXPECT_EQ(byKey.page, c.page) << c.what << ": as its key";
        EXPECT_EQ(byKey.noteFrames > 0, c.saysWhy) << c.what << ": as its key";
    }
}

// The buttons and the line beside them fit the page's foot in the game's font,
// in both languages, and each button's page opens only where it can.
TEST_F(OverlayFaults, TheHelpPagesFootFitsAndShowsWhichButtonsWork) {
    if (!realFont()) GTEST_SKIP() << "the game directory has no font";
    const Box hints = helpButtonBox(host::ComfortPage::hints);
    const Box load = helpButtonBox(host::ComfortPage::load);
    EXPECT_LT(hints.x + hints.width, load.x) << "the buttons do not touch";
    EXPECT_LE(load.x + load.width, 310 - 4) << "inside the page";
    EXPECT_LE(load.y + load.height, 192 - 2) << "inside the page";
    for (const char* language : {"de", "en"}) {
        ASSERT_TRUE(setLanguage(language));
        for (const bool inRoom : {true, false}) {
            reach(inRoom ? Moment::roomWaits : Moment::title);
            host::ComfortView view;
            view.page = host::ComfortPage::help;
            std::vector<std::uint32_t> frame(SCREEN_PIXELS, 0xFF000000u);
            PRESENTATION.compose(view, frame.data());
            const auto at = [&](int x, int y) {
                return frame[static_cast<std::size_t>(y * 320 + x)];
            };
            // The foot's text ends before the first button, with room to spare.
            for (int y = hints.y; y < hints.y + hints.height; ++y) {
                for (int x = hints.x - 4; x < hints.x; ++x)
                    EXPECT_EQ(at(x, y), PAGE_BACK) << language << " at " << x << "," << y;
            }
            // A label inside its button: its edge columns are the button's own.
            for (const Box& box : {hints, load}) {
                for (int y = box.y + 1; y < box.y + box.height - 1; ++y) {
                    EXPECT_EQ(at(box.x + 1, y), at(box.x + 1, box.y + 1)) << language;
                    EXPECT_EQ(at(box.x + box.width - 2, y), at(box.x + 1, box.y + 1)) << language;
                }
                // Filled where its page opens, in outline where it does not.
                EXPECT_EQ(at(box.x + 1, box.y + 1) == PAGE_BACK, !inRoom) << language;
            }
        }
    }
}

}  // namespace
}  // namespace zalt::comfort
