// Our writer of the game's picture files: FORM ILBM with BMHD, CMAP (256
// entries) and a BODY of 8 interleaved bit-planes, each plane row packed on
// its own with ByteRun1 so that no run crosses a row.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/art/image.h"

namespace zalt::art {

// The image's width must be a multiple of 16 (at most 320), its height at most 200.
std::vector<std::uint8_t> writeIlbm(const IndexedImage& image,
                                    const std::array<std::uint8_t, 768>& cmap);

// ByteRun1 of one row of bytes, appended to `out`.
void packByteRun1(const std::uint8_t* row, std::size_t length, std::vector<std::uint8_t>& out);

}  // namespace zalt::art
