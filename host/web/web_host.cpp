// The web host: the game in a browser page. The shown page goes through the
// palette onto the page's 320x200 canvas (the page scales it up crisply), the
// browser's mouse, touch and key events become the mouse driver and the
// keyboard buffer, and a retrace sleeps, handing the browser its turn, so the
// game's own loops stay as they are. While the picture stands still it sleeps
// several retraces at once, until a timer or the player's input wakes it. The
// edition's comforts are those of the window: Tab or the middle button held
// shows the markers, F1 the help page, the verb names show after a rest, Esc
// in a room asks before a game is lost. On a touch screen a tap is a click
// where the finger leaves, and a long press names the object under the finger
// (as F3 does) without clicking. The web edition's main links this in place
// of the SDL window.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "host/comfort.h"
#include "host/comfort_keys.h"
#include "host/key_buffer.h"
#include "host/mouse_latch.h"
#include "host/presented_frame_cache.h"
#include "host/retrace_pace.h"
#include "host/web/web_keys.h"
#include "host/window.h"
#include "host/window_comforts.h"

namespace zalt::host {

namespace {

constexpr double FRAME_PERIOD_MS = 1000.0 / RETRACES_PER_SECOND;
// The retrace clock counts nanoseconds of the clock of emscripten_get_now,
// which counts milliseconds.
constexpr std::int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;
constexpr double NANOSECONDS_PER_MS = 1e6;

std::int64_t clockNow() {
    return std::llround(emscripten_get_now() * NANOSECONDS_PER_MS);
}
// How long the game naps between looks while its tab is hidden.
constexpr unsigned HIDDEN_NAP_MS = 250;
// While a page of the edition is open only input changes anything; this is
// only how often the host looks anyway.
constexpr double PAGE_NAP_MS = 1000;

constexpr const char* CANVAS = "#canvas";

// A finger held this long names what lies under it instead of clicking.
constexpr double LONG_PRESS_MS = 450.0;

// clang-format off
// Where the canvas lies in the browser window, in CSS pixels: left, top,
// width, height.
EM_JS(void, readCanvasRect, (double* out), {
    const rect = Module['canvas'].getBoundingClientRect();
    HEAPF64.set([rect.left, rect.top, rect.width, rect.height], out >> 3);
});

// The frame as red, green, blue, alpha bytes onto the canvas, 1:1.
EM_JS(void, showOnCanvas, (const std::uint8_t* rgba, int width, int height), {
    if (!Module['zaltImage']) {
        Module['zaltContext'] = Module['canvas'].getContext('2d', {alpha: false});
        Module['zaltImage'] = Module['zaltContext'].createImageData(width, height);
    }
    const image = Module['zaltImage'];
    image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    Module['zaltContext'].putImageData(image, 0, 0);
    if (Module['onFrameShown']) Module['onFrameShown']();
});

// Sleeps until the time on the clock of emscripten_get_now, or until the
// player's input comes first: 1 then, else 0. The listeners are the page's
// own, beside the game's, so every kind of input wakes the game. They listen
// first, so the wake waits for a task of its own: by then the game's handlers
// have taken the input, and the frame it shows holds what a tap on a page did.
EM_ASYNC_JS(int, sleepUntilInput, (double until), {
    if (!Module['zaltWakeListening']) {
        Module['zaltWakeListening'] = true;
        const wake = () => setTimeout(() => { if (Module['zaltWake']) Module['zaltWake'](); }, 0);
        for (const type of ['keydown', 'keyup', 'mousedown', 'mousemove', 'mouseup', 'wheel',
                            'touchstart', 'touchmove', 'touchend', 'touchcancel', 'blur']) {
            window.addEventListener(type, wake, {capture: true, passive: true});
        }
        document.addEventListener('visibilitychange', wake);
    }
    return await new Promise((resolve) => {
        const timer = setTimeout(() => {
            Module['zaltWake'] = null;
            resolve(0);
        }, Math.max(0, until - performance.now()));
        Module['zaltWake'] = () => {
            clearTimeout(timer);
            Module['zaltWake'] = null;
            resolve(1);
        };
    });
});

EM_JS(void, toggleFullScreen, (), {
    if (Module['toggleFullScreen']) Module['toggleFullScreen']();
});

// The game has ended (Esc in a room): the page says so.
EM_JS(void, tellGameEnded, (), {
    if (Module['onGameEnded']) Module['onGameEnded']();
});

// What the comforts show now, for the page's touch bar.
EM_JS(void, tellComforts, (int hotspots, int names, int penalties), {
    if (Module['onComforts']) Module['onComforts'](!!hotspots, !!names, !!penalties);
});
// clang-format on

class WebHost final : public Host {
  public:
    WebHost();
    ~WebHost() override;

