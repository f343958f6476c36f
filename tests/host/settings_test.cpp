// The settings file is outside input: every line either counts or is skipped
// with a warning, and nothing a file holds can crash the game. Written, it is
// replaced whole; options on the command line win over it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <functional>

#include "fixtures/alarm.h"
#include "fixtures/as_player.h"
#include "fixtures/player_folders.h"
#include "host/comfort.h"
#include "host/settings.h"

namespace zalt::host {
namespace {

namespace fs = std::filesystem;

struct ParseCase {
    std::string text;
    Settings expected;
    int warnings;
};

Settings with(bool full, Aspect aspect, int scale) {
    return Settings{full, aspect, scale};
}

const Settings START{};

// The comforts' switches: the name under the pointer, the penalty meter, the quit question.
Settings comforts(bool names, bool penalties, bool confirmQuit) {
    Settings settings;
    settings.names = names;
    settings.penalties = penalties;
    settings.confirmQuit = confirmQuit;
    return settings;
}

// The notes when a command finds nothing to do and for items gained or lost.
Settings notes(bool nothing, bool items) {
    Settings settings;
    settings.nothingNotes = nothing;
    settings.itemNotes = items;
    return settings;
}

// The OpenGL answer kept from the last start.
Settings probed(std::string_view renderer, std::string_view on) {
    Settings settings;
    std::copy(renderer.begin(), renderer.end(), settings.openGlRenderer.begin());
    std::copy(on.begin(), on.end(), settings.openGlProbedOn.begin());
    return settings;
}

// The automatic save of each room entry.
Settings autoSaved(bool on) {
    Settings settings;
    settings.autoSave = on;
    return settings;
}

TEST(Settings, EveryLineCountsOrIsSkippedWithAWarning) {
    const ParseCase cases[] = {
        {"", START, 0},
        {"# only a comment\n\n   \n", START, 0},
        {"full-screen = yes\naspect = 4:3\nscale = 5\n", with(true, Aspect::fourThree, 5), 0},
        {"  full-screen=no  \r\naspect=square\r\nscale=1", with(false, Aspect::square, 1), 0},
        {"full-screen = on\nfull-screen = off\nfull-screen = true", with(true, Aspect::square, 3),
         0},
        // The last good value wins; a bad one leaves the one before.
        {"scale = 4\nscale = 17\n", with(false, Aspect::square, 4), 1},
        {"scale = 0\nscale = -2\nscale = 2x\nscale = \nscale = 99999999999", START, 5},
        // One range with --scale: 1 to 8.
        {"scale = 8", with(false, Aspect::square, 8), 0},
        {"scale = 9\nscale = 16", START, 2},
        {"aspect = 16:9\naspect = 4:3 square\naspect = SQUARE", START, 3},
        {"full-screen = maybe\nfull-screen", START, 2},
        {"colour = blue\n= yes\nfull-screen yes\n[window]\n", START, 4},
        {"Full-Screen = yes", START, 1},
        {std::string("scale = 2\0\nscale = 5\n", 21), with(false, Aspect::square, 5), 1},
        {std::string("\xFF\xFE\x00\x01 = \x80\nscale = 6", 18), with(false, Aspect::square, 6), 1},
        {"scale = 7 # a comment is not a value", START, 1},
        {"names = yes\npenalty-meter = on\nconfirm-quit = no\n", comforts(true, true, false), 0},
        {"names = 2\npenalty-meter = maybe\nconfirm-quit =\n", START, 3},
        // The notes are on unless the file says otherwise.
        {"nothing-notes = no\nitem-notes = off\n", notes(false, false), 0},
        {"item-notes = no\nnothing-notes = maybe\n", notes(true, false), 1},
        {"opengl-renderer = llvmpipe (LLVM 15.0.6)\nopengl-probed-on = - - :0 i915\n",
         probed("llvmpipe (LLVM 15.0.6)", "- - :0 i915"), 0},
        {"opengl-renderer =\nopengl-probed-on = x11", probed("", "x11"), 0},
        {"opengl-renderer = " + std::string(OPENGL_TEXT, 'x') + "\nopengl-probed-on = a\tb\n",
         START, 2},
        // So is the automatic save; a bad value leaves it on.
        {"auto-save = no\n", autoSaved(false), 0},
        {"auto-save = off\nauto-save = yes\n", START, 0},
        {"auto-save = never\nautosave = no\nauto-save: no\n", START, 3},
    };
    for (const ParseCase& c : cases) {
        Settings settings;
        const int warnings = parseSettings(c.text.data(), c.text.size(), settings, nullptr);
        EXPECT_EQ(warnings, c.warnings) << c.text;
        EXPECT_TRUE(settings == c.expected) << c.text;
    }
}

// Every edition's window starts its comforts from the file: a key the file
// switches off stays off, whichever host reads it.
TEST(Settings, TheComfortsStartAsTheFileSaysThem) {
    const struct {
        std::string text;
        bool names, penalties, nothingNotes, itemNotes;
    } cases[] = {
        {"", false, false, true, true},
        {"names = yes\npenalty-meter = yes\n", true, true, true, true},
        {"nothing-notes = no\n", false, false, false, true},
        {"item-notes = no\n", false, false, true, false},
    };
    for (const auto& c : cases) {
        Settings settings;
        ASSERT_EQ(parseSettings(c.text.data(), c.text.size(), settings, nullptr), 0) << c.text;
        const ComfortView view = startingView(settings, Edition::window);
        EXPECT_EQ(view.names, c.names) << c.text;
        EXPECT_EQ(view.penalties, c.penalties) << c.text;
        EXPECT_EQ(view.nothingNotes, c.nothingNotes) << c.text;
        EXPECT_EQ(view.itemNotes, c.itemNotes) << c.text;
        EXPECT_TRUE(view.verbLabels) << c.text;
        EXPECT_EQ(view.page, ComfortPage::none) << c.text;
    }
    EXPECT_EQ(startingView(Settings{}, Edition::browser).edition, Edition::browser);
}

TEST(Settings, WarningsNameTheLine) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    Settings settings;
    const std::string text = "scale = 2\n\nwhat = \x01\x7F\n";
    parseSettings(text.data(), text.size(), settings, out);
    std::rewind(out);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    std::fclose(out);
    EXPECT_STREQ(line, "zalt: settings line 3 ignored (unknown key): what = ??\n");
}

TEST(Settings, AFileTooLongCountsOnlyItsStart) {
    std::string text = "scale = 2\n";
    text += std::string(SETTINGS_FILE_LIMIT, '#');
    text += "\nscale = 9\n";
    Settings settings;
    EXPECT_EQ(parseSettings(text.data(), text.size(), settings, nullptr), 1);
    EXPECT_EQ(settings.scale, 2);
}

// Whatever bytes come, the result is a set of good settings.
TEST(Settings, RandomBytesNeverGiveBadSettings) {
    std::mt19937 random(15);
    const std::string pieces[] = {"scale", "aspect", "full-screen", "=",      " ",
                                  "\n",    "4:3",    "yes",         "#",      "1",
                                  "16",    "0",      "\r",          "square", "\0"};
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            if (random() % 3 == 0) {
                text += static_cast<char>(random() % 256);
            } else {
                text += pieces[random() % std::size(pieces)];
            }
        }
        Settings settings;
        parseSettings(text.data(), text.size(), settings, nullptr);
        ASSERT_GE(settings.scale, SCALE_MIN) << text;
        ASSERT_LE(settings.scale, SCALE_MAX) << text;
        ASSERT_TRUE(settings.aspect == Aspect::square || settings.aspect == Aspect::fourThree);
    }
}

