// Whether this machine's OpenGL is drawn by a graphics card.
#pragma once

namespace zalt::host {

// Asks OpenGL for its renderer's name in a child process, so that the
// libraries and threads a software OpenGL brings never stay in the game's
// process. False where the name is that of a software rasteriser, where
// there is no OpenGL, and where the question finds no answer in time.
bool openGlHasGraphicsCard();

}  // namespace zalt::host
