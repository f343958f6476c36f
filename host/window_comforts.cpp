/*
 * Holds the platform-neutral decisions behind a game window: where the picture lies, when settings
 * need writing, and what keys, buttons and the wheel do. Free functions classify an input or
 * change the ComfortView, and the ComfortedWindow methods act on their answers. While a page is
 * open, button presses other than the middle one and wheel steps go through toPage to the
 * presentation instead of the game. Quitting takes two stages: a request may open the quit page,
 * and a later page input confirms it, which either closes the window or hands the game an Esc.
 */
#include "host/window_comforts.h"

#include <algorithm>
#include <cstdio>

#include "host/screen.h"
#include "host/screenshot.h"

namespace zalt::host {

PictureFit fitPicture(int windowWidth, int windowHeight, Aspect aspect) {
    PictureFit fit;
    if (aspect == Aspect::square) {
        // Integer division rounds down, so a window 2.5 screens wide and 3 high gets scale 2. The
        // lower bound of 1 holds even when the window is smaller than the screen.
        const int scale =
            std::max(1, std::min(windowWidth / SCREEN_WIDTH, windowHeight / SCREEN_HEIGHT));
        fit.width = SCREEN_WIDTH * scale;
        fit.height = SCREEN_HEIGHT * scale;
        fit.wholeScale = scale;
    } else {
        const double size = std::min(static_cast<double>(windowWidth) / SCREEN_WIDTH,
                                     static_cast<double>(windowHeight) / TALL_HEIGHT);
        // Adding 0.5 before the cast rounds to the nearest pixel; the minimum of 1 keeps a window
        // of no size from giving an empty picture.
        fit.width = std::max(1, static_cast<int>(SCREEN_WIDTH * size + 0.5));
        fit.height = std::max(1, static_cast<int>(TALL_HEIGHT * size + 0.5));
        fit.wholeScale = std::clamp(std::min(fit.width / SCREEN_WIDTH, fit.height / SCREEN_HEIGHT),
                                    1, SHOT_SCALE_MAX);
    }
    // Negative when the picture is larger than the window: 100 pixels too wide gives x = -50, an
    // equal overhang on both sides.
    fit.x = (windowWidth - fit.width) / 2;
    fit.y = (windowHeight - fit.height) / 2;
    return fit;
}

int windowScale(int windowWidth, int windowHeight, Aspect aspect) {
    return std::clamp(std::min(windowWidth / SCREEN_WIDTH, windowHeight / pictureHeight(aspect)),
                      SCALE_MIN, SCALE_MAX);
}

// Returns true only when the settings differ from those last handed out for writing. In full
// screen, or without a measured size, the scale keeps its last windowed value.
bool WindowSettings::follow(bool fullScreen, bool measured, int windowWidth, int windowHeight) {
    now.fullScreen = fullScreen;
    if (!fullScreen && measured) now.scale = windowScale(windowWidth, windowHeight, now.aspect);
    if (now == written) return false;
    written = now;
    return true;
}

void WindowSettings::remember(bool fullScreen, bool measured, int windowWidth, int windowHeight) {
    if (!follow(fullScreen, measured, windowWidth, windowHeight)) return;
    if (!saveSettings(now, stderr)) std::fprintf(stderr, "zalt: cannot write the settings file\n");
}

// Only copies the view's switches; they reach the file when a later follow finds the difference.
void WindowSettings::remember(const ComfortView& view) {
    now.names = view.names;
    now.penalties = view.penalties;
}

// The first match wins, so Tab counts whatever modifiers are held, while Esc with Ctrl, Alt or the
// system key is left alone.
ComfortKeyUse comfortKeyUse(WindowKey key, KeyPress function, KeyModifiers held) {
    if (key == WindowKey::tab) return ComfortKeyUse::hotspots;
    if (key == WindowKey::f11 || (held.alt && key == WindowKey::enter))
        return ComfortKeyUse::fullScreen;
    if (held.ctrl && key == WindowKey::letterA) return ComfortKeyUse::aspect;
    if (key == WindowKey::f12)
        return held.shift ? ComfortKeyUse::screenshotSmall : ComfortKeyUse::screenshot;
    if (comfortActionOf(function) != ComfortAction::none) return ComfortKeyUse::comfortAction;
    if (key == WindowKey::escape && !held.ctrl && !held.alt && !held.system)
        return ComfortKeyUse::askBeforeEscape;
    return ComfortKeyUse::none;
}

// True means the quit page has just been opened and the caller must hold back the quit. An already
// open page is never replaced.
bool askBeforeQuit(ComfortView& view, QuitBy by, bool confirmQuit) {
    if (!confirmQuit || view.page != ComfortPage::none || !presentation().quitLoses(by))
        return false;
    view.page = ComfortPage::quit;
    view.quitBy = by;
    return true;
}

// A second close request while the quit page is up counts as the answer. With another page open
// nothing is asked, and the window closes at once.
bool closesNow(ComfortView& view, bool confirmQuit) {
    return view.page == ComfortPage::quit || !askBeforeQuit(view, QuitBy::closing, confirmQuit);
}

PageAnswer answerPage(ComfortView& view, const ComfortInput& input, KeyBuffer& keys) {
    presentation().pageInput(view, input);
    if (!view.quitConfirmed) return PageAnswer::none;
    // Cleared as it is read, so one confirmation quits only once.
    view.quitConfirmed = false;
    if (view.quitBy == QuitBy::closing) return PageAnswer::close;
    // Keys typed before the answer would reach the room before its Esc.
    keys.clear();
    keys.push(KeyPress{27, SCAN_ESCAPE});
    return PageAnswer::escape;
}

ButtonUse buttonUse(const ComfortView& view, WindowButton button, bool down) {
    if (button == WindowButton::middle) return ButtonUse::hotspots;
    // Only presses go to the page. A release still reaches the game, so a button pressed before
    // the page opened does not stay down there.
    if (down && view.page != ComfortPage::none) return ButtonUse::page;
    return ButtonUse::game;
}

bool holdHotspots(ComfortView& view, bool held) {
    const bool changed = held != view.hotspots;
    view.hotspots = held;
    return changed;
}

MouseReading ComfortedWindow::readMouse() {
    // A made click: pressed at one reading, let go at the next.
    MouseReading made;
    // Made clicks go first; the real mouse is not taken until none is waiting.
    if (madeClicks.read(made)) return made;
    return mouse.take();
}

// Returns true when the key is used up here and must not reach the game. Actions that toggle or
// take a picture need first, so a held key does not repeat them; Tab merely sets a flag, which
// repeats cannot harm.
bool ComfortedWindow::handleComfortKey(WindowKey key, KeyPress function, KeyModifiers held,
                                       bool first) {
    switch (comfortKeyUse(key, function, held)) {
        case ComfortKeyUse::none:
            return false;
        case ComfortKeyUse::hotspots:
            tabHeld = true;
            updateHotspotsHeld();
            break;
        case ComfortKeyUse::fullScreen:
            if (first) toggleFullScreen();
            break;
        case ComfortKeyUse::aspect:
            if (first) toggleAspect();
            break;
        case ComfortKeyUse::screenshot:
            if (first) takeScreenshot(true);
            break;
        case ComfortKeyUse::screenshotSmall:
            if (first) takeScreenshot(false);
            break;
        case ComfortKeyUse::comfortAction:
            if (first && applyComfortAction(view, comfortActionOf(function))) {
                // The settings must take the view's new values before rememberSettings runs, or
                // the change would not be noticed.
                settings.remember(view);
                rememberSettings();
            }
            break;
        case ComfortKeyUse::askBeforeEscape:
            // Esc goes on to the game unless it asks first.
            return askBeforeQuit(view, QuitBy::escape, options.confirmQuit);
    }
    return true;
}

void ComfortedWindow::releaseTab() {
    tabHeld = false;
    updateHotspotsHeld();
}

void ComfortedWindow::handleButton(WindowButton button, bool down) {
    const ButtonUse use = buttonUse(view, button, down);
    if (use == ButtonUse::hotspots) middleHeld = down;
    if (use == ButtonUse::hotspots) updateHotspotsHeld();
    if (use == ButtonUse::page) toPage(ComfortInput{InputKind::click, {}, mouse.x, mouse.y, 0});
    if (use != ButtonUse::game) return;
    // A click on the paused window wakes the game and goes no further.
    if (down && view.paused) {
        view.paused = false;
        return;
    }
    if (button == WindowButton::left || button == WindowButton::right)
        mouse.button(button == WindowButton::left, down);
}

void ComfortedWindow::handleWheel(int steps) {
    if (view.page != ComfortPage::none) {
        toPage(ComfortInput{InputKind::wheel, {}, mouse.x, mouse.y, steps});
        return;
    }
    if (gameWaits(view)) return;
    // Counts towards zero from either side: 3 asks for clicks with 3, 2, 1 and -2 with -2, -1.
    // Steps left when the queue is full are dropped.
    for (; steps != 0 && !madeClicks.full(); steps += steps < 0 ? 1 : -1) {
        MadeClicks::Point click;
        if (!presentation().wheelClick(mouse.x, mouse.y, steps, click.x, click.y)) return;
        madeClicks.push(click.x, click.y);
    }
}

void ComfortedWindow::toPage(const ComfortInput& input) {
    const PageAnswer answer = answerPage(view, input, keys);
    afterPageInput();
    if (answer == PageAnswer::close) close();
}

// The redraw comes after the decision, so a quit page opened by it gets shown.
void ComfortedWindow::requestClose() {
    if (closesNow(view, options.confirmQuit)) close();
    redrawWhole();
}

void ComfortedWindow::updateHotspotsHeld() {
    // Either hold is enough: letting go of Tab while the middle button is down keeps the hotspots
    // shown, and nothing is redrawn.
    if (holdHotspots(view, tabHeld || middleHeld)) redrawWhole();
}

}  // namespace zalt::host
