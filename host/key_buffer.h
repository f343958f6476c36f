// The PC's keyboard buffer: keys wait in the order they were pressed, and a
// key pressed while 16 are waiting is dropped.
#pragma once

#include <array>
#include <cstddef>

#include "host/host.h"

namespace zalt::host {

class KeyBuffer {
  public:
    static constexpr std::size_t SIZE = 16;

    // false when the buffer is full and the key was dropped.
    bool push(KeyPress key) {
        if (count == keys.size()) return false;
        keys[(head + count) % keys.size()] = key;
        ++count;
        return true;
    }
    bool peek(KeyPress& key) const {
        if (count == 0) return false;
        key = keys[head];
        return true;
    }
    bool pop(KeyPress& key) {
        if (!peek(key)) return false;
        head = (head + 1) % keys.size();
        --count;
        return true;
    }
    std::size_t waiting() const { return count; }
    void clear() { count = 0; }

  private:
    std::array<KeyPress, SIZE> keys{};
    std::size_t head = 0;
    std::size_t count = 0;
};

}  // namespace zalt::host
