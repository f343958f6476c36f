// The layers of the game, read from its includes. Each folder may include its
// own headers and those of the folders listed beside it, all of them lower
// down; nothing includes upward. Where a lower part reaches a higher one it
// goes through a table or a pointer set from above, never an include:
// ARCHITECTURE.md lists each (the VERB_HANDLER_TABLE declared in state/ and
// filled by world/verb_table.cpp, the Presentation of host/comfort.h, ...).
//
//   frame          start-up, scene loop, room entry: the top
//   comfort        what the player sees that the game does not draw, over a
//                  copy of each frame; the hosts call it through a table of
//                  their own (host/comfort.h), frame installs it
//   world          the verb routines, telephone, terminal, the VerbHandlerTable
//   command        room loop, inventory, penalties shown, save dialog, notary
//   scene          composition, hero, walking, title and the sequences
//   platform       pages, palette, blits, pictures, font, ticker, input, hit
//                  test, game files and block files
//   state          StateBlock, world data and names: plain data
//   host           the host interface and what every edition shares (files,
//                  folders, options, settings, language, keys)
//   host/sdl, host/web, host/win32
//                  one edition's host each: the only code that knows SDL, the
//                  browser or Win32
//   harness        the headless host and the script runner, beside the game
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/temp_dir.h"

