// What the windows of every edition decide alike around the game: where the
// picture lies, what the settings file keeps, which keys are the edition's
// own, the quit question and the screenshot. The edition hosts keep only
// their system calls and the plumbing of their events.
#pragma once

#include <cstdint>

#include "host/comfort.h"
#include "host/comfort_keys.h"
#include "host/key_buffer.h"
#include "host/mouse_latch.h"
#include "host/screen.h"
#include "host/settings.h"
#include "host/window.h"

namespace zalt::host {

class PresentedFrameCache;

// Each of the 200 rows 1.2 times as tall: the picture of the monitors the game was made for.
constexpr int TALL_HEIGHT = 240;

// How tall the picture is at scale 1.
constexpr int pictureHeight(Aspect aspect) {
    return aspect == Aspect::fourThree ? TALL_HEIGHT : SCREEN_HEIGHT;
}

constexpr Aspect otherAspect(Aspect aspect) {
    return aspect == Aspect::square ? Aspect::fourThree : Aspect::square;
}

// Where the picture lies in the window's pixels, and the whole scale it is
// made from (a screenshot's, too).
struct PictureFit {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int wholeScale = 1;
};

// Square pixels: the largest whole scale that fits, centred with black
// borders. The 4:3 picture: as large as fits, made from the largest whole
// scale by one smooth step, so the rows stay even and the pixels crisp.
PictureFit fitPicture(int windowWidth, int windowHeight, Aspect aspect);

// The whole scale a window of this size keeps in the settings file.
int windowScale(int windowWidth, int windowHeight, Aspect aspect);

// The settings as the window has them and as the settings file holds them.
struct WindowSettings {
    Settings now;
    Settings written;  // as the settings file holds them, or the start if it was not written

    explicit WindowSettings(const Settings& start) : now(start), written(start) {}

    // The settings follow full screen and, in a window of this size (when it
    // is measured: neither minimised nor maximised), its whole scale; true
    // when the file is to be written.
    bool follow(bool fullScreen, bool measured, int windowWidth, int windowHeight);
    // As follow, and writes the file when it is due.
    void remember(bool fullScreen, bool measured, int windowWidth, int windowHeight);
    // The comforts' choices that outlast the session.
    void remember(const ComfortView& view);
};

// The keys of the window's edition, as each system names them.
enum class WindowKey : std::uint8_t { other, tab, enter, letterA, f11, f12, escape };

struct KeyModifiers {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool system = false;  // the Windows key, the Command key
};

// What one of the edition's own keys does; none of them reaches the game.
enum class ComfortKeyUse : std::uint8_t {
    none,  // the key goes on to the game
    hotspots,
    fullScreen,
    aspect,
    screenshot,       // at the picture's scale
    screenshotSmall,  // with Shift: at 1x
    comfortAction,    // F1 to F10: the comfort the function key stands for
    askBeforeEscape,  // Esc: the game gets it unless the quit question opens
};

// function is the key as the PC's F1 to F10 (no key for any other).
ComfortKeyUse comfortKeyUse(WindowKey key, KeyPress function, KeyModifiers held);

// Opens the quit question when quitting now would lose the game; true then.
bool askBeforeQuit(ComfortView& view, QuitBy by, bool confirmQuit);

// The close button: true when the window closes now; else the question is
// asked first (closing again while it is asked closes).
bool closesNow(ComfortView& view, bool confirmQuit);

enum class PageAnswer : std::uint8_t { none, escape, close };

// A page's input. A Ja to the quit question does what the question held back
// (the load question's Ja, too, ends the room by Esc): the Esc goes into the
// key buffer, or the window is to close.
PageAnswer answerPage(ComfortView& view, const ComfortInput& input, KeyBuffer& keys);

// Tab or the middle button held shows the markers; true when that changed.
bool holdHotspots(ComfortView& view, bool held);

// The frame as the player sees it, without the note of an earlier shot,
// into a PNG file; the note says where it went.
void takeScreenshot(ComfortView& view, const PresentedFrameCache& frames, std::uint32_t* shot,
                    int scale);

enum class WindowButton : std::uint8_t { left, right, middle, other };

// What a button does before the game sees it: the middle one shows the
// markers while it is held, a press on an open page goes to the page.
enum class ButtonUse : std::uint8_t { game, hotspots, page };
ButtonUse buttonUse(const ComfortView& view, WindowButton button, bool down);

// The game's input and the edition's comforts around it, as the native
// windows take them; each window host adds the system calls under them.
class ComfortedWindow : public Host {
  public:
    ComfortedWindow(const Settings& start, WindowOptions chosen)
        : options(chosen), settings(start), view(startingView(start, Edition::window)) {}

    int mouseButtons() override { return 2; }
    MouseReading readMouse() override;
    void setMousePosition(std::int16_t x, std::int16_t y) override { mouse.moveTo(x, y); }
    bool peekKey(KeyPress& key) override { return keys.peek(key); }
    bool readKey(KeyPress& key) override { return keys.pop(key); }

  protected:
    // What only the window's system can do.
    virtual void redrawWhole() = 0;
    virtual void afterPageInput() {}
    [[noreturn]] virtual void close() = 0;
    virtual void toggleFullScreen() = 0;
    virtual void toggleAspect() = 0;
    virtual void takeScreenshot(bool atScale) = 0;
    virtual void rememberSettings() = 0;

    // The edition's own keys; true when the key was one (it goes no further).
    bool handleComfortKey(WindowKey key, KeyPress function, KeyModifiers held, bool first);
    void releaseTab();
    // A button pressed or let go where the pointer is now.
    void handleButton(WindowButton button, bool down);
    // Whole steps of the wheel, < 0 away from the player.
    void handleWheel(int steps);
    void toPage(const ComfortInput& input);
    // The close button: the question first, unless nothing would be lost;
    // closing again while it is asked closes.
    void requestClose();

    WindowOptions options;
    WindowSettings settings;
    ComfortView view;
    KeyBuffer keys;
    MouseLatch mouse;
    // A wheel step becomes a click on a scroll arrow, a digit a click on the
    // phone's keys.
    MadeClicks madeClicks;

  private:
    void updateHotspotsHeld();

    bool tabHeld = false;
    bool middleHeld = false;
};

}  // namespace zalt::host
