// The headless host: no window; every retrace advances a virtual clock at
// once and hands the frame to a callback that may feed input for the next one.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/host/host.h"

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
    bool peekKey(KeyPress& key) override;
    bool readKey(KeyPress& key) override;

    void pushKey(KeyPress key) { keys.push_back(key); }

    int mouseButtonCount = 2;  // 0 plays without a mouse
    MouseReading mouse{};
    std::deque<KeyPress> keys;
    std::uint64_t frame = 0;
    FrameHook onFrame;
};

}  // namespace zalt::host
