// full-screen-wm: the least window manager that lets a window go full screen
// under Xvfb. It maps and configures windows as they ask, and answers the
// _NET_WM_STATE full-screen request by covering the screen and back.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <map>

namespace {

// Position and size a window had just before it was made full screen, which is what it gets back
// when it leaves that state.
struct Placement {
    int x, y;
    unsigned width, height;
};

// These are the action codes that a _NET_WM_STATE message carries in its first data word.
constexpr long NET_WM_STATE_REMOVE = 0;
constexpr long NET_WM_STATE_ADD = 1;
constexpr long NET_WM_STATE_TOGGLE = 2;

}  // namespace

// Everything clients need to find is set up before "ready" is printed; after that the loop handles
// one event at a time and has no exit of its own.
int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "full-screen-wm: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom wmState = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);

    // With the redirect mask, the server turns other clients' map and configure requests into
    // events instead of carrying them out. Only one client may hold this mask on the root window.
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    // This window is never mapped. Its id is stored on the root and on the window itself, so a
    // client can follow the first to the second and see that a window manager is running.
    const Window checkWindow = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    // Format 32 data is passed to Xlib as an array of long, also where long has 64 bits, so the
    // address of a Window or Atom fits as it is.
    XChangeProperty(display, root, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&checkWindow), 1);
    XChangeProperty(display, checkWindow, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&checkWindow), 1);
    const Atom list[] = {wmState, fullScreen};
    XChangeProperty(display, root, supported, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(list), 2);
    // The round trip makes sure the server has handled the setup before anyone reads "ready".
    XSync(display, False);
    std::printf("ready\n");
    // Output to a pipe is buffered and the loop never returns, so without the flush a waiting
    // reader would see nothing.
    std::fflush(stdout);

    std::map<Window, Placement> windowed;  // where full-screen windows go back to
    const int screen = DefaultScreen(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapRequest) {
            // The redirected request had no effect, so the window appears only because it is
            // mapped here.
            XMapWindow(display, event.xmaprequest.window);
        } else if (event.type == ConfigureRequest) {
            const XConfigureRequestEvent& request = event.xconfigurerequest;
            XWindowChanges changes{};
            changes.x = request.x;
            changes.y = request.y;
            changes.width = request.width;
            changes.height = request.height;
            changes.border_width = request.border_width;
            changes.sibling = request.above;
            changes.stack_mode = request.detail;
            // The mask tells the server which of the copied fields the client really asked for;
            // the others are ignored.
            XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask),
                             &changes);
        } else if (event.type == ClientMessage && event.xclient.message_type == wmState) {
            const Window window = event.xclient.window;
            const long action = event.xclient.data.l[0];
            // One message can change two states at once, so full screen may stand in either word.
            if (static_cast<Atom>(event.xclient.data.l[1]) != fullScreen &&
                static_cast<Atom>(event.xclient.data.l[2]) != fullScreen) {
                continue;
            }
            // Being in the map is the only record that a window is full screen.
            const bool isFull = windowed.count(window) != 0;
            const bool makeFull =
                action == NET_WM_STATE_ADD || (action == NET_WM_STATE_TOGGLE && !isFull);
            // A second add does nothing. Otherwise the screen's size would replace the saved
            // placement: a 640x480 window would no longer shrink back to 640x480.
            if (makeFull && !isFull) {
                XWindowAttributes attributes;
                XGetWindowAttributes(display, window, &attributes);
                windowed[window] = {attributes.x, attributes.y,
                                    static_cast<unsigned>(attributes.width),
                                    static_cast<unsigned>(attributes.height)};
                XMoveResizeWindow(display, window, 0, 0,
                                  static_cast<unsigned>(DisplayWidth(display, screen)),
                                  static_cast<unsigned>(DisplayHeight(display, screen)));
                // The property tells the client that the state now holds; an empty list further
                // down tells it that the state has ended.
                XChangeProperty(display, window, wmState, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(&fullScreen), 1);
            } else if ((action == NET_WM_STATE_REMOVE || action == NET_WM_STATE_TOGGLE) && isFull) {
                const Placement back = windowed[window];
                windowed.erase(window);
                XMoveResizeWindow(display, window, back.x, back.y, back.width, back.height);
                XChangeProperty(display, window, wmState, XA_ATOM, 32, PropModeReplace, nullptr, 0);
            }
        }
        XFlush(display);
    }
}
