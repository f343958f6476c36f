// The window host on SDL2: 70 frames a second paced by sleeping, integer
// scaling with black borders (or the 4:3 picture of the old monitors), the
// PC keyboard's codes, a renderer that suits the machine, and the comforts of
// this edition around the game.
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "host/comfort.h"
#include "host/comfort_keys.h"
#include "host/key_buffer.h"
#include "host/mouse_latch.h"
#include "host/pc_keys.h"
#include "host/presented_frame_cache.h"
#include "host/retrace_pace.h"
#include "host/screenshot.h"
#include "host/sdl/window_gl_probe.h"
#include "host/utf8.h"
#include "host/window.h"
#include "host/window_comforts.h"

namespace zalt::host {

namespace {

// The retrace clock counts the monotonic clock's nanoseconds.
using Clock = std::chrono::steady_clock;
constexpr std::int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;

std::int64_t clockNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Rows firstRow..endRow of the 320-wide frame into pixels of that stride from
// out on, each game pixel a square of the scale: the window's surface and the
// texture alike.
void scaleRows(const std::uint32_t* frame, int firstRow, int endRow, std::size_t scale,
               std::uint32_t* out, std::size_t stride) {
    const std::size_t rowBytes = SCREEN_WIDTH * scale * sizeof(std::uint32_t);
    for (int y = firstRow; y < endRow; ++y) {
        const std::uint32_t* line = frame + static_cast<std::size_t>(y) * SCREEN_WIDTH;
        std::uint32_t* pixel = out;
        for (int x = 0; x < SCREEN_WIDTH; ++x) pixel = std::fill_n(pixel, scale, line[x]);
        for (std::size_t copy = 1; copy < scale; ++copy)
            std::memcpy(out + copy * stride, out, rowBytes);
        out += scale * stride;
    }
}

struct SpecialKey {
    SDL_Keycode sym;
    KeyPress key;
};
constexpr std::array<SpecialKey, 21> SPECIAL_KEYS{{
    {SDLK_RETURN, {13, SCAN_ENTER}},  {SDLK_KP_ENTER, {13, SCAN_ENTER}},
    {SDLK_ESCAPE, {27, SCAN_ESCAPE}}, {SDLK_BACKSPACE, {8, SCAN_BACKSPACE}},
    {SDLK_UP, {0, SCAN_UP}},          {SDLK_DOWN, {0, SCAN_DOWN}},
    {SDLK_LEFT, {0, SCAN_LEFT}},      {SDLK_RIGHT, {0, SCAN_RIGHT}},
    {SDLK_HOME, {0, SCAN_HOME}},      {SDLK_END, {0, SCAN_END}},
    {SDLK_PAGEUP, {0, SCAN_PAGE_UP}}, {SDLK_PAGEDOWN, {0, SCAN_PAGE_DOWN}},
    {SDLK_INSERT, {0, SCAN_INSERT}},  {SDLK_DELETE, {0, SCAN_DELETE}},
    {SDLK_F5, {0, SCAN_F1 + 4}},      {SDLK_F6, {0, SCAN_F1 + 5}},
    {SDLK_F7, {0, SCAN_F1 + 6}},      {SDLK_F8, {0, SCAN_F1 + 7}},
    {SDLK_F9, {0, SCAN_F1 + 8}},      {SDLK_F10, {0, SCAN_F1 + 9}},
    {SDLK_SPACE, {32, SCAN_SPACE}},
}};

// The cursor keys of the number block while Num Lock is off.
struct KeypadArrow {
    SDL_Keycode sym;
    std::uint8_t scan;
};
constexpr std::array<KeypadArrow, 4> KEYPAD_ARROWS{{
    {SDLK_KP_8, SCAN_UP},
    {SDLK_KP_2, SCAN_DOWN},
    {SDLK_KP_4, SCAN_LEFT},
    {SDLK_KP_6, SCAN_RIGHT},
}};

// F1 to F10 as the PC knows them; no key for any other.
KeyPress functionKey(SDL_Keycode sym) {
    if (sym < SDLK_F1 || sym > SDLK_F10) return KeyPress{};
    return KeyPress{0, static_cast<std::uint8_t>(SCAN_F1 + (sym - SDLK_F1))};
}

// A key as the game would have got it, for a page that reads keys.
KeyPress pageKey(SDL_Keycode sym) {
    for (const SpecialKey& special : SPECIAL_KEYS) {
        if (special.sym == sym) return special.key;
    }
    if (const KeyPress function = functionKey(sym); function.scan != 0) return function;
    if (sym > 32 && sym < 127) return characterKey(static_cast<std::uint8_t>(sym));
    return KeyPress{};
}

// The digit a key types, on the main block or the number block; 0 for others.
std::uint8_t digitOf(SDL_Keycode sym) {
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<std::uint8_t>('0' + (sym - SDLK_0));
    if (sym == SDLK_KP_0) return '0';
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<std::uint8_t>('1' + (sym - SDLK_KP_1));
    return 0;
}

bool isModifier(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_MODE:
        case SDLK_CAPSLOCK:
        case SDLK_NUMLOCKCLEAR:
            return true;
        default:
            return false;
    }
}

// The keys the edition keeps for itself, as SDL names them.
WindowKey windowKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_TAB:
            return WindowKey::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return WindowKey::enter;
        case SDLK_a:
            return WindowKey::letterA;
        case SDLK_F11:
            return WindowKey::f11;
        case SDLK_F12:
            return WindowKey::f12;
        case SDLK_ESCAPE:
            return WindowKey::escape;
        default:
            return WindowKey::other;
    }
}

