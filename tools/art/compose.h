// Making one picture from its source art by the manifest.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/art/image.h"
#include "tools/art/manifest.h"
#include "tools/art/quantize.h"
#include "tools/art/svg_document.h"

namespace zalt::art {

struct Composed {
    IndexedImage image;
    Colours colours{};
    std::vector<std::string> warnings;
};

// One source file (an SVG or the font's text art) with everything made from it.
class Source {
  public:
    // Empty error on success.
    static std::unique_ptr<Source> open(const std::string& assetsDir, const std::string& source,
                                        std::string& error);

    // Composes a picture made from this source; an empty result means success.
    std::string compose(const Picture& picture, const Manifest& manifest, Composed& out);

    // Layers of the SVG that no picture uses (probably a misspelt name).
    std::vector<std::string> unusedLayers(const Manifest& manifest) const;

  private:
    const IndexedImage& layer(const std::string& id, PaletteMatcher& matcher,
                              const std::string& palette);

    std::string assetsDir_;
    std::string source_;
    std::unique_ptr<SvgDocument> svg_;
    std::map<std::string, IndexedImage> quantized_;  // by palette and layer
};

// The palette a picture uses: the master palette, or the title's own if it has one.
std::string palettePathOf(const std::string& assetsDir, const Picture& picture);

}  // namespace zalt::art
