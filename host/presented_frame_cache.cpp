/*
 * Decides at each retrace whether a frame must be composed and drawn. The host passes the result
 * of samePage to compose, and calls shown after drawing, which makes that frame the one later
 * frames are compared with.
 */
#include "host/presented_frame_cache.h"

#include <algorithm>
#include <cstring>

namespace zalt::host {

bool PresentedFrameCache::samePage(const std::uint8_t* page, const std::uint8_t* palette) const {
    // The buffers start as zeros, so until a frame is shown no page counts as the same, not even a
    // black one.
    return !whole && std::memcmp(lastPage.data(), page, SCREEN_PIXELS) == 0 &&
           std::memcmp(lastPalette.data(), palette, PALETTE_BYTES) == 0;
}

bool PresentedFrameCache::compose(const ComfortView& view, const std::uint8_t* page,
                                  const std::uint8_t* palette, bool samePage, bool overlayDue) {
    if (!whole && samePage && view == composedView && !overlayDue) {
        unchanged();
        return false;
    }
    if (!samePage) {
        std::memcpy(lastPage.data(), page, SCREEN_PIXELS);
        std::memcpy(lastPalette.data(), palette, PALETTE_BYTES);
    }
    composedView = view;
    framesSinceCompose = 0;
    // The overlays go onto this copy only, on its way to the screen.
    presentedFrame(view, page, palette, composed.data());
    if (!whole && composed == onScreen) {
        unchanged();
        return false;
    }
    unchangedFrames = 0;
    return true;
}

void PresentedFrameCache::unchanged() {
    // The cap keeps a long idle time from overflowing the counter.
    unchangedFrames = std::min(unchangedFrames + 1, IDLE_AFTER_FRAMES);
}

FrameRows PresentedFrameCache::changedRows() const {
    const auto rowDiffers = [&](int row) {
        const std::size_t at = static_cast<std::size_t>(row) * SCREEN_WIDTH;
        return std::memcmp(composed.data() + at, onScreen.data() + at,
                           SCREEN_WIDTH * sizeof(std::uint32_t)) != 0;
    };
    // If only rows 10 and 12 differ, this gives 10 up to 13; equal frames give first == end.
    FrameRows rows;
    while (rows.first < rows.end && !rowDiffers(rows.first)) ++rows.first;
    while (rows.end > rows.first && !rowDiffers(rows.end - 1)) --rows.end;
    return rows;
}

}  // namespace zalt::host
