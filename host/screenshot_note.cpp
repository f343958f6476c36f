// The window's screenshot and its note; the browser takes its own
// screenshots, so the web edition goes without it.
#include "host/presented_frame_cache.h"
#include "host/screenshot.h"
#include "host/window_comforts.h"

namespace zalt::host {

void takeScreenshot(ComfortView& view, const PresentedFrameCache& frames, std::uint32_t* shot,
                    int scale) {
    ComfortView seen = view;
    seen.noteFrames = 0;
    seen.page = ComfortPage::none;
    seen.paused = false;
    presentedFrame(seen, frames.page(), frames.palette(), shot);
    char shown[256];
    if (saveScreenshot(shot, scale, shown, sizeof shown)) {
        setNote(view, "Bildschirmfoto gespeichert:", shown, false);
    } else {
        setNote(view, "Bildschirmfoto nicht gespeichert:", shown, true);
    }
}

}  // namespace zalt::host
