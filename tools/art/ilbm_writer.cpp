/*
 * Turns an indexed image into the bytes of an ILBM file in memory. Header, colour map and packed
 * body are framed as chunks inside one FORM, whose length is written last because it is known only
 * then. Each pixel row is split into eight one-bit planes, and the packer appends each plane row
 * to the body.
 */
#include "tools/art/ilbm_writer.h"

#include <cassert>
#include <cstring>

namespace zalt::art {
namespace {

// High byte first, whatever the machine's own order: 320 becomes the bytes 1 and 64.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

void putId(std::vector<std::uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}

void putChunk(std::vector<std::uint8_t>& out, const char* id,
              const std::vector<std::uint8_t>& data) {
    putId(out, id);
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // Chunks start at even offsets. The filler byte is not counted in the chunk's own length, but
    // it is in the FORM's.
    if (data.size() % 2 != 0) out.push_back(0);
}

}  // namespace

void packByteRun1(const std::uint8_t* row, std::size_t length, std::vector<std::uint8_t>& out) {
    std::size_t i = 0;
    while (i < length) {
        std::size_t run = 1;
        while (i + run < length && run < 128 && row[i + run] == row[i]) ++run;
        // A pair saves nothing as a run, so it stays in a literal stretch.
        if (run >= 3) {
            // -(run - 1) repeats the next byte run times; -128 is left alone.
            out.push_back(static_cast<std::uint8_t>(257 - run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        // A literal stretch up to the next run of three or 128 bytes.
        std::size_t end = i;
        // The stretch is never empty, because three equal bytes at i would have been taken as a
        // run above. The bytes 5 5 7 7 7 give the literal 1, 5, 5 and then the run 254, 7.
        while (end < length && end - i < 128) {
            if (end + 2 < length && row[end] == row[end + 1] && row[end] == row[end + 2]) break;
            ++end;
        }
        // Lengths 1 to 128 are stored as 0 to 127.
        out.push_back(static_cast<std::uint8_t>(end - i - 1));
        out.insert(out.end(), row + i, row + end);
        i = end;
    }
}

std::vector<std::uint8_t> writeIlbm(const IndexedImage& image,
                                    const std::array<std::uint8_t, 768>& cmap) {
    // A width in steps of 16 makes each plane row a whole and even number of bytes.
    assert(image.width % 16 == 0 && image.width <= 320 && image.height <= 200);
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);

    std::vector<std::uint8_t> header;
    put16(header, width);
    put16(header, height);
    put16(header, 0);     // x
    put16(header, 0);     // y
    header.push_back(8);  // planes
    header.push_back(0);  // no mask
    header.push_back(1);  // ByteRun1
    header.push_back(0);  // pad
    put16(header, 0);     // transparent colour
    header.push_back(5);  // pixel aspect of 320 x 200 on a 4:3 screen
    header.push_back(6);
    put16(header, 320);  // page
    put16(header, 200);

    std::vector<std::uint8_t> body;
    const std::size_t rowBytes = width / 8;
    std::vector<std::uint8_t> plane(rowBytes);
    for (int y = 0; y < image.height; ++y) {
        for (int k = 0; k < 8; ++k) {
            std::memset(plane.data(), 0, rowBytes);
            // Bit k of the index goes to plane k, the leftmost pixel in the highest bit: x = 10
            // sets 0x20 in byte 1. Bits are only or-ed in, so the plane has to be cleared first.
            for (int x = 0; x < image.width; ++x)
                if ((image.at(x, y) >> k) & 1)
                    plane[static_cast<std::size_t>(x / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
            packByteRun1(plane.data(), rowBytes, body);
        }
    }

    std::vector<std::uint8_t> file;
    putId(file, "FORM");
    put32(file, 0);  // filled in below
    putId(file, "ILBM");
    putChunk(file, "BMHD", header);
    putChunk(file, "CMAP", std::vector<std::uint8_t>(cmap.begin(), cmap.end()));
    putChunk(file, "BODY", body);
    // The FORM id and the length field itself do not count, hence 8 less.
    const auto formLength = static_cast<std::uint32_t>(file.size() - 8);
    for (int i = 0; i < 4; ++i)
        file[4 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(formLength >> (24 - 8 * i));
    return file;
}

}  // namespace zalt::art
