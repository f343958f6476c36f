// Arbitrary bytes as the settings file: whatever comes in, the settings stay
// ones the window can use, and what the game writes back reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "host/settings.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zalt::host::Settings settings;
    zalt::host::parseSettings(reinterpret_cast<const char*>(data), size, settings, nullptr);
    require(settings.scale >= zalt::host::SCALE_MIN && settings.scale <= zalt::host::SCALE_MAX);
    require(settings.aspect == zalt::host::Aspect::square ||
            settings.aspect == zalt::host::Aspect::fourThree);
    char text[zalt::host::SETTINGS_FILE_LIMIT];
    const std::size_t length = zalt::host::formatSettings(settings, text, sizeof text);
    require(length > 0);
    zalt::host::Settings back{!settings.fullScreen, zalt::host::Aspect::square, 1};
    require(zalt::host::parseSettings(text, length, back, nullptr) == 0);
    require(back == settings);
    return 0;
}