    void waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) override;
    int mouseButtons() override { return 2; }
    MouseReading readMouse() override;
    void setMousePosition(std::int16_t x, std::int16_t y) override;
    bool peekKey(KeyPress& key) override { return keys.peek(key); }
    bool readKey(KeyPress& key) override { return keys.pop(key); }

    // Starting afresh now would lose what the player did in a room since the
    // game was started, loaded or saved (the page asks before the language
    // buttons start afresh).
    bool progressWouldBeLost() const {
        return actedInRoom && presentation().quitLoses(QuitBy::closing);
    }
    static WebHost* running;

  private:
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL onKeyUp(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL onBlur(int type, const EmscriptenFocusEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static void onLongPress(void* self);

    void pace(bool standsStill);
    void present(const std::uint8_t* page, const std::uint8_t* palette, bool samePage,
                 bool overlayDue);
    void show();
    void updateHotspotsHeld();
    void toPage(const ComfortInput& input);
    void pointAt(double clientX, double clientY);
    void press(unsigned short button, bool down);
    bool askBeforeQuit();
    void endLongPress();
    void notePlayerInput();

    // What the canvas shows now and what it was made from: an idle game
    // leaves the browser alone.
    PresentedFrameCache frames;
    std::array<std::uint8_t, SCREEN_PIXELS * 4> rgba{};

    // What the player asked to see over the picture.
    ComfortView view;
    MadeClicks madeClicks;
    bool tabHeld = false;
    bool middleHeld = false;

    // A finger on the picture: its click waits for it to leave; held long,
    // it names instead, and the names setting comes back afterwards.
    bool touching = false;
    int longPressTimer = 0;
    bool longPressed = false;
    bool namesBefore = false;

    // A click or a key in a room of a game no file holds.
    bool actedInRoom = false;

    RetraceClock clock{NANOSECONDS_PER_SECOND};
    bool hidden = false;

    KeyBuffer keys;

    MouseLatch mouse;
};

// The window as an event target: the macros of the browser's event library
// stand for numbers.
const char* windowTarget() {
    return EMSCRIPTEN_EVENT_TARGET_WINDOW;
}

WebHost::WebHost() {
    // Keys anywhere on the page; a press only on the picture, its release
    // anywhere, so a button let go beside the canvas is let go in the game.
    emscripten_set_keydown_callback(windowTarget(), this, true, onKey);
    emscripten_set_keyup_callback(windowTarget(), this, true, onKeyUp);
    // A key let go in another window never comes back up here.
    emscripten_set_blur_callback(windowTarget(), this, true, onBlur);
    emscripten_set_mousedown_callback(CANVAS, this, true, onMouse);
    emscripten_set_mousemove_callback(windowTarget(), this, true, onMouse);
    emscripten_set_mouseup_callback(windowTarget(), this, true, onMouse);
    emscripten_set_touchstart_callback(CANVAS, this, true, onTouch);
    emscripten_set_touchmove_callback(CANVAS, this, true, onTouch);
    emscripten_set_touchend_callback(CANVAS, this, true, onTouch);
    emscripten_set_touchcancel_callback(CANVAS, this, true, onTouch);
    emscripten_set_visibilitychange_callback(this, true, onVisibility);
    // The browser keeps no settings file: the comforts start as a new player's.
    view = startingView(Settings{}, Edition::browser);
    running = this;
    EmscriptenVisibilityChangeEvent status{};
    if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS) {
        hidden = status.hidden != 0;
    }
    clock.startAfresh(clockNow());
}

WebHost* WebHost::running = nullptr;

WebHost::~WebHost() {
    if (longPressTimer != 0) emscripten_clear_timeout(longPressTimer);
    running = nullptr;
    tellGameEnded();
}

void WebHost::waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) {
    // The game's page and palette stay as they are until this returns.
    const bool samePage = frames.samePage(shownPage, palette);
    pace(frames.standsStill(samePage, view));
    presentation().atRetrace();
    present(shownPage, palette, samePage, frames.overlayDue(clock.lastOwedFrame()));
    // While a page of the edition is open the game stands at this frame.
    while (gameWaits(view)) {
        sleepUntilInput(emscripten_get_now() +
                        (view.noteFrames > 0 ? FRAME_PERIOD_MS : PAGE_NAP_MS));
        present(shownPage, palette, frames.samePage(shownPage, palette), true);
    }
    if (view.noteFrames > 0) --view.noteFrames;
}

// Shows the frame when the picture changed.
void WebHost::present(const std::uint8_t* page, const std::uint8_t* palette, bool samePage,
                      bool overlayDue) {
    if (!frames.compose(view, page, palette, samePage, overlayDue)) return;
    show();
    clock.pictureChanged(clockNow());
}

// Returns when the next 1/70 second is due; a still picture sleeps until a
// timer or the player's input resolves an awaited promise (the clock says
// how long). While the tab is hidden the game waits where it is, and its
// clock starts afresh when the player comes back.
void WebHost::pace(bool standsStill) {
    struct Waits {
        static std::int64_t now() { return clockNow(); }
        static bool sleepForInput(std::int64_t deadline) {
            return sleepUntilInput(static_cast<double>(deadline) / NANOSECONDS_PER_MS) != 0;
        }
        // Even a late frame hands the browser its turn: its events arrive then.
        static void waitFor(std::int64_t due) {
            const double wait = std::clamp(
                static_cast<double>(due - clockNow()) / NANOSECONDS_PER_MS, 0.0, FRAME_PERIOD_MS);
            emscripten_sleep(static_cast<unsigned>(std::lround(wait)));
        }
    } waits;
    if (clock.pace(standsStill && !hidden, waits) == Paced::owed) return;
    // The tab may have been hidden meanwhile: not one more frame then.
    if (hidden) {
        while (hidden) emscripten_sleep(HIDDEN_NAP_MS);
        clock.startAfresh(clockNow());
        frames.drawWholeNext();
    }
}

void WebHost::show() {
    const std::uint32_t* frame = frames.frame();
    frames.shown();
    for (std::size_t i = 0; i < static_cast<std::size_t>(SCREEN_PIXELS); ++i) {
        const std::uint32_t pixel = frame[i];
        rgba[4 * i] = static_cast<std::uint8_t>(pixel >> 16);
        rgba[4 * i + 1] = static_cast<std::uint8_t>(pixel >> 8);
        rgba[4 * i + 2] = static_cast<std::uint8_t>(pixel);
        rgba[4 * i + 3] = 255;
    }
    showOnCanvas(rgba.data(), SCREEN_WIDTH, SCREEN_HEIGHT);
}

EM_BOOL WebHost::onKey(int, const EmscriptenKeyboardEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    switch (
        browserKeyUse(event->key, event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0)) {
        case KeyUse::FULL_SCREEN:
            if (event->repeat == 0) toggleFullScreen();
            return EM_TRUE;
        case KeyUse::BROWSER:
            return EM_FALSE;
        case KeyUse::GAME:
            break;
    }
    const std::string_view name = event->key;
    // Tab is the edition's, never the game's nor the page's (no focus moves).
    if (name == "Tab") {
        host.tabHeld = true;
        host.updateHotspotsHeld();
        return EM_TRUE;
    }
    const KeyPress key = browserKey(name);
    if (key.character == 0 && key.scan == 0) return EM_FALSE;
    // An open page takes every key; none goes further.
    if (host.view.page != ComfortPage::none) {
        host.toPage(ComfortInput{InputKind::key, key, 0, 0, 0, event->repeat != 0});
        return EM_TRUE;
    }
    // F5 is the hint page here, not the browser's reload: a reload would
    // lose the game in play.
    if (const ComfortAction action = comfortActionOf(key); action != ComfortAction::none) {
        if (event->repeat == 0) {
            applyComfortAction(host.view, action);
            tellComforts(host.view.hotspots, host.view.names, host.view.penalties);
        }
        return EM_TRUE;
    }
    // Esc goes on to the game unless it asks first.
    if (key.scan == SCAN_ESCAPE && host.askBeforeQuit()) return EM_TRUE;
    // A digit, of the number block too, may be a click the presentation asks for.
    const std::string_view code = event->code;
    const KeyPress digit =
        code.size() == 7 && code.rfind("Numpad", 0) == 0 && code[6] >= '0' && code[6] <= '9'
            ? KeyPress{static_cast<std::uint8_t>(code[6]), 0}
            : key;
    std::int16_t clickX = 0;
    std::int16_t clickY = 0;
    host.notePlayerInput();
    if (presentation().keyClick(digit, clickX, clickY)) {
        host.madeClicks.push(clickX, clickY);
        return EM_TRUE;
    }
    host.keys.push(key);
    return EM_TRUE;
}

// A page's input. A Ja to the quit question lets the Esc it held back go on;
// a Ja to the load question sends the Esc that ends the room, and the game
// loads the chosen game in its place.
// The page asks only before an Esc: no answer here closes anything.
void WebHost::toPage(const ComfortInput& input) {
    answerPage(view, input, keys);
}

EM_BOOL WebHost::onKeyUp(int, const EmscriptenKeyboardEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (std::strcmp(event->key, "Tab") != 0) return EM_FALSE;
    host.tabHeld = false;
    host.updateHotspotsHeld();
    return EM_TRUE;
}

EM_BOOL WebHost::onBlur(int, const EmscriptenFocusEvent*, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    host.tabHeld = false;
    host.middleHeld = false;
    host.updateHotspotsHeld();
    return EM_FALSE;
}

void WebHost::updateHotspotsHeld() {
    holdHotspots(view, tabHeld || middleHeld);
    tellComforts(view.hotspots, view.names, view.penalties);
}

// Whether the player's input made progress a file does not hold: a game
// saved, or not begun, holds none.
void WebHost::notePlayerInput() {
    if (!presentation().quitLoses(QuitBy::closing)) {
        actedInRoom = false;
    } else if (presentation().quitLoses(QuitBy::escape)) {
        actedInRoom = true;
    }
}

// Opens the quit question when Esc would lose the game; true then. The
// browser always asks: its tab has no option to go without.
bool WebHost::askBeforeQuit() {
    return host::askBeforeQuit(view, QuitBy::escape, true);
}

EM_BOOL WebHost::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    host.pointAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) host.press(event->button, true);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) host.press(event->button, false);
    // The page keeps its own clicks (the full-screen button, the text).
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// A finger is the left button, clicked where it leaves the picture; one held
// still names the object under it instead, and that click never comes.
EM_BOOL WebHost::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    const int count = std::clamp(event->numTouches, 0, 32);
    for (int i = 0; i < count; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged == 0) continue;
        host.pointAt(static_cast<double>(touch.clientX), static_cast<double>(touch.clientY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !host.touching) {
            host.touching = true;
            host.longPressTimer = emscripten_set_timeout(onLongPress, LONG_PRESS_MS, self);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHEND && host.touching) {
            const bool named = host.longPressed;
            host.endLongPress();
            if (!named) {
                host.press(0, true);
                host.press(0, false);
            }
        } else if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
            host.endLongPress();
        }
        break;
    }
    // No scrolling, no zoom, no mouse events made up from the touch.
    return EM_TRUE;
}

