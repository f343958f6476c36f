// The host in use.
#include "host/host.h"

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

}  // namespace

void setHost(Host* host) {
    installed = host != nullptr ? host : &nullHost;
}

Host& current() {
    return *installed;
}

}  // namespace zalt::host
