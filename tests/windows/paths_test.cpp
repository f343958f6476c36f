// Paths in the Windows way: UTF-8 of the game to UTF-16 of Windows, the
// player's folder, and the file rules of every edition on a real folder.
#include <gtest/gtest.h>
#include <windows.h>
// The shell's calls need the Windows headers first.
#include <shellapi.h>

#include <cstring>
#include <string>

#include "host/auto_save_file.h"
#include "host/folders.h"
#include "host/game_directory.h"
#include "host/host.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {
namespace {

TEST(Win32Paths, Utf8BecomesUtf16AndBack) {
    WidePath wide;
    ASSERT_TRUE(widen("C:\\Spiele\\Zalt Grüße", wide));
    EXPECT_EQ(std::wstring(wide.text), L"C:\\Spiele\\Zalt Grüße");
    // The length is in UTF-16 units without the closing zero: three for the drive, six for Spiele,
    // a backslash, four for Zalt, a space and five for Grüße make 20. In UTF-8 the same text has
    // 22 bytes, as ü and ß take two each.
    EXPECT_EQ(wide.length, 20u);
    EXPECT_EQ(narrow(wide.text), "C:\\Spiele\\Zalt Grüße");
    // Bytes that are not UTF-8, and a path too long, are refused.
    EXPECT_FALSE(widen("C:\\\xC3(", wide));
    EXPECT_FALSE(widen(std::string(WIDE_PATH_LIMIT, 'a'), wide));
    WidePath full;
    ASSERT_TRUE(widen(std::string(WIDE_PATH_LIMIT - 4, 'a'), full));
    // Eleven more units would reach WIDE_PATH_LIMIT + 7 and are refused; two more reach only
    // WIDE_PATH_LIMIT - 2. Both calls use the same path, so the second also shows that a refused
    // append leaves it short enough to be extended.
    EXPECT_FALSE(appendWide(full, ".new-abcdef"));
    EXPECT_TRUE(appendWide(full, ".g"));
}

TEST(Win32Paths, GameNamesUseBackslashes) {
    WidePath path;
    ASSERT_TRUE(gameFilePath("grafik\\en/haus.lbm", path));
    EXPECT_EQ(std::wstring(path.text), L"grafik\\en\\haus.lbm");
    EXPECT_FALSE(gameFilePath("", path));
    EXPECT_FALSE(gameFilePath(nullptr, path));
}

TEST(Win32Paths, ThePlayersFolder) {
    EXPECT_EQ(playerFolderOf(false, "C:\\Program Files\\Zalt", "C:\\Users\\Ann\\AppData\\Roaming"),
              "C:\\Users\\Ann\\AppData\\Roaming\\Zalt");
    // The portable zip keeps everything beside the program.
    EXPECT_EQ(playerFolderOf(true, "D:\\Zalt", "C:\\Users\\Ann\\AppData\\Roaming"), "D:\\Zalt");
    EXPECT_EQ(playerFolderOf(false, "D:\\Zalt", ""), "");
}

TEST(Win32Paths, TheUiLanguageChoosesTheTexts) {
    // The low ten bits of a Windows language number name the language, the bits above them the
    // region. 0x0407, 0x0807 and 0x0C07 leave 7, German, while 0x0409 leaves 9 and 0x040C leaves
    // 12.
    EXPECT_EQ(languageOfUi(0x0407), "de");  // Germany
    EXPECT_EQ(languageOfUi(0x0C07), "de");  // Austria
    EXPECT_EQ(languageOfUi(0x0807), "de");  // Switzerland
    EXPECT_EQ(languageOfUi(0x0409), "en");
    EXPECT_EQ(languageOfUi(0x040C), "en");  // French: the game has no French texts
}

// A folder of its own under the temporary folder, removed at the end.
class Win32Files : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
        // GetTempPathW ends its answer with a backslash, so the name follows directly. The process
        // number keeps two test programs running at once out of each other's folder, and the ä
        // takes the paths of these tests beyond plain ASCII.
        folder = narrow(temp) + "zalt-test-" + std::to_string(::GetCurrentProcessId()) + "-ä";
        char made[1024];
        std::strcpy(made, (folder + "\\sub").c_str());
        ASSERT_TRUE(makeFolders(made));
    }
    void TearDown() override {
        WidePath wide;
        widen(folder, wide);
        wide.text[wide.length + 1] = 0;  // the list of names ends with two zeros
        SHFILEOPSTRUCTW remove{};
        remove.wFunc = FO_DELETE;
        remove.pFrom = wide.text;
        // Without this a question or an error box could stop an unattended run. The delete takes
        // the folder's contents along, so the tests need not remove their files.
        remove.fFlags = FOF_NO_UI;
        ::SHFileOperationW(&remove);
    }
    std::string at(const char* name) const { return folder + "\\" + name; }
    std::string folder;
};