class WindowHost final : public ComfortedWindow {
  public:
    WindowHost(const Settings& start, WindowOptions chosen) : ComfortedWindow(start, chosen) {}
    ~WindowHost() override;

    void waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) override;

  private:
    void open();
    bool openGlHasGraphicsCard();
    bool createRenderer(bool software);
    void fitTexture();
    void pace(bool standsStill);
    void waitForEvent(std::int64_t until);
    void handleEvents();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleButtonEvent(const SDL_MouseButtonEvent& event);
    void handleWheelEvent(const SDL_MouseWheelEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    bool handleComfortKeyEvent(const SDL_KeyboardEvent& event);
    void handleKeyUp(const SDL_KeyboardEvent& event);
    void handleText(const char* text);
    void pointAt(int windowX, int windowY);
    void layout();
    void present(const std::uint8_t* page, const std::uint8_t* palette, bool samePage,
                 bool overlayDue);
    void show();
    void waitWhilePaused(const std::uint8_t* page, const std::uint8_t* palette);
    void toTexture(int firstRow, int endRow);
    void toWindowSurface(int firstRow, int endRow, bool whole);
    void redrawWhole() override { frames.drawWholeNext(); }
    [[noreturn]] void close() override;
    void toggleFullScreen() override;
    void toggleAspect() override;
    void takeScreenshot(bool atScale) override;
    void rememberSettings() override;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The 4:3 picture: the frame at the largest whole scale that fits, from
    // which one smooth step makes the final size.
    SDL_Texture* wholeScaled = nullptr;
    int wholeScale = 1;

    bool swallowText = false;  // the key that closed a page may still send its character
    bool probeToKeep = false;  // the OpenGL answer is new: the settings file keeps it
    bool trimmed = false;
    // The software renderer gets the picture already at its size, and only
    // the rows that changed: it keeps what it drew, so a present costs the
    // processor in proportion to what moved. A card gets the whole 320 x 200
    // frame and scales it itself.
    bool prescaled = false;
    int textureScale = 0;
    // With square pixels the software renderer's picture goes straight into
    // the window's own pixels, which SDL's renderer draws into anyway: no
    // texture at the window's size (full screen would hold the picture twice).
    bool intoSurface = false;
    // What the window shows and what it was made from: the software
    // renderer redraws only the rows that changed.
    PresentedFrameCache frames;
    // Left as the allocation gives it: memory is taken only once it is used.
    std::array<std::uint32_t, SCREEN_PIXELS> shot;

    // Where the picture lies in the window (in window coordinates and in
    // the renderer's output pixels, which differ on high-density screens).
    SDL_Rect target{};
    double outputPerWindowX = 1.0;
    double outputPerWindowY = 1.0;

    // Frames owed by a long sleep run at once, and the input that came
    // meanwhile waits for the first frame after them.
    RetraceClock clock{NANOSECONDS_PER_SECOND};
    SDL_Event heldEvent{};
    bool eventHeld = false;

    std::uint8_t pendingScan = 0;  // the key whose character is about to arrive
};

WindowHost::~WindowHost() {
    if (wholeScaled != nullptr) SDL_DestroyTexture(wholeScaled);
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (window != nullptr) SDL_Quit();
}

