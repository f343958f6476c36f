// Folders of the player's own (pictures, settings), made when missing.
#pragma once

namespace zalt::host {

// Makes every folder of an absolute path that is missing, the last one
// included; the path is changed while it works and given back as it was.
bool makeFolders(char* path);

}  // namespace zalt::host
