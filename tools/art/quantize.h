// Mapping rendered colours to a palette: nearest colour in OKLab, where equal
// distances look equally different, with ordered dithering where a layer asks
// for it. Colour 0 is the hole: only pixels under 50% cover become 0, and no
// drawn pixel ever maps to it.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tools/art/image.h"

namespace zalt::art {

struct Lab {
    float L = 0, a = 0, b = 0;
};

Lab toOklab(Rgb colour);

class PaletteMatcher {
  public:
    explicit PaletteMatcher(const Colours& colours);

    // The nearest entry 1..255 to an opaque colour.
    std::uint8_t nearest(Rgb colour);
    // Ordered dithering between the two entries that best mix to the colour;
    // threshold in [0, 1) comes from the Bayer matrix.
    std::uint8_t dithered(Rgb colour, float threshold);

  private:
    std::uint8_t nearestLab(const Lab& lab, int skip) const;
    std::array<Lab, 256> labs_{};
    std::unordered_map<std::uint32_t, std::uint8_t> cache_;
};

// The Bayer threshold of pixel (x, y) in [0, 1).
float bayerThreshold(int x, int y);

// The colour of a premultiplied pixel with its alpha undone.
Rgb unpremultiply(std::uint32_t argb);
inline std::uint8_t alphaOf(std::uint32_t argb) {
    return static_cast<std::uint8_t>(argb >> 24);
}

// Quantizes a rendered layer. `dither` marks the pixels (same size as the
// image) to dither; empty means none.
IndexedImage quantize(const RgbaImage& image, const std::vector<bool>& dither,
                      PaletteMatcher& matcher);

}  // namespace zalt::art
