// The climate and ozone animations before a penalty's text, and the traffic jam.
#include <gtest/gtest.h>

#include <vector>

#include "command/penalties.h"
#include "scene/frame_tables.h"
#include "scene/penalty_animations.h"
#include "scene/sequence_fixture.h"
#include "state/pc_text.h"

namespace zalt::testing {
namespace {

constexpr std::uint8_t ROOM = 7;
constexpr std::uint8_t BACKDROP = 50;
constexpr std::uint8_t CLIMATE_FIRST = 100;  // climate frame i in colour 100 + i
constexpr std::uint8_t OZONE_FIRST = 120;    // ozone frame i in colour 120 + i

template <std::size_t N>
std::uint8_t frameColour(const std::array<SheetRect, N>& rects, std::uint8_t first, int x, int y) {
    for (std::size_t i = 0; i < N; ++i) {
        const SheetRect& r = rects[i];
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) {
            return static_cast<std::uint8_t>(first + i);
        }
    }
    return 0;
}

class PenaltyAnimationTest : public SequenceTest {
  protected:
    void SetUp() override {
        SequenceTest::SetUp();
        writePicture("ozon.lbm", [](int, int) { return BACKDROP; });
        writePicture("ozon_a2.lbm", [](int x, int y) {
            return frameColour(CLIMATE_FRAME_RECTS, CLIMATE_FIRST, x, y);
        });
        writePicture("ozon_a1.lbm", [](int x, int y) {
            return frameColour(OZONE_FRAME_RECTS, OZONE_FIRST, x, y);
        });
        fillPages(0, 127, ROOM);
    }

    // The colour in the middle of the animation's place, frame by frame.
    void watchPlace(ScreenPoint place) {
        samples.clear();
        watch([this, place](int, const std::uint8_t* page) {
            samples.push_back(pixelOf(page, place.x + 5, place.y + 5));
        });
    }

    static bool roomViewIs(const std::array<std::uint8_t, PAGE_BYTES>& page, std::uint8_t colour) {
        return std::all_of(page.begin(), page.begin() + 320 * 128,
                           [colour](std::uint8_t p) { return p == colour; });
    }

    std::vector<std::uint8_t> samples;
};

// Backdrop on both pages, every picture for ten frames, the text; the room
// comes back unless the penalty has ended the game. A key already waiting can
// cut short only the text.
TEST_F(PenaltyAnimationTest, FramesTextAndWhatStays) {
    struct Case {
        const char* what;
        PenaltyKind kind;
        std::int16_t pointsBefore;
        std::int16_t points;
        bool keyWaiting;
    };
    const Case cases[] = {
        {"climate, the game goes on", PenaltyKind::PENALTY_CLIMATE, 0, 2, false},
        {"ozone, the game goes on", PenaltyKind::PENALTY_OZONE, 2, 2, true},
        {"climate, the game is lost", PenaltyKind::PENALTY_CLIMATE, 3, 2, true},
        {"ozone, the game is lost", PenaltyKind::PENALTY_OZONE, 4, 5, false},
    };
    const char* text = PC("Das schadet der Ozonschicht.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillPages(0, 127, ROOM);
        const bool climate = c.kind == PenaltyKind::PENALTY_CLIMATE;
        const std::uint8_t first = climate ? CLIMATE_FIRST : OZONE_FIRST;
        const std::size_t pictures =
            climate ? CLIMATE_FRAME_RECTS.size() : OZONE_FRAME_RECTS.size();
        stateBlock.penaltyCount = c.pointsBefore;
        (climate ? penalizeClimate : penalizeOzone)(text, c.points);
        const int message = c.keyWaiting ? 3 : messageFrames(text);
        if (c.keyWaiting) headless.pushKey({'x', 0});
        watchPlace(climate ? CLIMATE_SCREEN : OZONE_SCREEN);

        showPendingPenalty();

        const bool lost = c.pointsBefore + c.points >= 5;
        std::vector<std::uint8_t> expected{BACKDROP, BACKDROP};
        for (std::size_t i = 0; i < pictures; ++i)
            expected.insert(expected.end(), 10, static_cast<std::uint8_t>(first + i));
        ASSERT_GE(samples.size(), expected.size());
        EXPECT_EQ(std::vector<std::uint8_t>(samples.begin(),
                                            samples.begin() + static_cast<long>(expected.size())),
                  expected);
        EXPECT_EQ(framesSoFar(), static_cast<int>(expected.size()) + message + (lost ? 0 : 2));
        EXPECT_EQ(messages, std::vector<std::string>{text});
        EXPECT_EQ(pendingPenalty.pendingPenaltyMessage, nullptr);
        EXPECT_EQ(headless.keysWaiting(), 0u);
        for (const auto& page : display.pages) {
            if (lost) {
                EXPECT_EQ(page[320 * 5 + 5], BACKDROP);
                EXPECT_EQ(page[320 * 127 + 319], BACKDROP);
            } else {
                EXPECT_TRUE(roomViewIs(page, ROOM));
            }
        }
        // The last frames' picture stays in the buffer until a room reloads it.
        EXPECT_EQ(buffers.backgroundBuffer->at(5, 5), first);
    }
}

// Missing pictures: the animation plays its frames with what the buffer holds.
TEST_F(PenaltyAnimationTest, WithoutPicturesTheFramesStillPlay) {
    for (const char* name : {"grafik/ozon.lbm", "grafik/ozon_a1.lbm", "grafik/ozon_a2.lbm"})
        std::filesystem::remove(name);
    paint(*buffers.backgroundBuffer, [](int, int) { return 33; });
    penalizeOzone(PC("Ohne Bilder."), 1);
    headless.pushKey({'x', 0});
    watchPlace(OZONE_SCREEN);
    showPendingPenalty();
    EXPECT_EQ(framesSoFar(), 2 + 50 + 3 + 2);
    EXPECT_EQ(samples[30], 33);
}

class TrafficJamTest : public PenaltyAnimationTest {
  protected:
    void SetUp() override {
        PenaltyAnimationTest::SetUp();
        fillPages(0, 199, 0);
        // auto.lbm: car k in colour 200 + k.
        paint(*buffers.overlayBuffer, [](int x, int y) {
            for (std::size_t k = 0; k < CAR_RECTS.size(); ++k) {
                const SheetRect& r = CAR_RECTS[k];
                if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)
                    return static_cast<int>(200 + k);
            }
            return 0;
        });
    }
};

