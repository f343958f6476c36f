// zalt-art: makes the game's pictures from the source art in assets/.
//
//   zalt-art build ASSETS SOURCE GRAFIK [PREVIEWS]
//       makes every picture drawn in SOURCE (a path below ASSETS, such as
//       rooms/haus.svg), checks it and writes GRAFIK/<name>.lbm; with
//       PREVIEWS also a PNG of each for a quick look.
//   zalt-art manifest [--json] [SHEET]
//       lists the pictures, their sources and every rectangle with its layer;
//       with --json as JSON for the picture scripts, together with the screen
//       rectangle of every hotspot in the rooms (assets/manifest.json).
//   zalt-art check
//       checks the manifest itself (rectangles inside their sheets, no overlaps).
//   zalt-art icon ASSETS SOURCE SIZE OUT.png
//       makes the desktop icon of SIZE x SIZE pixels from the pixel art in
//       SOURCE (such as icon/zalt-32.svg), in the master palette.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/buffers.h"
#include "platform/picture.h"
#include "state/world_data.h"
#include "tools/art/checks.h"
#include "tools/art/compose.h"
#include "tools/art/icon.h"
#include "tools/art/ilbm_writer.h"
#include "tools/art/manifest.h"

namespace fs = std::filesystem;
using namespace zalt::art;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: zalt-art build ASSETS SOURCE GRAFIK [PREVIEWS]\n"
                 "       zalt-art manifest [--json] [SHEET]\n"
                 "       zalt-art check\n"
                 "       zalt-art icon ASSETS SOURCE SIZE OUT.png\n");
    return 2;
}

// Decodes the written file with the game's own decoder and compares.
std::string roundTrip(const std::vector<std::uint8_t>& file, const IndexedImage& image,
                      const std::array<std::uint8_t, 768>& cmap) {
    static zalt::PictureBuffer decoded;
    decoded.pixels.fill(0xEE);
    if (!zalt::decodePicture(file.data(), static_cast<std::uint32_t>(file.size()), decoded))
        return "the game's decoder refuses the file";
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (decoded.at(x, y) != image.at(x, y))
                return "decodes to other pixels, first at (" + std::to_string(x) + ", " +
                       std::to_string(y) + ")";
    for (std::size_t i = 0; i < 768; ++i)
        if (zalt::paletteTable[i] != cmap[i] >> 2) return "decodes to another colour map";
    return "";
}

bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size())))
            return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

// A picture with another language's labels lies in a folder named by the
// language beside its German source (ui/en/display.svg beside ui/display.svg)
// and is written to grafik/<language>/: the language, or empty. Only a source
// the manifest does not know itself is read so.
std::string languageOf(const std::string& source) {
    const std::string folder = fs::path(source).parent_path().filename().string();
    const bool code = folder.size() == 2 && std::islower(static_cast<unsigned char>(folder[0])) &&
                      std::islower(static_cast<unsigned char>(folder[1]));
    return code ? folder : "";
}

int build(const std::string& assets, const std::string& source, fs::path grafik,
          const std::string& previews) {
    const Manifest& m = manifest();
    if (const auto problems = manifestProblems(m); !problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "zalt-art: manifest: %s\n", p.c_str());
        return 1;
    }
    const std::string language = m.picturesFrom(source).empty() ? languageOf(source) : "";
    std::string german = source;
    if (!language.empty()) {
        const fs::path path(source);
        german = (path.parent_path().parent_path() / path.filename()).generic_string();
        grafik /= language;
    }
    const auto pictures = m.picturesFrom(german);
    if (pictures.empty()) {
        std::fprintf(stderr, "zalt-art: warning: no picture of the game is made from %s\n",
                     source.c_str());
        return 0;
    }
    std::string error;
    auto art = Source::open(assets, source, error);
    if (art == nullptr) {
        std::fprintf(stderr, "zalt-art: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& layer :
         language.empty() ? art->unusedLayers(m) : std::vector<std::string>{})
        std::fprintf(stderr, "zalt-art: warning: %s: layer %s is used by no picture\n",
                     source.c_str(), layer.c_str());

    fs::create_directories(grafik);
    int failures = 0;
    for (const Picture* picture : pictures) {
        Composed composed;
        std::vector<std::string> problems;
        if (error = art->compose(*picture, m, composed); !error.empty()) problems.push_back(error);
        for (const auto& w : composed.warnings)
            std::fprintf(stderr, "zalt-art: warning: %s: %s\n", picture->name.c_str(), w.c_str());
        if (problems.empty()) {
            for (auto& p : emptyRects(m, picture->name, composed.image)) problems.push_back(p);
            for (auto& p : colourMapProblems(composed.colours))
                problems.push_back(palettePathOf(assets, *picture) + ": " + p);
        }
        std::vector<std::uint8_t> file;
        if (problems.empty()) {
            const auto cmap = cmapBytes(composed.colours);
            file = writeIlbm(composed.image, cmap);
            if (file.size() > PICTURE_FILE_LIMIT_BYTES)
                problems.push_back(std::to_string(file.size()) + " bytes, the game reads at most " +
                                   std::to_string(PICTURE_FILE_LIMIT_BYTES) +
                                   " (use fewer dithered areas)");
            else if (auto trouble = roundTrip(file, composed.image, cmap); !trouble.empty())
                problems.push_back(trouble);
        }
        const fs::path out = grafik / (picture->name + ".lbm");
        if (problems.empty() && !writeFile(out, file))
            problems.push_back("cannot write " + out.string());
        if (!problems.empty()) {
            for (const auto& p : problems)
                std::fprintf(stderr, "zalt-art: %s.lbm: %s\n", picture->name.c_str(), p.c_str());
            std::error_code ignored;
            fs::remove(out, ignored);
            ++failures;
            continue;
        }
        if (!previews.empty()) {
            const fs::path previewDir = fs::path(previews) / language;
            fs::create_directories(previewDir);
            writeIndexedPng((previewDir / (picture->name + ".png")).string(), composed.image,
                            composed.colours);
        }
    }
    return failures == 0 ? 0 : 1;
}

