// The host in use, and the one file read that reports how much it got.
#include "platform/host/host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace zalt::host {

namespace {

// Until a host is set the game runs on nothing: no frames shown, no mouse, no keys.
class NullHost final : public Host {
public:
    void waitRetrace(const std::uint8_t*, const std::uint8_t*) override {}
    int mouseButtons() override { return 0; }
    MouseReading readMouse() override { return {}; }
    void setMousePosition(std::int16_t, std::int16_t) override {}
    bool peekKey(KeyPress&) override { return false; }
    bool readKey(KeyPress&) override { return false; }
};

NullHost nullHost;
Host* installed = &nullHost;

// Game file names use a backslash; the file system here wants a slash.
constexpr std::size_t PATH_LIMIT = 256;

bool hostPath(const char* name, char (&path)[PATH_LIMIT]) {
    std::size_t i = 0;
    for (; name[i] != 0; ++i) {
        if (i + 1 >= PATH_LIMIT) return false;
        path[i] = name[i] == '\\' ? '/' : name[i];
    }
    path[i] = 0;
    return i > 0;
}

}  // namespace

void setHost(Host* host) {
    installed = host != nullptr ? host : &nullHost;
}

Host& current() {
    return *installed;
}

long readFileCount(const char* name, std::uint8_t* dest, std::uint32_t count) {
    char path[PATH_LIMIT];
    if (name == nullptr || !hostPath(name, path)) return -1;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    std::uint32_t total = 0;
    while (total < count) {
        const ssize_t got = ::read(fd, dest + total, count - total);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return -1;
        }
        if (got == 0) break;
        total += static_cast<std::uint32_t>(got);
    }
    ::close(fd);
    return static_cast<long>(total);
}

}  // namespace zalt::host
