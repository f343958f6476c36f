// The command line: what each option sets, and the one-line refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/options.h"

namespace zalt::host {
namespace {

// Most of these tests pass a list of words through parse, which builds an argument vector for
// parseOptions, and then check the outcome and the options it filled in. One test lays those
// options over remembered settings with withOptions, where an option not given must leave the
// setting alone. The last two look at printed text: the scale range must agree between the
// constants, the refusals, the help and the README, and a failed write must be reported.
struct Parsed {
    ParseOutcome outcome;
    Options options;
};

// Slot 0 holds the program's name and the words follow from slot 1. The 16 slots take up to 14
// words and still leave the closing null that a real argument vector has; unused slots are null.
Parsed parse(const std::vector<const char*>& words) {
    // The program's name first, as the system passes it.
    const char* argv[16] = {"zalt"};
    int argc = 1;
    for (const char* word : words) argv[argc++] = word;
    Parsed parsed;
    parsed.outcome = parseOptions(argc, argv, parsed.options);
    return parsed;
}

TEST(Options, WithoutOptionsTheGameStartsAsAlways) {
    const Parsed p = parse({});
    EXPECT_TRUE(p.outcome.ok);
    EXPECT_FALSE(p.options.help || p.options.version || p.options.fullScreen);
    // Zero lies outside the accepted range of 1 to 8, so it can stand for a scale that was not
    // given, as null does for the directory.
    EXPECT_EQ(p.options.scale, 0);
    EXPECT_EQ(p.options.dataDir, nullptr);
    EXPECT_FALSE(p.options.noConfirm);
}

TEST(Options, NoConfirmIsAFlag) {
    EXPECT_TRUE(parse({"--no-confirm"}).options.noConfirm);
    EXPECT_TRUE(parse({"--scale", "2", "--no-confirm"}).options.noConfirm);
    const Parsed p = parse({"--no-confirm=yes"});
    EXPECT_FALSE(p.outcome.ok);
    EXPECT_STREQ(p.outcome.message, "--no-confirm takes no value");
}

TEST(Options, EachOptionSetsItsValue) {
    struct Case {
        std::vector<const char*> words;
        bool help, version, fullScreen;
        int scale;
        std::string dataDir;
    };
    // A value may follow as its own word or after an equals sign. When an option is repeated the
    // last one wins: scale 2 and then 5 gives 5.
    const Case cases[] = {
        {{"--help"}, true, false, false, 0, ""},
        {{"--version"}, false, true, false, 0, ""},
        {{"--fullscreen"}, false, false, true, 0, ""},
        {{"--scale", "1"}, false, false, false, 1, ""},
        {{"--scale=8"}, false, false, false, 8, ""},
        {{"--data", "/opt/zalt"}, false, false, false, 0, "/opt/zalt"},
        {{"--data=spiel"}, false, false, false, 0, "spiel"},
        {{"--scale", "2", "--fullscreen", "--data", "d", "--scale", "5"},
         false,
         false,
         true,
         5,
         "d"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.words);
        SCOPED_TRACE(c.words.front());
        // Stops here on a refusal, since the option values would then tell nothing.
        ASSERT_TRUE(p.outcome.ok) << p.outcome.message;
        EXPECT_EQ(p.options.help, c.help);
        EXPECT_EQ(p.options.version, c.version);
        EXPECT_EQ(p.options.fullScreen, c.fullScreen);
        EXPECT_EQ(p.options.scale, c.scale);
        // A string cannot be built from null, so null is compared as empty. The two do not get
        // mixed up, because an empty --data= is refused.
        EXPECT_EQ(p.options.dataDir != nullptr ? std::string(p.options.dataDir) : "", c.dataDir);
    }
}

TEST(Options, UnknownOptionsAndBadValuesAreRefusedWithOneLine) {
    struct Case {
        std::vector<const char*> words;
        const char* message;
    };
    // The word after --scale is taken as its value even when it starts with a dash, as -2 does. A
    // missing word and an empty value get different messages, option names cannot be shortened,
    // and the twenty-digit number is more than 64 bits hold, yet is refused like any other value
    // out of range.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"-f"}, "unknown option '-f' (see --help)"},
        {{"zalt.gam"}, "unknown option 'zalt.gam' (see --help)"},
        {{"--scal", "3"}, "unknown option '--scal' (see --help)"},
        {{"--scale", "0"}, "--scale must be a whole number from 1 to 8"},
        {{"--scale", "9"}, "--scale must be a whole number from 1 to 8"},
        {{"--scale", "-2"}, "--scale must be a whole number from 1 to 8"},
        {{"--scale", "3x"}, "--scale must be a whole number from 1 to 8"},
        {{"--scale", " 3"}, "--scale must be a whole number from 1 to 8"},
        {{"--scale="}, "--scale must be a whole number from 1 to 8"},
        {{"--scale", "99999999999999999999"}, "--scale must be a whole number from 1 to 8"},
        {{"--scale"}, "--scale needs a value N"},
        {{"--fullscreen", "--data"}, "--data needs a value DIR"},
        {{"--data="}, "--data must name a directory"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--aspect=5:4"}, "--aspect must be 4:3 or square"},
        {{"--aspect="}, "--aspect must be 4:3 or square"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.words);
        EXPECT_FALSE(p.outcome.ok) << c.words.front();
        EXPECT_STREQ(p.outcome.message, c.message);
        // The message carries no line break of its own.
        EXPECT_EQ(std::string(p.outcome.message).find('\n'), std::string::npos);
    }
}

// The command line wins over the remembered settings, and only where it speaks.
TEST(Options, TheCommandLineWinsOverTheSettings) {
    // The aspect is left at its default, which the cases below show to be square.
    Settings fromFile;
    fromFile.fullScreen = true;
    fromFile.scale = 2;
    // Starts from default settings, as fromFile does, so fields not named here are equal on both
    // sides.
    const auto with = [](bool fullScreen, Aspect aspect, int scale) {
        Settings s;
        s.fullScreen = fullScreen;
        s.aspect = aspect;
        s.scale = scale;
        return s;
    };
    struct Case {
        std::vector<const char*> words;
        Settings expected;
    };
    // A bare --aspect means 4:3. Of --window and --fullscreen the later one counts, and --data
    // changes none of the settings.
    const Case cases[] = {
        {{}, fromFile},
        {{"--aspect"}, with(true, Aspect::fourThree, 2)},
        {{"--aspect=4:3"}, with(true, Aspect::fourThree, 2)},
        {{"--aspect=square"}, with(true, Aspect::square, 2)},
        {{"--window"}, with(false, Aspect::square, 2)},
        {{"--window", "--fullscreen"}, with(true, Aspect::square, 2)},
        {{"--scale", "7"}, with(true, Aspect::square, 7)},
        {{"--data", "d"}, fromFile},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.words);
        ASSERT_TRUE(p.outcome.ok) << p.outcome.message;
        EXPECT_TRUE(withOptions(fromFile, p.options) == c.expected)
            << (c.words.empty() ? "(none)" : c.words.front());
    }
}

TEST(Options, AVeryLongUnknownOptionStillGivesOneLine) {
    const std::string word = "--" + std::string(500, 'x');
    const Parsed p = parse({word.c_str()});
    EXPECT_FALSE(p.outcome.ok);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the message and leaves open how the long word ends.
    EXPECT_EQ(std::string(p.outcome.message).rfind("unknown option '--xxx", 0), 0u);
}

// The settings file, --scale, its help line and the README name one range.
TEST(Options, OneScaleRangeForTheSettingsTheOptionAndTheReadme) {
    const std::string range =
        "from " + std::to_string(SCALE_MIN) + " to " + std::to_string(SCALE_MAX);
    // The other checks build their text from the constants and would follow a change to them; this
    // one holds the actual numbers.
    EXPECT_EQ(range, "from 1 to 8");
    const std::string highest = "--scale=" + std::to_string(SCALE_MAX);
    const std::string beyond = "--scale=" + std::to_string(SCALE_MAX + 1);
    EXPECT_TRUE(parse({highest.c_str()}).outcome.ok);
    EXPECT_NE(std::string(parse({beyond.c_str()}).outcome.message).find(range), std::string::npos);

    // One temporary file collects both the complaint about the settings and the help text, so both
    // can be searched together.
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    const std::string fileText = "scale = " + std::to_string(SCALE_MAX + 1);
    Settings settings;
    // The text asks for scale 9, one beyond the highest, and the result of 1 matches that single
    // bad line.
    EXPECT_EQ(parseSettings(fileText.data(), fileText.size(), settings, out), 1);
    ASSERT_TRUE(printHelp(out, "zalt"));
    // Going from writing to reading on the same stream needs a reposition in between, and the
    // reading has to start at the top.
    std::rewind(out);
    std::string written;
    char line[256];
    while (std::fgets(line, sizeof line, out) != nullptr) written += line;
    std::fclose(out);
    EXPECT_NE(written.find("scale is a whole number " + range), std::string::npos) << written;
    EXPECT_NE(written.find("N " + range + " (3 without it)"), std::string::npos) << written;

    // If the README cannot be opened the text stays empty and both searches below fail, so a wrong
    // source directory does not pass unnoticed.
    std::ifstream readme(std::filesystem::path(ZALT_SOURCE_DIR) / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string readmeRange = std::to_string(SCALE_MIN) + " to " + std::to_string(SCALE_MAX);
    EXPECT_NE(text.str().find("--scale N` | the window's whole scale at the start, " + readmeRange),
              std::string::npos);
    EXPECT_NE(text.str().find("`scale = N` (" + readmeRange + ")"), std::string::npos)
        << "the README names the settings file's range";
}

// Help or version text that cannot be written is a failure, not a help shown.
TEST(Options, HelpAndVersionTellAFailedWrite) {
    // On Linux this device accepts being opened but fails writes for lack of space. Output is
    // buffered, so the failure may show only at a flush.
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(printHelp(full, "zalt"));
    // The stream's error flag stays set until cleared; without this the version check could fail
    // merely because of the help text before it.
    std::clearerr(full);
    EXPECT_FALSE(printVersion(full, "1.0"));
    std::fclose(full);
    // The same calls on an ordinary file succeed, so the failures above come from the device.
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(printHelp(out, "zalt"));
    EXPECT_TRUE(printVersion(out, "1.0"));
    std::fclose(out);
}

}  // namespace
}  // namespace zalt::host