// The first cars' places and their order, each on both pages, at the scene's
// pace; then the climate penalty of 5 points with its animation, and the end.
TEST_F(TrafficJamTest, CarsPileUpAndTheGameEnds) {
    struct Car {
        int k, x, y;
    };
    constexpr Car FIRST_CARS[] = {{1, 141, 77}, {2, 130, 2}, {3, 75, 11}, {0, 152, 56}};
    std::vector<std::vector<std::uint8_t>> firstPages;
    int carsDrawn = 0;
    std::vector<std::uint8_t> last;
    watch([&](int frame, const std::uint8_t* page) {
        const std::vector<std::uint8_t> now(page, page + PAGE_BYTES);
        // A car is presented at frames 70 + 6n + 5 and 70 + 6n + 6.
        if (frame > 70 && frame <= 70 + 6 * 90 && (frame - 70) % 6 == 5) {
            ++carsDrawn;
            if (carsDrawn <= 4) firstPages.push_back(now);
        } else if (frame <= 70 + 6 * 90 && !last.empty() && (frame - 70) % 6 != 0) {
            EXPECT_EQ(now, last) << "nothing changes between cars, frame " << frame;
        }
        last = now;
    });
    stateBlock.penaltyCount = 0;
    EXPECT_EQ(trafficJamScene(), SCENE_RESTART);
    EXPECT_EQ(carsDrawn, 90);
    EXPECT_EQ(stateBlock.penaltyCount, 5);
    EXPECT_EQ(pendingPenalty.pendingPenaltyMessage, nullptr);
    EXPECT_TRUE(
        sawMessage(PC("Der Stau von Flensburg nach München beträgt 800 km.  Das Klima und Du sind "
                      "auch am Ende!")));
    ASSERT_EQ(firstPages.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
        const Car& car = FIRST_CARS[n];
        const SheetRect& r = CAR_RECTS[static_cast<std::size_t>(car.k)];
        const auto colour = static_cast<std::uint8_t>(200 + car.k);
        SCOPED_TRACE(n);
        const std::vector<std::uint8_t>& page = firstPages[n];
        EXPECT_EQ(page[static_cast<std::size_t>(320 * car.y + car.x)], colour);
        EXPECT_EQ(
            page[static_cast<std::size_t>(320 * (car.y + r.height - 1) + car.x + r.width - 1)],
            colour);
        EXPECT_NE(page[static_cast<std::size_t>(320 * car.y + car.x - 1)], colour);
        EXPECT_NE(page[static_cast<std::size_t>(320 * (car.y + r.height) + car.x)], colour);
    }
    // The jam ends the game: the backdrop stays.
    EXPECT_EQ(shownPixel(5, 5), BACKDROP);
}

// The scene reads no input: a key typed during the jam is still waiting when
// the text comes and ends it at once.
TEST_F(TrafficJamTest, AKeyDuringTheJamEndsTheText) {
    keyAtFrame(200, 'x');
    trafficJamScene();
    EXPECT_EQ(framesSoFar(), 70 + 90 * 6 + 2 + 80 + 3);
    EXPECT_EQ(headless.keysWaiting(), 0u);
}

}  // namespace
}  // namespace zalt::testing
