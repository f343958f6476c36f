// The window host on Win32: 70 frames a second from a waitable timer, the
// picture drawn through GDI at the largest whole scale with black borders
// (or the 4:3 picture of the old monitors), the PC keyboard's codes, and the
// comforts of this edition around the game.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/comfort.h"
#include "host/comfort_keys.h"
#include "host/key_buffer.h"
#include "host/mouse_latch.h"
#include "host/pc_keys.h"
#include "host/presented_frame_cache.h"
#include "host/retrace_pace.h"
#include "host/screen.h"
#include "host/screenshot.h"
#include "host/win32/win32_keys.h"
#include "host/window.h"
#include "host/window_comforts.h"

namespace zalt::host {

namespace {

constexpr wchar_t CLASS_NAME[] = L"Zalt";
// The program's icon in its resources (windows/zalt.rc).
constexpr int ICON_RESOURCE = 1;
// Not in every SDK's headers: a timer with the resolution of the clock, not of the scheduler.
constexpr DWORD HIGH_RESOLUTION_TIMER = 0x00000002;

bool held(int virtualKey) {
    return (::GetKeyState(virtualKey) & 0x8000) != 0;
}

std::int64_t clockNow() {
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    return now.QuadPart;
}

class WindowHost final : public ComfortedWindow {
  public:
    WindowHost(const Settings& start, WindowOptions chosen) : ComfortedWindow(start, chosen) {}
    ~WindowHost() override;

    void waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) override;

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

  private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void open();
    void pace(bool standsStill);
    bool sleepUntil(std::int64_t deadline);
    void pump();
    void present(const std::uint8_t* page, const std::uint8_t* palette, bool samePage,
                 bool overlayDue);
    void show(HDC dc);
    void showNow();
    void drawBorders(HDC dc);
    void drawTall(HDC dc);
    void waitWhilePaused(const std::uint8_t* page, const std::uint8_t* palette);
    void layout();
    void handleKey(unsigned virtualKey, bool repeat);
    bool handleComfortKeyMessage(unsigned virtualKey, bool repeat);
    void handleCharacter(char16_t unit, std::uint8_t hardwareScan);
    void handleButtonMessage(WindowButton button, bool down, LPARAM lParam);
    void handleWheelMessage(int delta);
    bool cursorHidden(LPARAM lParam) const;
    void pointAt(int clientX, int clientY);
    void setFullScreen(bool on);
    void redrawWhole() override { frames.drawWholeNext(); }
    // The page's pixels are drawn whole after its input.
    void afterPageInput() override { frames.drawWholeNext(); }
    [[noreturn]] void close() override;
    void toggleFullScreen() override { setFullScreen(!fullScreen); }
    void toggleAspect() override;
    void takeScreenshot(bool atScale) override;
    void rememberSettings() override;

    HWND window = nullptr;
    HANDLE timer = nullptr;
    // In the performance counter's ticks. Frames owed by a long sleep run at
    // once, and the input that came meanwhile waits in the queue for the
    // first frame after them.
    RetraceClock clock{1};

    bool fullScreen = false;
    WINDOWPLACEMENT windowed{};  // where the window was before full screen
    bool swallowText = false;    // the key that closed a page may still send its character
    int wheelRest = 0;           // a fine wheel's turn short of a whole step

    // What the window shows now and what it was made from: the square
    // picture is drawn from the rows that changed only.
    PresentedFrameCache frames;
    std::array<std::uint32_t, SCREEN_PIXELS> shot{};

    // Where the picture lies in the window's client area (in pixels: the
    // program is aware of each monitor's density, so nothing is scaled behind it).
    RECT target{};
    int clientWidth = 0;
    int clientHeight = 0;
    int wholeScale = 1;
    // The 4:3 picture: the frame at the largest whole scale that fits, from
    // which one smooth step makes the final size.
    HDC wholeDc = nullptr;
    HBITMAP wholeBitmap = nullptr;
    HGDIOBJ wholeOld = nullptr;
    int wholeBitmapScale = 0;
};

WindowHost::~WindowHost() {
    if (wholeDc != nullptr) {
        ::SelectObject(wholeDc, wholeOld);
        ::DeleteDC(wholeDc);
    }
    if (wholeBitmap != nullptr) ::DeleteObject(wholeBitmap);
    if (window != nullptr) ::DestroyWindow(window);
    if (timer != nullptr) ::CloseHandle(timer);
}

LRESULT CALLBACK WindowHost::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* host =
            static_cast<WindowHost*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        host->window = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    }
    auto* host = reinterpret_cast<WindowHost*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (host == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
    return host->handleMessage(message, wParam, lParam);
}

