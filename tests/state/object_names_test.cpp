// The names of the hotspots and things in state/object_names.h are made from
// the world data by the rule below; the header is exactly what the rule gives.
// When the world data changes, the test writes the new header into the build
// directory and says where, so it is copied, never typed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "state/state_block.h"
#include "state/world_data.h"

namespace zalt {
namespace {

// A PC text as an identifier: letters and digits in upper case, the umlauts
// spelt out, anything else one underscore.
std::string identifier(const char* text) {
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto code = static_cast<unsigned char>(*c);
        switch (code) {
            case 129:
            case 154:
                out += "UE";
                continue;
            case 132:
            case 142:
                out += "AE";
                continue;
            case 148:
            case 153:
                out += "OE";
                continue;
            default:
                break;
        }
        if (std::isalnum(code) != 0) {
            out += static_cast<char>(std::toupper(code));
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "OHNE_NAMEN" : out;
}

// The room whose run holds the hotspot, told by its background picture
// (grafik\kueche.lbm: KUECHE), or by its number where it has none.
std::string placeOf(const StateBlock& world, int hotspot) {
    for (int room = 0; room < ROOM_COUNT; ++room) {
        const RoomRecord& record = world.rooms[static_cast<std::size_t>(room)];
        if (hotspot < record.firstHotspot || hotspot >= record.firstHotspot + record.hotspotCount) {
            continue;
        }
        const char* picture = textForKey(record.backgroundFile);
        if (picture == nullptr) return "RAUM" + std::to_string(room);
        std::string stem = std::filesystem::path(std::string(picture).substr(7)).stem().string();
        return identifier(stem.c_str());
    }
    return "";
}

// Names that stand more than once get their place, and then a count.
std::vector<std::string> distinct(const std::vector<std::string>& bases,
                                  const std::vector<std::string>& places) {
    std::map<std::string, int> uses;
    for (const std::string& base : bases) ++uses[base];
    std::vector<std::string> names;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        names.push_back(uses[bases[i]] > 1 ? bases[i] + "_" + places[i] : bases[i]);
    }
    std::map<std::string, int> again;
    for (const std::string& name : names) ++again[name];
    std::map<std::string, int> counted;
    for (std::string& name : names) {
        if (again[name] > 1) name += "_" + std::to_string(++counted[name]);
    }
    return names;
}

std::string objectNamesHeader() {
    const StateBlock& world = initialStateBlock();
    std::ostringstream out;
    out << "// The names of the world's hotspots and things, made from the world data by\n"
           "// tests/state/object_names_test.cpp, which checks this file against it.\n"
           "// A room's object is named by its name (HOTSPOT_FAHRRADPUMPE); a name that\n"
           "// stands more than once adds its room's picture (HOTSPOT_TUER_KUECHE) and, in\n"
           "// one room, a count (HOTSPOT_TUER_WOHNZIMM_3). An item in the inventory is\n"
           "// HOTSPOT_INVENTAR_..., a thing is named by the first hotspot that shows it.\n"
           "#pragma once\n\n#include <cstdint>\n\nnamespace zalt {\n\n// clang-format off\n";
    for (int k = 0; k < ITEM_COUNT; ++k) {
        const int hotspot = HOTSPOT_ITEM_FIRST + k;
        out << "inline constexpr std::int16_t HOTSPOT_INVENTAR_"
            << identifier(hotspotName(world, hotspot)) << " = " << hotspot << ";\n";
    }
    std::vector<std::string> bases, places;
    for (int hotspot = HOTSPOT_ROOM_FIRST; hotspot < HOTSPOT_COUNT; ++hotspot) {
        bases.push_back(identifier(hotspotName(world, hotspot)));
        places.push_back(placeOf(world, hotspot));
    }
    const std::vector<std::string> hotspots = distinct(bases, places);
    out << "\n";
    for (std::size_t i = 0; i < hotspots.size(); ++i) {
        out << "inline constexpr std::int16_t HOTSPOT_" << hotspots[i] << " = "
            << HOTSPOT_ROOM_FIRST + static_cast<int>(i) << ";\n";
    }
    // A thing by the first room object that shows it, else by its item.
    std::map<int, int> firstHotspot;
    for (int hotspot = HOTSPOT_COUNT - 1; hotspot >= HOTSPOT_ROOM_FIRST; --hotspot) {
        firstHotspot[world.hotspots[static_cast<std::size_t>(hotspot)].thing] = hotspot;
    }
    for (int k = ITEM_COUNT - 1; k >= 0; --k) {
        const int hotspot = HOTSPOT_ITEM_FIRST + k;
        firstHotspot.try_emplace(world.hotspots[static_cast<std::size_t>(hotspot)].thing, hotspot);
    }
    std::vector<int> things;
    bases.clear();
    places.clear();
    for (const auto& [thing, hotspot] : firstHotspot) {
        if (thing < 0 || thing >= THING_COUNT) continue;
        things.push_back(thing);
        bases.push_back(identifier(hotspotName(world, hotspot)));
        places.push_back(hotspot < HOTSPOT_ROOM_FIRST ? "INVENTAR" : placeOf(world, hotspot));
    }
    const std::vector<std::string> thingNames = distinct(bases, places);
    out << "\n";
    for (std::size_t i = 0; i < things.size(); ++i) {
        out << "inline constexpr std::int16_t THING_" << thingNames[i] << " = " << things[i]
            << ";\n";
    }
    out << "// clang-format on\n\n}  // namespace zalt\n";
    return out.str();
}

TEST(ObjectNames, TheHeaderIsWhatTheWorldDataNames) {
    const std::filesystem::path committed =
        std::filesystem::path(ZALT_SOURCE_DIR) / "state" / "object_names.h";
    std::ifstream in(committed);
    std::stringstream text;
    text << in.rdbuf();
    const std::string expected = objectNamesHeader();
    if (text.str() != expected) {
        const std::filesystem::path fresh =
            std::filesystem::path(ZALT_BINARY_DIR) / "object_names.h";
        std::ofstream(fresh) << expected;
        ADD_FAILURE() << committed << " differs from the world data's names; the right one is "
                      << fresh;
    }
}

TEST(ObjectNames, NamesAreIdentifiers) {
    EXPECT_EQ(identifier("Fahrradpumpe "), "FAHRRADPUMPE");
    EXPECT_EQ(identifier("T\x81r "), "TUER");
    EXPECT_EQ(identifier("Nimm (etwas aus) "), "NIMM_ETWAS_AUS");
    EXPECT_EQ(identifier(""), "OHNE_NAMEN");
}

}  // namespace
}  // namespace zalt
