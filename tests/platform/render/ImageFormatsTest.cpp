/*
 * Builds tiny PNG files byte by byte in memory, decodes them with Image::decode and compares the
 * pixels with expected ones. The helpers stack: integers and byte lists go into chunks, and chunks
 * into a whole two by two file, so each case differs just in colour type, rows, palette and
 * transparency. A second test decodes an SVG given as text and looks at one painted and one
 * unpainted pixel.
 */
#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Appends four bytes, highest first, as PNG stores its integers: 2 becomes 0, 0, 0, 2. The shift
// must be signed, since the loop ends when it drops from 0 to -8.
void appendBigEndian(std::string& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

void appendChunk(std::string& png, const char* type, const std::string& data)
{
    // The length counts the data alone, while the checksum below covers the type and the data
    // together.
    appendBigEndian(png, static_cast<uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    appendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

/// A PNG of two rows of two pixels of this colour type, whose rows are given as their bytes, with a palette and a
/// transparency chunk where given.
std::string png(int colourType, const std::vector<std::string>& rows, const std::string& palette = {},
    const std::string& transparency = {})
{
    std::string header;
    appendBigEndian(header, 2);
    appendBigEndian(header, 2);
    // After width and height come 8 bits a sample, the colour type, and zeros for compression,
    // filtering and interlacing.
    header += {8, static_cast<char>(colourType), 0, 0, 0};
    std::string raw;
    // Each row starts with its filter byte; zero means the bytes after it stand unfiltered.
    for (const std::string& row : rows)
        raw += '\0' + row;
    // compressBound gives the most that the packed rows can take. compress then sets packedSize to
    // what it wrote, and the string is cut to that so no padding lands in the chunk.
    std::string packed(compressBound(raw.size()), '\0');
    uLongf packedSize = packed.size();
    compress(
        reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    packed.resize(packedSize);

    std::string file = "\x89PNG\r\n\x1a\n";
    appendChunk(file, "IHDR", header);
    // The order matters to a PNG reader: the palette comes before the transparency that refers to
    // it, and both before the pixel data.
    if (!palette.empty())
        appendChunk(file, "PLTE", palette);
    if (!transparency.empty())
        appendChunk(file, "tRNS", transparency);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});
    return file;
}

// Takes numbers rather than a literal, because a string made from a literal would end at its first
// zero byte.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values)
        text.push_back(static_cast<char>(value));
    return text;
}

struct Stored {
    const char* kind;
    std::string file;
    std::vector<Pixel> pixels;
};

// Red, green, blue and, where the file can say it, a pixel that shows nothing, in each way a PNG can store them.
TEST(ImageFormatsTest, EachWayAPngStoresItsPixelsReadsAsTheSameColours)
{
    const Pixel red{255, 0, 0, 255};
    const Pixel green{0, 255, 0, 255};
    const Pixel blue{0, 0, 255, 255};
    const Pixel shown{10, 20, 30, 255};
    const Pixel clear{10, 20, 30, 0};
    const Pixel black{0, 0, 0, 255};
    // Type 6 has four bytes a pixel, type 2 three, type 3 a palette index and type 0 one grey. The
    // transparency chunk follows the type: for type 2 it names one colour in two bytes a channel,
    // so 0, 10, 0, 20, 0, 30 is (10, 20, 30); for type 3 it lists an alpha for each palette entry,
    // so the last 0 clears entry 3.
    const std::vector<Stored> cases{
        {"colours and coverage",
            png(6, {bytes({255, 0, 0, 255, 0, 255, 0, 255}), bytes({0, 0, 255, 255, 10, 20, 30, 0})}),
            {red, green, blue, clear}},
        {"colours", png(2, {bytes({255, 0, 0, 0, 255, 0}), bytes({0, 0, 255, 10, 20, 30})}), {red, green, blue, shown}},
        {"colours, one of which stands for clear",
            png(2, {bytes({255, 0, 0, 0, 255, 0}), bytes({0, 0, 255, 10, 20, 30})}, {}, bytes({0, 10, 0, 20, 0, 30})),
            {red, green, blue, clear}},
        {"a palette", png(3, {bytes({0, 1}), bytes({2, 3})}, bytes({255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30})),
            {red, green, blue, shown}},
        {"a palette with a clear entry",
            png(3, {bytes({0, 1}), bytes({2, 3})}, bytes({255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30}),
                bytes({255, 255, 255, 0})),
            {red, green, blue, clear}},
        {"greys", png(0, {bytes({0, 128}), bytes({255, 0})}),
            {black, {128, 128, 128, 255}, {255, 255, 255, 255}, black}},
    };
    for (const Stored& stored : cases) {
        const std::optional<Image> image = Image::decode(stored.file);
        ASSERT_TRUE(image) << stored.kind;
        ASSERT_EQ(image->size(), (PixelSize{2, 2})) << stored.kind;
        // Pixels run row by row from the top, so index 2 is the first of the second row.
        for (size_t i = 0; i < stored.pixels.size(); ++i) {
            const Pixel read = image->pixels()[i];
            const Pixel& wanted = stored.pixels[i];
            // A clear pixel's colour is not seen, so it need not be kept.
            if (wanted.a == 0) {
                EXPECT_EQ(read.a, 0) << stored.kind << ", pixel " << i;
                continue;
            }
            EXPECT_TRUE(read == wanted) << stored.kind << ", pixel " << i << ": " << int(read.r) << " " << int(read.g)
                                        << " " << int(read.b) << " " << int(read.a);
        }
    }
}

TEST(ImageFormatsTest, AnSvgReadsAsItsColoursAndItsClearPartsStayClear)
{
    const std::optional<Image> image = Image::decode(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="2" height="2" fill="#00f"/></svg>)");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), (PixelSize{4, 2}));
    const Pixel left = image->pixels()[0];
    // Index 3 ends the top row of four, beyond the rectangle that covers columns 0 and 1.
    const Pixel right = image->pixels()[3];
    EXPECT_TRUE(left == (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(right.a, 0);
}

} // namespace
} // namespace platform
