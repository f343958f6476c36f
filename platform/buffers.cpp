// The four picture buffers, taken once at start-up.
#include "platform/buffers.h"

#include <memory>
#include <new>

#include "platform/file_block.h"

namespace zalt {

// These pointers only borrow: the memory belongs to store below, so no user may delete through
// them, and a copy kept past freeBuffers dangles.
GameBuffers buffers;

namespace {

struct BufferStore {
    std::unique_ptr<std::uint8_t[]> file;
    std::unique_ptr<PictureBuffer> background;
    std::unique_ptr<PictureBuffer> overlay;
    std::unique_ptr<PictureBuffer> hero;
};
BufferStore store;

}  // namespace

bool allocateBuffers() {
    freeBuffers();
    try {
        store.file = std::make_unique<std::uint8_t[]>(PICTURE_FILE_LIMIT);
        store.background = std::make_unique<PictureBuffer>();
        store.overlay = std::make_unique<PictureBuffer>();
        store.hero = std::make_unique<PictureBuffer>();
    } catch (const std::bad_alloc&) {
        // Releases whatever was taken before the failing allocation; buffers is filled only after
        // the last one succeeds, so callers see four pointers or none.
        freeBuffers();
        return false;
    }
    buffers.fileBuffer = store.file.get();
    buffers.backgroundBuffer = store.background.get();
    buffers.overlayBuffer = store.overlay.get();
    buffers.heroBuffer = store.hero.get();
    return true;
}

void freeBuffers() {
    // The pointers become null before the next assignment releases their memory.
    buffers = GameBuffers{};
    store = BufferStore{};
}

}  // namespace zalt
