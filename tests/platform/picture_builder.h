// Builds picture files for the tests: chunks, the run-length packing and the
// two body forms, so each test can make exactly the file that shows a fault.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zalt::testing {

using Bytes = std::vector<std::uint8_t>;

// Packs one row: runs of three or more equal bytes as repeats, the rest as literals.
inline Bytes packRow(const Bytes& row) {
    Bytes out;
    std::size_t i = 0;
    while (i < row.size()) {
        std::size_t same = 1;
        while (i + same < row.size() && same < 128 && row[i + same] == row[i]) ++same;
        if (same >= 3) {
            out.push_back(static_cast<std::uint8_t>(1 - static_cast<int>(same)));
            out.push_back(row[i]);
            i += same;
            continue;
        }
        std::size_t literal = 0;
        while (i + literal < row.size() && literal < 128) {
            const std::size_t at = i + literal;
            if (at + 2 < row.size() && row[at] == row[at + 1] && row[at] == row[at + 2]) break;
            ++literal;
        }
        out.push_back(static_cast<std::uint8_t>(literal - 1));
        out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(i),
                   row.begin() + static_cast<std::ptrdiff_t>(i + literal));
        i += literal;
    }
    return out;
}

inline void putLong(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

struct Chunk {
    std::string id;
    Bytes data;
    long declaredLength = -1;  // the length field, when it is to lie
};

inline Bytes formFile(const std::string& type, const std::vector<Chunk>& chunks) {
    Bytes out;
    // Byte by byte: GCC 12 sees a range insert into the fresh vector as out of bounds.
    const auto putId = [&out](const std::string& id) {
        for (const char c : id) out.push_back(static_cast<std::uint8_t>(c));
    };
    putId("FORM");
    putLong(out, 0);
    putId(type);
    for (const Chunk& chunk : chunks) {
        putId(chunk.id);
        putLong(out, static_cast<std::uint32_t>(chunk.declaredLength >= 0
                                                    ? chunk.declaredLength
                                                    : static_cast<long>(chunk.data.size())));
        out.insert(out.end(), chunk.data.begin(), chunk.data.end());
        if (chunk.data.size() % 2 != 0) out.push_back(0);
    }
    const auto formLength = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(4 + i)] =
            static_cast<std::uint8_t>(formLength >> (24 - 8 * i));
    return out;
}

// A picture to be written: pixels row by row, width x height, and its colours.
struct TestPicture {
    bool chunky = false;
    int width = 320;
    int height = 200;
    Bytes pixels;
    Bytes colours = Bytes(768);

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

template <typename Colour>
TestPicture makePicture(bool chunky, int width, int height, Colour colour) {
    TestPicture picture;
    picture.chunky = chunky;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(static_cast<std::uint8_t>(colour(x, y)));
    }
    for (std::size_t i = 0; i < picture.colours.size(); ++i) {
        picture.colours[i] = static_cast<std::uint8_t>(i * 7);
    }
    return picture;
}

inline Bytes headerChunkData(int width, int height) {
    Bytes data(20, 0);
    data[0] = static_cast<std::uint8_t>(width >> 8);
    data[1] = static_cast<std::uint8_t>(width);
    data[2] = static_cast<std::uint8_t>(height >> 8);
    data[3] = static_cast<std::uint8_t>(height);
    data[8] = 8;   // planes
    data[10] = 1;  // packed
    return data;
}

inline Bytes bodyOf(const TestPicture& picture) {
    Bytes body;
    for (int y = 0; y < picture.height; ++y) {
        if (picture.chunky) {
            const Bytes row(picture.pixels.begin() + y * picture.width,
                            picture.pixels.begin() + (y + 1) * picture.width);
            const Bytes packed = packRow(row);
            body.insert(body.end(), packed.begin(), packed.end());
            continue;
        }
        for (int plane = 0; plane < 8; ++plane) {
            Bytes row(static_cast<std::size_t>(picture.width / 8), 0);
            for (int x = 0; x < picture.width; ++x) {
                if (picture.at(x, y) & (1 << plane))
                    row[static_cast<std::size_t>(x / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
            const Bytes packed = packRow(row);
            body.insert(body.end(), packed.begin(), packed.end());
        }
    }
    return body;
}

// The chunks of a well-formed file, for tests that change one of them.
inline std::vector<Chunk> chunksOf(const TestPicture& picture) {
    return {{"BMHD", headerChunkData(picture.width, picture.height)},
            {"CMAP", picture.colours},
            {"BODY", bodyOf(picture)}};
}

inline Bytes fileOf(const TestPicture& picture) {
    return formFile(picture.chunky ? "PBM " : "ILBM", chunksOf(picture));
}

}  // namespace zalt::testing
