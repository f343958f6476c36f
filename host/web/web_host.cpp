// The web host: the game in a browser page. The shown page goes through the
// palette onto the page's 320x200 canvas (the page scales it up crisply), the
// browser's mouse, touch and key events become the mouse driver and the
// keyboard buffer, and a retrace sleeps, handing the browser its turn, so the
// game's own loops stay as they are. The edition's comforts are those of the
// window: Tab or the middle button held shows the markers, F1 the help page.
// The web edition's main links this in place of the SDL window.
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
#include "host/web/web_keys.h"
#include "host/window.h"

namespace zalt::host {

namespace {

constexpr int PAGE_BYTES = SCREEN_PIXELS;
constexpr int PALETTE_BYTES = 768;

constexpr double FRAME_PERIOD_MS = 1000.0 / 70.0;
// Late by more than this (a busy browser, a laptop woken up): count afresh.
constexpr int FRAMES_BEHIND_LIMIT = 4;
// How long the game naps between looks while its tab is hidden.
constexpr unsigned HIDDEN_NAP_MS = 250;

constexpr const char* CANVAS = "#canvas";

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

EM_JS(void, toggleFullScreen, (), {
    if (Module['toggleFullScreen']) Module['toggleFullScreen']();
});

// The game has ended (Esc in a room): the page says so.
EM_JS(void, tellGameEnded, (), {
    if (Module['onGameEnded']) Module['onGameEnded']();
});
// clang-format on

class WebHost final : public Host {
  public:
    WebHost();
    ~WebHost() override { tellGameEnded(); }

    void waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) override;
    int mouseButtons() override { return 2; }
    MouseReading readMouse() override;
    void setMousePosition(std::int16_t x, std::int16_t y) override;
    bool peekKey(KeyPress& key) override { return keys.peek(key); }
    bool readKey(KeyPress& key) override { return keys.pop(key); }