TEST(Settings, WhatIsWrittenReadsBackTheSame) {
    for (const Settings& s :
         {START, with(true, Aspect::fourThree, SCALE_MAX), with(false, Aspect::fourThree, 1),
          comforts(true, false, false), comforts(false, true, true), notes(false, true),
          notes(true, false), autoSaved(false),
          probed(std::string(OPENGL_TEXT - 1, 'r'), std::string(OPENGL_TEXT - 1, 'p')),
          probed("llvmpipe", "")}) {
        char text[SETTINGS_FILE_LIMIT];
        const std::size_t length = formatSettings(s, text, sizeof text);
        ASSERT_GT(length, 0u);
        Settings back{true, Aspect::square, 9};
        EXPECT_EQ(parseSettings(text, length, back, nullptr), 0);
        EXPECT_TRUE(back == s);
    }
    char tiny[8];
    EXPECT_EQ(formatSettings(START, tiny, sizeof tiny), 0u);
}

class SettingsFile : public testing::PlayerFolders {
  protected:
    std::string read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SettingsFile, LivesInTheConfigDirectoryElseInTheHome) {
    char path[512];
    ASSERT_TRUE(settingsPath(path, sizeof path));
    EXPECT_EQ(fs::path(path), dir / "config" / "zalt" / "zalt.conf");
    for (const char* config : {"", "relative/dir"}) {
        setenv("XDG_CONFIG_HOME", config, 1);
        ASSERT_TRUE(settingsPath(path, sizeof path));
        EXPECT_EQ(fs::path(path), dir / "home" / ".config" / "zalt" / "zalt.conf");
    }
    unsetenv("HOME");
    EXPECT_FALSE(settingsPath(path, sizeof path));
}

