// The game in a window: the SDL host beneath, the game frame above.
#include "frame/scene_loop.h"
#include "platform/host/window.h"

int main() {
    const auto window = zalt::host::makeWindowHost();
    zalt::host::setHost(window.get());
    return zalt::runGame();
}