TEST_F(Win32Files, ASaveReplacesTheFileWhole) {
    const std::uint8_t first[] = {1, 2, 3, 4, 5};
    // Shorter than the first on purpose: writing over the old file without cutting it would leave
    // five bytes, and the count of 2 below would fail.
    const std::uint8_t second[] = {9, 8};
    const std::string name = at("zalt.gam");
    ASSERT_EQ(replaceFile(name.c_str(), first, sizeof first), 0);
    ASSERT_EQ(replaceFile(name.c_str(), second, sizeof second), 0);
    std::uint8_t read[8]{};
    EXPECT_EQ(readFileCount(name.c_str(), read, sizeof read), 2);
    EXPECT_EQ(read[0], 9);
    EXPECT_EQ(fileKind(name.c_str()), FileKind::plain);
    // No new file of a save is left beside it.
    WIN32_FIND_DATAW found{};
    WidePath pattern;
    widen(at("zalt.gam.new-*"), pattern);
    // FindFirstFileW gives INVALID_HANDLE_VALUE when no name fits the pattern, so here its failure
    // is the wanted result.
    const HANDLE search = ::FindFirstFileW(pattern.text, &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE);
    if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
}

TEST_F(Win32Files, AFailedSaveLeavesTheOldFile) {
    const std::uint8_t old[] = {7, 7, 7};
    const std::string name = at("zalt.gam");
    ASSERT_EQ(replaceFile(name.c_str(), old, sizeof old), 0);
    // A folder cannot be written into that does not exist.
    const std::uint8_t lost[] = {1};
    EXPECT_EQ(replaceFile(at("missing\\zalt.gam").c_str(), lost, sizeof lost), -1);
    // Nor can a file be moved over a folder.
    EXPECT_EQ(replaceFile(at("sub").c_str(), lost, sizeof lost), -1);
    std::uint8_t read[4]{};
    EXPECT_EQ(readFileCount(name.c_str(), read, sizeof read), 3);
    EXPECT_EQ(read[2], 7);
}

TEST_F(Win32Files, OnlyPlainFilesAreRead) {
    std::uint8_t read[4]{};
    EXPECT_EQ(readFileCount(at("sub").c_str(), read, sizeof read), -1);
    // Reading answers -1 to a folder and to an absent name alike; fileKind is what tells the two
    // apart.
    EXPECT_EQ(fileKind(at("sub").c_str()), FileKind::other);
    EXPECT_EQ(readFileCount(at("nothing").c_str(), read, sizeof read), -1);
    EXPECT_EQ(fileKind(at("nothing").c_str()), FileKind::missing);
    // A device under a file's name is no file.
    EXPECT_EQ(readFileCount("NUL", read, sizeof read), -1);
    EXPECT_EQ(fileKind("NUL"), FileKind::other);
}

TEST_F(Win32Files, ADamagedSaveIsKeptUnderASuffix) {
    const std::uint8_t damaged[] = {0xFF};
    const std::string name = at("zalt.gam");
    const std::string kept = at("zalt.gam.damaged");
    ASSERT_EQ(replaceFile(kept.c_str(), damaged, sizeof damaged), 0);  // an older one is replaced
    ASSERT_EQ(replaceFile(name.c_str(), damaged, sizeof damaged), 0);
    ASSERT_EQ(keepFileAs(name.c_str(), ".damaged"), 0);
    EXPECT_EQ(fileKind(name.c_str()), FileKind::missing);
    EXPECT_EQ(fileKind(kept.c_str()), FileKind::plain);
    EXPECT_EQ(keepFileAs(name.c_str(), ".damaged"), -1);
}

TEST_F(Win32Files, ThePlacedSaveMakesItsFolder) {
    const std::string path = at("deep\\er\\zalt.gam");
    placeFile("zalt.gam", path);
    const std::uint8_t game[] = {4, 2};
    // Written under the bare name and read back under the full path, which proves where the bytes
    // went. Neither deep nor er exists before this call.
    EXPECT_EQ(replaceFile("zalt.gam", game, sizeof game), 0);
    std::uint8_t read[4]{};
    EXPECT_EQ(readFileCount(path.c_str(), read, sizeof read), 2);
    placeFile("zalt.gam", "");
}

// Counts the directory entries that fit the pattern, 0 when there are none. The name put into
// highest has no folder in front, because cFileName holds only the last part; a caller that opens
// the file has to add the folder again.
int countMatching(const std::string& pattern, std::wstring* highest = nullptr) {
    WidePath wide;
    widen(pattern, wide);
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(wide.text, &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        ++count;
        // Names are compared as text, not by file time. This finds the newest copy only as long as
        // later copies get greater names.
        if (highest != nullptr && std::wstring(found.cFileName) > *highest)
            *highest = found.cFileName;
    } while (::FindNextFileW(search, &found) != 0);
    ::FindClose(search);
    return count;
}