void WindowHost::open() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &WindowHost::windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(ICON_RESOURCE));
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = CLASS_NAME;
    if (::RegisterClassExW(&windowClass) == 0) {
        std::fprintf(stderr, "zalt: cannot open a window\n");
        std::exit(1);
    }

    // The window's scale as the settings say, as large as the screen allows.
    constexpr DWORD STYLE = WS_OVERLAPPEDWINDOW;
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int scale = std::clamp(settings.now.scale, SCALE_MIN, SCALE_MAX);
    RECT frame{};
    for (;; --scale) {
        frame = RECT{0, 0, SCREEN_WIDTH * scale, pictureHeight(settings.now.aspect) * scale};
        ::AdjustWindowRectEx(&frame, STYLE, FALSE, 0);
        if (scale == SCALE_MIN || (frame.right - frame.left <= work.right - work.left &&
                                   frame.bottom - frame.top <= work.bottom - work.top))
            break;
    }
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left =
        static_cast<int>(work.left + std::max<LONG>(0, (work.right - work.left - width) / 2));
    const int top =
        static_cast<int>(work.top + std::max<LONG>(0, (work.bottom - work.top - height) / 2));
    ::CreateWindowExW(0, CLASS_NAME, L"Zalt", STYLE, left, top, width, height, nullptr, nullptr,
                      instance, this);
    if (window == nullptr) {
        std::fprintf(stderr, "zalt: cannot open a window\n");
        std::exit(1);
    }
    if (settings.now.fullScreen) setFullScreen(true);
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::SetForegroundWindow(window);
    layout();

    timer = ::CreateWaitableTimerExW(nullptr, nullptr, HIGH_RESOLUTION_TIMER, TIMER_ALL_ACCESS);
    if (timer == nullptr) timer = ::CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    LARGE_INTEGER frequency{};
    ::QueryPerformanceFrequency(&frequency);
    clock = RetraceClock(frequency.QuadPart);
    clock.startAfresh(clockNow());
}

void WindowHost::close() {
    // Closing the window is quitting: nothing is saved.
    std::exit(0);
}

void WindowHost::waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) {
    if (window == nullptr) open();
    // The game's page and palette stay as they are until this returns.
    const bool samePage = frames.samePage(shownPage, palette);
    pace(frames.standsStill(samePage, view));
    if (!clock.owesFrame()) pump();
    presentation().atRetrace();
    present(shownPage, palette, samePage, frames.overlayDue(clock.lastOwedFrame()));
    if (gameWaits(view)) waitWhilePaused(shownPage, palette);
    if (view.noteFrames > 0) --view.noteFrames;
}

void WindowHost::pump() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (message.message == WM_QUIT) close();
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Returns when the next frame is due, waiting on the timer and taking the
// window's messages as they come; no busy wait. A still picture sleeps
// longer (the clock says how long), and the input that wakes it stays in the
// queue for the next frame.
void WindowHost::pace(bool standsStill) {
    if (!options.paced) return;
    struct Waits {
        WindowHost& host;
        static std::int64_t now() { return clockNow(); }
        bool sleepForInput(std::int64_t deadline) { return host.sleepUntil(deadline); }
        void waitFor(std::int64_t due) {
            while (clockNow() < due) {
                host.sleepUntil(due);
                host.pump();
            }
        }
    } waits{*this};
    clock.pace(standsStill, waits);
}

// Sleeps on the timer until the deadline; true when input came first (it
// stays in the queue).
bool WindowHost::sleepUntil(std::int64_t deadline) {
    for (std::int64_t now = clockNow(); now < deadline; now = clockNow()) {
        // In units of 100 ns, negative for a time from now.
        LARGE_INTEGER wait{};
        wait.QuadPart =
            -std::max<std::int64_t>(1, (deadline - now) * 10'000'000 / clock.ticksPerSecond());
        if (timer == nullptr || ::SetWaitableTimer(timer, &wait, 0, nullptr, nullptr, FALSE) == 0) {
            ::Sleep(static_cast<DWORD>((deadline - now) * 1000 / clock.ticksPerSecond() + 1));
            continue;
        }
        if (::MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
            WAIT_OBJECT_0 + 1)
            return true;
    }
    return false;
}