void WebHost::onLongPress(void* self) {
    auto& host = *static_cast<WebHost*>(self);
    host.longPressTimer = 0;
    if (!host.touching || host.view.page != ComfortPage::none) return;
    host.longPressed = true;
    host.namesBefore = host.view.names;
    host.view.names = true;
}

void WebHost::endLongPress() {
    if (longPressTimer != 0) emscripten_clear_timeout(longPressTimer);
    longPressTimer = 0;
    if (longPressed) view.names = namesBefore;
    longPressed = false;
    touching = false;
}

EM_BOOL WebHost::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebHost*>(self)->hidden = event->hidden != 0;
    return EM_FALSE;
}

void WebHost::pointAt(double clientX, double clientY) {
    std::array<double, 4> rect{};
    readCanvasRect(rect.data());
    const auto [left, top, width, height] = rect;
    if (width <= 0 || height <= 0) return;
    const double x = std::floor((clientX - left) * SCREEN_WIDTH / width);
    const double y = std::floor((clientY - top) * SCREEN_HEIGHT / height);
    mouse.x = static_cast<std::int16_t>(std::clamp(x, 0.0, static_cast<double>(POINTER_MAX_X)));
    mouse.y = static_cast<std::int16_t>(std::clamp(y, 0.0, static_cast<double>(POINTER_MAX_Y)));
}

