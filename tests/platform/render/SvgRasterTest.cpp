#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/Canvas.h"

#include "platform/base/List.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

namespace platform {
namespace {

constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};

/// Red all over, 100 by 100 at its own size, stored as most art is: under the name of a PNG.
Shared<Texture> redSquare()
{
    return Texture::fromBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#f00"/></svg>)",
        "art/square.png");
}

/// Paints the picture upright, `side` pixels square, and turned a little when `turn` is not 0.
void paintAt(Canvas& canvas, const Texture& picture, float side, float turn = 0)
{
    canvas.beginFrame();
    canvas.setBrush({&picture, false, Blending::Alpha, {0, 0, canvas.size().width, canvas.size().height}});
    const auto corner = [&](float u, float v) {
        return CanvasVertex{20 + u * side - v * turn, 20 + v * side + u * turn, white, u, v};
    };
    canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
    canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
    canvas.endFrame();
}

TEST(SvgRasterTest, OnlyPicturesFromSvgOrPaintedAtAnySizeCanBePaintedAtAnotherSize)
{
    EXPECT_TRUE(redSquare()->isScalable());
    EXPECT_EQ(redSquare()->size(), (PixelSize{100, 100}));
    EXPECT_TRUE(Texture::fromSvg("<svg width='8' height='8'/>", {32, 32})->isScalable());
    EXPECT_FALSE(Texture::fromBytes(Image(4, 4, red).encodePng(), "art/red.png")->isScalable());
    EXPECT_FALSE(Texture::painted({4, 4}, [] { return Image(4, 4, red); })->isScalable());

    const Shared<Texture> edited = redSquare();
    edited->edit().at(0, 0) = white;
    EXPECT_FALSE(edited->isScalable());
}

// A painter of any size is asked for its own size, unless a canvas draws it smaller.
TEST(SvgRasterTest, APictureOfAnySizeIsPaintedAtTheSizeItIsDrawnAt)
{
    List<PixelSize> asked;
    const Shared<Texture> square = Texture::paintedAtAnySize({100, 100}, [&asked](PixelSize raster) {
        asked.push_back(raster);
        return Image(raster.width, raster.height, red);
    });
    EXPECT_TRUE(square->isScalable());
    EXPECT_EQ(square->image().size(), (PixelSize{100, 100}));

    Canvas canvas(Screen::defaultSize);
    paintAt(canvas, *square, 40);
    EXPECT_EQ(canvas.rasterSize(*square), (PixelSize{42, 42}));
    EXPECT_EQ(canvas.readPixels().at(40, 40), red);
    EXPECT_EQ(asked, (List<PixelSize>{{100, 100}, {42, 42}}));
}

// The picture grows with the largest size it is drawn at, in steps, so that a size which animates within a step paints
// nothing anew; it is never painted over its own size times the window's scale against the screen the art is made for.
TEST(SvgRasterTest, APictureIsPaintedAtTheLargestSizeItIsDrawnAtUpToItsOwnTimesTheWindowsScale)
{
    struct Case {
        const char* what;
        PixelSize window;
        std::vector<std::pair<float, float>> draws; // side, turn
        int side;
    };
    const Case cases[] = {
        {"drawn small", Screen::defaultSize, {{40, 0}}, 42},
        {"an animated scale within one step", Screen::defaultSize, {{40, 0}, {40.8f, 0}, {41.5f, 0}, {40.2f, 0}}, 42},
        {"drawn larger later", Screen::defaultSize, {{40, 0}, {80, 0}}, 84},
        {"drawn smaller later", Screen::defaultSize, {{80, 0}, {40, 0}}, 84},
        {"turned", Screen::defaultSize, {{40, 0}, {40, 20}}, 46},
        {"at its own size", Screen::defaultSize, {{40, 0}, {100, 0}}, 100},
        {"larger than its own", Screen::defaultSize, {{300, 0}}, 100},
        {"larger than its own in a larger window", {1920, 1080}, {{300, 0}}, 150},
        {"at its own size in a larger window", {1920, 1080}, {{100, 0}}, 100},
    };
    for (const Case& test : cases) {
        Screen::setSize(test.window);
        Canvas canvas(test.window);
        const Shared<Texture> square = redSquare();
        for (const auto& [side, turn] : test.draws)
            paintAt(canvas, *square, side, turn);
        EXPECT_EQ(canvas.rasterSize(*square), (PixelSize{test.side, test.side})) << test.what;
        // The picture is painted whole, whatever its raster.
        const auto [side, turn] = test.draws.back();
        EXPECT_EQ(
            canvas.readPixels().at(static_cast<int>(20 + (side - turn) / 2), static_cast<int>(20 + (side + turn) / 2)),
            red)
            << test.what;
    }
    Screen::setSize(Screen::defaultSize);
}

