// Arbitrary bytes as a picture file: the decoder either takes the file whole,
// with a colour map in 6-bit units and pixels that do not depend on what the
// buffer held before, or leaves the buffer and the colours exactly as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/buffers.h"
#include "platform/picture.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

zalt::PictureBuffer first;
zalt::PictureBuffer second;
std::uint8_t coloursBefore[768];

constexpr std::uint8_t FIRST_FILL = 0x5A;
constexpr std::uint8_t SECOND_FILL = 0xA5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = static_cast<std::uint32_t>(size > 0xFFFFFFFFu ? 0xFFFFFFFFu : size);
    first.pixels.fill(FIRST_FILL);
    second.pixels.fill(SECOND_FILL);
    for (std::size_t i = 0; i < sizeof coloursBefore; ++i) {
        coloursBefore[i] = static_cast<std::uint8_t>(64 + i % 192);
    }
    std::memcpy(zalt::paletteTable, coloursBefore, sizeof coloursBefore);

    if (!zalt::decodePicture(data, bytes, first)) {
        for (std::uint8_t pixel : first.pixels) require(pixel == FIRST_FILL);
        require(std::memcmp(zalt::paletteTable, coloursBefore, sizeof coloursBefore) == 0);
        return 0;
    }
    for (std::uint8_t colour : zalt::paletteTable) require(colour <= 63);
    require(zalt::decodePicture(data, bytes, second));
    for (std::size_t i = 0; i < first.pixels.size(); ++i) {
        const bool decoded = first.pixels[i] == second.pixels[i];
        const bool leftAlone = first.pixels[i] == FIRST_FILL && second.pixels[i] == SECOND_FILL;
        require(decoded || leftAlone);
    }
    return 0;
}
