// Every file of the game is read or written whole through these two.
#include "platform/file_block.h"

#include "host/host.h"

namespace zalt {

int readFileBlock(const char* name, std::uint8_t* dest, std::uint32_t count) {
    return host::readFile(name, dest, count);
}

int writeFileBlock(const char* name, const std::uint8_t* src, std::uint32_t count) {
    if (count == 0) return -1;  // nothing to write: no file is created or emptied
    return host::replaceFile(name, src, count);
}

bool fileExists(const char* name) {
    return host::fileKind(name) != host::FileKind::missing;
}

bool isPlainFile(const char* name) {
    return host::fileKind(name) == host::FileKind::plain;
}

int keepFileAs(const char* name, const char* suffix) {
    return host::keepFileAs(name, suffix);
}

}  // namespace zalt
