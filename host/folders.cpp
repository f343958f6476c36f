#include "host/folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace zalt::host {

namespace {

bool madeOrThere(const char* path) {
    return ::mkdir(path, 0755) == 0 || errno == EEXIST;
}

}  // namespace

bool makeFolders(char* path) {
    if (path == nullptr || path[0] != '/') return false;
    for (char* p = path + 1; *p != 0; ++p) {
        if (*p != '/') continue;
        *p = 0;
        const bool made = madeOrThere(path);
        *p = '/';
        if (!made) return false;
    }
    return madeOrThere(path);
}

}  // namespace zalt::host
