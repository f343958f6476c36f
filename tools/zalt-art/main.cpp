// zalt-art: makes the game's pictures from the source art in assets/.
//
//   zalt-art build ASSETS SOURCE GRAFIK [PREVIEWS]
//       makes every picture drawn in SOURCE (a path below ASSETS, such as
//       rooms/haus.svg), checks it and writes GRAFIK/<name>.lbm; with
//       PREVIEWS also a PNG of each for a quick look.
//   zalt-art manifest [SHEET]
//       lists the pictures, their sources and every rectangle with its layer.
//   zalt-art check
//       checks the manifest itself (rectangles inside their sheets, no overlaps).
//   zalt-art icon ASSETS SOURCE SIZE OUT.png
//       makes the desktop icon of SIZE x SIZE pixels from the pixel art in
//       SOURCE (such as icon/zalt-32.svg), in the master palette.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/buffers.h"
#include "platform/picture.h"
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
                 "       zalt-art manifest [SHEET]\n"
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
                return "decodes to other pixels, first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    for (std::size_t i = 0; i < 768; ++i)
        if (zalt::paletteTable[i] != cmap[i] >> 2) return "decodes to another colour map";
    return "";
}

bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
            return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

int build(const std::string& assets, const std::string& source, const fs::path& grafik, const std::string& previews) {
    const Manifest& m = manifest();
    if (const auto problems = manifestProblems(m); !problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "zalt-art: manifest: %s\n", p.c_str());
        return 1;
    }
    const auto pictures = m.picturesFrom(source);
    if (pictures.empty()) {
        std::fprintf(stderr, "zalt-art: warning: no picture of the game is made from %s\n", source.c_str());
        return 0;
    }
    std::string error;
    auto art = Source::open(assets, source, error);
    if (art == nullptr) {
        std::fprintf(stderr, "zalt-art: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& layer : art->unusedLayers(m))
        std::fprintf(stderr, "zalt-art: warning: %s: layer %s is used by no picture\n", source.c_str(), layer.c_str());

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
            for (auto& p : colourMapProblems(composed.colours)) problems.push_back(palettePathOf(assets, *picture) + ": " + p);
        }
        std::vector<std::uint8_t> file;
        if (problems.empty()) {
            const auto cmap = cmapBytes(composed.colours);
            file = writeIlbm(composed.image, cmap);
            if (file.size() > PICTURE_FILE_LIMIT_BYTES)
                problems.push_back(std::to_string(file.size()) + " bytes, the game reads at most " +
                                   std::to_string(PICTURE_FILE_LIMIT_BYTES) + " (use fewer dithered areas)");
            else if (auto trouble = roundTrip(file, composed.image, cmap); !trouble.empty())
                problems.push_back(trouble);
        }
        const fs::path out = grafik / (picture->name + ".lbm");
        if (problems.empty() && !writeFile(out, file)) problems.push_back("cannot write " + out.string());
        if (!problems.empty()) {
            for (const auto& p : problems) std::fprintf(stderr, "zalt-art: %s.lbm: %s\n", picture->name.c_str(), p.c_str());
            std::error_code ignored;
            fs::remove(out, ignored);
            ++failures;
            continue;
        }
        if (!previews.empty()) {
            fs::create_directories(previews);
            writeIndexedPng((fs::path(previews) / (picture->name + ".png")).string(), composed.image, composed.colours);
        }
    }
    return failures == 0 ? 0 : 1;
}

const char* baseName(Base base) {
    switch (base) {
        case Base::None: return "rectangles only";
        case Base::Layer: return "layer background + rectangles";
        case Base::Document: return "whole document";
        case Base::Font: return "font text art";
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
            std::printf("  %-14s (%3d, %3d) %3d x %3d", r.label.c_str(), r.rect.x, r.rect.y, r.rect.width, r.rect.height);
            if (!r.layer.empty())
                std::printf("  <- layer %s at (%d, %d)%s", r.layer.c_str(), r.source.x, r.source.y,
                            r.overBackground ? " over the background" : "");
            std::printf("\n");
        }
    }
    return 0;
}

int icon(const std::string& assets, const std::string& source, const std::string& sizeText, const std::string& out) {
    const int size = std::atoi(sizeText.c_str());
    if (size < 1 || size > 1024) return usage();
    Colours colours{};
    if (const auto error = readGpl((fs::path(assets) / "palette.gpl").string(), colours); !error.empty()) {
        std::fprintf(stderr, "zalt-art: %s\n", error.c_str());
        return 1;
    }
    IndexedImage art;
    if (const auto error = renderIcon((fs::path(assets) / source).string(), colours, art); !error.empty()) {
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
    if (command == "manifest" && argc <= 3) return list(argc == 3 ? argv[2] : "");
    if (command == "check" && argc == 2) {
        const auto problems = manifestProblems(manifest());
        for (const auto& p : problems) std::fprintf(stderr, "zalt-art: manifest: %s\n", p.c_str());
        return problems.empty() ? 0 : 1;
    }
    if (command == "icon" && argc == 6) return icon(argv[2], argv[3], argv[4], argv[5]);
    return usage();
}