// Draws the frame when the picture changed.
void WindowHost::present(const std::uint8_t* page, const std::uint8_t* palette, bool samePage,
                         bool overlayDue) {
    if (!frames.compose(view, page, palette, samePage, overlayDue)) return;
    showNow();
    clock.pictureChanged(clockNow());
}

void WindowHost::showNow() {
    const HDC dc = ::GetDC(window);
    if (dc == nullptr) return;
    show(dc);
    ::ReleaseDC(window, dc);
}

// The square picture is drawn from the rows that changed only; the 4:3 one whole.
void WindowHost::show(HDC dc) {
    if (::IsIconic(window) != 0 || target.right <= target.left) return;
    const bool whole = frames.wholeDue();
    const FrameRows rows = whole ? FrameRows{} : frames.changedRows();
    const int firstRow = rows.first;
    const int endRow = rows.end;
    frames.shown();
    if (whole) drawBorders(dc);
    if (firstRow >= endRow) return;
    if (settings.now.aspect == Aspect::fourThree) {
        drawTall(dc);
        return;
    }
    // The rows as a picture of their own (top-down: the first row first).
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = SCREEN_WIDTH;
    info.bmiHeader.biHeight = -(endRow - firstRow);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int scale = (target.bottom - target.top) / SCREEN_HEIGHT;
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchDIBits(dc, target.left, target.top + firstRow * scale, target.right - target.left,
                    (endRow - firstRow) * scale, 0, 0, SCREEN_WIDTH, endRow - firstRow,
                    frames.frame() + static_cast<std::size_t>(firstRow) * SCREEN_WIDTH, &info,
                    DIB_RGB_COLORS, SRCCOPY);
}

// Black around the picture.
void WindowHost::drawBorders(HDC dc) {
    const auto black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    const RECT bands[] = {
        {0, 0, clientWidth, target.top},
        {0, target.bottom, clientWidth, clientHeight},
        {0, target.top, target.left, target.bottom},
        {target.right, target.top, clientWidth, target.bottom},
    };
    for (const RECT& band : bands) {
        if (band.right > band.left && band.bottom > band.top) ::FillRect(dc, &band, black);
    }
}

// The frame at the whole scale into a bitmap of its own, then one smooth
// step to the 4:3 size, so the rows stay even and the pixels crisp.
void WindowHost::drawTall(HDC dc) {
    if (wholeBitmapScale != wholeScale) {
        if (wholeDc == nullptr) wholeDc = ::CreateCompatibleDC(dc);
        if (wholeBitmap != nullptr) {
            ::SelectObject(wholeDc, wholeOld);
            ::DeleteObject(wholeBitmap);
        }
        wholeBitmap =
            ::CreateCompatibleBitmap(dc, SCREEN_WIDTH * wholeScale, SCREEN_HEIGHT * wholeScale);
        wholeOld = ::SelectObject(wholeDc, wholeBitmap);
        wholeBitmapScale = wholeScale;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = SCREEN_WIDTH;
    info.bmiHeader.biHeight = -SCREEN_HEIGHT;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetStretchBltMode(wholeDc, COLORONCOLOR);
    ::StretchDIBits(wholeDc, 0, 0, SCREEN_WIDTH * wholeScale, SCREEN_HEIGHT * wholeScale, 0, 0,
                    SCREEN_WIDTH, SCREEN_HEIGHT, frames.frame(), &info, DIB_RGB_COLORS, SRCCOPY);
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchBlt(dc, target.left, target.top, target.right - target.left,
                 target.bottom - target.top, wholeDc, 0, 0, SCREEN_WIDTH * wholeScale,
                 SCREEN_HEIGHT * wholeScale, SRCCOPY);
}

// The game stands at its retrace while a page is open or the window is away;
// the host only waits for messages, and the game goes on at the frame it left.
void WindowHost::waitWhilePaused(const std::uint8_t* page, const std::uint8_t* palette) {
    while (gameWaits(view)) {
        const DWORD timeout = view.noteFrames > 0 ? 1000 / RETRACES_PER_SECOND : INFINITE;
        const DWORD woke =
            ::MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_TIMEOUT && view.noteFrames > 0) {
            --view.noteFrames;
        } else {
            pump();
        }
        present(page, palette, frames.samePage(page, palette), true);
    }
    clock.startAfresh(clockNow());
}

// The picture where fitPicture puts it in the client area.
void WindowHost::layout() {
    RECT client{};
    ::GetClientRect(window, &client);
    clientWidth = client.right - client.left;
    clientHeight = client.bottom - client.top;
    const PictureFit fit = fitPicture(clientWidth, clientHeight, settings.now.aspect);
    target = RECT{fit.x, fit.y, fit.x + fit.width, fit.y + fit.height};
    wholeScale = fit.wholeScale;
    frames.drawWholeNext();
}

