// What the windows compose and draw: a new page, palette or view composes,
// the overlays compose by themselves every IDLE_SLEEP_FRAMES frames, and only
// a frame that differs from the one on screen is drawn; a picture unchanged
// for IDLE_AFTER_FRAMES frames stands still.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "host/presented_frame_cache.h"

namespace zalt::host {
namespace {

// An overlay that paints one pixel in a colour the test chooses, and counts
// how often it was composed.
int composeCalls = 0;
std::uint32_t overlayColour = 0xFF123456;
constexpr std::size_t OVERLAY_PIXEL = 20 * SCREEN_WIDTH + 5;

void paintOverlay(const ComfortView&, std::uint32_t* frame) {
    ++composeCalls;
    frame[OVERLAY_PIXEL] = overlayColour;
}

class PresentedFrameCacheTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The bare presentation, but for its overlay.
        setPresentation(nullptr);
        counting = presentation();
        counting.compose = paintOverlay;
        setPresentation(&counting);
        composeCalls = 0;
        overlayColour = 0xFF123456;
        view.verbLabels = true;  // an overlay is shown, so the presentation composes
        page[0] = 1;
        palette[3] = 63;
    }
    void TearDown() override { setPresentation(nullptr); }

    // One retrace as the windows run it; true when it drew.
    bool retrace(bool overlayDue = false) {
        if (!frames.compose(view, page.data(), palette.data(),
                            frames.samePage(page.data(), palette.data()), overlayDue))
            return false;
        frames.shown();
        return true;
    }

    Presentation counting{};
    PresentedFrameCache frames;
    ComfortView view;
    std::array<std::uint8_t, SCREEN_PIXELS> page{};
    std::array<std::uint8_t, PALETTE_BYTES> palette{};
};

TEST_F(PresentedFrameCacheTest, TheFirstFrameIsDrawnWhole) {
    EXPECT_TRUE(frames.wholeDue());
    EXPECT_FALSE(frames.samePage(page.data(), palette.data()));
    EXPECT_TRUE(retrace());
    EXPECT_FALSE(frames.wholeDue());
    EXPECT_TRUE(frames.samePage(page.data(), palette.data()));
    EXPECT_EQ(frames.frame()[OVERLAY_PIXEL], overlayColour);
    EXPECT_EQ(frames.page()[0], 1);
    EXPECT_EQ(frames.palette()[3], 63);
}

// From a frame on screen, one thing changes: whether the frame is composed
// again, and whether it is drawn.
TEST_F(PresentedFrameCacheTest, ComposesWhatMayHaveChangedAndDrawsWhatDid) {
    struct Case {
        const char* what;
        void (*change)(PresentedFrameCacheTest&);
        bool overlayDue;
        bool composes;
        bool draws;
    };
    const Case cases[] = {
        {"nothing", [](PresentedFrameCacheTest&) {}, false, false, false},
        {"a pixel of the page", [](PresentedFrameCacheTest& t) { t.page[100] = 1; }, false, true,
         true},
        {"a colour the page shows", [](PresentedFrameCacheTest& t) { t.palette[3] = 10; }, false,
         true, true},
        {"a colour the page does not show", [](PresentedFrameCacheTest& t) { t.palette[30] = 10; },
         false, true, false},
        {"the view", [](PresentedFrameCacheTest& t) { t.view.names = true; }, false, true, false},
        {"the overlay, not yet due", [](PresentedFrameCacheTest&) { overlayColour = 0xFF00FF00; },
         false, false, false},
        {"the overlay, due", [](PresentedFrameCacheTest&) { overlayColour = 0xFF00FF00; }, true,
         true, true},
        {"nothing, the overlay due", [](PresentedFrameCacheTest&) {}, true, true, false},
        {"the screen lost its picture",
         [](PresentedFrameCacheTest& t) { t.frames.drawWholeNext(); }, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page = {};
        palette = {};
        view = ComfortView{};
        SetUp();
        frames = PresentedFrameCache{};
        ASSERT_TRUE(retrace());
        composeCalls = 0;
        c.change(*this);
        EXPECT_EQ(retrace(c.overlayDue), c.draws);
        EXPECT_EQ(composeCalls, c.composes ? 1 : 0);
        EXPECT_FALSE(frames.wholeDue());
    }
}

TEST_F(PresentedFrameCacheTest, StandsStillAfterEnoughUnchangedFrames) {
    retrace();
    bool same = frames.samePage(page.data(), palette.data());
    for (int frame = 1; frame <= IDLE_AFTER_FRAMES; ++frame) {
        EXPECT_FALSE(frames.standsStill(same, view)) << frame;
        // The overlays composed the same again count as unchanged.
        EXPECT_FALSE(retrace(frame % IDLE_SLEEP_FRAMES == 0)) << frame;
    }
    EXPECT_TRUE(frames.standsStill(same, view));
    // Not while the page or the view differs from what was composed.
    EXPECT_FALSE(frames.standsStill(false, view));
    ComfortView other = view;
    other.hotspots = true;
    EXPECT_FALSE(frames.standsStill(same, other));

    // A frame drawn counts afresh.
    page[7] = 1;
    EXPECT_TRUE(retrace());
    same = frames.samePage(page.data(), palette.data());
    EXPECT_FALSE(frames.standsStill(same, view));
}

// The overlays' own time comes every IDLE_SLEEP_FRAMES frames after the last
// compose, and at once on the last frame a long sleep owes.
TEST_F(PresentedFrameCacheTest, OverlaysFallDueByThemselves) {
    retrace();
    for (int frame = 1; frame < IDLE_SLEEP_FRAMES; ++frame)
        EXPECT_FALSE(frames.overlayDue(false)) << frame;
    EXPECT_TRUE(frames.overlayDue(false));
    EXPECT_TRUE(frames.overlayDue(true));
    retrace(true);
    EXPECT_FALSE(frames.overlayDue(false));
}

TEST_F(PresentedFrameCacheTest, ChangedRowsAreThoseThatDiffer) {
    retrace();
    page[10 * SCREEN_WIDTH + 300] = 1;
    page[40 * SCREEN_WIDTH] = 1;
    ASSERT_TRUE(frames.compose(view, page.data(), palette.data(), false, false));
    const FrameRows rows = frames.changedRows();
    EXPECT_EQ(rows.first, 10);
    EXPECT_EQ(rows.end, 41);
    frames.shown();
    const FrameRows none = frames.changedRows();
    EXPECT_EQ(none.first, none.end);
}

}  // namespace
}  // namespace zalt::host