// Two sprites that share a picture from SVG, drawn at different sizes, are each painted from the raster of their own
// size: what one shows never depends on whether the other is drawn, nor on which comes first. A glow drawn small
// beneath a machine's symbols once changed how the same glow in the top bar was drawn.
TEST(SvgRasterTest, ASpriteLooksTheSameWhateverSizeTheOthersThatShareItsPictureAreDrawnAt)
{
    const Shared<Texture> glow = Texture::fromBytes(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"><defs><radialGradient id="g" cx="64" cy="64" r="64" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs><circle cx="64" cy="64" r="64" fill="url(#g)"/></svg>)svg",
        "art/shared_glow.png");
    const CanvasRect whole{0, 0, Screen::defaultSize.width, Screen::defaultSize.height};
    const auto draw = [&](Canvas& canvas, float x, float side) {
        canvas.setBrush({glow.get(), false, Blending::Alpha, whole});
        const auto corner = [&](float u, float v) { return CanvasVertex{x + u * side, 20 + v * side, white, u, v}; };
        canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
        canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
    };
    // The small sprite at x 20, 46 pixels square; the large one at x 300.
    const auto smallOne = [&](std::initializer_list<float> otherSides, bool isOtherFirst) {
        Canvas canvas(Screen::defaultSize);
        canvas.beginFrame();
        for (const float side : otherSides) {
            if (isOtherFirst)
                draw(canvas, 300, side);
        }
        draw(canvas, 20, 46);
        for (const float side : otherSides) {
            if (!isOtherFirst)
                draw(canvas, 300, side);
        }
        canvas.endFrame();
        const Image shown = canvas.readPixels();
        Image part(46, 46);
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 46; ++x)
                part.at(x, y) = shown.at(20 + x, 20 + y);
        return part;
    };
    const Image alone = smallOne({}, false);
    EXPECT_NE(alone.at(23, 23), alone.at(2, 23)) << "the glow fades outwards";
    for (const bool isOtherFirst : {true, false}) {
        const Image beside = smallOne({120, 250}, isOtherFirst);
        EXPECT_TRUE(std::ranges::equal(alone.pixels(), beside.pixels()))
            << (isOtherFirst ? "the larger drawn first" : "the larger drawn after");
    }
}

// A size that no draw wants any more is let go half a second after the picture was last drawn at it, where the picture
// is drawn at another: a sprite that shrank keeps only the raster of the size it stays at.
TEST(SvgRasterTest, ASizeNoLongerDrawnIsLetGoSoonWhileThePictureIsDrawnAtAnother)
{
    Canvas canvas(Screen::defaultSize);
    const Shared<Texture> square = redSquare();
    paintAt(canvas, *square, 80);
    paintAt(canvas, *square, 40);
    EXPECT_EQ(canvas.rasterSize(*square), (PixelSize{84, 84}));
    for (int frame = 0; frame < 40; ++frame)
        paintAt(canvas, *square, 40);
    EXPECT_EQ(canvas.rasterSize(*square), (PixelSize{42, 42}));
}

// A sprite that grows over a few frames, as the rays behind a feature's name do, is painted at each step of its size on
// the way, and each step wants rows of a page of its own height. Those it has passed keep no more than the texels of
// the size it has reached: a wild's rays grew to 512 pixels in a dozen frames and held 10 MiB of pages for half a
// second, at the visit's peak. The size drawn stays, and so do sizes that two draws of one frame want.
TEST(SvgRasterTest, ASpriteThatGrowsKeepsFewOfTheSizesItHasPassed)
{
    Canvas canvas(Screen::defaultSize);
    const Shared<Texture> rays = Texture::fromBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512"><rect width="512" height="512" fill="#f00"/></svg>)",
        "art/rays.png");
    int64_t largest = 0;
    for (float side = 64; side < 512; side *= 1.09f) {
        paintAt(canvas, *rays, side);
        largest = std::max(largest, canvas.pageBytes());
    }
    paintAt(canvas, *rays, 512);
    largest = std::max(largest, canvas.pageBytes());
    EXPECT_EQ(canvas.rasterSize(*rays), (PixelSize{512, 512}));
    // Each row of a page takes a memory page: 512 rows of the size reached, as many again of those it passed.
    const int64_t row = sysconf(_SC_PAGESIZE);
    EXPECT_LE(largest, 2 * 514 * row + 1024 * 1024) << "every size passed stayed, 9.1 MiB";
    EXPECT_EQ(canvas.readPixels().at(300, 300), red);

    // Two draws of one frame at two sizes keep both, however large.
    canvas.beginFrame();
    for (const float side : {300.0f, 512.0f}) {
        canvas.setBrush({rays.get(), false, Blending::Alpha, {0, 0, 1280, 720}});
        const auto corner = [&](float u, float v) { return CanvasVertex{20 + u * side, 20 + v * side, white, u, v}; };
        canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
        canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
    }
    canvas.endFrame();
    EXPECT_GE(canvas.pageBytes(), (514 + 300) * row) << "the smaller of the two sizes drawn was let go";
}

// A window keeps its canvas when it is resized, and the pictures from SVG are painted again at the size the new
// window draws them at, also smaller.
TEST(SvgRasterTest, AResizedWindowPaintsItsPicturesAgainAtTheirNewSize)
{
    Canvas canvas(Screen::defaultSize);
    const Shared<Texture> square = redSquare();
    paintAt(canvas, *square, 80);
    paintAt(canvas, *square, 40);
    EXPECT_EQ(canvas.rasterSize(*square), (PixelSize{84, 84}));

    Screen::setSize({640, 360});
    paintAt(canvas, *square, 40);
    EXPECT_EQ(canvas.rasterSize(*square), (PixelSize{42, 42}));
    // Half the window of the art is half its own size at most.
    paintAt(canvas, *square, 100);
    EXPECT_EQ(canvas.rasterSize(*square), (PixelSize{50, 50}));
    Screen::setSize(Screen::defaultSize);
    paintAt(canvas, *square, 100);
    EXPECT_EQ(canvas.rasterSize(*square), (PixelSize{100, 100}));
}

} // namespace
} // namespace platform
