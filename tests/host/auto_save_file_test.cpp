// Where the automatic save goes: always beside the saved game, the player's
// data directory made at its first write, and zalt.gam never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/temp_dir.h"
#include "host/auto_save_file.h"
#include "host/game_directory.h"
#include "platform/game_files.h"
#include "state/world_data.h"

namespace zalt::host {
namespace {

// Checks the path rule as a table of directory kinds and folders, then sends a real save through a
// placed path and reads it back. The placed paths outlive a test, so TearDown sets them to empty
// before the base class does its own clean-up. The write test needs its order: place the paths,
// make the directory, save, then ask which file is newer.
class AutoSaveFileTest : public zalt::testing::InTempDir {
  protected:
    void TearDown() override {
        placeAutoSave("", "");
        InTempDir::TearDown();
    }
};

TEST_F(AutoSaveFileTest, LiesBesideTheSavedGame) {
    struct Case {
        GameDirectoryKind kind;
        const char* xdgDataHome;
        const char* home;
        std::string path;
    };
    // With no xdgDataHome the path falls back to .local/share under home; with neither there is no
    // path.
    const Case cases[] = {
        {GameDirectoryKind::Beside, "/data/p", "/home/p", ""},
        {GameDirectoryKind::Installed, "/data/p", "/home/p", "/data/p/zalt/zalt-auto.gam"},
        {GameDirectoryKind::Installed, nullptr, "/home/p",
         "/home/p/.local/share/zalt/zalt-auto.gam"},
        {GameDirectoryKind::Installed, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        const GameDirectory game{dir.string(), c.kind, ""};
        EXPECT_EQ(autoSavePath(game, c.xdgDataHome, c.home), c.path);
        const std::string saved = savedGamePath(game, c.xdgDataHome, c.home);
        // An empty c.path has an empty parent, so a saved path returned for such a case must be a
        // bare file name.
        if (!saved.empty()) {
            EXPECT_EQ(std::filesystem::path(saved).parent_path(),
                      std::filesystem::path(c.path).parent_path());
        }
    }
}

TEST_F(AutoSaveFileTest, IsWrittenIntoTheDataDirectoryMadeForIt) {
    const std::string autoPath = (dir / "xdg" / "zalt" / AUTO_SAVE_NAME).string();
    const std::string savedPath = (dir / "xdg" / "zalt" / SAVED_GAME_FILE).string();
    placeAutoSave(autoPath, savedPath);
    EXPECT_FALSE(autoSaveIsNewer()) << "no automatic save yet";
    StateBlock block = initialStateBlock();
    block.currentRoom = 4;
    // The test itself creates no xdg/zalt, so this has to come before the save into it.
    makeAutoSaveDirectory();
    ASSERT_EQ(saveGameFile(autoSaveFile(), block), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(autoPath));
    EXPECT_FALSE(std::filesystem::exists(savedPath));
    EXPECT_FALSE(std::filesystem::exists(AUTO_SAVE_NAME)) << "nothing in the game directory";
    EXPECT_TRUE(autoSaveIsNewer()) << "newer than a saved game that is not there";
    StateBlock read = initialStateBlock();
    EXPECT_EQ(readGameFile(autoSaveFile(), read), GameFileRead::loaded);
    EXPECT_EQ(read.currentRoom, 4);
}

}  // namespace
}  // namespace zalt::host
