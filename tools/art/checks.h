// The rules every picture keeps, shared by the pipeline (which refuses to
// write a picture that breaks them) and the tests (which read the files).
#pragma once

#include <string>
#include <vector>

#include "tools/art/image.h"
#include "tools/art/manifest.h"

namespace zalt::art {

constexpr std::size_t PICTURE_FILE_LIMIT_BYTES = 100000;
constexpr std::uint8_t PENALTY_BAR_INDEX = 33;

// Rectangles outside their sheet or their parent, different rectangles of one
// sheet that overlap, users of one rectangle that disagree.
std::vector<std::string> manifestProblems(const Manifest& manifest);

// Manifest rectangles of the sheet that hold only colour 0.
std::vector<std::string> emptyRects(const Manifest& manifest, const std::string& sheet,
                                    const IndexedImage& image);

// What is wrong with a colour map the game shows (black 0, white 255, a
// warning red or orange at 33).
std::vector<std::string> colourMapProblems(const Colours& colours);

bool overlaps(const SheetRect& a, const SheetRect& b);

}  // namespace zalt::art
