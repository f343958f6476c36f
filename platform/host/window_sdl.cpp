// The window host on SDL2: 70 frames a second paced by sleeping, integer
// scaling with black borders, the PC keyboard's codes, and a renderer that
// suits the machine.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/host/key_buffer.h"
#include "platform/host/pc_keys.h"
#include "platform/host/window_gl_probe.h"
#include "platform/host/window.h"

namespace zalt::host {

namespace {

constexpr int LOGICAL_WIDTH = 320;
constexpr int LOGICAL_HEIGHT = 200;
constexpr int START_SCALE = 3;
constexpr int PAGE_SIZE = LOGICAL_WIDTH * LOGICAL_HEIGHT;
constexpr int PALETTE_SIZE = 768;

// The mouse driver's range.
constexpr int MOUSE_MAX_X = 319;
constexpr int MOUSE_MAX_Y = 192;

using Clock = std::chrono::steady_clock;
constexpr Clock::duration FRAME_PERIOD =
    std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1'000'000'000 / 70));
// Late by more than this (a dragged window, a stopped process): start counting afresh.
constexpr int FRAMES_BEHIND_LIMIT = 4;

struct SpecialKey {
    SDL_Keycode sym;
    KeyPress key;
};
constexpr std::array<SpecialKey, 26> SPECIAL_KEYS{{
    {SDLK_RETURN, {13, SCAN_ENTER}},
    {SDLK_KP_ENTER, {13, SCAN_ENTER}},
    {SDLK_ESCAPE, {27, SCAN_ESCAPE}},
    {SDLK_BACKSPACE, {8, SCAN_BACKSPACE}},
    {SDLK_TAB, {9, SCAN_TAB}},
    {SDLK_UP, {0, SCAN_UP}},
    {SDLK_DOWN, {0, SCAN_DOWN}},
    {SDLK_LEFT, {0, SCAN_LEFT}},
    {SDLK_RIGHT, {0, SCAN_RIGHT}},
    {SDLK_HOME, {0, SCAN_HOME}},
    {SDLK_END, {0, SCAN_END}},
    {SDLK_PAGEUP, {0, SCAN_PAGE_UP}},
    {SDLK_PAGEDOWN, {0, SCAN_PAGE_DOWN}},
    {SDLK_INSERT, {0, SCAN_INSERT}},
    {SDLK_DELETE, {0, SCAN_DELETE}},
    {SDLK_F1, {0, SCAN_F1}},
    {SDLK_F2, {0, SCAN_F1 + 1}},
    {SDLK_F3, {0, SCAN_F1 + 2}},
    {SDLK_F4, {0, SCAN_F1 + 3}},
    {SDLK_F5, {0, SCAN_F1 + 4}},
    {SDLK_F6, {0, SCAN_F1 + 5}},
    {SDLK_F7, {0, SCAN_F1 + 6}},
    {SDLK_F8, {0, SCAN_F1 + 7}},
    {SDLK_F9, {0, SCAN_F1 + 8}},
    {SDLK_F10, {0, SCAN_F1 + 9}},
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

// Decodes one UTF-8 character; returns the bytes it took (0 at the end).
std::size_t nextCodePoint(const char* text, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead == 0) return 0;
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
    } else if (lead >= 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else {
        codePoint = lead;
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            codePoint = 0;
            return i;
        }
        codePoint = codePoint << 6 | (next & 0x3Fu);
    }
    return length;
}

class WindowHost final : public Host {
public:
    explicit WindowHost(WindowOptions chosen) : options(chosen) {}
    ~WindowHost() override;

    void waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) override;
    int mouseButtons() override { return 2; }
    MouseReading readMouse() override;
    void setMousePosition(std::int16_t x, std::int16_t y) override;
    bool peekKey(KeyPress& key) override { return keys.peek(key); }
    bool readKey(KeyPress& key) override { return keys.pop(key); }

private:
    void open();
    bool createRenderer(bool software);
    void fitTexture();
    void pace();
    void handleEvents();
    void handleKey(const SDL_KeyboardEvent& event);
    void handleText(const char* text);
    void pointAt(int windowX, int windowY);
    void layout();
    void show(const std::uint8_t* page, const std::uint8_t* palette);
    void toTexture(const std::uint8_t* page, const std::uint8_t* palette, int firstRow, int endRow);
    void toggleFullScreen();
    [[noreturn]] void close();

    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The software renderer gets the picture already at its size, and only
    // the rows that changed: it keeps what it drew, so a present costs the
    // processor in proportion to what moved. A card gets the whole 320 x 200
    // frame and scales it itself.
    bool prescaled = false;
    int textureScale = 0;

    // What the window shows now; a retrace that would show the same again
    // does nothing, so the idle game costs next to nothing.
    std::array<std::uint8_t, PAGE_SIZE> lastPage{};
    std::array<std::uint8_t, PALETTE_SIZE> lastPalette{};
    bool mustRender = true;

    // Where the picture lies in the window (in window coordinates and in
    // the renderer's output pixels, which differ on high-density screens).
    SDL_Rect target{};
    double outputPerWindowX = 1.0;
    double outputPerWindowY = 1.0;

