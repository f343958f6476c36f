// One SVG source file, rendered layer by layer with librsvg at 320 x 200
// screen pixels. Layers the artist has hidden in Inkscape are rendered all the
// same when the pipeline asks for them by name, so any state can be hidden
// while drawing another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/art/image.h"

namespace zalt::art {

class SvgDocument {
  public:
    // Empty error string on success.
    static std::unique_ptr<SvgDocument> load(const std::string& path, std::string& error);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    bool hasLayer(const std::string& id) const;
    // Every element id that names a layer by the conventions: "background",
    // "piece-...", "frame-...".
    std::vector<std::string> layerIds() const;

    // A named layer, rendered where it lies, with everything else left out.
    RgbaImage renderLayer(const std::string& id) const;
    // The whole picture as Inkscape shows it (hidden layers stay hidden).
    RgbaImage renderDocument() const;

    // The pixels of a render that come from parts marked data-dither="ordered".
    std::vector<bool> ditherMask(const std::string& id, const RgbaImage& rendered) const;
    std::vector<bool> documentDitherMask(const RgbaImage& rendered) const;

  private:
    SvgDocument() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// True for ids the conventions use for layers.
bool isLayerId(const std::string& id);

}  // namespace zalt::art
