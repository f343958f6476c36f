// The household sequences: their frames, their texts and their penalties.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "command/penalties.h"
#include "scene/frame_tables.h"
#include "scene/household.h"
#include "scene/sequence_fixture.h"
#include "state/object_names.h"
#include "state/pc_text.h"

namespace zalt::testing {
namespace {

// Plays the household sequences on the headless host and checks each one by its frame count, the
// hero's visibility, the ticker texts, the recorded penalty and the changed state block. The
// fixture samples the hero on every presented frame; two tests run tables of cases, resetting the
// shared state before each, and two others look at the pixels of the pages. Watching has to begin
// before the sequence is played, because frame numbers count from that moment. The three indices
// pick entries of stateBlock.things.
constexpr std::size_t ELECTRIC_HEATER = 21;
constexpr std::size_t HEATING_UPSTAIRS = 39;
constexpr std::size_t BIRD = 88;
// The thing of hotspot 112, the window upstairs.
const std::size_t WINDOW =
    static_cast<std::size_t>(initialStateBlock().hotspots[HOTSPOT_FENSTER_COMPUTER].thing);

class HouseholdTest : public SequenceTest {
  protected:
    void SetUp() override {
        SequenceTest::SetUp();
        // The sequences hide the hero and bring him back, so the tests need him visible at the
        // start.
        stateBlock.heroVisible = 1;
        fillPages(0, 127, 7);
    }
    void watchTheHero() {
        heroShown.clear();
        // Calling watch replaces any earlier observer, empties the collected texts and restarts
        // the frame count at zero.
        watch([this](int, const std::uint8_t*) { heroShown.push_back(stateBlock.heroVisible); });
    }
    std::vector<std::uint8_t> heroShown;
};

// Sunbathing: a Return or a new left click gets the hero up in time; any other
// key is read and ignored; after 80 frames the sun has done its work.
TEST_F(HouseholdTest, Sunbathing) {
    struct Case {
        const char* what;
        bool returnWaiting;
        bool otherKeyWaiting;
        int returnAt;  // 0: never
        // When true, returnAt gives the frame of a left click instead of a Return.
        bool click;
        int frames;
        bool burnt;
    };
    // Input planned for a frame is read after it, so a Return at 35 ends the run with 35 frames.
    // Frame 79 is the latest that still helps, since the 80th brings the penalty.
    const Case cases[] = {
        {"a Return already waiting", true, false, 0, false, 0, false},
        {"another key waiting", false, true, 0, false, 80, true},
        {"no input", false, false, 0, false, 80, true},
        {"a Return during the fourth picture", false, false, 35, false, 35, false},
        {"a click in the last frame", false, false, 79, true, 79, false},
    };
    stateBlock.currentRoom = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stateBlock.penaltyCount = 0;
        pendingPenalty = {};
        headless.clearKeys();
        // watch leaves the plan alone, so without this the Return planned for frame 35 would also
        // strike in the next case.
        plan.clear();
        if (c.returnWaiting) headless.pushKey({13, 0x1C});
        if (c.otherKeyWaiting) headless.pushKey({'x', 0});
        watchTheHero();
        if (c.returnAt != 0) {
            if (c.click) {
                clickAtFrame(c.returnAt);
            } else {
                at(c.returnAt, [this] { headless.pushKey({13, 0x1C}); });
            }
        }
        sunbathe(92);
        // clickAtFrame plans the release for frame 80, but this run ends at 79. The button is let
        // go by hand and the pointer refreshed to take that in.
        headless.mouse.left = false;
        updatePointer();
        EXPECT_EQ(framesSoFar(), c.frames);
        for (const std::uint8_t shown : heroShown) EXPECT_EQ(shown, 0);
        EXPECT_EQ(stateBlock.heroVisible, 1);
        EXPECT_EQ(stateBlock.penaltyCount, c.burnt ? 5 : 0);
        if (c.burnt) {
            EXPECT_EQ(pendingPenalty.pendingPenaltyKind, PenaltyKind::PENALTY_PLAIN);
            EXPECT_STREQ(pendingPenalty.pendingPenaltyMessage,
                         PC("Die UV-Strahlen leisten volle Arbeit!"));
        } else {
            EXPECT_EQ(pendingPenalty.pendingPenaltyMessage, nullptr);
        }
    }
}

// The prompt stands centred on the message line over the running ticker.
TEST_F(HouseholdTest, SunbathingPromptsToGetUp) {
    solidFont();
    setTextColour(255);
    stateBlock.currentRoom = 5;
    const char* prompt = PC("Aufstehen mit Maustaste oder Return.");
    // Half of the columns the text leaves free go to its left: a text 120 wide would start at
    // column 100.
    const int left = (320 - textWidth(prompt)) >> 1;
    std::vector<std::uint8_t> line;
    watch([&](int frame, const std::uint8_t* page) {
        // Keeps row 131 of the page, 320 bytes, as it stood in the 20th frame.
        if (frame == 20) line.assign(page + 320 * 131, page + 320 * 132);
    });
    sunbathe(92);
    ASSERT_EQ(line.size(), 320u);
    // The ink begins exactly at the computed column, with background just before it, and reaches
    // the last but one column of the text's width.
    EXPECT_EQ(line[static_cast<std::size_t>(left)], 255);
    EXPECT_EQ(line[static_cast<std::size_t>(left - 1)], 0);
    EXPECT_EQ(line[static_cast<std::size_t>(left + textWidth(prompt) - 2)], 255);
}

// Frames, the hero hidden or not, the penalty and the change to the world.
TEST_F(HouseholdTest, SequencesAndTheirPenalties) {
    struct Case {
        const char* what;
        std::int16_t room;
        std::function<void()> setUp;
        std::function<void()> play;
        int frames;  // besides the text
        bool hidesHero;
        // This text runs on the ticker during the sequence and costs frames; the penalty's text is
        // merely recorded here and adds none.
        const char* text;  // the sequence's own text, or none
        PenaltyKind kind;
        const char* penalty;  // the recorded penalty's text, or none
        std::function<bool()> after;
    };
    const Case cases[] = {
        {"the heater in the cellar", 8, [] {}, [] { cellarHeater(107); }, 40, true, nullptr,
         PenaltyKind::PENALTY_CLIMATE, PC("Wer im Keller heizt, ist selbst schuld!"),
         [] { return stateBlock.things[ELECTRIC_HEATER].state == 6; }},
        {"the window in the heat", 9,
         [] {
             // With the heating open, the window ends in state 0 again and a climate penalty is
             // recorded. The next case differs only in the heating: the window stays open, with no
             // frames and no penalty.
             stateBlock.things[HEATING_UPSTAIRS].state = STATE_OPEN;
             stateBlock.things[WINDOW].state = 0;
         },
         [] { openWindowWhileHeating(112); }, 18, false, nullptr, PenaltyKind::PENALTY_CLIMATE,
         PC("Es wäre wohl besser gewesen, die Heizung runterzudrehen!"),
         [] { return stateBlock.things[WINDOW].state == 0; }},
        {"the window with the heating off", 9,
         [] {
             stateBlock.things[HEATING_UPSTAIRS].state = 0;
             stateBlock.things[WINDOW].state = 0;
         },
         [] { openWindowWhileHeating(112); }, 0, false, nullptr, PenaltyKind::PENALTY_PLAIN,
         nullptr, [] { return stateBlock.things[WINDOW].state == STATE_OPEN; }},
        {"the leaves in the garden", 5, [] {}, [] { burnLeafHeap(24); }, 48, true, nullptr,
         PenaltyKind::PENALTY_CLIMATE,
         PC("Auf dem Kompost wäre das Gras klimafreundlich entsorgt worden!"), [] { return true; }},
        {"the leaves in front of the house", 3, [] {}, [] { burnLeafHeap(24); }, 0, false, nullptr,
         PenaltyKind::PENALTY_PLAIN, nullptr, [] { return true; }},
        {"the bird in the heat", 9, [] { stateBlock.things[BIRD].state = 10; },
         [] { birdDies(118); }, 12, false,
         PC("Nach dem Tod von Karl-Heinz wäre es vielleicht ratsam, trotzdem etwas gegen die "
            "Hitze zu unternehmen!"),
         PenaltyKind::PENALTY_PLAIN, nullptr,
         [] { return stateBlock.things[BIRD].state == 16 && stateBlock.currentRoom == 9; }},
        {"the washing", 15,
         [] {
             stateBlock.heroDirty = 1;
             stateBlock.heroX = 230;
             stateBlock.heroY = 100;
         },
         [] { washClothes(163); }, 72, true, PC("Deine Kleidung ist sauber."),
         PenaltyKind::PENALTY_PLAIN, nullptr, [] { return stateBlock.heroDirty == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case changed, penalty points included. It overwrites the whole
        // block, so the room, the hero and the case's own set-up must follow it.
        stateBlock = initialStateBlock();
        stateBlock.currentRoom = c.room;
        stateBlock.heroVisible = 1;
        pendingPenalty = {};
        c.setUp();
        // Measuring plays the message for real and presents frames, so it must come before
        // watchTheHero restarts the count.
        const int message = c.text != nullptr ? messageFrames(c.text) : 0;
        watchTheHero();
        c.play();
        EXPECT_EQ(framesSoFar(), c.frames + message);
        EXPECT_EQ(messages, c.text != nullptr ? std::vector<std::string>{c.text}
                                              : std::vector<std::string>{});
        // The samples include the frames of the text, so the hero must stay hidden or shown
        // through those as well.
        for (const std::uint8_t shown : heroShown) EXPECT_EQ(shown, c.hidesHero ? 0 : 1);
        EXPECT_EQ(stateBlock.heroVisible, 1);
        EXPECT_EQ(stateBlock.penaltyCount, c.penalty != nullptr ? 5 : 0);
        // This compares pointers, not characters: PC must yield the same address for the same text
        // here and in the sequence. Null means that no penalty was recorded.
        EXPECT_EQ(pendingPenalty.pendingPenaltyMessage, c.penalty);
        if (c.penalty != nullptr) {
            EXPECT_EQ(pendingPenalty.pendingPenaltyKind, c.kind);
        }
        EXPECT_TRUE(c.after());
    }
}

// The washing frames stand at the hero's feet, unscaled, forwards and then
// backwards; the clean clothes come from the clean sprite sheet.
TEST_F(HouseholdTest, WashingFollowsTheHero) {
    // Nine pictures side by side, each 32 wide and 70 high from row 115, picture n in colour 70 +
    // n; x 64 lies in picture 2 and gets 72.
    writePicture("fahrrada.lbm",
                 [](int x, int y) { return y >= 115 && y < 185 && x < 9 * 32 ? 70 + x / 32 : 0; });
    writePicture("held.lbm", [](int, int) { return 77; });
    stateBlock.currentRoom = 15;
    stateBlock.heroX = 230;
    stateBlock.heroY = 100;
    stateBlock.heroDirty = 1;
    std::vector<std::uint8_t> frames;
    std::vector<std::uint8_t> first;
    watch([&](int frame, const std::uint8_t* page) {
        // Samples the middle of the picture, whose left edge is 230 - 16 = 214 and whose top is
        // 100 - 70 = 30.
        frames.push_back(pixelOf(page, 214 + 16, 30 + 35));
        if (frame == 1) first.assign(page, page + PAGE_BYTES);
    });
    // The text comes between the two runs, after the first 36 frames.
    keyAtFrame(36, 'x');  // cuts the text short
    washClothes(163);
    ASSERT_FALSE(first.empty());
    // Opposite corners of the 32 by 70 picture are drawn, while the pixels just left of it and
    // just below it keep the room's colour 7.
    EXPECT_EQ(first[320 * 30 + 214], 70);
    EXPECT_EQ(first[320 * 99 + 245], 70);
    EXPECT_EQ(first[320 * 30 + 213], 7);
    EXPECT_EQ(first[320 * 100 + 214], 7);
    // Taking 36 frames from each end leaves out the text's frames in between, however many there
    // are.
    std::vector<std::uint8_t> forwards(frames.begin(), frames.begin() + 36);
    std::vector<std::uint8_t> backwards(frames.end() - 36, frames.end());
    std::vector<std::uint8_t> expected;
    // Four frames for each of nine pictures make 36, and both directions together the 72 frames of
    // the table above.
    for (std::uint8_t n = 0; n < 9; ++n)
        expected.insert(expected.end(), 4, static_cast<std::uint8_t>(70 + n));
    EXPECT_EQ(forwards, expected);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(backwards, expected);
    // Colour 77 fills held.lbm, so finding it here shows that the sequence loaded that sheet into
    // the hero's buffer.
    EXPECT_EQ(buffers.heroBuffer->at(10, 10), 77);
}

}  // namespace
}  // namespace zalt::testing