void WindowHost::open() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const bool software = options.renderer == Renderer::software ||
                          (options.renderer == Renderer::automatic && !openGlHasGraphicsCard());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "zalt: cannot open a window: %s\n", SDL_GetError());
        std::exit(1);
    }
    const int scale = std::clamp(settings.now.scale, SCALE_MIN, SCALE_MAX);
    window = SDL_CreateWindow(
        "Zalt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_WIDTH * scale,
        pictureHeight(settings.now.aspect) * scale,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
            (settings.now.fullScreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u));
    bool drawing = window != nullptr && createRenderer(software);
    // A card that will not draw after all: the processor draws instead.
    if (!drawing && window != nullptr && options.renderer == Renderer::automatic)
        drawing = createRenderer(true);
    if (drawing) layout();
    if (texture == nullptr && !intoSurface) {
        std::fprintf(stderr, "zalt: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        std::exit(1);
    }
    SDL_SetWindowMinimumSize(window, SCREEN_WIDTH, SCREEN_HEIGHT);
    // The game draws its own pointer.
    SDL_ShowCursor(SDL_DISABLE);
    // The first retrace is due at once: the window has waited long enough.
    clock.startAfresh(clockNow() - clock.period());
}

// The answer the settings file keeps while the display and the drivers are
// the ones it was found on; else the question in a child process, whose
// answer is written once the first frame is shown.
bool WindowHost::openGlHasGraphicsCard() {
    std::array<char, OPENGL_TEXT> probedOn{};
    openGlProbedOn(probedOn.data(), probedOn.size());
    if (probedOn != settings.now.openGlProbedOn) {
        settings.now.openGlProbedOn = probedOn;
        probeOpenGlRenderer(settings.now.openGlRenderer.data(), settings.now.openGlRenderer.size());
        probeToKeep = true;
    }
    return namesGraphicsCard(settings.now.openGlRenderer.data());
}

bool WindowHost::createRenderer(bool software) {
    // SDL's software renderer draws into the window's own pixels, which SDL
    // would otherwise hand to OpenGL once more.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    prescaled = software;
    return renderer != nullptr;
}

// A texture for the picture at the scale of the layout (always 1 for a card).
void WindowHost::fitTexture() {
    // The window's own pixels need no texture at all.
    if (intoSurface) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        texture = nullptr;
        textureScale = 0;
        return;
    }
    // The 4:3 picture takes the frame at 1x and makes its own whole scale.
    const int scale =
        prescaled && settings.now.aspect == Aspect::square ? target.w / SCREEN_WIDTH : 1;
    if (texture != nullptr && scale == textureScale) return;
    if (texture != nullptr) SDL_DestroyTexture(texture);
    // The window's own format where it lays out its 32 bits as toTexture
    // does, so that the software renderer's copy is a plain copy.
    const Uint32 format = SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888
                              ? SDL_PIXELFORMAT_RGB888
                              : SDL_PIXELFORMAT_ARGB8888;
    texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH * scale,
                                SCREEN_HEIGHT * scale);
    textureScale = texture != nullptr ? scale : 0;
    // The picture is opaque: copied, never blended.
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

void WindowHost::close() {
    // Closing the window is quitting: nothing is saved.
    SDL_Quit();
    std::exit(0);
}

void WindowHost::waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) {
    if (window == nullptr) open();
    // The game's page and palette stay as they are until this returns.
    const bool samePage = frames.samePage(shownPage, palette);
    pace(frames.standsStill(samePage, view));
    if (!clock.owesFrame()) handleEvents();
    presentation().atRetrace();
    present(shownPage, palette, samePage, frames.overlayDue(clock.lastOwedFrame()));
    if (probeToKeep) {
        probeToKeep = false;
        rememberSettings();
    }
    if (!trimmed) {
        // What starting took and gave back goes back to the system.
        trimmed = true;
        malloc_trim(0);
    }
    if (gameWaits(view)) waitWhilePaused(shownPage, palette);
    if (view.noteFrames > 0) --view.noteFrames;
}

// Renders the frame when the picture changed.
void WindowHost::present(const std::uint8_t* page, const std::uint8_t* palette, bool samePage,
                         bool overlayDue) {
    if (!frames.compose(view, page, palette, samePage, overlayDue)) return;
    show();
    clock.pictureChanged(clockNow());
}

