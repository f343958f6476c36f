// The picture decoder: both forms, the colour map, and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/temp_dir.h"
#include "picture_builder.h"
#include "platform/file_block.h"
#include "platform_fixture.h"

namespace zalt::testing {
namespace {

// Feeds picture files built in memory to decodePicture and compares the pixel buffer and the
// colour table with what should result. PictureTest fills both with marker values first, so a test
// can tell written from unwritten bytes. One parameterised suite expects good files to decode,
// another spoils a good file through a callback and expects failure with the markers intact.
// LoadPictureTest takes the route through real files and loadPicture instead, and needs the
// platform's buffers allocated first.
constexpr std::uint8_t UNTOUCHED = 0xCD;
constexpr std::uint8_t OLD_COLOUR = 0x11;

class PictureTest : public PlatformTest {
  protected:
    // The markers go in after the base SetUp because that one calls resetGame; the test then
    // starts from the marked state whatever the reset wrote.
    void SetUp() override {
        PlatformTest::SetUp();
        dest.pixels.fill(UNTOUCHED);
        std::memset(paletteTable, OLD_COLOUR, sizeof paletteTable);
    }

    bool decode(const Bytes& file) {
        return decodePicture(file.data(), static_cast<std::uint32_t>(file.size()), dest);
    }
    // The decoded picture in the left part of each row, the rest as it was.
    void expectPicture(const TestPicture& picture) const {
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                // Also guards the read below: picture.at does no bounds check, and its pixels stop
                // at the picture's own width and height. For a 16 x 3 picture, (16, 0) must still
                // hold the marker.
                const bool inside = x < picture.width && y < picture.height;
                ASSERT_EQ(dest.at(x, y), inside ? picture.at(x, y) : UNTOUCHED) << x << "," << y;
            }
        }
        for (int i = 0; i < 768; ++i)
            ASSERT_EQ(paletteTable[i], picture.colours[static_cast<std::size_t>(i)] >> 2);
    }
    void expectUntouched() const {
        for (std::uint8_t pixel : dest.pixels) ASSERT_EQ(pixel, UNTOUCHED);
        for (std::uint8_t colour : paletteTable) ASSERT_EQ(colour, OLD_COLOUR);
    }

    // Gives the packer both kinds of run. Up to x = 200 the XOR with x varies neighbouring pixels;
    // beyond that only x / 3 counts, so 201 to 203 are equal and pack as a repeat in the chunky
    // form. Example: (10, 2) gives (15 + 22) ^ 10 = 47. Larger results are cut to a byte by
    // makePicture.
    static int mixed(int x, int y) { return ((x / 3) * 5 + y * 11) ^ (x > 200 ? 0 : x); }

    PictureBuffer dest;
};

struct FormCase {
    const char* what;
    bool chunky;
    int width;
    int height;
};

class PictureFormTest : public PictureTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(PictureFormTest, DecodesEveryPixelAndTheColourMap) {
    const FormCase c = GetParam();
    const TestPicture picture = makePicture(c.chunky, c.width, c.height, mixed);
    ASSERT_TRUE(decode(fileOf(picture)));
    expectPicture(picture);
}

// With no rows the body is empty, yet decoding must succeed: the colours are loaded and all pixels
// keep the marker. The case name becomes part of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, PictureFormTest,
    ::testing::Values(FormCase{"interleaved_full_screen", false, 320, 200},
                      FormCase{"interleaved_narrow", false, 160, 200},
                      FormCase{"interleaved_sixteen_wide_few_rows", false, 16, 3},
                      FormCase{"chunky_full_screen", true, 320, 200},
                      FormCase{"chunky_few_rows", true, 320, 5},
                      FormCase{"no_rows", false, 320, 0}),
    [](const ::testing::TestParamInfo<FormCase>& param) { return std::string(param.param.what); });

TEST_F(PictureTest, ColourMapIsShiftedToSixBits) {
    TestPicture picture = makePicture(false, 16, 1, [](int, int) { return 1; });
    picture.colours[0] = 255;
    picture.colours[1] = 4;
    picture.colours[2] = 3;
    ASSERT_TRUE(decode(fileOf(picture)));
    EXPECT_EQ(paletteTable[0], 63);
    EXPECT_EQ(paletteTable[1], 1);
    EXPECT_EQ(paletteTable[2], 0);
}

