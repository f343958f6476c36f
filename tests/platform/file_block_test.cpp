// The two file primitives, and the saved game that survives a failed save.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "platform/file_block.h"

namespace zalt {
namespace {

using FileBlock = testing::InTempDir;
namespace fs = std::filesystem;

std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
    return bytes;
}

TEST_F(FileBlock, MissingFileLeavesTheDestinationUntouched) {
    std::vector<std::uint8_t> dest(64, 0xAB);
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
    fs::create_directory("grafik");
    writeBytes("grafik/haus.lbm", {1, 2, 3});
    std::uint8_t dest[3] = {};
    EXPECT_EQ(readFileBlock("grafik\\haus.lbm", dest, 3), 0);
    EXPECT_EQ(dest[2], 3);
    const std::uint8_t src[2] = {9, 8};
    EXPECT_EQ(writeFileBlock("grafik\\neu.lbm", src, 2), 0);
    EXPECT_EQ(readBytes("grafik/neu.lbm"), (std::vector<std::uint8_t>{9, 8}));
}

// What is not a file is never read, and opening it never waits: a pipe
// without a writer would block a plain open for ever.
TEST_F(FileBlock, OnlyAPlainFileIsRead) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a directory", [] { fs::create_directory("zalt.gam"); }},
        {"a pipe", [] { ASSERT_EQ(::mkfifo("zalt.gam", 0666), 0); }},
        {"a device", [] { fs::create_symlink("/dev/zero", "zalt.gam"); }},
        {"a link to a directory", [] { fs::create_symlink(".", "zalt.gam"); }},
    };
    // A read that waits would hang the tests: it ends them instead.
    ::alarm(20);
    for (const Case& c : cases) {
        c.make();
        std::vector<std::uint8_t> dest(8, 0xAB);
        EXPECT_EQ(readFileBlock("zalt.gam", dest.data(), 8), -1) << c.what;
        EXPECT_EQ(dest, std::vector<std::uint8_t>(8, 0xAB)) << c.what;
        EXPECT_TRUE(fileExists("zalt.gam")) << c.what;
        EXPECT_FALSE(isPlainFile("zalt.gam")) << c.what;
        fs::remove("zalt.gam");
    }
    ::alarm(0);
    EXPECT_FALSE(fileExists("zalt.gam"));
    writeBytes("zalt.gam", {1});
    EXPECT_TRUE(isPlainFile("zalt.gam"));
}

TEST_F(FileBlock, WriteReplacesTheWholeFile) {
    writeBytes("zalt.gam", pattern(9000, 1));
    const auto block = pattern(6162, 2);
    ASSERT_EQ(writeFileBlock("zalt.gam", block.data(), 6162), 0);
    EXPECT_EQ(readBytes("zalt.gam"), block);
    EXPECT_FALSE(fs::exists("zalt.gam.new"));
}

TEST_F(FileBlock, CountZeroCreatesAndTruncatesNothing) {
    const std::uint8_t src[1] = {1};
    EXPECT_EQ(writeFileBlock("zalt.gam", src, 0), -1);
    EXPECT_FALSE(fs::exists("zalt.gam"));
    writeBytes("zalt.gam", {5, 6, 7});
    EXPECT_EQ(writeFileBlock("zalt.gam", src, 0), -1);
    EXPECT_EQ(readBytes("zalt.gam"), (std::vector<std::uint8_t>{5, 6, 7}));
}

