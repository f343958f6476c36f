// Our ILBM writer against the game's own decoder: what we write is what the
// game reads, for the shapes of data that stress the run-length packing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/picture.h"
#include "tools/art/ilbm_writer.h"

namespace zalt::art {
namespace {

// Round-trips index images through writeIlbm and the game's decodePicture, then compares the
// pixels, the palette and the evenness of the file size. Each Fixture supplies a size and a pixel
// function, and rampMap supplies the colour map. Its entries are multiples of 4, so reducing them
// to 6 bits loses nothing: entry 10 is 70 % 64 = 6, stored as 24 and read back as 6. A separate
// test calls packByteRun1 directly to check how a long run is split.
std::array<std::uint8_t, 768> rampMap() {
    std::array<std::uint8_t, 768> cmap{};
    for (std::size_t i = 0; i < 768; ++i) cmap[i] = static_cast<std::uint8_t>((i * 7 % 64) << 2);
    return cmap;
}

struct Fixture {
    const char* name;
    int width, height;
    std::function<std::uint8_t(int x, int y)> pixel;
};

class WriterRoundTrip : public ::testing::TestWithParam<Fixture> {};

TEST_P(WriterRoundTrip, TheGameDecodesExactlyWhatWasWritten) {
    const Fixture& f = GetParam();
    IndexedImage image;
    image.width = f.width;
    image.height = f.height;
    image.pixels.assign(static_cast<std::size_t>(f.width * f.height), 0);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) image.at(x, y) = f.pixel(x, y);
    const auto cmap = rampMap();
    const std::vector<std::uint8_t> file = writeIlbm(image, cmap);

    static PictureBuffer decoded;
    // The buffer is static and shared by all the fixtures. Without this refill, pixels of an
    // earlier picture would remain and the check on the untouched area would mean nothing.
    decoded.pixels.fill(0xA5);
    ASSERT_TRUE(decodePicture(file.data(), static_cast<std::uint32_t>(file.size()), decoded));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // A smaller picture leaves the rest of the buffer as it was.
            const std::uint8_t expected = (x < f.width && y < f.height) ? image.at(x, y) : 0xA5;
            ASSERT_EQ(decoded.at(x, y), expected) << "at (" << x << ", " << y << ")";
        }
    // decodePicture also fills the global paletteTable, which holds 6-bit values where the file
    // holds 8-bit ones.
    for (std::size_t i = 0; i < 768; ++i) ASSERT_EQ(paletteTable[i], cmap[i] >> 2);
    EXPECT_EQ(file.size() % 2, 0u);  // chunks padded to even lengths
}

// The patterns range from rows that are one long repeat (flat, white) to rows with few repeats
// (noise). "pairs" changes value every two pixels, 0x7E 0x7E 0x81 0x81, which is the shortest
// repeat there is. "narrow" and "one row" are smaller than the screen and so reach the 0xA5 branch
// above.
INSTANTIATE_TEST_SUITE_P(
    Pictures, WriterRoundTrip,
    ::testing::Values(
        Fixture{"flat", 320, 200, [](int, int) { return std::uint8_t{0}; }},
        Fixture{"white", 320, 200, [](int, int) { return std::uint8_t{255}; }},
        Fixture{
            "noise", 320, 200,
            [](int x, int y) { return static_cast<std::uint8_t>((x * 7919 + y * 104729) >> 3); }},
        Fixture{"stripes", 320, 200,
                [](int x, int y) { return static_cast<std::uint8_t>((x / 3 + y) % 4 * 60); }},
        Fixture{"pairs", 320, 200,
                [](int x, int) { return static_cast<std::uint8_t>(x / 2 % 2 ? 0x81 : 0x7E); }},
        Fixture{"narrow", 160, 120, [](int x, int y) { return static_cast<std::uint8_t>(x ^ y); }},
        Fixture{"one row", 16, 1, [](int x, int) { return static_cast<std::uint8_t>(x * 16); }}),
    [](const auto& param) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "one row"
        // has to become "one_row".
        std::string name = param.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(ByteRun1, LongRunsAreSplitWithoutTheNoOpCode) {
    std::vector<std::uint8_t> row(300, 9), packed;
    packByteRun1(row.data(), row.size(), packed);
    // 128 + 128 + 44 repeats, each a control byte and a value.
    ASSERT_EQ(packed.size(), 6u);
    // In ByteRun1 a control byte c above 0x80 repeats the next byte 257 - c times: 128 repeats are
    // 0x81 and 44 are 0xD5. 0x80 itself does nothing, so a packer that aimed for 129 repeats would
    // lose the run.
    for (std::size_t i = 0; i < packed.size(); i += 2) {
        EXPECT_NE(packed[i], 0x80);
        EXPECT_EQ(packed[i + 1], 9);
    }
}

}  // namespace
}  // namespace zalt::art
