/*
 * Tests a manifest, the art under its rectangles and a colour map against fixed rules, and returns
 * each breach as a readable line, so an empty list means nothing was found. The functions share no
 * state and go on after a breach, so one run can report several.
 */
#include "tools/art/checks.h"

#include "tools/art/quantize.h"

namespace zalt::art {
namespace {

std::string describe(const ManifestRect& r) {
    return r.sheet + " " + r.label + " (" + std::to_string(r.rect.x) + ", " +
           std::to_string(r.rect.y) + ") " + std::to_string(r.rect.width) + "x" +
           std::to_string(r.rect.height);
}

// Edges may coincide: x 10 with width 5 fits an outer rectangle that ends at 15.
bool inside(const SheetRect& inner, const SheetRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

// Touching is not overlapping: x 0 with width 10 and x 10 with width 5 share no column, because 10
// < 10 fails.
bool overlaps(const SheetRect& a, const SheetRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::vector<std::string> manifestProblems(const Manifest& manifest) {
    std::vector<std::string> problems = manifest.problems;
    const SheetRect canvas{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
    for (std::size_t i = 0; i < manifest.rects.size(); ++i) {
        const ManifestRect& r = manifest.rects[i];
        if (manifest.picture(r.sheet) == nullptr)
            problems.push_back(describe(r) + " belongs to no picture");
        if (!inside(r.rect, canvas)) problems.push_back(describe(r) + " reaches outside its sheet");
        // A negative parent means there is none; otherwise it is an index into manifest.rects.
        if (r.parent >= 0 &&
            !inside(r.rect, manifest.rects[static_cast<std::size_t>(r.parent)].rect))
            problems.push_back(describe(r) + " reaches outside " +
                               manifest.rects[static_cast<std::size_t>(r.parent)].label);
        // Starting at i + 1 reports a pair once. Only rectangles with the same parent are
        // compared, since a child lies on its parent by design.
        for (std::size_t j = i + 1; j < manifest.rects.size(); ++j) {
            const ManifestRect& s = manifest.rects[j];
            if (s.sheet == r.sheet && s.parent == r.parent && overlaps(r.rect, s.rect))
                problems.push_back(describe(r) + " overlaps " + describe(s));
        }
    }
    return problems;
}

std::vector<std::string> emptyRects(const Manifest& manifest, const std::string& sheet,
                                    const IndexedImage& image) {
    std::vector<std::string> empty;
    for (std::size_t i : manifest.rectsOf(sheet)) {
        const ManifestRect& r = manifest.rects[i];
        bool art = false;
        // Stops at the first pixel that is not 0. Positions beyond the image count as empty.
        for (int y = r.rect.y; y < r.rect.y + r.rect.height && !art; ++y)
            for (int x = r.rect.x; x < r.rect.x + r.rect.width && !art; ++x)
                if (x < image.width && y < image.height && image.at(x, y) != 0) art = true;
        if (!art)
            empty.push_back(describe(r) + " holds no art" +
                            (r.layer.empty() ? "" : " (layer " + r.layer + ")"));
    }
    return empty;
}

std::vector<std::string> colourMapProblems(const Colours& colours) {
    std::vector<std::string> problems;
    if (!(colours[0] == Rgb{0, 0, 0})) problems.push_back("colour 0 must be black");
    if (colours[255].r < 240 || colours[255].g < 240 || colours[255].b < 240)
        problems.push_back("colour 255 must be white");
    // The penalty bar's warning colour: a strong red or orange.
    const Rgb bar = colours[PENALTY_BAR_INDEX];
    // The limits on green and blue scale with red: at red 200, green may reach 120 and blue 66.
    if (!(bar.r >= 180 && bar.g <= bar.r * 6 / 10 && bar.b <= bar.r / 3))
        problems.push_back("colour 33 must be a warning red or orange");
    return problems;
}

}  // namespace zalt::art