// The game stands at its retrace while a page is open or the window is away;
// the host only waits for events, and the game goes on at the frame it left.
void WindowHost::waitWhilePaused(const std::uint8_t* page, const std::uint8_t* palette) {
    while (gameWaits(view)) {
        // The game's own pointer stands still meanwhile: on a page, which
        // takes clicks (its buttons, the help page's tabs), the desktop's
        // pointer shows where they go; over the pause sign it stays hidden.
        const bool clicks = view.page != ComfortPage::none;
        if (clicks != (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE))
            SDL_ShowCursor(clicks ? SDL_ENABLE : SDL_DISABLE);
        SDL_Event event;
        const bool got = view.noteFrames > 0
                             ? SDL_WaitEventTimeout(&event, 1000 / RETRACES_PER_SECOND) != 0
                             : SDL_WaitEvent(&event) != 0;
        if (got) {
            handleEvent(event);
            handleEvents();
        } else if (view.noteFrames > 0) {
            --view.noteFrames;
        }
        present(page, palette, frames.samePage(page, palette), true);
    }
    SDL_ShowCursor(SDL_DISABLE);
    clock.startAfresh(clockNow());
}

// Returns when the next 1/70 second on the monotonic clock is due; a still
// picture sleeps on the event queue (the clock says how long), and the
// input that wakes it waits for the next frame, which is due at the next
// retrace.
void WindowHost::pace(bool standsStill) {
    if (!options.paced) return;
    struct Waits {
        WindowHost& host;
        static std::int64_t now() { return clockNow(); }
        bool sleepForInput(std::int64_t deadline) {
            host.waitForEvent(deadline);
            return host.eventHeld;
        }
        static void waitFor(std::int64_t due) {
            std::this_thread::sleep_until(Clock::time_point(
                std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(due))));
        }
    } waits{*this};
    clock.pace(standsStill && !eventHeld, waits);
}

// Sleeps until the deadline or the first event, which is kept for the
// frame that handles input.
void WindowHost::waitForEvent(std::int64_t until) {
    for (std::int64_t now = clockNow(); now < until; now = clockNow()) {
        // Whole milliseconds, rounded up: never a busy wait just short of the deadline.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(std::chrono::nanoseconds(until - now));
        if (SDL_WaitEventTimeout(&heldEvent, static_cast<int>(left.count())) != 0) {
            eventHeld = true;
            return;
        }
    }
}

void WindowHost::show() {
    // Only the software renderer with square pixels keeps what it drew and
    // takes just the rows that changed; a card and the 4:3 step take it whole.
    const bool banded = prescaled && wholeScaled == nullptr;
    const bool whole = frames.wholeDue() || !banded;
    const FrameRows rows = whole ? FrameRows{} : frames.changedRows();
    const int firstRow = rows.first;
    const int endRow = rows.end;
    frames.shown();
    if (intoSurface) {
        toWindowSurface(firstRow, endRow, whole);
        return;
    }

    if (whole) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    if (texture != nullptr && firstRow < endRow) {
        toTexture(firstRow, endRow);
        if (wholeScaled != nullptr) {
            SDL_SetRenderTarget(renderer, wholeScaled);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderCopy(renderer, wholeScaled, nullptr, &target);
        } else {
            const SDL_Rect band{0, firstRow * textureScale, SCREEN_WIDTH * textureScale,
                                (endRow - firstRow) * textureScale};
            const int scale = target.h / SCREEN_HEIGHT;
            const SDL_Rect onScreen{target.x, target.y + firstRow * scale, target.w,
                                    (endRow - firstRow) * scale};
            SDL_RenderCopy(renderer, texture, &band, &onScreen);
        }
    }
    SDL_RenderPresent(renderer);
}

// Rows of the presented frame straight into the window, each game pixel a
// square of the layout's scale; only those rows go to the screen.
void WindowHost::toWindowSurface(int firstRow, int endRow, bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || target.x < 0 || target.y < 0 || target.x + target.w > surface->w ||
        target.y + target.h > surface->h)
        return;
    if (whole) SDL_FillRect(surface, nullptr, 0);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const auto scale = static_cast<std::size_t>(target.h / SCREEN_HEIGHT);
    const std::size_t stride = static_cast<std::size_t>(surface->pitch) / sizeof(std::uint32_t);
    std::uint32_t* row =
        static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::size_t>(target.y) * stride +
        static_cast<std::size_t>(target.x) + static_cast<std::size_t>(firstRow) * scale * stride;
    scaleRows(frames.frame(), firstRow, endRow, scale, row, stride);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const int rows = static_cast<int>(scale);
    const SDL_Rect band = whole ? SDL_Rect{0, 0, surface->w, surface->h}
                                : SDL_Rect{target.x, target.y + firstRow * rows, target.w,
                                           (endRow - firstRow) * rows};
    if (band.h > 0) SDL_UpdateWindowSurfaceRects(window, &band, 1);
}