  private:
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL onKeyUp(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL onBlur(int type, const EmscriptenFocusEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    void pace();
    void present(const std::uint8_t* page, const std::uint8_t* palette);
    void show(const std::uint8_t* page, const std::uint8_t* palette);
    void updateHotspotsHeld();
    void toPage(const ComfortInput& input);
    void pointAt(double clientX, double clientY);
    void press(unsigned short button, bool down);

    // What the canvas shows now; a retrace that would show the same again
    // does nothing, so an idle game leaves the browser alone.
    std::array<std::uint8_t, PAGE_BYTES> lastPage{};
    std::array<std::uint8_t, PALETTE_BYTES> lastPalette{};
    std::array<std::uint32_t, SCREEN_PIXELS> frame{};
    std::array<std::uint8_t, PAGE_BYTES * 4> rgba{};
    bool mustShow = true;

    // What the player asked to see over the picture, and what the canvas shows of it.
    ComfortView view;
    ComfortView shownView;
    bool notesShown = false;  // the canvas shows the presentation's own notes
    MadeClicks madeClicks;
    bool tabHeld = false;
    bool middleHeld = false;

    double frameStart = 0;
    std::uint64_t framesSinceStart = 0;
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
    EmscriptenVisibilityChangeEvent status{};
    if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS) {
        hidden = status.hidden != 0;
    }
    frameStart = emscripten_get_now();
}

void WebHost::waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) {
    pace();
    presentation().atRetrace();
    present(shownPage, palette);
    // While the help page is open the game stands at this frame.
    while (gameWaits(view)) {
        emscripten_sleep(static_cast<unsigned>(std::lround(FRAME_PERIOD_MS)));
        present(shownPage, palette);
    }
    if (view.noteFrames > 0) --view.noteFrames;
}

// Shows the frame when the picture would change: the page, the palette or
// what lies over it (the markers, the name under the pointer and the meter
// follow the game from frame to frame).
void WebHost::present(const std::uint8_t* page, const std::uint8_t* palette) {
    const bool notes = presentation().showsNotes(view);
    const bool notesChange = notes || notesShown;
    notesShown = notes;
    if (mustShow || notesChange || view.hotspots || view.names || view.penalties ||
        !(view == shownView) || std::memcmp(lastPage.data(), page, PAGE_BYTES) != 0 ||
        std::memcmp(lastPalette.data(), palette, PALETTE_BYTES) != 0) {
        show(page, palette);
    }
}

// Sleeps until the next 1/70 second; while the tab is hidden the game waits
// where it is, and its clock starts afresh when the player comes back.
void WebHost::pace() {
    ++framesSinceStart;
    const double due = frameStart + FRAME_PERIOD_MS * static_cast<double>(framesSinceStart);
    const double now = emscripten_get_now();
    if (now > due + FRAME_PERIOD_MS * FRAMES_BEHIND_LIMIT) {
        frameStart = now;
        framesSinceStart = 0;
    }
    // Even a late frame hands the browser its turn: its events arrive then.
    const double wait = std::clamp(due - now, 0.0, FRAME_PERIOD_MS);
    emscripten_sleep(static_cast<unsigned>(std::lround(wait)));
    // The tab may have been hidden meanwhile: not one more frame then.
    if (hidden) {
        while (hidden) emscripten_sleep(HIDDEN_NAP_MS);
        frameStart = emscripten_get_now();
        framesSinceStart = 0;
        mustShow = true;
    }
}

void WebHost::show(const std::uint8_t* page, const std::uint8_t* palette) {
    std::memcpy(lastPage.data(), page, PAGE_BYTES);
    std::memcpy(lastPalette.data(), palette, PALETTE_BYTES);
    mustShow = false;
    shownView = view;

    // The overlays go onto this copy only, on its way to the canvas.
    presentedFrame(view, page, palette, frame.data());
    for (std::size_t i = 0; i < frame.size(); ++i) {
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
        if (event->repeat == 0) applyComfortAction(host.view, action);
        return EM_TRUE;
    }
    // A digit, of the number block too, may be a click the presentation asks for.
    const std::string_view code = event->code;
    const KeyPress digit =
        code.size() == 7 && code.rfind("Numpad", 0) == 0 && code[6] >= '0' && code[6] <= '9'
            ? KeyPress{static_cast<std::uint8_t>(code[6]), 0}
            : key;
    std::int16_t clickX = 0;
    std::int16_t clickY = 0;
    if (presentation().keyClick(digit, clickX, clickY)) {
        host.madeClicks.push(clickX, clickY);
        return EM_TRUE;
    }
    host.keys.push(key);
    return EM_TRUE;
}

// A page's input; a Ja to the load question sends the Esc that ends the
// room, and the game loads the chosen game in its place.
void WebHost::toPage(const ComfortInput& input) {
    presentation().pageInput(view, input);
    if (!view.quitConfirmed) return;
    view.quitConfirmed = false;
    // Keys typed before the answer would reach the room before its Esc.
    keys.clear();
    keys.push(KeyPress{27, SCAN_ESCAPE});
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
    view.hotspots = tabHeld || middleHeld;
}

EM_BOOL WebHost::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    host.pointAt(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) host.press(event->button, true);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) host.press(event->button, false);
    // The page keeps its own clicks (the full-screen button, the text).
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// A finger is the left button: down where it touches, up where it leaves.
EM_BOOL WebHost::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    const int count = std::clamp(event->numTouches, 0, 32);
    for (int i = 0; i < count; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged == 0) continue;
        host.pointAt(static_cast<double>(touch.clientX), static_cast<double>(touch.clientY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) host.press(0, true);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
            host.press(0, false);
        break;
    }
    // No scrolling, no zoom, no mouse events made up from the touch.
    return EM_TRUE;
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
    if (button == 1) {
        middleHeld = down;
        updateHotspotsHeld();
        return;
    }
    if (down && view.page != ComfortPage::none) {
        toPage(ComfortInput{InputKind::click, {}, mouse.x, mouse.y, 0});
        return;
    }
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

// The page sizes the picture and keeps full screen itself, and the browser
// draws it: no setting or renderer of the native window's applies here.
std::unique_ptr<Host> makeWindowHost(const Settings&, WindowOptions) {
    return std::make_unique<WebHost>();
}

}  // namespace zalt::host