TEST_F(PictureTest, ControlByteMinus128RepeatsItsByte129Times) {
    TestPicture picture = makePicture(true, 320, 1, [](int x, int) { return x < 129 ? 9 : x; });
    std::vector<Chunk> chunks = chunksOf(picture);
    // Written by hand because packRow stops at 128 equal bytes and so cannot produce 0x80. The row
    // adds up as 129 repeats of 9, then 128 literals (control 127) for x = 129 to 256, then 63
    // literals (control 62) to x = 319: 320 in all.
    Bytes body = {0x80, 9, 127};
    for (int x = 129; x < 257; ++x) body.push_back(static_cast<std::uint8_t>(x));
    body.push_back(62);
    for (int x = 257; x < 320; ++x) body.push_back(static_cast<std::uint8_t>(x));
    chunks[2].data = body;
    ASSERT_TRUE(decode(formFile("PBM ", chunks)));
    expectPicture(picture);
}

TEST_F(PictureTest, OtherChunksAreSteppedOver) {
    const TestPicture picture = makePicture(false, 32, 4, mixed);
    std::vector<Chunk> chunks = chunksOf(picture);
    // Inserted from the back so the earlier positions stay valid; the order becomes ANNO, BMHD,
    // CRNG, CMAP, DPPS, BODY. The added lengths 11, 7 and 3 are odd, so formFile adds a pad byte
    // to each that the decoder must step over too.
    chunks.insert(chunks.begin() + 2, Chunk{"DPPS", Bytes(11, 0x42)});
    chunks.insert(chunks.begin() + 1, Chunk{"CRNG", Bytes(7, 'B')});
    chunks.insert(chunks.begin(), Chunk{"ANNO", Bytes{'B', 'M', 'H'}});
    ASSERT_TRUE(decode(formFile("ILBM", chunks)));
    expectPicture(picture);
}

// A file the decoder cannot take whole leaves the buffer and the colours alone.
struct DamageCase {
    const char* what;
    bool chunky;
    int width;
    int height;
    // Edits either the chunks or the finished bytes. An edit to the chunks takes effect only with
    // rebuild set; an edit to the file needs it clear, or the rebuild overwrites it.
    void (*damage)(std::vector<Chunk>& chunks, Bytes& file);
    bool rebuild;  // the file is made from the chunks after damage
};

class DamagedPictureTest : public PictureTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPictureTest, LeavesBufferAndColoursAsTheyWere) {
    const DamageCase c = GetParam();
    const TestPicture picture = makePicture(c.chunky, c.width, c.height, mixed);
    std::vector<Chunk> chunks = chunksOf(picture);
    Bytes file = formFile(c.chunky ? "PBM " : "ILBM", chunks);
    c.damage(chunks, file);
    if (c.rebuild) file = formFile(c.chunky ? "PBM " : "ILBM", chunks);
    EXPECT_FALSE(decode(file));
    expectUntouched();
}

