// The manifest: every picture the game loads, where its art comes from, and
// every rectangle the program copies out of it. It is built from the world
// data (the overlay pieces of the hotspots, the interface hotspots) and the
// frame tables, so no rectangle is ever typed twice. The pipeline packs the
// pictures by it, the checks and `zalt-lbm sheet` read it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scene/frame_tables.h"
#include "state/state_block.h"

namespace zalt::art {

enum class Base {
    None,      // only the rectangles below are drawn; the rest is colour 0
    Layer,     // the layer "background" fills the canvas
    Document,  // the whole SVG as drawn
    Font,      // the text art of the glyphs
};

struct Picture {
    std::string name;    // grafik/<name>.lbm
    std::string source;  // relative to assets/
    Base base = Base::None;
    bool ownPalette = false;  // may bring <source without .svg>.gpl instead of the master palette
};

struct ManifestRect {
    std::string sheet;  // the picture's name
    SheetRect rect;     // in the sheet
    std::string label;  // hotspot or frame, for people
    // The source layer cut out at `source` and pasted at `rect`; empty when
    // the picture's base already holds it.
    std::string layer;
    ScreenPoint source;
    // An opaque frame drawn over a room: where its layer is transparent, the
    // background layer shows, so its edges meet the background exactly.
    bool overBackground = false;
    // The rectangle it lies in (a key in the number pad); -1 for none.
    int parent = -1;
};

struct Manifest {
    std::vector<Picture> pictures;
    std::vector<ManifestRect> rects;
    std::vector<std::string> problems;  // contradictions found while building

    const Picture* picture(const std::string& name) const;
    std::vector<std::size_t> rectsOf(const std::string& sheet) const;
    std::vector<const Picture*> picturesFrom(const std::string& source) const;
};

Manifest buildManifest(const StateBlock& world);

// The manifest of the game's own world data.
const Manifest& manifest();

// "grafik\haus.lbm" -> "haus"; empty for anything else.
std::string pictureNameOfFile(const char* file);

}  // namespace zalt::art
