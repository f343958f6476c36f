// Writes a few well-formed pictures as the decoder fuzzer's first corpus:
// both forms, extra chunks, a run of 129.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/picture_builder.h"

using namespace zalt::testing;

namespace {

void write(const std::string& dir, const char* name, const Bytes& file) {
    std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
}

// Three neighbouring pixels share a value and each row is shifted by 11, so rows hold short runs
// and differ from one another: x = 3, y = 2 gives 5 + 22 = 27.
int mixed(int x, int y) {
    return (x / 3) * 5 + y * 11;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: decoder_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    write(dir, "interleaved.lbm", fileOf(makePicture(false, 32, 3, mixed)));
    write(dir, "chunky.lbm", fileOf(makePicture(true, 320, 2, mixed)));
    const TestPicture plain = makePicture(false, 16, 2, [](int x, int) { return x; });
    std::vector<Chunk> chunks = chunksOf(plain);
    // The later position is filled first, so the second insert needs no adjusted index. Both
    // payloads have odd lengths, 7 and 3, which IFF pads to even.
    chunks.insert(chunks.begin() + 2, Chunk{"CRNG", Bytes(7, 1)});
    chunks.insert(chunks.begin() + 1, Chunk{"DPPS", Bytes(3, 2)});
    write(dir, "extra_chunks.lbm", formFile("ILBM", chunks));
    std::vector<Chunk> run = chunksOf(makePicture(true, 320, 1, [](int, int) { return 9; }));
    // Each 0x80 repeats the 9 for 257 - 128 = 129 pixels, and 61 announces 62 literal bytes: 129 +
    // 129 + 62 = 320, one full row.
    run[2].data = {0x80, 9, 0x80, 9, 61, 9};
    // Five bytes precede the literals, so the resize adds the 61 that are still absent.
    run[2].data.resize(5 + 62, 9);
    write(dir, "long_run.lbm", formFile("PBM ", run));
    return 0;
}