// Whatever a killed run left beside the saved game, under the old fixed name
// or a name of its own, does not stop a save and is left as it was.
TEST_F(FileBlock, LeftoversOfAKilledRunDoNotStopASave) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const auto outside = pattern(10, 9);
    const Case cases[] = {
        {"a half-written file", [] { writeBytes("zalt.gam.new", pattern(20000, 3)); }},
        {"a directory", [] { fs::create_directory("zalt.gam.new"); }},
        {"a link to a file elsewhere", [] { fs::create_symlink("elsewhere", "zalt.gam.new"); }},
        {"a dangling link", [] { fs::create_symlink("nothing/here", "zalt.gam.new"); }},
        {"a file of an earlier save", [] { writeBytes("zalt.gam.new-Ab3dE9", pattern(5, 1)); }},
    };
    for (const Case& c : cases) {
        writeBytes("elsewhere", outside);
        writeBytes("zalt.gam", pattern(6162, 5));
        c.leave();
        const auto before = namesHere();
        const auto block = pattern(6162, 4);
        EXPECT_EQ(writeFileBlock("zalt.gam", block.data(), 6162), 0) << c.what;
        EXPECT_EQ(readBytes("zalt.gam"), block) << c.what;
        EXPECT_EQ(readBytes("elsewhere"), outside) << c.what;
        EXPECT_EQ(namesHere(), before) << c.what << ": the save left a file of its own behind";
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    }
}

// A save that fails keeps the previous saved game byte for byte and leaves
// nothing of its own behind.
TEST_F(FileBlock, FailedSaveKeepsTheOldSavedGame) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        bool readOnlyFolder = false;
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
             previous = std::signal(SIGXFSZ, SIG_IGN);
             rlimit small = saved;
             small.rlim_cur = 100;
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
         },
         [&] {
             ::setrlimit(RLIMIT_FSIZE, &saved);
             std::signal(SIGXFSZ, previous);
         }},
        {"a read-only folder", [] {}, [] {}, true},
    };
    const auto old = pattern(6162, 5);
    const auto block = pattern(6162, 6);
    for (const Case& c : cases) {
        writeBytes("zalt.gam", old);
        c.breakIt();
        const auto save = [&block] { return writeFileBlock("zalt.gam", block.data(), 6162) == -1; };
        const bool failed = c.readOnlyFolder ? inReadOnlyFolder(save) : save();
        c.mendIt();
        EXPECT_TRUE(failed) << c.what;
        EXPECT_EQ(readBytes("zalt.gam"), old) << c.what;
        EXPECT_EQ(namesHere(), std::vector<std::string>{"zalt.gam"}) << c.what;
    }
    // A directory where the saved game goes: nothing can be renamed onto it.
    fs::remove("zalt.gam");
    fs::create_directory("zalt.gam");
    writeBytes("zalt.gam/inside", old);
    EXPECT_EQ(writeFileBlock("zalt.gam", block.data(), 6162), -1);
    EXPECT_EQ(readBytes("zalt.gam/inside"), old);
    EXPECT_EQ(namesHere(), std::vector<std::string>{"zalt.gam"});
}

// Two copies of the game saving in one folder: whenever anyone looks,
// "zalt.gam" is the whole block of one of them, never a mix or a piece.
TEST_F(FileBlock, TwoCopiesSavingAtOnceNeverMixTheirFiles) {
    const auto mine = pattern(6162, 11);
    const auto theirs = pattern(6162, 12);
    constexpr int SAVES = 150;
    const pid_t other = ::fork();
    if (other == 0) {
        for (int i = 0; i < SAVES; ++i) {
            if (writeFileBlock("zalt.gam", theirs.data(), 6162) != 0) ::_exit(1);
        }
        ::_exit(0);
    }
    ASSERT_GT(other, 0);
    int failures = 0;
    int mixed = 0;
    for (int i = 0; i < SAVES; ++i) {
        if (writeFileBlock("zalt.gam", mine.data(), 6162) != 0) ++failures;
        const auto now = readBytes("zalt.gam");
        if (now != mine && now != theirs) ++mixed;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy's save failed";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(namesHere(), std::vector<std::string>{"zalt.gam"});
}

TEST_F(FileBlock, SaveIntoAMissingDirectoryFails) {
    const auto block = pattern(16, 6);
    EXPECT_EQ(writeFileBlock("nowhere\\zalt.gam", block.data(), 16), -1);
    EXPECT_FALSE(fs::exists("nowhere"));
}

}  // namespace
}  // namespace zalt