    Clock::time_point frameStart{};
    std::uint64_t framesSinceStart = 0;

    KeyBuffer keys;
    std::uint8_t pendingScan = 0;  // the key whose character is about to arrive

    MouseReading mouse{};
    // A press and release between two readings still counts as a press.
    bool leftPressed = false;
    bool rightPressed = false;
};

WindowHost::~WindowHost() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (window != nullptr) SDL_Quit();
}

void WindowHost::open() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    const bool software = options.renderer == Renderer::software ||
                          (options.renderer == Renderer::automatic && !openGlHasGraphicsCard());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "zalt: cannot open a window: %s\n", SDL_GetError());
        std::exit(1);
    }
    window = SDL_CreateWindow("Zalt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              LOGICAL_WIDTH * START_SCALE, LOGICAL_HEIGHT * START_SCALE,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    bool drawing = window != nullptr && createRenderer(software);
    // A card that will not draw after all: the processor draws instead.
    if (!drawing && window != nullptr && options.renderer == Renderer::automatic) drawing = createRenderer(true);
    if (drawing) layout();
    if (texture == nullptr) {
        std::fprintf(stderr, "zalt: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        std::exit(1);
    }
    SDL_SetWindowMinimumSize(window, LOGICAL_WIDTH, LOGICAL_HEIGHT);
    // The game draws its own pointer.
    SDL_ShowCursor(SDL_DISABLE);
    frameStart = Clock::now();
}

bool WindowHost::createRenderer(bool software) {
    // SDL's software renderer draws into the window's own pixels, which SDL
    // would otherwise hand to OpenGL once more.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    prescaled = software;
    return renderer != nullptr;
}

// A texture for the picture at the scale of the layout (always 1 for a card).
void WindowHost::fitTexture() {
    const int scale = prescaled ? target.w / LOGICAL_WIDTH : 1;
    if (texture != nullptr && scale == textureScale) return;
    if (texture != nullptr) SDL_DestroyTexture(texture);
    // The window's own format where it lays out its 32 bits as toTexture
    // does, so that the software renderer's copy is a plain copy.
    const Uint32 format = SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                                     : SDL_PIXELFORMAT_ARGB8888;
    texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, LOGICAL_WIDTH * scale,
                                LOGICAL_HEIGHT * scale);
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
    pace();
    handleEvents();
    if (mustRender || std::memcmp(lastPage.data(), shownPage, PAGE_SIZE) != 0 ||
        std::memcmp(lastPalette.data(), palette, PALETTE_SIZE) != 0) {
        show(shownPage, palette);
    }
}

// Sleeps until the next 1/70 second on the monotonic clock.
void WindowHost::pace() {
    if (!options.paced) return;
    ++framesSinceStart;
    const Clock::time_point due = frameStart + FRAME_PERIOD * static_cast<Clock::rep>(framesSinceStart);
    const Clock::time_point now = Clock::now();
    if (now > due + FRAME_PERIOD * FRAMES_BEHIND_LIMIT) {
        frameStart = now;
        framesSinceStart = 0;
        return;
    }
    std::this_thread::sleep_until(due);
}

void WindowHost::show(const std::uint8_t* page, const std::uint8_t* palette) {
    int firstRow = 0;
    int endRow = LOGICAL_HEIGHT;
    const bool whole = mustRender || !prescaled || std::memcmp(lastPalette.data(), palette, PALETTE_SIZE) != 0;
    if (!whole) {
        const auto rowDiffers = [&](int row) {
            const std::size_t offset = static_cast<std::size_t>(row) * LOGICAL_WIDTH;
            return std::memcmp(lastPage.data() + offset, page + offset, LOGICAL_WIDTH) != 0;
        };
        while (firstRow < endRow && !rowDiffers(firstRow)) ++firstRow;
        while (endRow > firstRow && !rowDiffers(endRow - 1)) --endRow;
    }
    std::memcpy(lastPage.data(), page, PAGE_SIZE);
    std::memcpy(lastPalette.data(), palette, PALETTE_SIZE);
    mustRender = false;

    if (whole) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    if (texture != nullptr && firstRow < endRow) {
        toTexture(page, palette, firstRow, endRow);
        const SDL_Rect band{0, firstRow * textureScale, LOGICAL_WIDTH * textureScale,
                            (endRow - firstRow) * textureScale};
        const int scale = target.h / LOGICAL_HEIGHT;
        const SDL_Rect onScreen{target.x, target.y + firstRow * scale, target.w, (endRow - firstRow) * scale};
        SDL_RenderCopy(renderer, texture, &band, &onScreen);
    }
    SDL_RenderPresent(renderer);
}

