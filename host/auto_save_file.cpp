#include "host/auto_save_file.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstring>

namespace zalt::host {

namespace {

constexpr std::size_t PATH_LIMIT = 4096;
constexpr const char* SAVED_GAME_NAME = "zalt.gam";

// Kept in fixed buffers: placed at start-up, read while the game runs.
char autoPath[PATH_LIMIT]{};
char savedPath[PATH_LIMIT]{};

void keep(char (&into)[PATH_LIMIT], const std::string& path, const char* plain) {
    const std::string& chosen =
        path.empty() || path.size() >= PATH_LIMIT ? std::string(plain) : path;
    std::memcpy(into, chosen.c_str(), chosen.size() + 1);
}

const char* savedFile() {
    return savedPath[0] != 0 ? savedPath : SAVED_GAME_NAME;
}

// Seconds and nanoseconds of the last change, or false without a plain file.
bool changedAt(const char* path, struct timespec& when) {
    struct stat info {};
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    when = info.st_mtim;
    return true;
}

}  // namespace

void placeAutoSave(const std::string& autoHostPath, const std::string& savedHostPath) {
    keep(autoPath, autoHostPath, AUTO_SAVE_NAME);
    keep(savedPath, savedHostPath, SAVED_GAME_NAME);
}

const char* autoSaveFile() {
    return autoPath[0] != 0 ? autoPath : AUTO_SAVE_NAME;
}

void makeAutoSaveDirectory() {
    char dir[PATH_LIMIT];
    std::memcpy(dir, autoSaveFile(), std::strlen(autoSaveFile()) + 1);
    for (std::size_t i = 1; dir[i] != 0; ++i) {
        if (dir[i] != '/') continue;
        dir[i] = 0;
        ::mkdir(dir, 0700);  // an existing one is fine
        dir[i] = '/';
    }
}

bool autoSaveIsNewer() {
    struct timespec autoTime {};
    struct timespec savedTime {};
    if (!changedAt(autoSaveFile(), autoTime)) return false;
    if (!changedAt(savedFile(), savedTime)) return true;
    return autoTime.tv_sec != savedTime.tv_sec ? autoTime.tv_sec > savedTime.tv_sec
                                               : autoTime.tv_nsec > savedTime.tv_nsec;
}

}  // namespace zalt::host
