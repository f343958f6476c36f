// Screenshots as PNG through libpng, whose memory comes from a fixed arena.
#include "host/screenshot.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "host/comfort.h"
#include "host/file_rules.h"
#include "host/folders.h"
#include "host/game_directory.h"

namespace zalt::host {

namespace {

// Enough for libpng's structures, its row buffers at the largest scale and
// zlib's window; taken afresh for every file.
constexpr std::size_t ARENA_BYTES = 1u << 20;
alignas(16) unsigned char arena[ARENA_BYTES];
std::size_t arenaUsed = 0;

png_voidp arenaAlloc(png_structp, png_alloc_size_t size) {
    const std::size_t aligned = (static_cast<std::size_t>(size) + 15u) & ~std::size_t{15};
    if (aligned > ARENA_BYTES - arenaUsed) return nullptr;
    void* block = arena + arenaUsed;
    arenaUsed += aligned;
    return block;
}

void arenaFree(png_structp, png_voidp) {}

// One row of the largest picture, in red, green, blue bytes.
unsigned char rowBytes[SCREEN_WIDTH * SHOT_SCALE_MAX * 3];

// Hands out the rows of the picture, scaled.
struct RowSource {
    const std::uint32_t* frame = nullptr;
    const std::uint8_t* rgb = nullptr;
    int scale = 1;
    void fill(int sourceRow) const {
        std::size_t out = 0;
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const std::size_t at = static_cast<std::size_t>(sourceRow * SCREEN_WIDTH + x);
            unsigned char colour[3];
            if (frame != nullptr) {
                colour[0] = static_cast<unsigned char>(frame[at] >> 16);
                colour[1] = static_cast<unsigned char>(frame[at] >> 8);
                colour[2] = static_cast<unsigned char>(frame[at]);
            } else {
                std::memcpy(colour, rgb + at * 3, 3);
            }
            for (int k = 0; k < scale; ++k, out += 3) std::memcpy(rowBytes + out, colour, 3);
        }
    }
};

bool writePng(std::FILE* file, const RowSource& source) {
    arenaUsed = 0;
    png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr,
                                                nullptr, arenaAlloc, arenaFree);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports its errors by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    const auto width = static_cast<png_uint_32>(SCREEN_WIDTH * source.scale);
    const auto height = static_cast<png_uint_32>(SCREEN_HEIGHT * source.scale);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        source.fill(y);
        for (int k = 0; k < source.scale; ++k) png_write_row(png, rowBytes);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool writeFile(const char* path, const RowSource& source, bool exclusive) {
    std::FILE* file = std::fopen(path, exclusive ? "wbx" : "wb");
    if (file == nullptr) return false;
    const bool written = writePng(file, source);
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path);
    return false;
}

// Copies text into out; false when it does not fit.
bool put(char* out, std::size_t size, std::size_t& length, const char* text, std::size_t count) {
    if (length + count >= size) return false;
    std::memcpy(out + length, text, count);
    length += count;
    out[length] = 0;
    return true;
}

// XDG_PICTURES_DIR="..." from user-dirs.dirs: "$HOME/..." or an absolute path.
// The file is the desktop's, so it is read as outside input, and only as a
// plain file that cannot keep the game waiting.
constexpr std::size_t USER_DIRS_LIMIT = 8192;
char userDirs[USER_DIRS_LIMIT + 1];

