// The headless host: no window; every retrace advances a virtual clock at
// once and hands the frame to a callback that may feed input for later frames.
#pragma once

#include <cstdint>
#include <functional>

#include "host/comfort.h"
#include "host/host.h"
#include "host/key_buffer.h"

namespace zalt::host {

class HeadlessHost final : public Host {
  public:
    // Called at every retrace with the frame number (from 1), the page shown
    // and the palette; it may change the mouse and push keys for later frames.
    using FrameHook = std::function<void(std::uint64_t frame, const std::uint8_t* page,
                                         const std::uint8_t* palette)>;

    void waitRetrace(const std::uint8_t* shownPage, const std::uint8_t* palette) override;
    int mouseButtons() override { return mouseButtonCount; }
    MouseReading readMouse() override { return mouse; }
    void setMousePosition(std::int16_t x, std::int16_t y) override;
    bool peekKey(KeyPress& key) override { return keys.peek(key); }
    bool readKey(KeyPress& key) override { return keys.pop(key); }

    // false when the buffer is full and the key was dropped.
    bool pushKey(KeyPress key) { return keys.push(key); }
    std::size_t keysWaiting() const { return keys.waiting(); }
    void clearKeys() { keys.clear(); }

    // The last page and palette presented (null before the first retrace).
    const std::uint8_t* lastPage() const { return shownPage_; }
    const std::uint8_t* lastPalette() const { return palette_; }

    // What a script asked to see over the picture; drawn only into shots.
    ComfortView comfort;

    int mouseButtonCount = 2;  // 0 plays without a mouse
    MouseReading mouse{};
    std::uint64_t frame = 0;
    FrameHook onFrame;

  private:
    KeyBuffer keys;
    const std::uint8_t* shownPage_ = nullptr;
    const std::uint8_t* palette_ = nullptr;
};

}  // namespace zalt::host