// Buttons as the browser numbers them: 0 left, 1 middle, 2 right. A click
// on an open page goes to the page, not to the game.
void WebHost::press(unsigned short button, bool down) {
    const ButtonUse use = buttonUse(view,
                                    button == 0   ? WindowButton::left
                                    : button == 1 ? WindowButton::middle
                                    : button == 2 ? WindowButton::right
                                                  : WindowButton::other,
                                    down);
    if (use == ButtonUse::hotspots) middleHeld = down;
    if (use == ButtonUse::hotspots) updateHotspotsHeld();
    if (use == ButtonUse::page) toPage(ComfortInput{InputKind::click, {}, mouse.x, mouse.y, 0});
    if (use != ButtonUse::game) return;
    if (down) notePlayerInput();
    if (button == 0 || button == 2) mouse.button(button == 0, down);
}

MouseReading WebHost::readMouse() {
    MouseReading made;
    if (madeClicks.read(made)) return made;
    return mouse.take();
}

void WebHost::setMousePosition(std::int16_t x, std::int16_t y) {
    mouse.moveTo(x, y);
}

}  // namespace

// For the page: 1 when starting afresh now would lose what the player did
// since the last save.
extern "C" EMSCRIPTEN_KEEPALIVE int zalt_progress_would_be_lost() {
    return WebHost::running != nullptr && WebHost::running->progressWouldBeLost() ? 1 : 0;
}

// The page sizes the picture and keeps full screen itself, and the browser
// draws it: no setting or renderer of the native window's applies here.
std::unique_ptr<Host> makeWindowHost(const Settings&, WindowOptions) {
    return std::make_unique<WebHost>();
}

}  // namespace zalt::host
