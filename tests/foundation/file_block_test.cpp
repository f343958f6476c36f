// The two file primitives, and the saved game that survives a failed save.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "state/file_block.h"
#include "temp_dir.h"

namespace zalt {
namespace {

using FileBlock = testing::InTempDir;
namespace fs = std::filesystem;

// Fills byte i with i * 31 + seed, cut to eight bits: seed 7 gives 7, 38, 69 and so on. At the
// same index two different seeds never give the same byte, so old and new contents in a test
// differ everywhere.
std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
    return bytes;
}

TEST_F(FileBlock, MissingFileLeavesTheDestinationUntouched) {
    std::vector<std::uint8_t> dest(64, 0xAB);
    // A missing file gives -1, while an empty one gives 0, as the next test checks.
    EXPECT_EQ(readFileBlock("zalt.gam", dest.data(), 64), -1);
    EXPECT_EQ(dest, std::vector<std::uint8_t>(64, 0xAB));
}

TEST_F(FileBlock, ReadsUpToTheCount) {
    struct Case {
        std::size_t fileSize;
        std::uint32_t count;
    };
    // A short file fills only its own length; of a longer one only count bytes
    // are read; a picture-sized count moves every byte.
    for (const Case c :
         {Case{100, 6162}, Case{0, 6162}, Case{7000, 6162}, Case{100000, PICTURE_FILE_LIMIT}}) {
        const auto file = pattern(c.fileSize, 7);
        writeBytes("zalt.gam", file);
        // The 16 extra bytes catch a read past count. With a 100-byte file and count 6162, bytes
        // 100 to 6177 must all still hold 0xAB.
        std::vector<std::uint8_t> dest(c.count + 16, 0xAB);
        ASSERT_EQ(readFileBlock("zalt.gam", dest.data(), c.count), 0) << c.fileSize;
        const std::size_t filled = std::min<std::size_t>(c.fileSize, c.count);
        for (std::size_t i = 0; i < dest.size(); ++i) {
            ASSERT_EQ(dest[i], i < filled ? file[i] : 0xAB)
                << "file " << c.fileSize << ", byte " << i;
        }
    }
}

TEST_F(FileBlock, BackslashNamesADirectory) {
    // On Linux a backslash is an ordinary character in a name, so without translation the call
    // would look for one oddly named file in the current directory. Reading the written file back
    // through a forward slash proves that it landed inside grafik.
    fs::create_directory("grafik");
    writeBytes("grafik/haus.lbm", {1, 2, 3});
    std::uint8_t dest[3] = {};
    EXPECT_EQ(readFileBlock("grafik\\haus.lbm", dest, 3), 0);
    EXPECT_EQ(dest[2], 3);
    const std::uint8_t src[2] = {9, 8};
    EXPECT_EQ(writeFileBlock("grafik\\neu.lbm", src, 2), 0);
    EXPECT_EQ(readBytes("grafik/neu.lbm"), (std::vector<std::uint8_t>{9, 8}));
}

TEST_F(FileBlock, ADirectoryIsNotAReadableFile) {
    // Linux lets a directory be opened for reading and fails only at the read itself, so a
    // successful open is not enough to return 0.
    fs::create_directory("zalt.gam");
    std::vector<std::uint8_t> dest(8, 0xAB);
    EXPECT_EQ(readFileBlock("zalt.gam", dest.data(), 8), -1);
}

TEST_F(FileBlock, WriteReplacesTheWholeFile) {
    // The old file is the longer one: overwriting it in place without truncation would leave 2838
    // old bytes at the end.
    writeBytes("zalt.gam", pattern(9000, 1));
    const auto block = pattern(6162, 2);
    ASSERT_EQ(writeFileBlock("zalt.gam", block.data(), 6162), 0);
    EXPECT_EQ(readBytes("zalt.gam"), block);
    EXPECT_FALSE(fs::exists("zalt.gam.new"));
}

TEST_F(FileBlock, CountZeroCreatesAndTruncatesNothing) {
    // The source is valid, so only the zero count can cause the refusal, and it must come before
    // the file is created or truncated.
    const std::uint8_t src[1] = {1};
    EXPECT_EQ(writeFileBlock("zalt.gam", src, 0), -1);
    EXPECT_FALSE(fs::exists("zalt.gam"));
    writeBytes("zalt.gam", {5, 6, 7});
    EXPECT_EQ(writeFileBlock("zalt.gam", src, 0), -1);
    EXPECT_EQ(readBytes("zalt.gam"), (std::vector<std::uint8_t>{5, 6, 7}));
}

TEST_F(FileBlock, AStaleNewFileFromAnEarlierCrashIsReplaced) {
    // Longer than the block, so any stale bytes carried into the save would show up in the
    // comparison.
    writeBytes("zalt.gam.new", pattern(20000, 3));
    const auto block = pattern(6162, 4);
    ASSERT_EQ(writeFileBlock("zalt.gam", block.data(), 6162), 0);
    EXPECT_EQ(readBytes("zalt.gam"), block);
    EXPECT_FALSE(fs::exists("zalt.gam.new"));
}

// A save that fails half-way keeps the previous saved game byte for byte.
TEST_F(FileBlock, FailedSaveKeepsTheOldSavedGame) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
    };
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    using Handler = void (*)(int);
    Handler previous = SIG_DFL;
    const Case cases[] = {
        // A full disk: the write stops after 100 bytes. Ignoring SIGXFSZ turns
        // the limit into a short write and then an error, even for root.
        {"disk full after 100 bytes",
         [&] {
             // By default SIGXFSZ ends the process, which would take the whole test run with it.
             previous = std::signal(SIGXFSZ, SIG_IGN);
             rlimit small = saved;
             // Only the soft limit drops; the hard limit stays, so an unprivileged process can
             // raise it again.
             small.rlim_cur = 100;
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &saved);
             std::signal(SIGXFSZ, previous);
         }},
        {"no room for the new file beside it", [] { fs::create_directory("zalt.gam.new"); },
         [] { fs::remove("zalt.gam.new"); }},
    };
    const auto old = pattern(6162, 5);
    const auto block = pattern(6162, 6);
    for (const Case& c : cases) {
        // Written before breakIt, because the 100-byte limit would cut this file short too.
        writeBytes("zalt.gam", old);
        c.breakIt();
        const int result = writeFileBlock("zalt.gam", block.data(), 6162);
        // Taken before mendIt, which removes that name in the second case. It asks for a regular
        // file because that case puts a directory there itself.
        const bool leftover = fs::is_regular_file("zalt.gam.new");
        c.mendIt();
        EXPECT_EQ(result, -1) << c.what;
        EXPECT_EQ(readBytes("zalt.gam"), old) << c.what;
        EXPECT_FALSE(leftover) << c.what << ": the half-written file is left behind";
    }
}

TEST_F(FileBlock, SaveIntoAMissingDirectoryFails) {
    // The missing directory must not be created on the way to the failure.
    const auto block = pattern(16, 6);
    EXPECT_EQ(writeFileBlock("nowhere\\zalt.gam", block.data(), 16), -1);
    EXPECT_FALSE(fs::exists("nowhere"));
}

}  // namespace
}  // namespace zalt
