// The game in a window: SDL host beneath, the game frame above.
#include "frame/scene_loop.h"

int main() {
    return zalt::runGame();
}