// Rows of the presented frame into the texture, each game pixel a square of
// the texture's scale.
void WindowHost::toTexture(int firstRow, int endRow) {
    const SDL_Rect rows{0, firstRow * textureScale, SCREEN_WIDTH * textureScale,
                        (endRow - firstRow) * textureScale};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rows, &locked, &pitch) != 0) return;
    const auto scale = static_cast<std::size_t>(textureScale);
    const std::size_t stride = static_cast<std::size_t>(pitch) / sizeof(std::uint32_t);
    std::uint32_t* row = static_cast<std::uint32_t*>(locked);
    scaleRows(frames.frame(), firstRow, endRow, scale, row, stride);
    SDL_UnlockTexture(texture);
}

// The picture where fitPicture puts it, in the renderer's output pixels.
void WindowHost::layout() {
    int outputWidth = 0;
    int outputHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const PictureFit fit = fitPicture(outputWidth, outputHeight, settings.now.aspect);
    target = SDL_Rect{fit.x, fit.y, fit.width, fit.height};
    wholeScale = fit.wholeScale;
    outputPerWindowX = windowWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0;
    outputPerWindowY = windowHeight > 0 ? static_cast<double>(outputHeight) / windowHeight : 1.0;

    const bool tall =
        settings.now.aspect == Aspect::fourThree && SDL_RenderTargetSupported(renderer);
    int width = 0;
    if (wholeScaled != nullptr) SDL_QueryTexture(wholeScaled, nullptr, nullptr, &width, nullptr);
    if (wholeScaled != nullptr && (!tall || width != SCREEN_WIDTH * wholeScale)) {
        SDL_DestroyTexture(wholeScaled);
        wholeScaled = nullptr;
    }
    if (tall && wholeScaled == nullptr) {
        wholeScaled =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              SCREEN_WIDTH * wholeScale, SCREEN_HEIGHT * wholeScale);
        if (wholeScaled != nullptr) SDL_SetTextureScaleMode(wholeScaled, SDL_ScaleModeLinear);
    }
    intoSurface = false;
    if (prescaled && settings.now.aspect == Aspect::square) {
        // The window's pixels as toWindowSurface writes them, one to one with the layout's.
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        intoSurface = surface != nullptr && surface->w == outputWidth &&
                      surface->h == outputHeight && surface->format->BytesPerPixel == 4 &&
                      surface->format->Rmask == 0x00FF0000 &&
                      surface->format->Gmask == 0x0000FF00 && surface->format->Bmask == 0x000000FF;
    }
    fitTexture();
    frames.drawWholeNext();
}

void WindowHost::handleEvents() {
    if (eventHeld) {
        eventHeld = false;
        handleEvent(heldEvent);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handleEvent(event);
}

void WindowHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        // Only a signal or the end of the session: the close button comes as a
        // window event, and may ask first.
        case SDL_QUIT:
            close();
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_KEYUP:
            handleKeyUp(event.key);
            break;
        case SDL_TEXTINPUT:
            if (swallowText) {
                swallowText = false;
            } else {
                handleText(event.text.text);
            }
            break;
        case SDL_MOUSEMOTION:
            pointAt(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButtonEvent(event.button);
            break;
        case SDL_MOUSEWHEEL:
            handleWheelEvent(event.wheel);
            break;
        default:
            break;
    }
}

void WindowHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            requestClose();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            layout();
            rememberSettings();
            break;
        // Away from the window the game waits; back, it goes on.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            view.paused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            view.paused = false;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            view.paused = (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) == 0;
            break;
        default:
            break;
    }
    frames.drawWholeNext();
}

void WindowHost::handleButtonEvent(const SDL_MouseButtonEvent& event) {
    pointAt(event.x, event.y);
    handleButton(event.button == SDL_BUTTON_LEFT     ? WindowButton::left
                 : event.button == SDL_BUTTON_RIGHT  ? WindowButton::right
                 : event.button == SDL_BUTTON_MIDDLE ? WindowButton::middle
                                                     : WindowButton::other,
                 event.type == SDL_MOUSEBUTTONDOWN);
}

void WindowHost::handleWheelEvent(const SDL_MouseWheelEvent& event) {
    handleWheel(event.direction == SDL_MOUSEWHEEL_FLIPPED ? event.y : -event.y);
}

