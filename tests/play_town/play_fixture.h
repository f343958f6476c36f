// Play tests: the whole game under the script runner, started from a saved
// game written for the test in a game directory of its own. A PlayScript
// clicks hotspots where the world data puts them and waits after every click
// until the game waits for the player again.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/temp_dir.h"
#include "harness/script.h"
#include "platform/game_files.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt::testing {

namespace fs = std::filesystem;

// Panel buttons and the other interface hotspots a command needs.
constexpr int VERB_UNTERSUCHE = 30;
constexpr int VERB_BENUTZE = 31;
constexpr int VERB_OEFFNE = 32;
constexpr int VERB_GEHE = 33;
constexpr int VERB_NIMM = 35;
constexpr int VERB_KAUFE = 37;
constexpr int BUTTON_MIT = 40;
constexpr int BUTTON_JA = 41;
constexpr int BUTTON_NEIN = 42;
constexpr int BUTTON_EXECUTE = 44;
constexpr int INVENTORY_ROW_FIRST = 47;

struct ScreenSpot {
    int x;
    int y;
};

inline bool covers(const Hotspot& spot, int x, int y) {
    return spot.x <= x && x < spot.x + spot.width && spot.y <= y && y < spot.y + spot.height;
}

inline bool clickable(const StateBlock& world, const Hotspot& spot) {
    return spot.showMask != MASK_REMOVED && spot.showMask != MASK_DECOR &&
           world.things[static_cast<std::size_t>(spot.thing)].state != STATE_GONE;
}

inline ScreenSpot spotOf(int hotspot) {
    const StateBlock& world = initialStateBlock();
    const Hotspot& target = world.hotspots[static_cast<std::size_t>(hotspot)];
    const int middleX = target.x + target.width / 2;
    const int middleY = target.y + target.height / 2;
    if (hotspot < HOTSPOT_ROOM_FIRST) return {middleX, middleY};
    int first = HOTSPOT_ROOM_FIRST;
    for (const RoomRecord& room : world.rooms) {
        if (room.firstHotspot <= hotspot && hotspot < room.firstHotspot + room.hotspotCount) {
            first = room.firstHotspot;
        }
    }
    ScreenSpot best{middleX, middleY};
    int bestDistance = -1;
    for (int y = target.y; y < target.y + target.height; ++y) {
        for (int x = target.x; x < target.x + target.width; ++x) {
            bool hidden = false;
            for (int other = first; other < hotspot && !hidden; ++other) {
                const Hotspot& spot = world.hotspots[static_cast<std::size_t>(other)];
                hidden = clickable(world, spot) && covers(spot, x, y);
            }
            const int distance = (x - middleX) * (x - middleX) + (y - middleY) * (y - middleY);
            if (!hidden && (bestDistance < 0 || distance < bestDistance)) {
                best = {x, y};
                bestDistance = distance;
            }
        }
    }
    return best;
}

class PlayScript {
  public:
    PlayScript() { text_ = "idle\nclick 281 165\nidle\n"; }  // the saved game

    // Clicks a hotspot: the point nearest the middle of its rectangle that no
    // hotspot before it in its room covers, in the initial world.
    PlayScript& on(int hotspot) {
        const ScreenSpot point = spotOf(hotspot);
        text_ += "click " + std::to_string(point.x) + " " + std::to_string(point.y) + "\nidle\n";
        return *this;
    }
    // A verb with one object, executed with the panel's execute button.
    PlayScript& command(int verb, int object) { return on(verb).on(object).on(BUTTON_EXECUTE); }
    // "Benutze <first> mit <second>".
    PlayScript& use(int first, int second) {
        return on(VERB_BENUTZE).on(first).on(BUTTON_MIT).on(second).on(BUTTON_EXECUTE);
    }
    // The inventory row r as the first or second object.
    static int row(int r) { return INVENTORY_ROW_FIRST + r; }
    // Digits on the pad, then its end key.
    PlayScript& dial(const std::string& digits) {
        for (char digit : digits) on(digit == '0' ? 12 : 2 + (digit - '1'));
        return on(13);
    }
    PlayScript& answer(bool yes) { return on(yes ? BUTTON_JA : BUTTON_NEIN); }
    PlayScript& state() {
        text_ += "state\n";
        return *this;
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

class PlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = folder.path();
        ASSERT_FALSE(dir.empty());
        fs::create_directories(dir / "grafik");
        writeBlock("zalt.dat", initialStateBlock());
        saved = initialStateBlock();
    }

    // The saved game starts with the hero standing at the arrival of a door
    // into the room.
    void startIn(std::int16_t room, int arrivalHotspot) {
        const Hotspot& door = saved.hotspots[static_cast<std::size_t>(arrivalHotspot)];
        saved.currentRoom = room;
        saved.heroX = door.arriveX;
        saved.heroY = door.arriveY;
        saved.heroFacing = door.arriveFacing;
    }

    host::ScriptResult play(const PlayScript& script) {
        expectPlayable();
        writeBlock("zalt.gam", saved);
        const host::ScriptResult result = host::runScript(script.text(), dir.string());
        EXPECT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
        EXPECT_FALSE(result.lines.empty());
        return result;
    }

    static std::string field(const host::ScriptResult& result, const std::string& name) {
        if (result.lines.empty()) return "";
        const std::string& line = result.lines.back();
        const std::size_t at = line.find(" " + name + "=");
        if (at == std::string::npos) return "";
        const std::size_t from = at + name.size() + 2;
        return line.substr(from, line.find(' ', from) - from);
    }

    StateBlock saved;
    zalt::testing::TempFolder folder;
    fs::path dir;

  private:
    void expectPlayable() {
        const char* broken = firstBrokenRule(saved);
        EXPECT_EQ(broken, nullptr) << broken;
    }
    void writeBlock(const char* name, const StateBlock& block) {
        StateBytes bytes;
        toBytes(block, bytes);
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace zalt::testing
