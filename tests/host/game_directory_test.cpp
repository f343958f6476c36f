// Where the game finds its files and where its saved game goes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "host/game_directory.h"
#include "platform/game_files.h"
#include "state/world_data.h"

namespace zalt::host {
namespace {

namespace fs = std::filesystem;

// These tests build small game trees in a temporary directory and follow two decisions.
// findGameDirectory turns an optional given path and the program's directory into a path with its
// kind, or into an error. That result, with the XDG data directory and HOME, then decides where
// the save goes. The last two tests go on to write and read real files through saveGameFile and
// its readers. Where a save is placed outlives the call that places it, so both tests undo the
// placement before they check their results.
class GameDirectoryTest : public zalt::testing::InTempDir {
  protected:
    // A directory with the game's files: zalt.dat and grafik/, or only some.
    std::string gameFiles(const std::string& where, bool dat = true, bool grafik = true) {
        // The directory is made even when both flags are false, so a case can have an empty one.
        // Calling again for the same place does no harm.
        fs::create_directories(dir / where);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the search looks for it.
        if (dat) std::ofstream(dir / where / "zalt.dat") << "block";
        if (grafik) fs::create_directories(dir / where / "grafik");
        return (dir / where).string();
    }
    std::string path(const std::string& relative) const { return (dir / relative).string(); }
};

TEST_F(GameDirectoryTest, TheProgramsOwnDirectoryWinsWhenZaltDatLiesBesideIt) {
    const std::string bin = gameFiles("tree/bin");
    // Two complete games exist, so the result shows which place is preferred and not just which
    // one is there.
    gameFiles("tree/share/zalt");
    const GameDirectory game = findGameDirectory(nullptr, bin);
    EXPECT_EQ(game.path, bin);
    EXPECT_EQ(game.kind, GameDirectoryKind::Beside);
}

TEST_F(GameDirectoryTest, AnInstalledGameIsFoundInShareBesideTheProgramsDirectory) {
    const struct {
        const char* program;
        const char* gameDir;
    } layouts[] = {{"usr/bin", "usr/share/zalt"}, {"usr/games", "usr/share/games/zalt"}};
    for (const auto& layout : layouts) {
        // Without this the first layout's usr/share/zalt would still be there in the second round
        // and be found before usr/share/games/zalt.
        fs::remove_all(dir / "usr");
        fs::create_directories(dir / layout.program);
        gameFiles(layout.gameDir);
        const GameDirectory game = findGameDirectory(nullptr, path(layout.program));
        EXPECT_EQ(game.path, path(layout.gameDir));
        EXPECT_EQ(game.kind, GameDirectoryKind::Installed);
        EXPECT_TRUE(game.error.empty()) << game.error;
    }
}

TEST_F(GameDirectoryTest, DataNamesTheGameDirectory) {
    const std::string bin = gameFiles("bin");
    // The program's directory holds a complete game too, so the given path has to outrank it.
    const std::string given = gameFiles("elsewhere");
    const GameDirectory game = findGameDirectory(given.c_str(), bin);
    EXPECT_EQ(game.path, given);
    EXPECT_EQ(game.kind, GameDirectoryKind::Given);
}

TEST_F(GameDirectoryTest, MissingFilesAreNamedWithEveryDirectorySearched) {
    struct Case {
        const char* what;
        bool datBesideProgram, grafikBesideProgram, datInstalled, grafikInstalled;
        std::string message;
    };
    // The message lists the places in the order searched: the program's directory, then share/zalt
    // and share/games/zalt under its parent.
    const std::string everywhere = "no readable zalt.dat with grafik/ in " + path("p/bin") + ", " +
                                   path("p/share/zalt") + ", " + path("p/share/games/zalt");
    // An installed place counts only with both parts, so zalt.dat alone there reads like nothing
    // at all. In the last case p/share/zalt is complete, yet zalt.dat in p/bin ends the search
    // there.
    const Case cases[] = {
        {"nothing anywhere", false, false, false, false, everywhere},
        {"installed without pictures", false, false, true, false, everywhere},
        // zalt.dat beside the program makes it the game directory, even without pictures.
        {"build tree without pictures", true, false, true, true,
         "grafik/ is missing or unreadable in " + path("p/bin")},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "p");
        fs::create_directories(dir / "p/bin");
        gameFiles("p/bin", c.datBesideProgram, c.grafikBesideProgram);
        gameFiles("p/share/zalt", c.datInstalled, c.grafikInstalled);
        const GameDirectory game = findGameDirectory(nullptr, path("p/bin"));
        EXPECT_TRUE(game.path.empty()) << c.what;
        EXPECT_EQ(game.error, c.message) << c.what;
    }
}

TEST_F(GameDirectoryTest, AGivenDirectoryWithoutTheFilesIsRefusedNotSearchedPast) {
    // A complete game beside the program: if the search went on past the given directory, it would
    // succeed and the errors below would be empty.
    const std::string bin = gameFiles("bin");
    gameFiles("half", true, false);
    fs::create_directories(dir / "datdir/zalt.dat");  // a directory is no file
    EXPECT_EQ(findGameDirectory(path("half").c_str(), bin).error,
              "grafik/ is missing or unreadable in " + path("half"));
    EXPECT_EQ(findGameDirectory(path("datdir").c_str(), bin).error,
              "zalt.dat is missing or unreadable in " + path("datdir"));
    // A directory that does not exist gets the same message as one without zalt.dat.
    EXPECT_EQ(findGameDirectory(path("none").c_str(), bin).error,
              "zalt.dat is missing or unreadable in " + path("none"));
}

TEST_F(GameDirectoryTest, TheSaveStaysBesideAWritableGameDirectoryOfThePlayersOwn) {
    // Both XDG and HOME are usable here, yet neither is taken: the answer is the empty path.
    for (const GameDirectoryKind kind : {GameDirectoryKind::Beside, GameDirectoryKind::Given}) {
        const GameDirectory game{gameFiles("own"), kind, ""};
        EXPECT_EQ(savedGamePath(game, "/xdg", "/home/p"), "");
    }
}

TEST_F(GameDirectoryTest, AnInstalledGameSavesInThePlayersDataDirectory) {
    const GameDirectory game{gameFiles("usr/share/zalt"), GameDirectoryKind::Installed, ""};
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string path;
    };
    // An absolute XDG directory gets /zalt/zalt.gam appended. Otherwise an absolute HOME is used
    // with .local/share in between, and with neither the path is empty. An empty XDG value counts
    // as unset.
    const Case cases[] = {
        {"/data/p", "/home/p", "/data/p/zalt/zalt.gam"},
        {nullptr, "/home/p", "/home/p/.local/share/zalt/zalt.gam"},
        {"", "/home/p", "/home/p/.local/share/zalt/zalt.gam"},
        // XDG asks for absolute paths and says to ignore others.
        {"relative/data", "/home/p", "/home/p/.local/share/zalt/zalt.gam"},
        {nullptr, nullptr, ""},
        {nullptr, "relative-home", ""},
    };
    // A null pointer must not be streamed as text, so the message puts (unset) in its place.
    for (const Case& c : cases)
        EXPECT_EQ(savedGamePath(game, c.xdgDataHome, c.home), c.path)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

// The whole way of an installed game's save: the directory is made at the
// first save, nothing lands in the game directory, and Laden reads it back.
TEST_F(GameDirectoryTest, APlacedSaveIsWrittenAndLoadedInItsOwnDirectory) {
    // Neither xdg nor xdg/zalt exists yet, so the save itself has to make both.
    const std::string saved = path("xdg/zalt/zalt.gam");
    placeFile(SAVED_GAME_FILE, saved);
    StateBlock block = initialStateBlock();
    block.currentRoom = 9;
    block.penaltyCount = 3;
    const int written = saveGameFile(SAVED_GAME_FILE, block);
    StateBlock loaded = initialStateBlock();
    const bool read = loadGameFile(SAVED_GAME_FILE, loaded);
    // The placement is undone before the checks, whose results are already held in locals. The
    // last save in this test depends on it.
    placeFile(SAVED_GAME_FILE, "");

    EXPECT_EQ(written, 0);
    EXPECT_TRUE(fs::is_regular_file(saved));
    EXPECT_FALSE(fs::exists(dir / "zalt.gam"));
    // The match is exact: the owner has all rights, and group and others have none.
    EXPECT_EQ(fs::status(dir / "xdg/zalt").permissions(), fs::perms::owner_all);
    EXPECT_TRUE(read);
    EXPECT_EQ(loaded, block);
    // Unplaced again: the plain name is the current directory's.
    EXPECT_EQ(saveGameFile(SAVED_GAME_FILE, block), 0);
    EXPECT_TRUE(fs::exists(dir / "zalt.gam"));
}

// An installed game's directory is never written, whatever the environment:
// with no place for the saved game the save fails and says why on stderr, a
// path as long as the system allows is a place like any other, and a data
// folder another user could have planted is not used.
TEST_F(GameDirectoryTest, AnInstalledGameNeverWritesItsDirectory) {
    // The games layout is chosen so that usr/share/games, given as the data directory, leads with
    // its zalt folder straight back to the game directory.
    const std::string gameDir = gameFiles("usr/share/games/zalt");
    const GameDirectory game{gameDir, GameDirectoryKind::Installed, ""};
    // With the game directory current, a save under the plain name would land in it, which the
    // checks below would notice.
    fs::current_path(gameDir);
    // Each turn adds 26 characters, so the path ends between 1271 and 1296 long, while each added
    // folder name stays at 25 and within the usual limit for one name.
    std::string longData = path("long");
    while (longData.size() < 1271) longData += "/a-rather-long-folder-name";
    struct Case {
        const char* what;
        std::string xdgDataHome;  // "-" for unset
        const char* home;
        // A std::function, because some of the steps capture the fixture, which a plain function
        // pointer cannot hold.
        std::function<void()> prepare;
        bool saves;
        // Null where the save succeeds; it is read only for the cases that fail.
        const char* said;  // in the line on stderr
    };
    const Case cases[] = {
        {"no HOME (env -i)", "-", nullptr, [] {}, false, "HOME is not set"},
        {"a relative HOME", "-", "home", [] {}, false, "HOME is not an absolute path"},
        {"a data path of 1271 characters", longData, nullptr, [] {}, true, nullptr},
        {"a data path longer than the system allows", path("x") + "/" + std::string(5000, 'x'),
         nullptr, [] {}, false, "characters long"},
        {"the game directory named as the data directory", path("usr/share/games"), nullptr, [] {},
         false, "is the game directory"},
        {"a file where the data folder should be", path("blocked"), nullptr,
         [this] {
             fs::create_directories(dir / "blocked");
             std::ofstream(dir / "blocked" / "zalt") << "in the way";
         },
         false, "not a folder"},
        {"a data folder that is a link", path("linked"), nullptr,
         [this] {
             fs::create_directories(dir / "linked");
             fs::create_directories(dir / "elsewhere");
             // The link's target is a real, empty directory, so following it would work and leave
             // a file there. The loop checks that it stays empty.
             fs::create_directory_symlink(dir / "elsewhere", dir / "linked" / "zalt");
         },
         false, "it is a link"},
        {"a saved game that is a link to another file", path("planted"), nullptr,
         [this] {
             fs::create_directories(dir / "planted" / "zalt");
             // Set outright, because the rights of a new directory depend on the umask. This case
             // is to turn on the linked file, not on a folder open to others.
             fs::permissions(dir / "planted" / "zalt", fs::perms::owner_all);
             fs::create_symlink(dir / "victim", dir / "planted" / "zalt" / "zalt.gam");
         },
         true, nullptr},
        {"a data folder writable by others", path("open"), nullptr,
         [this] {
             fs::create_directories(dir / "open" / "zalt");
             // create_directories is subject to the umask, which usually removes the write right
             // of others, so it is granted here explicitly.
             fs::permissions(dir / "open" / "zalt", fs::perms::all);
         },
         false, "others may write into it"},
    };
    std::ofstream(dir / "victim") << "not a saved game";
    for (const Case& c : cases) {
        c.prepare();
        // The dash becomes a null pointer, which keeps an unset variable apart from an empty one.
        const SavedGamePlace place =
            savedGamePlace(game, c.xdgDataHome == "-" ? nullptr : c.xdgDataHome.c_str(), c.home);
        placeSavedGame(place);
        ::testing::internal::CaptureStderr();
        StateBlock block = initialStateBlock();
        block.currentRoom = 9;
        const int written = saveGameFile(SAVED_GAME_FILE, block);
        const std::string said = ::testing::internal::GetCapturedStderr();
        StateBlock loaded = initialStateBlock();
        const GameFileRead read = readGameFile(SAVED_GAME_FILE, loaded);
        // Asked while the case's placement still holds, since the next line takes it back.
        const bool gameDirWritable = mayWriteGameDirectory();
        placeSavedGame({});

        EXPECT_EQ(written == 0, c.saves) << c.what;
        EXPECT_FALSE(gameDirWritable) << c.what;
        EXPECT_FALSE(fs::exists(fs::path(gameDir) / "zalt.gam")) << c.what;
        // The directory exists only from the linked case on, so its absence passes too.
        EXPECT_TRUE(!fs::exists(dir / "elsewhere") || fs::is_empty(dir / "elsewhere")) << c.what;
        std::ifstream victim(dir / "victim");
        std::string victimText;
        std::getline(victim, victimText);
        EXPECT_EQ(victimText, "not a saved game") << c.what;
        if (c.saves) {
            // symlink_status does not follow links: for the planted link this shows that a real
            // file has taken its place, and the victim's text above shows that nothing was written
            // through it.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.xdgDataHome + "/zalt/zalt.gam")))
                << c.what;
            EXPECT_EQ(read, GameFileRead::loaded) << c.what;
            EXPECT_EQ(loaded.currentRoom, 9) << c.what;
            EXPECT_EQ(said, "") << c.what;
        } else {
            // A refused place yields no saved game when reading either; the program does not fall
            // back to the game directory.
            EXPECT_EQ(read, GameFileRead::missing) << c.what;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        }
    }
    std::vector<std::string> inGameDir;
    for (const auto& entry : fs::directory_iterator(gameDir))
        inGameDir.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order. Comparing the whole listing also catches files left
    // under other names than zalt.gam.
    std::sort(inGameDir.begin(), inGameDir.end());
    EXPECT_EQ(inGameDir, (std::vector<std::string>{"grafik", "zalt.dat"}));
}

}  // namespace
}  // namespace zalt::host
