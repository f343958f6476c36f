// One reset brings back the game as the program starts it. The globals are
// not listed by hand: every variable of the game is read from the symbol
// table of this very program, so a new global is compared as soon as it
// exists, and one that resetGame forgets is named here.
#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "frame/game_reset.h"
#include "harness/script.h"
#include "state/state_block.h"

namespace zalt {
namespace {

namespace fs = std::filesystem;

struct Global {
    std::string name;
    const std::uint8_t* address;
    std::size_t size;
};

// Every variable of the game in this program: its writable data, and the
// constant tables beside it, which a reset must leave as they are too. The
// host's own state (which host is installed) belongs to whoever drives the game.
std::vector<Global> gameGlobals() {
    std::vector<Global> globals;
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    const std::string command = "nm -C -S --defined-only '" + program + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> nm(popen(command.c_str(), "r"), pclose);
    if (!nm) return globals;
    struct Symbol {
        std::uintptr_t address;
        std::size_t size;
        std::string name;
    };
    std::vector<Symbol> symbols;
    std::uintptr_t base = 0;
    char row[4096];
    while (fgets(row, sizeof row, nm.get()) != nullptr) {
        std::istringstream in(row);
        std::string address, size, type, name;
        if (!(in >> address >> size >> type) || type.size() != 1) continue;
        std::getline(in >> std::ws, name);
        if (std::string("bBdD").find(type[0]) == std::string::npos) continue;
        if (!name.starts_with("zalt::") || name.starts_with("zalt::host::")) continue;
        const Symbol symbol{std::stoull(address, nullptr, 16), std::stoull(size, nullptr, 16),
                            name};
        if (name == "zalt::stateBlock") {
            base = reinterpret_cast<std::uintptr_t>(&stateBlock) - symbol.address;
        }
        symbols.push_back(symbol);
    }
    for (const Symbol& symbol : symbols) {
        globals.push_back({symbol.name,
                           reinterpret_cast<const std::uint8_t*>(base + symbol.address),
                           symbol.size});
    }
    return globals;
}

using Snapshot = std::vector<std::vector<std::uint8_t>>;

Snapshot snapshot(const std::vector<Global>& globals) {
    Snapshot bytes;
    for (const Global& global : globals) {
        bytes.emplace_back(global.address, global.address + global.size);
    }
    return bytes;
}

// The globals that differ from the snapshot, each with its first byte that does.
std::map<std::string, std::size_t> changed(const std::vector<Global>& globals,
                                           const Snapshot& before) {
    std::map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < globals.size(); ++i) {
        for (std::size_t at = 0; at < globals[i].size; ++at) {
            if (globals[i].address[at] != before[i][at]) {
                names.emplace(globals[i].name, at);
                break;
            }
        }
    }
    return names;
}

// The start of a game: the title, the will, then a few commands in front of
// the villa and in the living room, stopped in the middle of the game.
constexpr const char* GAME_START = R"(
idle
click 241 164   # Neues Spiel
idle
click 103 151   # Oeffne/Schliesse
idle
click 174 70    # Haustuer
idle
click 175 187   # Execute
idle
click 139 151   # Gehe zu
idle
click 174 70    # Haustuer
idle
click 175 187   # Execute
idle
click 20 151    # Untersuche
idle
move 160 60
wait 300
state
)";

TEST(GameReset, APlayedGameResetIsTheGameAsTheProgramStarts) {
    const std::vector<Global> globals = gameGlobals();
    ASSERT_GT(globals.size(), 20u) << "nm found too few of the game's variables";
    const Snapshot atStart = snapshot(globals);

    const fs::path game(ZALT_GAME_DIR);
    ASSERT_TRUE(fs::exists(game / "zalt.dat")) << "the game directory " << game << " is not built";
    const testing::TempFolder folder;
    const fs::path& dir = folder.path();
    ASSERT_FALSE(dir.empty()) << "no temporary folder";
    fs::copy_file(game / "zalt.dat", dir / "zalt.dat");
    fs::create_directory_symlink(game / "grafik", dir / "grafik");

    std::map<std::string, std::size_t> changedWhilePlaying;
    host::ScriptOptions options;
    options.onLine = [&](const std::string&) { changedWhilePlaying = changed(globals, atStart); };
    const host::ScriptResult result = host::runScript(GAME_START, dir.string(), options);
    ASSERT_EQ(result.exitCode, host::SCRIPT_DONE) << result.error;
    ASSERT_FALSE(result.lines.empty());

    // The game had moved on: the comparison sees what a reset must undo.
    for (const char* name : {"zalt::stateBlock", "zalt::display", "zalt::ticker", "zalt::buffers",
                             "zalt::glyphTable", "zalt::paletteTable", "zalt::pointer"}) {
        EXPECT_TRUE(changedWhilePlaying.contains(name)) << name << " did not change while playing";
    }

    // The script runner ends with the one reset; call it again as a test would.
    resetGame();
    for (const auto& [name, at] : changed(globals, atStart)) {
        ADD_FAILURE() << name << " is not what it was at program start after resetGame (byte " << at
                      << ")";
    }
}

}  // namespace
}  // namespace zalt