TEST_F(SettingsFile, SavedWholeThroughANewFileAndReadBack) {
    const Settings s = with(true, Aspect::fourThree, 4);
    ASSERT_TRUE(saveSettings(s));
    const fs::path file = dir / "config" / "zalt" / "zalt.conf";
    EXPECT_FALSE(fs::exists(file.string() + ".new"));
    EXPECT_NE(read(file).find("aspect = 4:3\n"), std::string::npos);
    Settings back;
    loadSettings(back, nullptr);
    EXPECT_TRUE(back == s);

    // A folder that cannot be written keeps the old file as it was.
    const std::string before = read(file);
    fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(file.parent_path().c_str(), W_OK) != 0) {
        EXPECT_FALSE(saveSettings(with(false, Aspect::square, 2)));
        EXPECT_EQ(read(file), before);
    }
    fs::permissions(file.parent_path(), fs::perms::owner_all);
}

TEST_F(SettingsFile, AMissingOrForeignFileLeavesTheSettings) {
    Settings settings = with(false, Aspect::square, 5);
    loadSettings(settings, nullptr);
    EXPECT_TRUE(settings == with(false, Aspect::square, 5));
    fs::create_directories(dir / "config" / "zalt" / "zalt.conf");  // a folder, not a file
    loadSettings(settings, nullptr);
    EXPECT_TRUE(settings == with(false, Aspect::square, 5));
}