TEST_F(Win32Files, DamagedSavesAreKeptUnderDatedNamesTheNewestFive) {
    const std::string name = at("zalt.gam");
    // More copies in one second than are kept: none goes over another.
    for (std::uint8_t i = 1; i <= 7; ++i) {
        ASSERT_EQ(replaceFile(name.c_str(), &i, 1), 0);
        ASSERT_EQ(keepFileCopy(name.c_str(), ".damaged", 5), 0);
        EXPECT_EQ(fileKind(name.c_str()), FileKind::missing);
    }
    std::wstring newest;
    // Seven copies were made and five may stay, so two are gone. The greatest name must hold 7,
    // the byte of the last round.
    EXPECT_EQ(countMatching(at("zalt.gam.damaged-*"), &newest), 5);
    std::uint8_t last = 0;
    EXPECT_EQ(readFileCount((folder + "\\" + narrow(newest.c_str())).c_str(), &last, 1), 1);
    EXPECT_EQ(last, 7);
    EXPECT_EQ(keepFileCopy(name.c_str(), ".damaged", 5), -1);  // nothing to keep
}

TEST_F(Win32Files, ARefusedSaveIsNeitherReadNorWritten) {
    const std::uint8_t game[] = {1, 2};
    refuseFile("zalt.gam", "no place for it");
    EXPECT_EQ(replaceFile("zalt.gam", game, sizeof game), -1);
    std::uint8_t read[2]{};
    EXPECT_EQ(readFileCount("zalt.gam", read, sizeof read), -1);
    placeFile("zalt.gam", "");
}

TEST_F(Win32Files, AFileHeldShutIsUnreadableNotDamaged) {
    const std::string name = at("zalt.gam");
    const std::uint8_t game[] = {3};
    ASSERT_EQ(replaceFile(name.c_str(), game, sizeof game), 0);
    EXPECT_FALSE(isUnreadableFile(name.c_str()));
    EXPECT_FALSE(isUnreadableFile(at("sub").c_str()));
    EXPECT_FALSE(isUnreadableFile(at("nothing").c_str()));
    WidePath wide;
    widen(name, wide);
    // Another program that shares it with nobody.
    const HANDLE held =
        ::CreateFileW(wide.text, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // The share mode of 0 makes other attempts to read the file fail until the handle is closed,
    // even those of this same process. It has to be closed before TearDown deletes the folder.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::uint8_t read[1]{};
    EXPECT_EQ(readFileCount(name.c_str(), read, sizeof read), -1);
    // The -1 above would fit a folder or an absent name too; of the cases in this test only the
    // held file counts as unreadable.
    EXPECT_TRUE(isUnreadableFile(name.c_str()));
    ::CloseHandle(held);
}

// Sets the last write time and leaves the other times as they are. The ticks are 100 nanoseconds
// each, counted from 1601 in UTC. The ASSERT leaves only this function, so the calling test runs
// on after a failure here.
void setWriteTime(const std::string& path, std::uint64_t ticks) {
    WidePath wide;
    widen(path, wide);
    const HANDLE file = ::CreateFileW(wide.text, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME when{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    ::SetFileTime(file, nullptr, nullptr, &when);
    ::CloseHandle(file);
}

TEST_F(Win32Files, TheAutomaticSaveIsOfferedWhenNewer) {
    const std::string autoSave = at("deep\\zalt-auto.gam");
    const std::string saved = at("deep\\zalt.gam");
    placeAutoSave(autoSave, saved);
    EXPECT_FALSE(autoSaveIsNewer());
    // A save to a full path does not get its folder made, so deep has to be there first.
    makeAutoSaveDirectory();
    const std::uint8_t game[] = {5};
    ASSERT_EQ(replaceFile(autoSave.c_str(), game, sizeof game), 0);
    EXPECT_TRUE(autoSaveIsNewer());  // no saved game beside it
    ASSERT_EQ(replaceFile(saved.c_str(), game, sizeof game), 0);
    constexpr std::uint64_t SOME_DAY = 133'000'000'000'000'000u;
    setWriteTime(autoSave, SOME_DAY);
    // One tick decides: the saved game at SOME_DAY + 1 beats the automatic one at SOME_DAY, which
    // then wins with SOME_DAY + 2.
    setWriteTime(saved, SOME_DAY + 1);
    EXPECT_FALSE(autoSaveIsNewer());
    setWriteTime(autoSave, SOME_DAY + 2);
    EXPECT_TRUE(autoSaveIsNewer());
    placeAutoSave("", "");
}

}  // namespace
}  // namespace zalt::host
