// The game's icon for the desktop: pixel art drawn in an SVG of its own size
// (16 x 16, 32 x 32), rendered at that size, held to the master palette and
// scaled up in whole steps, so each drawn pixel stays a crisp square.
#pragma once

#include <string>

#include "tools/art/image.h"

namespace zalt::art {

// Renders the icon's SVG and maps it to the palette. Every pixel must be
// either see-through or opaque in exactly one palette colour: pixel art has
// no soft edges. Empty error on success.
std::string renderIcon(const std::string& svgPath, const Colours& colours, IndexedImage& out);

// The icon at size x size: the largest whole scale that fits, centred,
// colour 0 (see-through) around it.
IndexedImage iconAtSize(const IndexedImage& art, int size);

}  // namespace zalt::art