namespace {

struct Layer {
    std::string_view folder;
    std::vector<std::string_view> mayInclude;
};

// clang-format off
const std::vector<Layer> LAYERS = {
    {"frame",      {"comfort", "world", "command", "scene", "platform", "state", "host"}},
    {"comfort",    {"platform", "state", "host"}},
    {"world",      {"command", "scene", "platform", "state"}},
    {"command",    {"scene", "platform", "state"}},
    {"scene",      {"platform", "state"}},
    {"platform",   {"state", "host"}},
    {"state",      {}},
    {"host",       {}},
    {"host/sdl",   {"host"}},
    {"host/web",   {"host"}},
    {"host/win32", {"host"}},
    {"harness",    {"frame", "comfort", "world", "command", "scene", "platform", "state", "host"}},
};
// clang-format on

// Headers of the C library, the operating system or SDL (<unistd.h>, <SDL.h>)
// belong to the hosts alone; C++ headers have no suffix.
bool mayIncludeSystemHeaders(std::string_view folder) {
    return folder == "host" || folder.starts_with("host/");
}

const Layer* layerOf(std::string_view folder) {
    for (const Layer& layer : LAYERS) {
        if (layer.folder == folder) return &layer;
    }
    return nullptr;
}

bool mayInclude(const Layer& from, std::string_view folder) {
    return from.folder == folder || std::find(from.mayInclude.begin(), from.mayInclude.end(),
                                              folder) != from.mayInclude.end();
}

struct Finding {
    std::string where;  // file:line
    std::string what;
};

const std::regex quoted(R"(^\s*#\s*include\s+"([^"]+)\")");

// A module is a header and its source: "world/town" for world/town.h and .cpp.
std::string moduleOf(const std::string& path) {
    return std::filesystem::path(path).replace_extension().generic_string();
}

// Every module of the game's folders and the modules it includes.
std::map<std::string, std::set<std::string>> moduleIncludes(const std::filesystem::path& root) {
    std::map<std::string, std::set<std::string>> graph;
    for (const Layer& layer : LAYERS) {
        if (!std::filesystem::is_directory(root / layer.folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / layer.folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string module =
                moduleOf(std::string(layer.folder) + "/" + entry.path().filename().string());
            std::set<std::string>& includes = graph[module];
            std::ifstream in(entry.path());
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                if (std::regex_search(line, match, quoted) && moduleOf(match[1].str()) != module) {
                    includes.insert(moduleOf(match[1].str()));
                }
            }
        }
    }
    return graph;
}

// A module that reaches itself through the includes of others, with the path
// round, or an empty list.
std::vector<std::string> someCycle(const std::map<std::string, std::set<std::string>>& graph) {
    enum class Mark { none, open, done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& module) {
        marks[module] = Mark::open;
        path.push_back(module);
        const auto found = graph.find(module);
        if (found != graph.end()) {
            for (const std::string& next : found->second) {
                if (marks[next] == Mark::open) {
                    cycle.assign(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    return true;
                }
                if (marks[next] == Mark::none && visit(next)) return true;
            }
        }
        path.pop_back();
        marks[module] = Mark::done;
        return false;
    };
    for (const auto& [module, includes] : graph) {
        if (marks[module] == Mark::none && visit(module)) return cycle;
    }
    return {};
}

std::vector<Finding> brokenIncludes(const std::filesystem::path& root) {
    static const std::regex angled(R"(^\s*#\s*include\s+<([^>]+\.h)>)");
    std::vector<Finding> findings;
    for (const Layer& layer : LAYERS) {
        if (!std::filesystem::is_directory(root / layer.folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / layer.folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string file = layer.folder.data() + ("/" + entry.path().filename().string());
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string where = file + ":" + std::to_string(number);
                std::smatch match;
                if (std::regex_search(line, match, quoted)) {
                    const std::string target = match[1].str();
                    const std::string folder =
                        std::filesystem::path(target).parent_path().generic_string();
                    if (layerOf(folder) == nullptr) {
                        findings.push_back(
                            {where, "includes \"" + target + "\" from outside the game's folders"});
                    } else if (!mayInclude(layer, folder)) {
                        findings.push_back({where, std::string(layer.folder) + " may not include " +
                                                       folder + " (\"" + target + "\")"});
                    }
                } else if (std::regex_search(line, match, angled) &&
                           !mayIncludeSystemHeaders(layer.folder)) {
                    findings.push_back(
                        {where, "a system header <" + match[1].str() + "> outside the hosts"});
                }
            }
        }
    }
    return findings;
}

TEST(Layers, EveryIncludeGoesDownward) {
    const std::vector<Finding> findings = brokenIncludes(ZALT_SOURCE_DIR);
    for (const Finding& finding : findings) ADD_FAILURE() << finding.where << ": " << finding.what;
    EXPECT_TRUE(findings.empty());
}

// Inside a folder too, no two modules lean on each other: each can be read
// (and changed) knowing only what lies beneath it. tools/include_cycles.py
// lists every such group.
TEST(Layers, NoModuleIncludesItselfRoundACircle) {
    std::string round;
    for (const std::string& module : someCycle(moduleIncludes(ZALT_SOURCE_DIR))) {
        round += (round.empty() ? "" : " -> ") + module;
    }
    EXPECT_EQ(round, "");
}

// The table itself must be layers: a folder that could reach itself through
// the others would let a cycle in unseen.
TEST(Layers, TheTableHasNoCycle) {
    std::set<std::string_view> below;  // folders whose every allowed include is settled
    bool progress = true;
    while (progress) {
        progress = false;
        for (const Layer& layer : LAYERS) {
            if (below.contains(layer.folder)) continue;
            if (std::all_of(layer.mayInclude.begin(), layer.mayInclude.end(),
                            [&](std::string_view folder) { return below.contains(folder); })) {
                below.insert(layer.folder);
                progress = true;
            }
        }
    }
    EXPECT_EQ(below.size(), LAYERS.size());
}

// The check itself: an upward include, a foreign folder and a system header in
// the game are each found with their place.
TEST(Layers, BrokenIncludesAreNamedWithTheirLine) {
    const zalt::testing::TempFolder folder;
    ASSERT_FALSE(folder.path().empty()) << "no temporary folder";
    const std::filesystem::path& root = folder.path();
    for (const Layer& layer : LAYERS) std::filesystem::create_directories(root / layer.folder);
    std::ofstream(root / "scene" / "walk.cpp") << "#include \"scene/walk.h\"\n"
                                                  "#include \"state/state_block.h\"\n"
                                                  "#include \"world/progress.h\"\n";
    std::ofstream(root / "command" / "inventory.cpp") << "// fine\n#include \"tests/x.h\"\n";
    std::ofstream(root / "world" / "town.cpp") << "#include <unistd.h>\n#include <cstdint>\n";
    std::ofstream(root / "host" / "host_files.cpp") << "#include <fcntl.h>\n";
    const std::vector<Finding> findings = brokenIncludes(root);
    std::vector<std::string> places;
    for (const Finding& finding : findings) places.push_back(finding.where);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::string>{"command/inventory.cpp:2", "scene/walk.cpp:3",
                                                "world/town.cpp:1"}));
}

}  // namespace