// The edition's own keys; none of them reaches the game.
bool WindowHost::handleComfortKeyEvent(const SDL_KeyboardEvent& event) {
    const SDL_Keycode sym = event.keysym.sym;
    const KeyModifiers held{(event.keysym.mod & KMOD_ALT) != 0, (event.keysym.mod & KMOD_CTRL) != 0,
                            (event.keysym.mod & KMOD_SHIFT) != 0,
                            (event.keysym.mod & KMOD_GUI) != 0};
    return handleComfortKey(windowKey(sym), functionKey(sym), held, event.repeat == 0);
}

void WindowHost::handleKeyUp(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_TAB) releaseTab();
}

void WindowHost::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode sym = event.keysym.sym;
    pendingScan = 0;
    swallowText = false;
    // An open page takes every key; none goes further.
    if (view.page != ComfortPage::none && sym != SDLK_TAB && !isModifier(sym)) {
        toPage(ComfortInput{InputKind::key, pageKey(sym), 0, 0, 0, event.repeat != 0});
        swallowText = true;
        return;
    }
    if (handleComfortKeyEvent(event)) return;
    if ((event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return;
    // A digit, of the number block too, may be a click the presentation asks for.
    if (const std::uint8_t digit = digitOf(sym); digit != 0 && !madeClicks.full()) {
        MadeClicks::Point click;
        if (presentation().keyClick(KeyPress{digit, scanCodeForCharacter(digit)}, click.x,
                                    click.y)) {
            madeClicks.push(click.x, click.y);
            swallowText = true;
            return;
        }
    }
    for (const SpecialKey& special : SPECIAL_KEYS) {
        if (special.sym == sym) {
            keys.push(special.key);
            return;
        }
    }
    if ((event.keysym.mod & KMOD_NUM) == 0) {
        for (const KeypadArrow& arrow : KEYPAD_ARROWS) {
            if (arrow.sym == sym) {
                keys.push(KeyPress{0, arrow.scan});
                return;
            }
        }
    }
    // A printable key: its character follows as text input, which knows
    // the keyboard layout and the dead keys.
    if (sym >= 0 && sym < 128) pendingScan = scanCodeForCharacter(static_cast<std::uint8_t>(sym));
}

void WindowHost::handleText(const char* text) {
    for (std::string_view rest(text != nullptr ? text : ""); !rest.empty();) {
        const Utf8Character next = firstCharacter(rest);
        rest.remove_prefix(next.length);
        // Space came with its key already.
        const std::uint8_t character = next.codePoint == U' ' ? 0 : pcCharacter(next.codePoint);
        if (character != 0) {
            const std::uint8_t scan =
                pendingScan != 0 ? pendingScan : scanCodeForCharacter(character);
            keys.push(KeyPress{character, scan});
        }
        pendingScan = 0;
    }
}

void WindowHost::pointAt(int windowX, int windowY) {
    if (target.w <= 0 || target.h <= 0) return;
    const double outputX = windowX * outputPerWindowX - target.x;
    const double outputY = windowY * outputPerWindowY - target.y;
    const int x = static_cast<int>(std::floor(outputX * SCREEN_WIDTH / target.w));
    const int y = static_cast<int>(std::floor(outputY * SCREEN_HEIGHT / target.h));
    mouse.x = static_cast<std::int16_t>(std::clamp(x, 0, int{POINTER_MAX_X}));
    mouse.y = static_cast<std::int16_t>(std::clamp(y, 0, int{POINTER_MAX_Y}));
}

void WindowHost::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    settings.now.fullScreen = !full;
    layout();
    rememberSettings();
}

// In a window the scale stays and the window takes the new shape.
void WindowHost::toggleAspect() {
    settings.now.aspect = otherAspect(settings.now.aspect);
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) {
        SDL_SetWindowSize(window, SCREEN_WIDTH * settings.now.scale,
                          pictureHeight(settings.now.aspect) * settings.now.scale);
    }
    layout();
    rememberSettings();
}

void WindowHost::takeScreenshot(bool atScale) {
    host::takeScreenshot(view, frames, shot.data(), atScale ? wholeScale : 1);
}

// The settings file follows full screen, the aspect and, in a window, its
// whole scale; written only when one of them changed.
void WindowHost::rememberSettings() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    int width = 0;
    int height = 0;
    if (!full) SDL_GetWindowSize(window, &width, &height);
    settings.remember(full, true, width, height);
}

}  // namespace

std::unique_ptr<Host> makeWindowHost(const Settings& start, WindowOptions options) {
    return std::make_unique<WindowHost>(start, options);
}

}  // namespace zalt::host
