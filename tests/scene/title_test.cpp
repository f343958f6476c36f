// The title: five pages over the faded-in picture, skipped by any input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "platform/picture.h"
#include "scene/sequence_fixture.h"
#include "scene/title.h"

namespace zalt::testing {
namespace {

constexpr std::uint8_t PICTURE_COLOUR = 3;
constexpr int TEXT_TOP = 155;
constexpr int TEXT_ROWS = 40;  // five lines of 8 rows
constexpr int FADE_FRAMES = 129;

using TextRows = std::vector<std::uint8_t>;

TextRows textRows(const std::uint8_t* page) {
    return TextRows(page + 320 * TEXT_TOP, page + 320 * (TEXT_TOP + TEXT_ROWS));
}

class TitleTest : public SequenceTest {
  protected:
    void SetUp() override {
        SequenceTest::SetUp();
        stopPointer();  // the title comes before the pointer is started
        solidFont();
        writePicture("titel.lbm", [](int, int) { return PICTURE_COLOUR; });
        // How each page looks over the picture, drawn once beforehand.
        setTextColour(255);
        for (const char* page : TITLE_PAGES) {
            std::memset(drawPagePixels(), PICTURE_COLOUR, PAGE_BYTES);
            setTextPos(80, 155);
            drawText(page);
            pages.push_back(textRows(drawPagePixels()));
        }
        setTextColour(0);
        blank = TextRows(320 * TEXT_ROWS, PICTURE_COLOUR);
        lookAtText = [this](int, const std::uint8_t* page) {
            const TextRows rows = textRows(page);
            int shown = rows == blank ? 0 : -1;
            for (std::size_t p = 0; p < pages.size(); ++p) {
                if (rows == pages[p]) shown = static_cast<int>(p) + 1;
            }
            if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        };
        watch(lookAtText);
    }

    std::function<void(int, const std::uint8_t*)> lookAtText;

    std::vector<TextRows> pages;
    TextRows blank;
    std::vector<int> seen;  // the page on screen as it changed: 0 none, -1 something else
};

// Five lines at most, and with the game's own font every line ends on screen.
TEST_F(TitleTest, EveryLineFitsOnTheScreen) {
    const std::string font = std::string(ZALT_GAME_DIR) + "/grafik/font_vga.lbm";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "the game's pictures are not built";
    ASSERT_TRUE(loadPicture(font.c_str(), *buffers.backgroundBuffer));
    buildFont(*buffers.backgroundBuffer);
    for (const char* page : TITLE_PAGES) {
        std::string text(page);
        int lines = 0;
        for (std::size_t from = 0; from <= text.size(); ++lines) {
            std::size_t to = text.find('\n', from);
            if (to == std::string::npos) to = text.size();
            const std::string line = text.substr(from, to - from);
            EXPECT_LE(80 + textWidth(line.c_str()), 320) << line;
            from = to + 1;
        }
        EXPECT_LE(lines, 5) << page;
    }
}

// Skipping: the input is read once the picture has faded in and while a page
// stands; the sequence then fades out at once with that page on screen.
TEST_F(TitleTest, PagesAndSkipping) {
    struct Case {
        const char* what;
        int inputFrame;  // 0: none
        bool click;
        std::vector<int> pagesSeen;
        int frames;
    };
    const int page3 = 1 + FADE_FRAMES + 2 * 351 + 1;  // page 3 comes up
    const Case cases[] = {
        {"no input", 0, false, {0, 1, 2, 3, 4, 5}, FADE_FRAMES + 1 + 5 * 351 + FADE_FRAMES},
        {"a key during the fade-in", 60, false, {0}, 1 + FADE_FRAMES + FADE_FRAMES},
        {"a click during page 3", page3 + 40, true, {0, 1, 2, 3}, page3 + 40 + FADE_FRAMES},
        {"a key as page 1 comes up",
         1 + FADE_FRAMES + 1,
         false,
         {0, 1},
         1 + FADE_FRAMES + 1 + FADE_FRAMES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        headless.clearKeys();
        watch(lookAtText);
        if (c.inputFrame != 0) {
            if (c.click) {
                clickAtFrame(c.inputFrame);
            } else {
                keyAtFrame(c.inputFrame, 'x');
            }
        }
        titleSequence();
        EXPECT_EQ(seen, c.pagesSeen);
        EXPECT_EQ(framesSoFar(), c.frames);
        EXPECT_EQ(headless.keysWaiting(), 0u) << "the key that ended it is consumed";
        // Faded out; the last page stays on the shown page only.
        const std::uint8_t* palette = displayPalette();
        EXPECT_TRUE(
            std::all_of(palette, palette + PALETTE_BYTES, [](std::uint8_t v) { return v == 0; }));
        EXPECT_EQ(textRows(drawPagePixels()), blank);
        EXPECT_EQ(textRows(backgroundPagePixels()), blank);
        const int last = c.pagesSeen.back();
        EXPECT_EQ(textRows(shownPagePixels()),
                  last == 0 ? blank : pages[static_cast<std::size_t>(last - 1)]);
        plan.clear();
    }
}

// Without its picture the title shows what the buffer held, with the colours
// last decoded, and runs its full time.
TEST_F(TitleTest, WithoutThePictureItRunsOnWithTheBuffer) {
    std::filesystem::remove("grafik/titel.lbm");
    paint(*buffers.backgroundBuffer, [](int, int) { return PICTURE_COLOUR; });
    paletteTable[3 * PICTURE_COLOUR] = 40;
    keyAtFrame(1 + FADE_FRAMES + 5, 'x');
    std::uint8_t fadedTo = 0;
    at(FADE_FRAMES + 2, [&fadedTo] { fadedTo = displayPalette()[3 * PICTURE_COLOUR]; });
    titleSequence();
    EXPECT_EQ(fadedTo, 40);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace zalt::testing
