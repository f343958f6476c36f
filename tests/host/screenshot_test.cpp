// Screenshots: PNG files of the frame as shown, at a whole scale, in the
// desktop's pictures folder or else the save directory, never over another.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "fixtures/alarm.h"
#include "fixtures/player_folders.h"
#include "host/comfort.h"
#include "host/file_rules.h"
#include "host/game_directory.h"
#include "host/screenshot.h"

namespace zalt::host {
namespace {

namespace fs = std::filesystem;

// Checks screenshots by decoding what was written: testFrame() paints a frame whose colours encode
// their own coordinates, the code under test turns it into a PNG, and readPng() brings the pixels
// back through libpng alone. The fixture gives each test a home and a game directory below dir and
// makes the latter the current directory, where a shot falls back to when the pictures folder
// cannot be made. The saved game's place outlives a call, so the test that changes it sets it back
// at its end.
struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<std::uint8_t> rgb;
};

// Gives nothing when either the header or the pixels cannot be read, so a damaged file fails the
// caller's ASSERT_TRUE.
std::optional<Picture> readPng(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return std::nullopt;
    // Must stand between the two libpng calls: the first fills in the file's own format, while
    // PNG_IMAGE_SIZE and the second go by this field. At three bytes a pixel a 320 by 200 picture
    // takes 192000 bytes.
    image.format = PNG_FORMAT_RGB;
    Picture picture{image.width, image.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0)
        return std::nullopt;
    return picture;
}

// Red holds the low byte of x, green holds y and blue is fixed. An x above 255 spills into the
// alpha byte, whose bits are all set already, so it does no harm: pixel (319, 199) becomes
// 0xFF3FC75A.
std::vector<std::uint32_t> testFrame() {
    std::vector<std::uint32_t> frame(SCREEN_PIXELS);
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            frame[static_cast<std::size_t>(y * SCREEN_WIDTH + x)] =
                0xFF000000u | static_cast<std::uint32_t>(x) << 16 |
                static_cast<std::uint32_t>(y) << 8 | 0x5Au;
        }
    }
    return frame;
}

class Screenshot : public testing::PlayerFolders {
  protected:
    void SetUp() override {
        PlayerFolders::SetUp();
        // With this variable set, the desktop's file would be looked for there and not in the
        // home's .config, where userDirs() writes.
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::create_directories(dir / "game");
        std::filesystem::current_path(dir / "game");
    }
    // Replaces the whole file on each call. The stream makes no folder, so .config must exist
    // already. The comment line put first has to be skipped by the reader.
    void userDirs(const std::string& line) {
        std::ofstream(dir / "home" / ".config" / "user-dirs.dirs") << "# written by a desktop\n"
                                                                   << line << "\n";
    }
};

TEST_F(Screenshot, EveryPixelASquareOfTheScale) {
    const std::vector<std::uint32_t> frame = testFrame();
    for (const int scale : {1, 3, SHOT_SCALE_MAX}) {
        const fs::path file = dir / ("shot" + std::to_string(scale) + ".png");
        ASSERT_TRUE(writeFramePng(file.c_str(), frame.data(), scale));
        const std::optional<Picture> picture = readPng(file);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, static_cast<png_uint_32>(320 * scale));
        ASSERT_EQ(picture->height, static_cast<png_uint_32>(200 * scale));
        for (const auto& [x, y] : {std::pair{0, 0}, {319, 199}, {17, 123}}) {
            // Looks at the bottom left pixel of the square, which a scaler that fills only a
            // square's first row would miss. For (17, 123) at scale 3 that is row 371, column 51
            // of a picture 960 wide: byte 1068633.
            const std::size_t at =
                (static_cast<std::size_t>(y * scale + scale - 1) * picture->width +
                 static_cast<std::size_t>(x * scale)) *
                3;
            EXPECT_EQ(picture->rgb[at], x & 0xFF) << scale;
            EXPECT_EQ(picture->rgb[at + 1], y) << scale;
            EXPECT_EQ(picture->rgb[at + 2], 0x5A) << scale;
        }
    }
    // A missing folder is not made here, and a scale above the limit is refused.
    EXPECT_FALSE(writeFramePng((dir / "no" / "such" / "dir.png").c_str(), frame.data(), 1));
    EXPECT_FALSE(writeFramePng((dir / "big.png").c_str(), frame.data(), SHOT_SCALE_MAX + 1));
}

struct FolderCase {
    const char* userDirs;  // the XDG_PICTURES_DIR line, or none
    const char* folder;    // where the shot goes, below the home
};

