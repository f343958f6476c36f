// The automatic save on a POSIX system: its folders made for the player only,
// its age told by the file's change time.
#include "host/auto_save_file.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstring>

namespace zalt::host {

namespace {

constexpr std::size_t PATH_LIMIT = 4096;

}  // namespace

void placeAutoSave(const std::string& autoHostPath, const std::string& savedHostPath) {
    keepAutoSavePlaces(autoHostPath, savedHostPath, PATH_LIMIT);
}

bool fileChangedAt(const char* path, ChangeTime& when) {
    struct stat info {};
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    when.whole = info.st_mtim.tv_sec;
    when.part = info.st_mtim.tv_nsec;
    return true;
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

}  // namespace zalt::host
