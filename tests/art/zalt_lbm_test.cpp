// zalt-lbm as artists use it: a damaged or foreign file gives a message and a
// failing exit status, never a crash; a good one becomes an indexed PNG.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fixtures/temp_dir.h"
#include "tools/art/ilbm_writer.h"

namespace zalt::art {
namespace {

namespace fs = std::filesystem;

// Runs the built zalt-lbm program through the shell and judges it by its exit status: 0 for
// success, 1 for a file it cannot convert, 2 for missing arguments. The messages are discarded, so
// their wording is not checked. A crash shows up as -1 or as a shell status above 128, and so
// cannot pass for one of the expected values.
int run(const std::string& arguments) {
    const std::string command =
        std::string(ZALT_BINARY_DIR) + "/tools/zalt-lbm/zalt-lbm " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ZaltLbm, TopngTakesGoodPicturesAndRefusesBrokenOnes) {
    const testing::TempFolder folder;
    const fs::path& dir = folder.path();
    ASSERT_FALSE(dir.empty()) << "no temporary folder";
    IndexedImage image;
    // Row 7 runs through all 256 indices; from x 256 on the cast wraps, so x 319 holds 63.
    for (int x = 0; x < 320; ++x) image.at(x, 7) = static_cast<std::uint8_t>(x);
    const std::vector<std::uint8_t> good = writeIlbm(image, {});
    // Returns the path so that a call can stand inside the command line; the file is closed before
    // the program starts.
    auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return (dir / name).string();
    };
    const std::string png = (dir / "out.png").string();
    EXPECT_EQ(run("topng " + write("good.lbm", good) + " " + png), 0);
    EXPECT_GT(fs::file_size(png), 0u);

    std::vector<std::uint8_t> truncated(
        good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<std::uint8_t> noColourMap = good;
    ASSERT_GT(noColourMap.size(), 40u);
    // One letter changes and the length stays, so the chunk is still well formed but no longer a
    // colour map.
    noColourMap.at(40) = 'X';  // "CMAP" at offset 40 renamed
    for (const auto& [name, bytes] :
         {std::pair{"empty.lbm", std::vector<std::uint8_t>{}},
          std::pair{"truncated.lbm", truncated}, std::pair{"nocmap.lbm", noColourMap},
          std::pair{"text.lbm", std::vector<std::uint8_t>{'F', 'O', 'R', 'M'}}})
        EXPECT_EQ(run("topng " + write(name, bytes) + " " + png), 1) << name;
    EXPECT_EQ(run("topng " + (dir / "missing.lbm").string() + " " + png), 1);
    EXPECT_EQ(run("topng"), 2);
}

}  // namespace
}  // namespace zalt::art