LRESULT WindowHost::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            requestClose();
            return 0;
        case WM_DESTROY:
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = ::BeginPaint(window, &paint);
            frames.drawWholeNext();
            if (dc != nullptr) show(dc);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the picture and its borders cover everything
        case WM_SIZE:
            // Minimised the game waits.
            if (wParam == SIZE_MINIMIZED) {
                view.paused = true;
            } else {
                layout();
                rememberSettings();
            }
            return 0;
        case WM_MOUSEACTIVATE:
            // A click that brings the waiting window back wakes the game and
            // nothing more, as in the other windows: Windows does not pass it on.
            if (view.paused) return MA_ACTIVATEANDEAT;
            break;
        case WM_ACTIVATE:
            // Away from the window the game waits; back, it goes on.
            view.paused = LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam) != 0;
            frames.drawWholeNext();
            return 0;
        case WM_DPICHANGED: {
            // The window keeps its look on a screen of another density.
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            if (!fullScreen)
                ::SetWindowPos(window, nullptr, suggested->left, suggested->top,
                               suggested->right - suggested->left,
                               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_GETMINMAXINFO: {
            RECT frame{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
            ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize.x = frame.right - frame.left;
            limits->ptMinTrackSize.y = frame.bottom - frame.top;
            return 0;
        }
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT && cursorHidden(lParam)) {
                ::SetCursor(nullptr);
                return TRUE;
            }
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Alt+F4 closes as the close button does.
            if (wParam == VK_F4 && held(VK_MENU)) break;
            handleKey(static_cast<unsigned>(wParam), (lParam & (1 << 30)) != 0);
            return 0;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (wParam == VKEY_TAB) {
                releaseTab();
            }
            return 0;
        case WM_CHAR:
            if (swallowText) {
                swallowText = false;
            } else {
                handleCharacter(static_cast<char16_t>(wParam),
                                static_cast<std::uint8_t>((lParam >> 16) & 0xFF));
            }
            return 0;
        case WM_SYSCHAR:
            return 0;  // Alt with a key: no menu to open, no beep
        case WM_SYSCOMMAND:
            // Alt alone would wait in a menu the window does not have.
            if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
            break;
        case WM_MOUSEMOVE:
            pointAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            handleButtonMessage(WindowButton::left, message == WM_LBUTTONDOWN, lParam);
            return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            handleButtonMessage(WindowButton::right, message == WM_RBUTTONDOWN, lParam);
            return 0;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            handleButtonMessage(WindowButton::middle, message == WM_MBUTTONDOWN, lParam);
            return 0;
        case WM_MOUSEWHEEL:
            handleWheelMessage(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The game draws its own pointer over the picture; where a page takes clicks
// (the quit question, the history), and on the borders, the system's shows.
bool WindowHost::cursorHidden(LPARAM) const {
    if (view.page == ComfortPage::quit || view.page == ComfortPage::history) return false;
    POINT point{};
    ::GetCursorPos(&point);
    ::ScreenToClient(window, &point);
    return ::PtInRect(&target, point) != 0;
}

void WindowHost::handleButtonMessage(WindowButton button, bool down, LPARAM lParam) {
    pointAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    // The button's release reaches the window even off it.
    if (down) {
        ::SetCapture(window);
    } else if ((::GetKeyState(VK_LBUTTON) | ::GetKeyState(VK_RBUTTON) |
                ::GetKeyState(VK_MBUTTON)) >= 0) {
        ::ReleaseCapture();
    }
    handleButton(button, down);
}

void WindowHost::handleWheelMessage(int delta) {
    // A notch is 120; a fine wheel sends less at a time.
    wheelRest += delta;
    const int steps = -(wheelRest / WHEEL_DELTA);
    wheelRest %= WHEEL_DELTA;
    if (steps != 0) handleWheel(steps);
}

// The keys the edition keeps for itself, as Windows names them.
WindowKey windowKey(unsigned virtualKey) {
    switch (virtualKey) {
        case VKEY_TAB:
            return WindowKey::tab;
        case VKEY_RETURN:
            return WindowKey::enter;
        case 'A':
            return WindowKey::letterA;
        case VKEY_F11:
            return WindowKey::f11;
        case VKEY_F12:
            return WindowKey::f12;
        case VKEY_ESCAPE:
            return WindowKey::escape;
        default:
            return WindowKey::other;
    }
}

// The edition's own keys; none of them reaches the game.
bool WindowHost::handleComfortKeyMessage(unsigned virtualKey, bool repeat) {
    const bool alt = held(VK_MENU);
    // Ctrl with Alt is AltGr here: it types, it does not change the picture.
    const KeyModifiers modifiers{alt, held(VK_CONTROL) && !alt, held(VK_SHIFT),
                                 held(VK_LWIN) || held(VK_RWIN)};
    return handleComfortKey(windowKey(virtualKey), functionKey(virtualKey), modifiers, !repeat);
}

void WindowHost::handleKey(unsigned virtualKey, bool repeat) {
    swallowText = false;
    // An open page takes every key; none goes further.
    if (view.page != ComfortPage::none && virtualKey != VKEY_TAB && !isModifierKey(virtualKey)) {
        toPage(ComfortInput{InputKind::key, pageKey(virtualKey), 0, 0, 0, repeat});
        swallowText = true;
        return;
    }
    if (handleComfortKeyMessage(virtualKey, repeat)) return;
    if (held(VK_CONTROL) || held(VK_MENU) || held(VK_LWIN) || held(VK_RWIN)) return;
    // A digit, of the number block too, may be a click the presentation asks for.
    if (const std::uint8_t digit = digitOfKey(virtualKey); digit != 0 && !madeClicks.full()) {
        MadeClicks::Point click;
        if (presentation().keyClick(KeyPress{digit, scanCodeForCharacter(digit)}, click.x,
                                    click.y)) {
            madeClicks.push(click.x, click.y);
            swallowText = true;
            return;
        }
    }
    // A printable key's character follows as WM_CHAR, which knows the
    // keyboard layout and the dead keys.
    if (const KeyPress special = specialKey(virtualKey); special.scan != 0) keys.push(special);
}

void WindowHost::handleCharacter(char16_t unit, std::uint8_t hardwareScan) {
    if (const KeyPress key = typedCharacter(unit, hardwareScan); key.character != 0) keys.push(key);
}

void WindowHost::pointAt(int clientX, int clientY) {
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    if (width <= 0 || height <= 0) return;
    const int x = static_cast<int>(
        std::floor(static_cast<double>(clientX - target.left) * SCREEN_WIDTH / width));
    const int y = static_cast<int>(
        std::floor(static_cast<double>(clientY - target.top) * SCREEN_HEIGHT / height));
    mouse.x = static_cast<std::int16_t>(std::clamp(x, 0, static_cast<int>(POINTER_MAX_X)));
    mouse.y = static_cast<std::int16_t>(std::clamp(y, 0, static_cast<int>(POINTER_MAX_Y)));
}

// Full screen is a window without a frame over the whole monitor; back, the
// window takes the place it had.
void WindowHost::setFullScreen(bool on) {
    if (on == fullScreen) return;
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    if (on) {
        windowed.length = sizeof windowed;
        ::GetWindowPlacement(window, &windowed);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
        fullScreen = true;
        ::SetWindowLongPtrW(window, GWL_STYLE, (style & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
        ::SetWindowPos(window, HWND_TOP, monitor.rcMonitor.left, monitor.rcMonitor.top,
                       monitor.rcMonitor.right - monitor.rcMonitor.left,
                       monitor.rcMonitor.bottom - monitor.rcMonitor.top,
                       SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    } else {
        fullScreen = false;
        ::SetWindowLongPtrW(window, GWL_STYLE, (style & ~WS_POPUP) | WS_OVERLAPPEDWINDOW);
        if (windowed.length != 0) ::SetWindowPlacement(window, &windowed);
        ::SetWindowPos(
            window, nullptr, 0, 0, 0, 0,
            SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    }
    settings.now.fullScreen = on;
    layout();
    rememberSettings();
}

// In a window the scale stays and the window takes the new shape.
void WindowHost::toggleAspect() {
    settings.now.aspect = otherAspect(settings.now.aspect);
    if (!fullScreen) {
        RECT frame{0, 0, SCREEN_WIDTH * settings.now.scale,
                   pictureHeight(settings.now.aspect) * settings.now.scale};
        ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
        ::SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    settings.remember(fullScreen, ::IsIconic(window) == 0 && ::IsZoomed(window) == 0, clientWidth,
                      clientHeight);
}

}  // namespace

std::unique_ptr<Host> makeWindowHost(const Settings& start, WindowOptions options) {
    return std::make_unique<WindowHost>(start, options);
}

}  // namespace zalt::host