const char* baseName(Base base) {
    switch (base) {
        case Base::None:
            return "rectangles only";
        case Base::Layer:
            return "layer background + rectangles";
        case Base::Document:
            return "whole document";
        case Base::Font:
            return "font text art";
    }
    return "";
}

int list(const std::string& only) {
    const Manifest& m = manifest();
    for (const Picture& p : m.pictures) {
        if (!only.empty() && p.name != only) continue;
        std::printf("%s.lbm  from %s  (%s)\n", p.name.c_str(), p.source.c_str(), baseName(p.base));
        for (std::size_t i : m.rectsOf(p.name)) {
            const ManifestRect& r = m.rects[i];
            std::printf("  %-14s (%3d, %3d) %3d x %3d", r.label.c_str(), r.rect.x, r.rect.y,
                        r.rect.width, r.rect.height);
            if (!r.layer.empty())
                std::printf("  <- layer %s at (%d, %d)%s", r.layer.c_str(), r.source.x, r.source.y,
                            r.overBackground ? " over the background" : "");
            std::printf("\n");
        }
    }
    return 0;
}

const char* baseKey(Base base) {
    switch (base) {
        case Base::None:
            return "none";
        case Base::Layer:
            return "layer";
        case Base::Document:
            return "document";
        case Base::Font:
            return "font";
    }
    return "";
}

// Names and labels are ours and plain, but a quote or a backslash must
// still not break the file.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

// One entry a line, in the manifest's order, so that a change to the world
// data shows as a small diff of assets/manifest.json.
int listJson(const std::string& only) {
    const Manifest& m = manifest();
    std::printf("{\n\"pictures\": [\n");
    const char* comma = "";
    for (const Picture& p : m.pictures) {
        if (!only.empty() && p.name != only) continue;
        std::printf("%s  {\"name\": %s, \"source\": %s, \"base\": \"%s\", \"own_palette\": %s}",
                    comma, quoted(p.name).c_str(), quoted(p.source).c_str(), baseKey(p.base),
                    p.ownPalette ? "true" : "false");
        comma = ",\n";
    }
    std::printf("\n],\n\"rects\": [\n");
    comma = "";
    for (const ManifestRect& r : m.rects) {
        if (!only.empty() && r.sheet != only) continue;
        std::printf(
            "%s  {\"sheet\": %s, \"label\": %s, \"x\": %d, \"y\": %d, \"width\": %d, \"height\": "
            "%d, "
            "\"layer\": %s, \"at\": [%d, %d], \"over_background\": %s, \"parent\": %d}",
            comma, quoted(r.sheet).c_str(), quoted(r.label).c_str(), r.rect.x, r.rect.y,
            r.rect.width, r.rect.height, quoted(r.layer).c_str(), r.source.x, r.source.y,
            r.overBackground ? "true" : "false", r.parent);
        comma = ",\n";
    }
    // Every hotspot of the rooms, with a piece or not: the scripts place
    // their furniture by the rectangles the hero clicks on.
    std::printf("\n],\n\"hotspots\": [\n");
    comma = "";
    const zalt::StateBlock& world = zalt::initialStateBlock();
    for (int h = zalt::HOTSPOT_ROOM_FIRST; h < zalt::HOTSPOT_COUNT && only.empty(); ++h) {
        const zalt::Hotspot& s = world.hotspots[static_cast<std::size_t>(h)];
        std::printf(
            "%s  {\"number\": %d, \"x\": %d, \"y\": %d, \"width\": %d, \"height\": %d, \"mask\": "
            "%d, "
            "\"piece\": [%d, %d]}",
            comma, h, s.x, s.y, s.width, s.height, s.showMask, s.pieceX, s.pieceY);
        comma = ",\n";
    }
    std::printf("\n]\n}\n");
    return 0;
}

int icon(const std::string& assets, const std::string& source, const std::string& sizeText,
         const std::string& out) {
    const int size = std::atoi(sizeText.c_str());
    if (size < 1 || size > 1024) return usage();
    Colours colours{};
    if (const auto error = readGpl((fs::path(assets) / "palette.gpl").string(), colours);
        !error.empty()) {
        std::fprintf(stderr, "zalt-art: %s\n", error.c_str());
        return 1;
    }
    IndexedImage art;
    if (const auto error = renderIcon((fs::path(assets) / source).string(), colours, art);
        !error.empty()) {
        std::fprintf(stderr, "zalt-art: %s\n", error.c_str());
        return 1;
    }
    if (art.width > size) {
        std::fprintf(stderr, "zalt-art: %s is larger than %d pixels\n", source.c_str(), size);
        return 1;
    }
    if (!writeIndexedPngSeeThrough(out, iconAtSize(art, size), colours)) {
        std::fprintf(stderr, "zalt-art: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "build" && (argc == 5 || argc == 6))
        return build(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
    if (command == "manifest" && argc >= 3 && std::string(argv[2]) == "--json" && argc <= 4)
        return listJson(argc == 4 ? argv[3] : "");
    if (command == "manifest" && argc <= 3) return list(argc == 3 ? argv[2] : "");
    if (command == "check" && argc == 2) {
        const auto problems = manifestProblems(manifest());
        for (const auto& p : problems) std::fprintf(stderr, "zalt-art: manifest: %s\n", p.c_str());
        return problems.empty() ? 0 : 1;
    }
    if (command == "icon" && argc == 6) return icon(argv[2], argv[3], argv[4], argv[5]);
    return usage();
}
