// Pictures come as interleaved bit-plane ("ILBM") or chunky ("PBM ") files with
// a 256-colour map and a run-length packed body. A file is outside input: the
// body is first unpacked into nothing, and only a file that decodes whole
// within its bytes and the picture's limits touches the buffer and the colours.
#include "platform/picture.h"

#include <cstring>

#include "host/host.h"
#include "platform/file_block.h"

namespace zalt {

std::uint8_t paletteTable[768];

namespace {

constexpr std::uint32_t FORM_HEADER = 12;
constexpr std::uint32_t CHUNK_HEADER = 8;
constexpr std::uint32_t COLOUR_MAP_BYTES = 768;
constexpr int PLANES = 8;

struct FileImage {
    const std::uint8_t* bytes;
    std::uint32_t size;

    bool holds(std::uint32_t position, std::uint32_t count) const {
        return position <= size && count <= size - position;
    }
    bool idAt(std::uint32_t position, const char* id) const {
        return holds(position, 4) && std::memcmp(bytes + position, id, 4) == 0;
    }
    unsigned word(std::uint32_t position) const {
        return static_cast<unsigned>(bytes[position] << 8 | bytes[position + 1]);
    }
    // The first position from `from` on, in steps of 2, where the chunk `id`
    // starts with at least `needed` bytes behind its identifier; 0 if none.
    std::uint32_t findChunk(std::uint32_t from, const char* id, std::uint32_t needed) const {
        for (std::uint32_t at = from; holds(at, needed); at += 2) {
            if (idAt(at, id)) return at;
        }
        return 0;
    }
};

struct PictureLayout {
    bool chunky = false;
    int width = 0;
    int height = 0;
    const std::uint8_t* colourMap = nullptr;
    const std::uint8_t* body = nullptr;
    const std::uint8_t* end = nullptr;
};

bool withinLimits(const PictureLayout& layout) {
    if (layout.height > SCREEN_HEIGHT) return false;
    if (layout.chunky) return layout.width == SCREEN_WIDTH;
    return layout.width % 16 == 0 && layout.width <= SCREEN_WIDTH;
}

bool findLayout(const FileImage& file, PictureLayout& layout) {
    if (!file.holds(0, FORM_HEADER)) return false;
    layout.chunky = file.idAt(8, "PBM ");
    const std::uint32_t header = file.findChunk(FORM_HEADER, "BMHD", CHUNK_HEADER + 4);
    if (header == 0) return false;
    layout.width = static_cast<int>(file.word(header + 8));
    layout.height = static_cast<int>(file.word(header + 10));
    const std::uint32_t colours =
        file.findChunk(header + 4, "CMAP", CHUNK_HEADER + COLOUR_MAP_BYTES);
    if (colours == 0) return false;
    const unsigned colourBytes = file.word(colours + 6);  // the length's low 16 bits
    if (colourBytes < COLOUR_MAP_BYTES) return false;
    layout.colourMap = file.bytes + colours + CHUNK_HEADER;
    const std::uint32_t body =
        file.findChunk(colours + CHUNK_HEADER + colourBytes, "BODY", CHUNK_HEADER);
    if (body == 0) return false;
    layout.body = file.bytes + body + CHUNK_HEADER;
    layout.end = file.bytes + file.size;
    return withinLimits(layout);
}

// Unpacks exactly `due` bytes of one row, handing each to put(index, byte).
// false when a run crosses the row's end or the data ends first.
template <typename Put>
bool unpackRow(const std::uint8_t*& in, const std::uint8_t* end, int due, Put put) {
    int produced = 0;
    while (produced < due) {
        if (in == end) return false;
        const int control = static_cast<std::int8_t>(*in++);
        if (control >= 0) {
            const int length = control + 1;
            if (length > due - produced || end - in < length) return false;
            for (int i = 0; i < length; ++i) put(produced + i, in[i]);
            in += length;
            produced += length;
        } else {
            const int length = 1 - control;
            if (length > due - produced || in == end) return false;
            const std::uint8_t repeated = *in++;
            for (int i = 0; i < length; ++i) put(produced + i, repeated);
            produced += length;
        }
    }
    return true;
}

// The body into dest, or with no dest only checked.
bool unpackBody(const PictureLayout& layout, PictureBuffer* dest) {
    const std::uint8_t* in = layout.body;
    for (int y = 0; y < layout.height; ++y) {
        std::uint8_t* row = dest != nullptr ? &dest->at(0, y) : nullptr;
        if (layout.chunky) {
            const bool whole =
                unpackRow(in, layout.end, SCREEN_WIDTH, [row](int i, std::uint8_t byte) {
                    if (row != nullptr) row[i] = byte;
                });
            if (!whole) return false;
            continue;
        }
        for (int plane = 0; plane < PLANES; ++plane) {
            const auto bit = static_cast<std::uint8_t>(1u << plane);
            const bool whole =
                unpackRow(in, layout.end, layout.width / 8, [row, bit](int i, std::uint8_t byte) {
                    if (row == nullptr) return;
                    for (int pixel = 0; pixel < 8; ++pixel) {
                        std::uint8_t& value = row[8 * i + pixel];
                        const bool set = (byte & (0x80u >> pixel)) != 0;
                        value = static_cast<std::uint8_t>(set ? value | bit : value & ~bit);
                    }
                });
            if (!whole) return false;
        }
    }
    return true;
}

}  // namespace

void resetPaletteTable() {
    std::memset(paletteTable, 0, sizeof paletteTable);
}

bool decodePicture(const std::uint8_t* file, std::uint32_t size, PictureBuffer& dest) {
    if (file == nullptr) return false;
    const FileImage image{file, size < PICTURE_FILE_LIMIT ? size : PICTURE_FILE_LIMIT};
    PictureLayout layout;
    if (!findLayout(image, layout) || !unpackBody(layout, nullptr)) return false;
    for (std::uint32_t i = 0; i < COLOUR_MAP_BYTES; ++i) {
        paletteTable[i] = static_cast<std::uint8_t>(layout.colourMap[i] >> 2);
    }
    unpackBody(layout, &dest);
    return true;
}

bool loadPicture(const char* name, PictureBuffer& dest) {
    const long count = host::readFileCount(name, buffers.fileBuffer, PICTURE_FILE_LIMIT);
    if (count < 0) return false;
    return decodePicture(buffers.fileBuffer, static_cast<std::uint32_t>(count), dest);
}

}  // namespace zalt