// Changes only the header and leaves the body packed for the old size. Relies on chunksOf putting
// BMHD first; the cases below likewise use 1 for CMAP and 2 for BODY.
void setSize(std::vector<Chunk>& chunks, int width, int height) {
    chunks[0].data = headerChunkData(width, height);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPictureTest,
    ::testing::Values(
        DamageCase{"no_header", false, 16, 2, [](auto& c, auto&) { c[0].id = "BMHX"; }, true},
        DamageCase{"no_colour_map", false, 16, 2, [](auto& c, auto&) { c[1].id = "CMAQ"; }, true},
        DamageCase{"no_body", false, 16, 2, [](auto& c, auto&) { c[2].id = "BODI"; }, true},
        DamageCase{"colour_map_short", false, 16, 2, [](auto& c, auto&) { c[1].data.resize(765); },
                   true},
        DamageCase{"colour_map_length_past_end", false, 16, 2,
                   [](auto& c, auto&) { c[1].declaredLength = 0xFFFE; }, true},
        DamageCase{"width_over_320", false, 16, 2, [](auto& c, auto&) { setSize(c, 336, 2); },
                   true},
        DamageCase{"width_not_multiple_of_16", false, 16, 2,
                   [](auto& c, auto&) { setSize(c, 8, 2); }, true},
        DamageCase{"height_over_200", false, 16, 2, [](auto& c, auto&) { setSize(c, 16, 201); },
                   true},
        DamageCase{"chunky_not_320_wide", true, 320, 2, [](auto& c, auto&) { setSize(c, 160, 2); },
                   true},
        DamageCase{"literal_past_plane_row", false, 16, 1,
                   [](auto& c, auto&) {
                       // Control 2 announces three literals, but a plane row 16 pixels wide holds
                       // two bytes.
                       c[2].data = {2, 1, 2, 3};
                   },
                   true},
        DamageCase{"repeat_past_plane_row", false, 16, 1,
                   [](auto& c, auto&) {
                       // 0xFE is -2 as a signed byte, so it repeats 1 - (-2) = 3 times, again one
                       // byte too many for the row.
                       c[2].data = {0xFE, 1};
                   },
                   true},
        DamageCase{"run_past_pixel_row", true, 320, 2,
                   [](auto& c, auto&) { c[2].data = {0x81, 1, 0x81, 1, 0x81, 1}; }, true},
        DamageCase{"body_one_byte_short", false, 160, 10, [](auto&, auto& f) { f.pop_back(); },
                   false},
        DamageCase{"body_one_run_short", true, 320, 2,
                   [](auto& c, auto&) { c[2].data.resize(c[2].data.size() - 2); }, true},
        DamageCase{
            "body_beyond_the_file_limit", false, 16, 2,
            [](auto& c,
               auto&) { c.insert(c.begin() + 2, Chunk{"FILL", Bytes(PICTURE_FILE_LIMIT, 0)}); },
            true},
        DamageCase{"empty", false, 16, 2, [](auto&, auto& f) { f.clear(); }, false},
        DamageCase{"form_header_only", false, 16, 2, [](auto&, auto& f) { f.resize(11); }, false}),
    [](const ::testing::TestParamInfo<DamageCase>& param) {
        return std::string(param.param.what);
    });

// Every cut-off file fails whole and reads only its own bytes (the sanitizer
// build checks the reads: each cut is a buffer of its own).
TEST_F(PictureTest, EveryTruncationFails) {
    const TestPicture picture = makePicture(false, 32, 3, mixed);
    const Bytes file = fileOf(picture);
    // The cuts keep the lengths declared for the whole file. They share one dest, so the single
    // check after the loop covers them all, and the full decode at the end shows that the cutting
    // caused the failures.
    for (std::size_t size = 0; size < file.size(); ++size) {
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        ASSERT_FALSE(decode(cut)) << size;
    }
    expectUntouched();
    ASSERT_TRUE(decode(file));
    expectPicture(picture);
}

class LoadPictureTest : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        ASSERT_TRUE(allocateBuffers());
        dest.pixels.fill(UNTOUCHED);
    }
    // GoogleTest runs this even when the assertion in SetUp fails, so freeBuffers can follow an
    // unsuccessful allocateBuffers.
    void TearDown() override {
        freeBuffers();
        InTempDir::TearDown();
    }
    PictureBuffer dest;
};

// The decoder gets the bytes actually read: a short file is not completed by
// what an earlier, longer file left in the file buffer.
TEST_F(LoadPictureTest, DecodesOnlyTheBytesRead) {
    std::filesystem::create_directory("grafik");
    const TestPicture picture = makePicture(false, 320, 20, [](int x, int y) { return x * y; });
    const Bytes file = fileOf(picture);
    writeBytes("grafik/ganz.lbm", file);
    // Same bytes as the long file minus the last 40, so the missing tail is exactly what the
    // earlier load could have left behind. The long file must therefore be loaded first.
    writeBytes("grafik/kurz.lbm", Bytes(file.begin(), file.end() - 40));
    ASSERT_TRUE(loadPicture("grafik\\ganz.lbm", dest));
    // 319 * 19 = 6061, which is 173 as a byte and differs from the marker 205, so the fill alone
    // cannot satisfy this.
    EXPECT_EQ(dest.at(319, 19), picture.at(319, 19));
    // The successful load painted the buffer; without a new fill the last check could not show
    // that the two failed loads wrote nothing.
    dest.pixels.fill(UNTOUCHED);
    EXPECT_FALSE(loadPicture("grafik\\kurz.lbm", dest));
    EXPECT_FALSE(loadPicture("grafik\\fehlt.lbm", dest));
    for (std::uint8_t pixel : dest.pixels) ASSERT_EQ(pixel, UNTOUCHED);
}

}  // namespace
}  // namespace zalt::testing