bool desktopPictures(const char* home, char* out, std::size_t size) {
    char file[4096];
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const int made = config != nullptr && config[0] == '/'
                         ? std::snprintf(file, sizeof file, "%s/user-dirs.dirs", config)
                         : std::snprintf(file, sizeof file, "%s/.config/user-dirs.dirs", home);
    if (made <= 0 || static_cast<std::size_t>(made) >= sizeof file) return false;
    const long length = readPlainFile(file, userDirs, USER_DIRS_LIMIT);
    if (length < 0) return false;
    userDirs[length] = 0;
    const char* next = userDirs;
    while (*next != 0) {
        const char* line = next;
        const char* lineEnd = std::strchr(line, '\n');
        if (lineEnd == nullptr) lineEnd = line + std::strlen(line);
        next = *lineEnd == '\n' ? lineEnd + 1 : lineEnd;
        constexpr char KEY[] = "XDG_PICTURES_DIR=\"";
        if (static_cast<std::size_t>(lineEnd - line) < sizeof KEY - 1 ||
            std::strncmp(line, KEY, sizeof KEY - 1) != 0)
            continue;
        const char* value = line + sizeof KEY - 1;
        const char* end = std::find(value, lineEnd, '"');
        if (end == lineEnd) return false;
        std::size_t written = 0;
        out[0] = 0;
        if (std::strncmp(value, "$HOME", 5) == 0) {
            // The home itself means the desktop has no pictures folder.
            if (value + 5 == end || !put(out, size, written, home, std::strlen(home))) return false;
            value += 5;
        } else if (value[0] != '/') {
            return false;
        }
        return put(out, size, written, value, static_cast<std::size_t>(end - value));
    }
    return false;
}

// Gives the whole picture its name without replacing another file: a hard
// link, or where the folder has none, a rename after a look.
bool nameWithoutReplacing(const char* partial, const char* path) {
    if (::link(partial, path) == 0) return true;
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS)
        return false;
    if (::access(path, F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(partial, path) == 0;
}

// dir/zalt-YYYY-MM-DD-HHMMSS.png, or with -2 .. -9 when that is taken. The
// picture is written whole under a name of its own first, so that no one
// ever finds half a picture under its dated name.
bool writeNamed(const char* dir, const RowSource& source, char* path, std::size_t size) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    char partial[SHOT_PATH_LIMIT];
    const int partialLength = std::snprintf(partial, sizeof partial, "%s/.zalt-%s-%ld.png.part",
                                            dir, stamp, static_cast<long>(::getpid()));
    if (partialLength <= 0 || static_cast<std::size_t>(partialLength) >= sizeof partial)
        return false;
    if (!writeFile(partial, source, true)) return false;
    const CalendarTime at{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
    bool named = false;
    for (int attempt = 1; attempt <= SHOT_NAME_TRIES && !named; ++attempt) {
        if (!screenshotPath(dir, '/', at, attempt, path, size)) break;
        named = nameWithoutReplacing(partial, path);
        if (!named && errno != EEXIST) break;
    }
    const int why = errno;
    ::unlink(partial);  // after a link, the name it was written under
    errno = why;
    return named;
}

}  // namespace

bool writeFramePng(const char* path, const std::uint32_t* frame, int scale) {
    if (scale < 1 || scale > SHOT_SCALE_MAX) return false;
    return writeFile(path, RowSource{frame, nullptr, scale}, false);
}

bool writeRgbPng(const char* path, const std::uint8_t* rgb) {
    return writeFile(path, RowSource{nullptr, rgb, 1}, false);
}

bool picturesDirectory(char* out, std::size_t size) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return false;
    if (desktopPictures(home, out, size)) return true;
    const int made = std::snprintf(out, size, "%s/Pictures", home);
    return made > 0 && static_cast<std::size_t>(made) < size;
}

namespace {

// Into the pictures folder's zalt/, else into the game directory when it is
// the player's own.
struct ShotPlaces {
    RowSource source;

    static bool picturesFolder(char* dir, std::size_t size) {
        if (!picturesDirectory(dir, size - 8)) return false;
        std::strcat(dir, "/zalt");
        return makeFolders(dir);
    }
    static bool fallbackFolder(char* dir, std::size_t size) {
        return mayWriteGameDirectory() && ::getcwd(dir, size) != nullptr;
    }
    bool write(const char* dir, char* path, std::size_t size) const {
        return writeNamed(dir, source, path, size);
    }
    static void show(const char* path, char* shown, std::size_t size) {
        shownScreenshotPath(path, std::getenv("HOME"), shown, size);
    }
    static void sayWhyNot(char* shown, std::size_t size) {
        std::snprintf(shown, size, "%s", std::strerror(errno));
    }
};

}  // namespace

bool saveScreenshot(const std::uint32_t* frame, int scale, char* shown, std::size_t size) {
    ShotPlaces places{RowSource{frame, nullptr, shotScale(scale)}};
    return saveShotInOrder(places, shown, size);
}

}  // namespace zalt::host