TEST_F(Screenshot, InThePicturesFolderTheDesktopNames) {
    const FolderCase cases[] = {
        {nullptr, "Pictures/zalt"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Bilder/zalt"},
        {"XDG_PICTURES_DIR=\"$HOME\"", "Pictures/zalt"},  // the home means none
        {"XDG_PICTURES_DIR=\"relative\"", "Pictures/zalt"},
        {"XDG_PICTURES_DIR=\"$HOME/Fotos", "Pictures/zalt"},  // no closing quote
    };
    for (const FolderCase& c : cases) {
        // Each case starts without the file, or the line of the case before would still count.
        fs::remove(dir / "home" / ".config" / "user-dirs.dirs");
        if (c.userDirs != nullptr) userDirs(c.userDirs);
        char folder[512];
        ASSERT_TRUE(picturesDirectory(folder, sizeof folder));
        // picturesDirectory() gives the folder without the game's own subfolder, so the test adds
        // it before comparing.
        EXPECT_EQ(fs::path(folder) / "zalt", dir / "home" / c.folder)
            << (c.userDirs ? c.userDirs : "none");
    }
    // An absolute path counts as it stands, even outside the home.
    userDirs("XDG_PICTURES_DIR=\"" + (dir / "elsewhere" / "Fotos").string() + "\"");
    char folder[512];
    ASSERT_TRUE(picturesDirectory(folder, sizeof folder));
    EXPECT_EQ(fs::path(folder), dir / "elsewhere" / "Fotos");
}

TEST_F(Screenshot, NamedByTheTimeNeverOverAnother) {
    const std::vector<std::uint32_t> frame = testFrame();
    char first[256];
    char second[256];
    ASSERT_TRUE(saveScreenshot(frame.data(), 2, first, sizeof first));
    // Taken right after the first, so the two may well share the same time and must still get
    // different names.
    ASSERT_TRUE(saveScreenshot(frame.data(), 1, second, sizeof second));
    const std::string a(first);
    const std::string b(second);
    EXPECT_EQ(a.rfind("~/Pictures/zalt/zalt-", 0), 0u) << a;
    EXPECT_EQ(a.substr(a.size() - 4), ".png");
    EXPECT_NE(a, b);
    // Drops the "~/" that stands for the home. The first shot is read only after the second was
    // saved: a width of 640, not 320, shows that it was not replaced.
    const std::optional<Picture> picture = readPng(dir / "home" / a.substr(2));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640u);
}

TEST_F(Screenshot, ElseInTheSaveDirectoryElseItSaysWhy) {
    const std::vector<std::uint32_t> frame = testFrame();
    // The pictures folder cannot be made: a file stands where it would be.
    std::ofstream(dir / "home" / "Pictures") << "not a folder";
    char shown[256];
    ASSERT_TRUE(saveScreenshot(frame.data(), 1, shown, sizeof shown));
    // The game directory lies outside the home, so the path is shown in full and can be opened as
    // it is.
    const fs::path written(shown);
    EXPECT_EQ(written.parent_path(), dir / "game");
    EXPECT_TRUE(readPng(written));

    fs::permissions(dir / "game", fs::perms::owner_read | fs::perms::owner_exec);
    // Root may write whatever the permissions say, so the refusal is checked only where they hold.
    if (::access((dir / "game").c_str(), W_OK) != 0) {
        EXPECT_FALSE(saveScreenshot(frame.data(), 1, shown, sizeof shown));
        EXPECT_GT(std::string(shown).size(), 0u);
    }
    fs::permissions(dir / "game", fs::perms::owner_all);
}

// A home deep in the file system still takes its pictures.
TEST_F(Screenshot, AHomeOfAThousandCharactersTakesItsPictures) {
    fs::path home = dir / "home";
    // Six names of 200 characters, each with its slash, add 1206 to the path, while each name
    // alone stays below the usual limit of 255.
    for (int i = 0; i < 6; ++i) home /= std::string(200, static_cast<char>('a' + i));
    fs::create_directories(home);
    ASSERT_GT(home.string().size(), 1200u);
    setenv("HOME", home.c_str(), 1);
    char shown[256];
    ASSERT_TRUE(saveScreenshot(testFrame().data(), 1, shown, sizeof shown)) << shown;
    // The shown path fits into 256 characters only because the home is shortened to "~".
    EXPECT_EQ(std::string(shown).rfind("~/Pictures/zalt/zalt-", 0), 0u) << shown;
    EXPECT_EQ(
        std::distance(fs::directory_iterator(home / "Pictures" / "zalt"), fs::directory_iterator{}),
        1);
}

// A pipe in place of the desktop's file has no writer: reading it must not
// wait for one, the pictures go to the usual folder.
TEST_F(Screenshot, APipeForTheDesktopsFileDoesNotStopTheGame) {
    const fs::path file = dir / "home" / ".config" / "user-dirs.dirs";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    const testing::Alarm deadline(10);
    char folder[512];
    ASSERT_TRUE(picturesDirectory(folder, sizeof folder));
    EXPECT_EQ(fs::path(folder), dir / "home" / "Pictures");
    char shown[256];
    EXPECT_TRUE(saveScreenshot(testFrame().data(), 1, shown, sizeof shown));
    // Written whole under a name of its own, then named: nothing else is left.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "home" / "Pictures" / "zalt"))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("zalt-", 0), 0u) << names[0];
}

// While the saved game goes elsewhere (an installed game), the game
// directory is not the player's: no screenshot lands there either.
TEST_F(Screenshot, NeverInAnInstalledGamesDirectory) {
    // Blocks the pictures folder, so that the game directory would be the only place left.
    std::ofstream(dir / "home" / "Pictures") << "not a folder";
    char shown[256];
    // One place has a path elsewhere, the other has no path but a reason; both must keep shots out
    // of the game directory.
    for (const SavedGamePlace& place :
         {SavedGamePlace{(dir / "data" / "zalt" / "zalt.gam").string(), ""},
          SavedGamePlace{"", "HOME is not set"}}) {
        placeSavedGame(place);
        EXPECT_FALSE(saveScreenshot(testFrame().data(), 1, shown, sizeof shown)) << place.why;
        EXPECT_TRUE(fs::is_empty(dir / "game")) << place.why;
        // Said as it is, not with a reason left over from something else.
        EXPECT_STREQ(shown, NO_SHOT_FOLDER) << place.why;
    }
    // Back to the default place, for the tests that follow too. The same shot now succeeds, so it
    // was the place that caused the refusals above.
    placeSavedGame({});
    EXPECT_TRUE(saveScreenshot(testFrame().data(), 1, shown, sizeof shown));
}

}  // namespace
}  // namespace zalt::host