// What another user may plant where the settings go. The new file has a name
// of its own made with O_EXCL and O_NOFOLLOW, so no link is ever followed; a
// folder that is a link, another user's or open to others is not used. The
// cases run as root and, where the test can give root up, as a player.
class PlantedSettings : public SettingsFile {
  protected:
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder, const fs::path& victim)> plant;
        bool foreignFolder;  // the folder is made another user's
        bool saved;
        const char* warning;  // in the one warning line, or nullptr for none
    };

    void runCases(bool asPlayer) {
        const Case cases[] = {
            {"a link at the old fixed new-file name",
             [](const fs::path& f, const fs::path& v) {
                 fs::create_directories(f);
                 fs::create_symlink(v, f / "zalt.conf.new");
             },
             false, true, nullptr},
            {"the settings file a link",
             [](const fs::path& f, const fs::path& v) {
                 fs::create_directories(f);
                 fs::create_symlink(v, f / "zalt.conf");
             },
             false, true, nullptr},
            {"the folder a link",
             [](const fs::path& f, const fs::path&) {
                 fs::create_directories(f.parent_path().parent_path() / "elsewhere");
                 fs::create_directories(f.parent_path());
                 fs::create_directory_symlink(f.parent_path().parent_path() / "elsewhere", f);
             },
             false, false, "it is a link"},
            {"the folder writable by others",
             [](const fs::path& f, const fs::path&) {
                 fs::create_directories(f);
                 fs::permissions(f, fs::perms::all);
             },
             false, false, "others may write into it"},
            {"the folder another user's",
             [](const fs::path& f, const fs::path&) { fs::create_directories(f); }, true, false,
             "it belongs to another user"},
        };
        for (const Case& c : cases) {
            std::error_code ignored;
            fs::remove_all(dir / "config", ignored);
            fs::remove_all(dir / "elsewhere", ignored);
            const fs::path folder = dir / "config" / "zalt";
            const fs::path victim = dir / "victim";
            std::ofstream(victim) << "not the settings\n";
            c.plant(folder, victim);
            if (c.foreignFolder && ::geteuid() != 0) continue;  // no other user to give it to
            if (asPlayer) {
                testing::handOver(dir);
                // As the player, root's folder is the foreign one.
                if (c.foreignFolder) {
                    ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
                }
            } else if (c.foreignFolder) {
                ASSERT_EQ(::chown(folder.c_str(), testing::NOBODY_USER, testing::NOBODY_GROUP), 0);
            }
            const auto check = [&] {
                std::FILE* warnings = std::tmpfile();
                if (warnings == nullptr) return false;
                const bool wasSaved = saveSettings(with(true, Aspect::fourThree, 4), warnings);
                std::rewind(warnings);
                std::string said;
                char line[512];
                int lines = 0;
                while (std::fgets(line, sizeof line, warnings) != nullptr) {
                    said += line;
                    ++lines;
                }
                std::fclose(warnings);
                const bool warned = c.warning == nullptr
                                        ? lines == 0
                                        : lines == 1 && said.find(c.warning) != std::string::npos;
                const bool untouched = read(victim) == "not the settings\n";
                const bool written =
                    !c.saved ||
                    (!fs::is_symlink(folder / "zalt.conf") &&
                     read(folder / "zalt.conf").find("aspect = 4:3\n") != std::string::npos);
                return wasSaved == c.saved && warned && untouched && written;
            };
            EXPECT_TRUE(asPlayer ? testing::asPlayer(check) : check())
                << c.what << (asPlayer ? " (as a player)" : " (as ourselves)");
        }
    }
};

TEST_F(PlantedSettings, NothingPlantedIsFollowedAsOurselves) {
    runCases(false);
}

TEST_F(PlantedSettings, NothingPlantedIsFollowedAsAPlayer) {
    if (::geteuid() != 0) GTEST_SKIP() << "runs as a player already (the case above)";
    runCases(true);
}

// A folder that would not be written is not read either.
TEST_F(SettingsFile, AFolderOpenToOthersIsNotRead) {
    const fs::path folder = dir / "config" / "zalt";
    fs::create_directories(folder);
    std::ofstream(folder / "zalt.conf") << "scale = 6\n";
    fs::permissions(folder, fs::perms::all);
    std::FILE* warnings = std::tmpfile();
    ASSERT_NE(warnings, nullptr);
    Settings settings;
    loadSettings(settings, warnings);
    EXPECT_EQ(settings.scale, SCALE_START);
    EXPECT_EQ(std::ftell(warnings) > 0, true) << "one warning says why";
    std::fclose(warnings);
    fs::permissions(folder, fs::perms::owner_all);
    loadSettings(settings, nullptr);
    EXPECT_EQ(settings.scale, 6);
}

// A pipe in place of the settings file has no writer: the start must not
// wait for one.
TEST_F(SettingsFile, APipeInPlaceOfTheFileDoesNotStopTheStart) {
    const fs::path folder = dir / "config" / "zalt";
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "zalt.conf").c_str(), 0600), 0);
    const testing::Alarm deadline(10);
    Settings settings;
    loadSettings(settings, nullptr);
    EXPECT_TRUE(settings == START);
}

}  // namespace
}  // namespace zalt::host
