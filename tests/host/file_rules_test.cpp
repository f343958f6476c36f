// The file rules every host shares: where a game file name leads, the names
// a replacement, a kept copy and a screenshot get, and the order a
// replacement takes whatever step fails.
#include "host/file_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/game_directory.h"

namespace zalt::host {
namespace {

class FileRules : public ::testing::Test {
  protected:
    void TearDown() override {
        placeGameFile(nullptr, "", nullptr);
        choosePictureLanguage(nullptr, "");
    }

    // The path a name leads to with a buffer of `size`, or "-" for none.
    static std::string pathOf(const char* name, char separator, std::size_t size = 64) {
        // The vector has exactly `size` bytes, so the limit under test is also the real end of the
        // memory. The reported length leaves out the closing zero, as the strlen comparison shows.
        std::vector<char> out(size);
        std::size_t length = 0;
        if (!gameFilePathText(name, separator, out.data(), out.size(), length)) return "-";
        EXPECT_EQ(length, std::strlen(out.data()));
        return out.data();
    }
};

TEST_F(FileRules, GameNamesTakeTheHostsSeparator) {
    struct Case {
        const char* name;
        char separator;
        std::size_t size;
        std::string path;
    };
    // Both kinds of slash in a name turn into the host's separator, even mixed in one name.
    // "zalt.gam" has 8 characters and needs 9 bytes with its closing zero, so size 9 passes and
    // size 8 gives no path.
    const Case cases[] = {
        {"grafik\\haus.lbm", '/', 64, "grafik/haus.lbm"},
        {"grafik\\haus.lbm", '\\', 64, "grafik\\haus.lbm"},
        {"grafik/en\\haus.lbm", '\\', 64, "grafik\\en\\haus.lbm"},
        {"zalt.gam", '/', 64, "zalt.gam"},
        {"zalt.gam", '/', 9, "zalt.gam"},
        {"zalt.gam", '/', 8, "-"},  // refused rather than cut
        {"", '/', 64, "-"},
        {nullptr, '/', 64, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "null");
        EXPECT_EQ(pathOf(c.name, c.separator, c.size), c.path);
    }
}

TEST_F(FileRules, APlacedFileLeadsToItsPathAndOnlyThatName) {
    // The last argument is the reason a path cannot be used. Empty, it lets the placing stand; the
    // next test passes a text there and the name leads nowhere.
    placeGameFile("zalt.gam", "/home/p/.local/share/zalt/zalt.gam", "");
    EXPECT_TRUE(isPlacedFile("zalt.gam"));
    EXPECT_EQ(pathOf("zalt.gam", '/'), "/home/p/.local/share/zalt/zalt.gam");
    // Given as it was, whatever the separator.
    EXPECT_EQ(pathOf("zalt.gam", '\\'), "/home/p/.local/share/zalt/zalt.gam");
    // The placed path has 34 characters and needs 35 bytes, so 20 are refused instead of falling
    // back to the plain name.
    EXPECT_EQ(pathOf("zalt.gam", '/', 20), "-");
    EXPECT_FALSE(isPlacedFile("zalt.dat"));
    EXPECT_FALSE(isPlacedFile(nullptr));
    EXPECT_EQ(pathOf("zalt.dat", '/'), "zalt.dat");
}

TEST_F(FileRules, ARefusedFileLeadsNowhereAndSaysWhyWhenSaved) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so each case brings its
        // own way of getting the file refused.
        void (*refuse)();
        std::string said;
    };
    // A reason given by the caller is printed as it is. The last case gives none, and the text is
    // made from the length: one slash and 5000 letters are 5001 bytes.
    const Case cases[] = {
        {"refused", [] { refuseFile("zalt.gam", "HOME is not set"); },
         "zalt: cannot save zalt.gam: HOME is not set\n"},
        {"path the host cannot take",
         [] { placeGameFile("zalt.gam", "/long/zalt.gam", "its path is too long"); },
         "zalt: cannot save zalt.gam: its path is too long\n"},
        {"path longer than any host takes",
         [] { placeGameFile("zalt.gam", "/" + std::string(5000, 'a'), nullptr); },
         "zalt: cannot save zalt.gam: its path is 5001 bytes long\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.refuse();
        // A refused file still counts as placed. If it did not, the name would lead to a plain
        // zalt.gam in the current folder, and the save would land there unnoticed.
        EXPECT_TRUE(isPlacedFile("zalt.gam"));
        EXPECT_EQ(pathOf("zalt.gam", '/'), "-");
        ::testing::internal::CaptureStderr();
        sayWhyNotSaved("zalt.gam");
        // No refusal is recorded for this name, so it must add nothing to the captured text, which
        // is compared whole.
        sayWhyNotSaved("zalt.dat");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
    }
}

TEST_F(FileRules, NothingIsPlacedForANameThatDoesNotFit) {
    placeGameFile("zalt.gam", "/p/zalt.gam", "");
    // This name is too long to be kept. The call still drops the earlier placing of zalt.gam, so
    // neither name is placed afterwards.
    placeGameFile("a-name-far-too-long.gam", "/p/x.gam", "");
    EXPECT_FALSE(isPlacedFile("zalt.gam"));
    EXPECT_FALSE(isPlacedFile("a-name-far-too-long.gam"));
    // A refusal without a reason is still a refusal: the name leads nowhere.
    refuseFile("zalt.gam", nullptr);
    EXPECT_EQ(pathOf("zalt.gam", '/'), "-");
    // An empty path takes the placing back, refusal included, and the name leads to itself again.
    placeGameFile("zalt.gam", "", "");
    EXPECT_EQ(pathOf("zalt.gam", '/'), "zalt.gam");
}

TEST_F(FileRules, PicturesOfAnotherLanguageLieInTheirOwnFolder) {
    struct Case {
        const char* code;
        const char* name;
        std::size_t size;
        std::string localized;  // "-" for none
    };
    // "grafik\en\haus.lbm" has 18 characters, so 19 bytes hold it and 18 do not. A code may have
    // up to 8 characters; the one with 9 is refused. A name outside the picture folder has no
    // localized form, and neither has any name while the code is null or empty.
    const Case cases[] = {
        {"en", "grafik\\haus.lbm", 64, "grafik\\en\\haus.lbm"},
        {"en", "grafik\\haus.lbm", 19, "grafik\\en\\haus.lbm"},
        {"en", "grafik\\haus.lbm", 18, "-"},
        {"en", "zalt.dat", 64, "-"},
        {"en", nullptr, 64, "-"},
        {nullptr, "grafik\\haus.lbm", 64, "-"},
        {"", "grafik\\haus.lbm", 64, "-"},
        {"abcdefgh", "grafik\\haus.lbm", 64, "grafik\\abcdefgh\\haus.lbm"},
        {"abcdefghi", "grafik\\haus.lbm", 64, "-"},
        {"..", "grafik\\haus.lbm", 64, "-"},
        {"en/x", "grafik\\haus.lbm", 64, "-"},
        {"c:", "grafik\\haus.lbm", 64, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code != nullptr ? c.code : "null");
        // The second argument lists characters a code may not contain. They keep a code such as
        // ".." or "en/x" from leading out of its own folder.
        choosePictureLanguage(c.code, "/\\.:");
        std::vector<char> out(c.size);
        // The buffer is read only after a true result; a refusal is compared as "-".
        EXPECT_EQ(languagePictureName(c.name, out.data(), out.size()) ? out.data() : "-",
                  c.localized);
    }
}

TEST_F(FileRules, APictureIsReadInItsLanguageFirstAndElseAsItIs) {
    struct Case {
        const char* code;
        const char* name;
        bool localizedThere;
        std::vector<std::string> tried;
        long got;
    };
    // The number tells which read counted: 1 is the localized picture, 2 the plain name. A name
    // that is no picture, or a missing language code, goes straight to the plain name with a
    // single try.
    const Case cases[] = {
        {"en", "grafik\\haus.lbm", true, {"grafik\\en\\haus.lbm"}, 1},
        {"en", "grafik\\haus.lbm", false, {"grafik\\en\\haus.lbm", "grafik\\haus.lbm"}, 2},
        {"en", "zalt.gam", true, {"zalt.gam"}, 2},
        {nullptr, "grafik\\haus.lbm", true, {"grafik\\haus.lbm"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choosePictureLanguage(c.code, "/\\.:");
        std::vector<std::string> tried;
        const long got = readLanguageFirst<64>(c.name, [&](const char* game) {
            tried.emplace_back(game);
            // A negative answer means the file is not there and sends the reader on to the plain
            // name.
            if (std::strstr(game, "\\en\\") != nullptr) return c.localizedThere ? 1L : -1L;
            return 2L;
        });
        EXPECT_EQ(got, c.got);
        EXPECT_EQ(tried, c.tried);
    }
    // A localized name too long for the host is not tried at all.
    choosePictureLanguage("en", "");
    std::vector<std::string> tried;
    // The template argument is the room for the localized name. It needs 19 bytes, so with 18 the
    // callback sees just the plain name.
    readLanguageFirst<18>("grafik\\haus.lbm", [&](const char* game) {
        tried.emplace_back(game);
        return 0L;
    });
    EXPECT_EQ(tried, std::vector<std::string>{"grafik\\haus.lbm"});
}

TEST_F(FileRules, NewFilesHaveNamesOfTheirOwn) {
    for (const bool caseMatters : {true, false}) {
        SCOPED_TRACE(caseMatters ? "case matters" : "one case");
        std::vector<std::string> names;
        // Gathered over all 200 suffixes, because a single one may happen to hold no capital
        // letter.
        bool upper = false;
        for (int i = 0; i < 200; ++i) {
            char suffix[NEW_SUFFIX_SIZE];
            // One seed for all: the names still differ from call to call.
            newFileSuffix(42, caseMatters, suffix);
            // Five characters of ".new-" and six that vary.
            ASSERT_EQ(std::strlen(suffix), 11u);
            EXPECT_EQ(std::string(suffix, 5), ".new-");
            for (const char* p = suffix + 5; *p != 0; ++p) {
                EXPECT_TRUE((*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') ||
                            (caseMatters && *p >= 'A' && *p <= 'Z'))
                    << suffix;
                upper = upper || (*p >= 'A' && *p <= 'Z');
            }
            names.emplace_back(suffix);
        }
        // Where case matters capitals must turn up somewhere; where it does not they must be
        // absent, since two names differing only in case would be the same file there.
        EXPECT_EQ(upper, caseMatters);
        // Sorting puts equal names side by side, so comparing neighbours finds any duplicate.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    }
}

// A replacement's system calls as a list of what was done; `failAt` names the
// step that fails, and create answers "taken" `taken` times first.
struct ScriptedSteps {
    static constexpr bool CASE_MATTERS = true;
    std::string failAt;
    int taken = 0;
    // Unlike a taken name, this answer ends the attempts: another name would not help.
    bool createFails = false;
    std::vector<std::string> done{};

    std::uint64_t seed() const { return 7; }
    NewFile create(const char* suffix) {
        // Only the fixed start of the suffix is recorded. The rest changes from call to call and
        // could not be written into an expected list.
        done.push_back(std::string("create ") +
                       (std::strncmp(suffix, ".new-", 5) == 0 ? "new" : "?"));
        if (createFails) return NewFile::failed;
        if (taken > 0) {
            --taken;
            return NewFile::taken;
        }
        return NewFile::made;
    }
    bool step(const char* name) {
        // Noted before the answer is given, so a failing step appears in the list too. An empty
        // failAt matches no step and lets all of them succeed.
        done.emplace_back(name);
        return failAt != name;
    }
    bool write() { return step("write"); }
    bool flush() { return step("flush"); }
    bool close() { return step("close"); }
    bool moveIntoPlace() { return step("move"); }
    void removeNew() { done.emplace_back("remove"); }
};

TEST(Replacement, FlushesAndClosesBeforeTheMoveAndCleansUpAnyFailure) {
    struct Case {
        const char* failAt;
        bool replaced;
        std::vector<std::string> done{};
    };
    // A failed write skips the flush but still closes before the new file is removed. After a
    // failed close the list holds one close, so it is not tried again. In each failing case the
    // removal comes last.
    const Case cases[] = {
        {"", true, {"create new", "write", "flush", "close", "move"}},
        {"write", false, {"create new", "write", "close", "remove"}},
        {"flush", false, {"create new", "write", "flush", "close", "remove"}},
        // A file that does not close may not be whole on the disk.
        {"close", false, {"create new", "write", "flush", "close", "remove"}},
        {"move", false, {"create new", "write", "flush", "close", "move", "remove"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failAt);
        ScriptedSteps steps{c.failAt};
        EXPECT_EQ(replaceThroughNewFile(steps), c.replaced);
        EXPECT_EQ(steps.done, c.done);
    }
}

TEST(Replacement, TriesAnotherNameWhileOneIsTakenAndStopsAtAFailure) {
    ScriptedSteps taken{"", 3};
    EXPECT_TRUE(replaceThroughNewFile(taken));
    // Three taken names and the one that is made give four creates; write, flush, close and move
    // are the other four.
    EXPECT_EQ(taken.done.size(), 4u + 4u);

    // Every permitted try meets a taken name. The list then holds creates alone: those files
    // belong to someone else and must not be removed.
    ScriptedSteps allTaken{"", NEW_NAME_TRIES};
    EXPECT_FALSE(replaceThroughNewFile(allTaken));
    EXPECT_EQ(allTaken.done.size(), static_cast<std::size_t>(NEW_NAME_TRIES));  // nothing to remove

    // One failed create is the whole list: no second try, and no removal of a file that was not
    // made.
    ScriptedSteps failing{"", 0, true};
    EXPECT_FALSE(replaceThroughNewFile(failing));
    EXPECT_EQ(failing.done, std::vector<std::string>{"create new"});
}

TEST(KeptCopies, AreNamedByTheSecondAndNumberedWithinIt) {
    // Year, month, day, hour, minute, second. The single digits show the padding: 7, 5, 9 becomes
    // 070509, which keeps names in order of time when sorted as text.
    const CalendarTime at{2027, 1, 2, 7, 5, 9};
    char prefix[64];
    char base[64];
    ASSERT_TRUE(keptCopyPrefix("zalt.gam", ".damaged", prefix, sizeof prefix));
    ASSERT_TRUE(keptCopyBase("zalt.gam", ".damaged", at, base, sizeof base));
    EXPECT_STREQ(prefix, "zalt.gam.damaged-");
    EXPECT_STREQ(base, "zalt.gam.damaged-2027-01-02-070509");

    struct Case {
        int number;
        std::string name;  // "-" for none
    };
    // The first copy of a second bears no number, later ones end in -2 to -9. Numbers outside 1 to
    // 9 give no name.
    const Case cases[] = {
        {1, "zalt.gam.damaged-2027-01-02-070509"},
        {2, "zalt.gam.damaged-2027-01-02-070509-2"},
        {9, "zalt.gam.damaged-2027-01-02-070509-9"},
        {10, "-"},
        {0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        char name[64];
        EXPECT_EQ(keptCopyName(base, c.number, name, sizeof name) ? name : "-", c.name);
    }
    // The base has 34 characters and needs 35 bytes, so this buffer is one short. The numbered
    // name is two characters longer still.
    char small[34];
    EXPECT_FALSE(keptCopyBase("zalt.gam", ".damaged", at, small, sizeof small));
    EXPECT_FALSE(keptCopyName(base, 2, small, sizeof small));
    EXPECT_FALSE(keptCopyPrefix("zalt.gam", nullptr, prefix, sizeof prefix));
}

TEST(KeptCopies, AFolderEntryCountsOnlyAsACopyOfThatSecond) {
    struct Case {
        const char* entry;
        int number;
    };
    // Zero means the entry is no copy of that second. "-1" is refused because the first copy goes
    // without a number, "-10" because numbers stop at 9, and "x" because only a dash may follow
    // the base.
    const Case cases[] = {
        {"zalt.gam.damaged-2027-01-02-070509", 1},
        {"zalt.gam.damaged-2027-01-02-070509-2", 2},
        {"zalt.gam.damaged-2027-01-02-070509-9", 9},
        {"zalt.gam.damaged-2027-01-02-070509-1", 0},
        {"zalt.gam.damaged-2027-01-02-070509-10", 0},
        {"zalt.gam.damaged-2027-01-02-070509x", 0},
        {"zalt.gam.damaged-2027-01-02-070508", 0},
        {"zalt.gam.damaged-2027", 0},
        {"", 0},
    };
    const char* base = "zalt.gam.damaged-2027-01-02-070509";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(keptCopyNumber(c.entry, base), c.number);
    }
    // The same in Windows' characters.
    EXPECT_EQ(keptCopyNumber(L"zalt.gam.damaged-2027-01-02-070509-3",
                             L"zalt.gam.damaged-2027-01-02-070509"),
              3);
}

TEST(Screenshots, AreNamedByTheSecondWithANumberForLaterTries) {
    const CalendarTime at{2027, 12, 31, 23, 59, 58};
    struct Case {
        const char* dir;
        char separator;
        int attempt;
        std::size_t size;
        std::string path;  // "-" for none
    };
    // "/p/zalt-2027-12-31-235958.png" has 29 characters, so 30 bytes hold it and 29 do not.
    // Attempts count like kept copies, from 1 without a number up to 9, but the number goes before
    // the extension.
    const Case cases[] = {
        {"/home/p/Pictures/zalt", '/', 1, 64, "/home/p/Pictures/zalt/zalt-2027-12-31-235958.png"},
        {"/home/p/Pictures/zalt", '/', 2, 64, "/home/p/Pictures/zalt/zalt-2027-12-31-235958-2.png"},
        {"C:\\Users\\p\\Pictures\\Zalt", '\\', 9, 64,
         "C:\\Users\\p\\Pictures\\Zalt\\zalt-2027-12-31-235958-9.png"},
        {"/p", '/', 10, 64, "-"},
        {"/p", '/', 0, 64, "-"},
        {"/p", '/', 1, 30, "/p/zalt-2027-12-31-235958.png"},
        {"/p", '/', 1, 29, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attempt);
        std::vector<char> out(c.size);
        EXPECT_EQ(screenshotPath(c.dir, c.separator, at, c.attempt, out.data(), out.size())
                      ? out.data()
                      : "-",
                  c.path);
    }
}

TEST(Screenshots, TheNoteShortensTheHomeOnly) {
    struct Case {
        const char* path;
        const char* home;
        std::string shown;
    };
    // The home must match up to a separator: "/home/p" is also the start of "/home/pat", which
    // stays whole. A path equal to the home, a home of "/" and a null home leave the text as it
    // is.
    const Case cases[] = {
        {"/home/p/Pictures/zalt/a.png", "/home/p", "~/Pictures/zalt/a.png"},
        {"/home/pat/a.png", "/home/p", "/home/pat/a.png"},
        {"/home/p", "/home/p", "/home/p"},
        {"/a.png", "/", "/a.png"},
        {"/tmp/a.png", nullptr, "/tmp/a.png"},
        {"C:\\Users\\p\\a.png", nullptr, "C:\\Users\\p\\a.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        char shown[64];
        shownScreenshotPath(c.path, c.home, shown, sizeof shown);
        EXPECT_EQ(shown, c.shown);
    }
}

// Screenshot places that answer as told: a folder that is missing or cannot
// be written into, and the folder a shot went to.
struct ScriptedShot {
    // The cases below set these four flags by position, so their order matters.
    bool pictures = true;
    bool picturesWritable = true;
    bool fallback = true;
    bool fallbackWritable = true;

    bool picturesFolder(char* dir, std::size_t size) const {
        // The name is filled in even when the answer is false, so code that used the folder
        // regardless would show "pictures" in the note.
        std::snprintf(dir, size, "pictures");
        return pictures;
    }
    bool fallbackFolder(char* dir, std::size_t size) const {
        std::snprintf(dir, size, "fallback");
        return fallback;
    }
    bool write(const char* dir, char* path, std::size_t size) const {
        // The path is written for a failed shot as well; a note built from it would differ from
        // the expected text.
        std::snprintf(path, size, "%s/shot.png", dir);
        return std::strcmp(dir, "pictures") == 0 ? picturesWritable : fallbackWritable;
    }
    static void show(const char* path, char* shown, std::size_t size) {
        if (std::snprintf(shown, size, "shown %s", path) < 0) shown[0] = 0;
    }
    static void sayWhyNot(char* shown, std::size_t size) { std::snprintf(shown, size, "why"); }
};

TEST(Screenshots, GoToThePicturesFirstAndElseToTheFallback) {
    struct Case {
        const char* what;
        ScriptedShot shot;
        bool saved;
        std::string note;
    };
    // Either kind of failure in the pictures folder leads on to the fallback. The last notes
    // differ: with no folder at all it is NO_SHOT_FOLDER, but once a folder was found and the
    // write failed, sayWhyNot supplies the text.
    const Case cases[] = {
        {"pictures", {}, true, "shown pictures/shot.png"},
        {"no pictures folder", {false, true, true, true}, true, "shown fallback/shot.png"},
        {"pictures not writable", {true, false, true, true}, true, "shown fallback/shot.png"},
        {"no place at all", {false, true, false, true}, false, NO_SHOT_FOLDER},
        {"no pictures folder, the fallback not writable", {false, true, true, false}, false, "why"},
        {"nothing writable", {true, false, true, false}, false, "why"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedShot shot = c.shot;
        char note[64] = "";
        EXPECT_EQ(saveShotInOrder(shot, note, sizeof note), c.saved);
        EXPECT_EQ(note, c.note);
    }
}

TEST(GameDirectorySearch, NamesWhatIsMissingTheHostsWay) {
    // The flags say whether zalt.dat and the picture folder were found, in that order. Null means
    // nothing is missing.
    EXPECT_EQ(missingGamePart(true, true, '/'), nullptr);
    EXPECT_STREQ(missingGamePart(false, true, '/'), "zalt.dat is missing or unreadable");
    // With both missing, zalt.dat alone is named. The separator shows up only in the name of the
    // folder.
    EXPECT_STREQ(missingGamePart(false, false, '\\'), "zalt.dat is missing or unreadable");
    EXPECT_STREQ(missingGamePart(true, false, '/'), "grafik/ is missing or unreadable");
    EXPECT_STREQ(missingGamePart(true, false, '\\'), "grafik\\ is missing or unreadable");
    EXPECT_EQ(noGameDirectory("zalt.dat is missing", "/a, /b").error,
              "zalt.dat is missing in /a, /b");
    const GameDirectory found = foundGameDirectory("/usr/share/zalt", GameDirectoryKind::Installed);
    EXPECT_EQ(found.path, "/usr/share/zalt");
    EXPECT_EQ(found.kind, GameDirectoryKind::Installed);
    EXPECT_TRUE(found.error.empty());
}

}  // namespace
}  // namespace zalt::host
