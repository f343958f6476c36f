// How long a program takes from exec to its first picture: starts it and
// watches the middle of the screen until a pixel there is not black. The X
// server must have a black root window (Xvfb -br), so that a window not yet
// drawn counts as black too.
//   first-frame COMMAND [ARGUMENT...]   prints the milliseconds, leaves the program running
//                                       and prints its process id on a second line
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int WATCHED_WIDTH = 240;
constexpr int WATCHED_HEIGHT = 120;
constexpr auto GIVE_UP = std::chrono::seconds(20);

bool anyLit(Display* display, Window root, int x, int y) {
    XImage* image =
        XGetImage(display, root, x, y, WATCHED_WIDTH, WATCHED_HEIGHT, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool lit = false;
    for (int row = 0; row < WATCHED_HEIGHT && !lit; ++row) {
        for (int column = 0; column < WATCHED_WIDTH && !lit; ++column)
            lit = (XGetPixel(image, column, row) & 0xFFFFFFu) != 0;
    }
    XDestroyImage(image);
    return lit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first-frame COMMAND [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first-frame: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int x = (DisplayWidth(display, DefaultScreen(display)) - WATCHED_WIDTH) / 2;
    const int y = (DisplayHeight(display, DefaultScreen(display)) - WATCHED_HEIGHT) / 2;
    if (anyLit(display, root, x, y)) {
        std::fprintf(stderr, "first-frame: the screen is not black before the start\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The program's own output would hold our caller's pipe open.
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, 1);
        dup2(nothing, 2);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0) return 2;
    while (!anyLit(display, root, x, y)) {
        if (std::chrono::steady_clock::now() - start > GIVE_UP) {
            std::printf("timeout\n%d\n", static_cast<int>(child));
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n%d\n", std::chrono::duration<double, std::milli>(took).count(),
                static_cast<int>(child));
    return 0;
}