// The rows of the frame through the palette into the texture, each game
// pixel a square of the texture's scale.
void WindowHost::toTexture(const std::uint8_t* page, const std::uint8_t* palette, int firstRow, int endRow) {
    std::array<std::uint32_t, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        std::uint32_t colour = 0xFF000000u;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = palette[3 * i + k] & 63u;
            colour |= (v << 2 | v >> 4) << (16 - 8 * k);
        }
        colours[i] = colour;
    }
    const SDL_Rect rows{0, firstRow * textureScale, LOGICAL_WIDTH * textureScale, (endRow - firstRow) * textureScale};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rows, &locked, &pitch) != 0) return;
    const auto scale = static_cast<std::size_t>(textureScale);
    const std::size_t stride = static_cast<std::size_t>(pitch) / sizeof(std::uint32_t);
    const std::size_t rowBytes = LOGICAL_WIDTH * scale * sizeof(std::uint32_t);
    std::uint32_t* row = static_cast<std::uint32_t*>(locked);
    const std::uint8_t* end = page + static_cast<std::size_t>(endRow) * LOGICAL_WIDTH;
    for (const std::uint8_t* line = page + static_cast<std::size_t>(firstRow) * LOGICAL_WIDTH; line != end;
         line += LOGICAL_WIDTH) {
        std::uint32_t* out = row;
        for (int x = 0; x < LOGICAL_WIDTH; ++x) out = std::fill_n(out, scale, colours[line[x]]);
        for (std::size_t copy = 1; copy < scale; ++copy) std::memcpy(row + copy * stride, row, rowBytes);
        row += scale * stride;
    }
    SDL_UnlockTexture(texture);
}

// The largest whole scale that fits, centred with black borders.
void WindowHost::layout() {
    int outputWidth = 0;
    int outputHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const int scale = std::max(1, std::min(outputWidth / LOGICAL_WIDTH, outputHeight / LOGICAL_HEIGHT));
    target.w = LOGICAL_WIDTH * scale;
    target.h = LOGICAL_HEIGHT * scale;
    target.x = (outputWidth - target.w) / 2;
    target.y = (outputHeight - target.h) / 2;
    outputPerWindowX = windowWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0;
    outputPerWindowY = windowHeight > 0 ? static_cast<double>(outputHeight) / windowHeight : 1.0;
    fitTexture();
    mustRender = true;
}

void WindowHost::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                close();
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) close();
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) layout();
                mustRender = true;
                break;
            case SDL_KEYDOWN:
                handleKey(event.key);
                break;
            case SDL_TEXTINPUT:
                handleText(event.text.text);
                break;
            case SDL_MOUSEMOTION:
                pointAt(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                pointAt(event.button.x, event.button.y);
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                if (event.button.button == SDL_BUTTON_LEFT) {
                    mouse.left = down;
                    leftPressed = leftPressed || down;
                } else if (event.button.button == SDL_BUTTON_RIGHT) {
                    mouse.right = down;
                    rightPressed = rightPressed || down;
                }
                break;
            }
            default:
                break;
        }
    }
}

void WindowHost::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode sym = event.keysym.sym;
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
        if (event.repeat == 0) toggleFullScreen();
        return;
    }
    pendingScan = 0;
    if ((event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return;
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
    char32_t codePoint = 0;
    while (const std::size_t length = nextCodePoint(text, codePoint)) {
        text += length;
        // Space came with its key already.
        const std::uint8_t character = codePoint == U' ' ? 0 : pcCharacter(codePoint);
        if (character != 0) {
            const std::uint8_t scan = pendingScan != 0 ? pendingScan : scanCodeForCharacter(character);
            keys.push(KeyPress{character, scan});
        }
        pendingScan = 0;
    }
}

void WindowHost::pointAt(int windowX, int windowY) {
    if (target.w <= 0 || target.h <= 0) return;
    const double outputX = windowX * outputPerWindowX - target.x;
    const double outputY = windowY * outputPerWindowY - target.y;
    const int x = static_cast<int>(outputX * LOGICAL_WIDTH / target.w);
    const int y = static_cast<int>(outputY * LOGICAL_HEIGHT / target.h);
    mouse.x = static_cast<std::int16_t>(std::clamp(x, 0, MOUSE_MAX_X));
    mouse.y = static_cast<std::int16_t>(std::clamp(y, 0, MOUSE_MAX_Y));
}

MouseReading WindowHost::readMouse() {
    MouseReading reading = mouse;
    reading.left = reading.left || leftPressed;
    reading.right = reading.right || rightPressed;
    leftPressed = false;
    rightPressed = false;
    return reading;
}

// The game moves its pointer; the player's cursor stays where it is until
// the player moves the mouse.
void WindowHost::setMousePosition(std::int16_t x, std::int16_t y) {
    mouse.x = std::clamp<std::int16_t>(x, 0, MOUSE_MAX_X);
    mouse.y = std::clamp<std::int16_t>(y, 0, MOUSE_MAX_Y);
}

void WindowHost::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    layout();
}

}  // namespace

bool parseRenderer(std::string_view value, Renderer& renderer) {
    struct Name {
        std::string_view name;
        Renderer renderer;
    };
    constexpr std::array<Name, 3> NAMES{{
        {"auto", Renderer::automatic},
        {"software", Renderer::software},
        {"gpu", Renderer::gpu},
    }};
    for (const Name& known : NAMES) {
        if (known.name == value) {
            renderer = known.renderer;
            return true;
        }
    }
    return false;
}

std::unique_ptr<Host> makeWindowHost(WindowOptions options) {
    return std::make_unique<WindowHost>(options);
}

}  // namespace zalt::host
