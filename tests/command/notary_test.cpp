// The notary's talking head, his two scenes and the Lolita ending.
#include <gtest/gtest.h>

#include <vector>

#include "command/notary.h"
#include "scene/frame_tables.h"
#include "scene/sequence_fixture.h"
#include "state/pc_text.h"

namespace zalt::testing {
namespace {

constexpr int HEAD_CYCLE = 8 * 91;  // frames until the table starts again

class NotaryTest : public SequenceTest {
  protected:
    void SetUp() override {
        SequenceTest::SetUp();
        solidFont();
        // Head frame f is painted in colour f.
        for (std::size_t f = 1; f <= HEAD_FRAME_RECTS.size(); ++f) {
            paintRect(overlay(), HEAD_FRAME_RECTS[f - 1], static_cast<std::uint8_t>(f));
        }
        watch([this](int, const std::uint8_t* page) {
            heads.push_back(pixelOf(page, HEAD_SCREEN.x + 20, HEAD_SCREEN.y + 20));
        });
    }
    static PictureBuffer& overlay() { return *buffers.overlayBuffer; }

    std::vector<std::uint8_t> heads;  // the head frame on screen in each frame
};

// Without input the will is read to its last character, and the head keeps
// cycling through its table, from the start again after 728 frames.
TEST_F(NotaryTest, TheWillIsReadToTheEnd) {
    EXPECT_EQ(notaryIntroScene(), 3);
    ASSERT_GT(heads.size(), static_cast<std::size_t>(HEAD_CYCLE + 8));
    for (std::size_t i = 0; i < heads.size(); ++i) {
        ASSERT_EQ(heads[i], HEAD_FRAMES[(i % HEAD_CYCLE) / 8]) << "frame " << i + 1;
    }
    EXPECT_EQ(ticker.current, nullptr) << "every character has entered the ticker";
    EXPECT_FALSE(tickerBusy());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("Guten Tag Herr von Bruch!      Es tut mir"));
    EXPECT_TRUE(messages[0].ends_with(PC("verabschieden.                              ")));
}

// A key or a click ends the speech at once; the rest of it is dropped.
TEST_F(NotaryTest, TheSpeechCutShort) {
    struct Case {
        bool click;
        std::uint16_t code;
    };
    for (const Case c : {Case{false, 'x'}, Case{true, 13}}) {
        heads.clear();
        if (c.click) {
            clickAtFrame(100);
        } else {
            keyAtFrame(100, 'x');
        }
        EXPECT_EQ(talkingHead(PC("Ein langer Text, der noch lange nicht zu Ende ist.")), c.code);
        EXPECT_EQ(heads.size(), 100u);
        EXPECT_NE(ticker.current, nullptr);
        plan.clear();
        clearTicker();
        headless.mouse.left = false;
        watch([this](int, const std::uint8_t* page) {
            heads.push_back(pixelOf(page, HEAD_SCREEN.x + 20, HEAD_SCREEN.y + 20));
        });
    }
}

TEST_F(NotaryTest, TheVerdictWithAndWithoutLolita) {
    const char* withoutHer =
        PC("Den Kies hast Du, Lolita konntest Du jedoch nicht für Dich gewinnen.");
    struct Case {
        std::int16_t lolitaBits;
        std::int16_t next;
    };
    for (const Case c : {Case{15, 6}, Case{7, SCENE_RESTART}, Case{11, SCENE_RESTART},
                         Case{14, SCENE_RESTART}, Case{0, SCENE_RESTART}}) {
        SCOPED_TRACE(c.lolitaBits);
        stateBlock.lolitaBits = c.lolitaBits;
        messages.clear();
        EXPECT_EQ(notaryVerdictScene(), c.next);
        ASSERT_FALSE(messages.empty());
        EXPECT_TRUE(messages[0].starts_with("Nachdem Sie alle Bedingungen"));
        EXPECT_TRUE(messages[0].ends_with(PC("überreichen.     ")));
        EXPECT_EQ(sawMessage(withoutHer), c.next == SCENE_RESTART);
        EXPECT_EQ(messages.size(), c.next == SCENE_RESTART ? 2u : 1u);
    }
}

// She is drawn on both pages over the garden, her colour 0 left out.
TEST_F(NotaryTest, TheLolitaEnding) {
    fillPages(0, 127, 9);
    paint(overlay(), [](int x, int) { return x == 200 ? 0 : 40; });
    EXPECT_EQ(lolitaScene(), SCENE_RESTART);
    for (const auto& page : display.pages) {
        EXPECT_EQ(page[320 * 60 + 120], 40);
        EXPECT_EQ(page[320 * 50 + 111], 40);
        EXPECT_EQ(page[320 * 116 + 187], 40);  // her bottom right corner
        EXPECT_EQ(page[320 * 117 + 187], 9);
        EXPECT_EQ(page[320 * 60 + 188], 9);
        EXPECT_EQ(page[320 * 60 + 117], 9) << "sheet column 200 is transparent";
    }
    EXPECT_TRUE(sawMessage(PC("Du hast das Herz von Lolita erobert.")));
}

}  // namespace
}  // namespace zalt::testing
