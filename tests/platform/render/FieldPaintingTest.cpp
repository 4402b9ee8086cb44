#include "platform/math/Vector.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ChangedAreas.h"
#include "platform/render/backend/PixelPainting.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int fieldSide = 64;
constexpr float discRadius = 20;

/// The field of a disc in the middle of a square, as a glyph's field is made: its edge at the edge level, rising
/// inwards by the levels of a texel for each texel.
std::shared_ptr<std::vector<uint8_t>> discField()
{
    auto levels = std::make_shared<std::vector<uint8_t>>(fieldSide * fieldSide);
    for (int y = 0; y < fieldSide; ++y) {
        for (int x = 0; x < fieldSide; ++x) {
            const float distance = std::hypot(x + 0.5f - fieldSide / 2.0f, y + 0.5f - fieldSide / 2.0f);
            const float level = FieldLook::edgeLevel + (discRadius - distance) * FieldLook::levelsPerTexel;
            (*levels)[y * fieldSide + x] = static_cast<uint8_t>(std::clamp(std::lround(level), 0L, 255L));
        }
    }
    return levels;
}

/// Paints the disc's field as a square of `side` pixels at (x, y), turned by `turn` radians about its middle, into a
/// black canvas, in white, and gives back the canvas's pixels.
Image paintDisc(Canvas& canvas, const Shared<Texture>& field, float side, FieldLook look, float turn = 0,
    Pixel color = {255, 255, 255, 255}, Vec2 corner = {20, 20})
{
    canvas.beginFrame();
    const PixelSize size = canvas.size();
    canvas.setBrush({field.get(), false, Blending::Alpha, {0, 0, size.width, size.height}, look});
    const Vec2 middle = corner + Vec2{side, side} / 2;
    const auto at = [&](float right, float down) {
        const Vec2 offset{(right - 0.5f) * side, (down - 0.5f) * side};
        const Vec2 turned{offset.x * std::cos(turn) - offset.y * std::sin(turn),
            offset.x * std::sin(turn) + offset.y * std::cos(turn)};
        return CanvasVertex{middle.x + turned.x, middle.y + turned.y, color, right, down};
    };
    canvas.addTriangle(at(0, 0), at(1, 0), at(1, 1));
    canvas.addTriangle(at(0, 0), at(1, 1), at(0, 1));
    canvas.endFrame();
    return canvas.readPixels();
}

/// How much of a pixel the white covers, summed over the picture.
double coveredArea(const Image& image)
{
    double area = 0;
    for (const Pixel& pixel : image.pixels())
        area += pixel.g / 255.0;
    return area;
}

// The field is read where it lies, so a canvas in memory keeps no copy of it, and draws its disc the same at every
// size, grown or shrunk by its edge, painted in bands or not.
TEST(FieldPaintingTest, AFieldDrawsItsShapeAtAnySizeGrownOrShrunkByItsEdge)
{
    const Shared<Texture> field = Texture::fromCoverage({fieldSide, fieldSide}, discField());
    struct Case {
        float side;
        float growth;
    };
    for (const Case& each : {Case{32, 0}, Case{64, 0}, Case{200, 0}, Case{200, 4}, Case{200, -6}, Case{64, 8}}) {
        for (const bool inBands : {true, false}) {
            Canvas canvas({260, 260}, inBands);
            const FieldLook look{FieldLook::edgeLevel - each.growth * FieldLook::levelsPerTexel};
            const float radius = (discRadius + each.growth) * each.side / fieldSide;
            const double expected = std::numbers::pi * radius * radius;
            const Image image = paintDisc(canvas, field, each.side, look);
            EXPECT_NEAR(coveredArea(image), expected, expected * 0.03 + 2)
                << each.side << " pixels, grown " << each.growth << (inBands ? ", in bands" : "");
            EXPECT_FALSE(canvas.hasUploaded(*field));
        }
    }
}

TEST(FieldPaintingTest, BandsPaintAFieldAsOneThreadDoes)
{
    const Shared<Texture> field = Texture::fromCoverage({fieldSide, fieldSide}, discField());
    Canvas banded({260, 260}, true);
    Canvas plain({260, 260}, false);
    for (const float turn : {0.0f, 0.4f, 2.0f}) {
        const FieldLook look{100, 24};
        const Image a = paintDisc(banded, field, 180, look, turn, {255, 200, 40, 180});
        const Image b = paintDisc(plain, field, 180, look, turn, {255, 200, 40, 180});
        EXPECT_TRUE(std::ranges::equal(a.pixels(), b.pixels())) << turn;
    }
}

// A canvas that paints only what changed paints a field in part where a square moves over it, and whole once its levels
// change where they lie: every frame as a canvas that paints it whole.
TEST(FieldPaintingTest, ACanvasThatPaintsOnlyChangesPaintsAFieldInPartAsAWholeFrameDoes)
{
    const auto levels = discField();
    const Shared<Texture> field = Texture::fromCoverage({fieldSide, fieldSide}, levels);
    const CanvasRect whole{0, 0, 260, 260};
    const auto paintFrame = [&](Canvas& canvas, float squareX) {
        canvas.beginFrame();
        canvas.setBrush({field.get(), false, Blending::Alpha, whole, FieldLook{100, 24}});
        const auto at = [&](float right, float down) {
            const auto shade = static_cast<uint8_t>(60 + 150 * right);
            return CanvasVertex{20 + 200 * right + 30 * down, 20 + 200 * down, {shade, 200, 40, 220}, right, down};
        };
        canvas.addTriangle(at(0, 0), at(1, 0), at(1, 1));
        canvas.addTriangle(at(0, 0), at(1, 1), at(0, 1));
        canvas.setBrush({nullptr, false, Blending::Alpha, whole});
        const auto corner = [&](float right, float down) {
            return CanvasVertex{squareX + 17 * right, 100 + 23 * down, {40, 40, 255, 160}};
        };
        canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
        canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
        canvas.endFrame();
    };
    Canvas kept({260, 260});
    kept.setPaintsChangesOnly(true);
    for (int step = 0; step < 8; ++step) {
        const bool changesLevels = step == 6;
        if (changesLevels) {
            std::fill(levels->begin() + fieldSide * 20, levels->begin() + fieldSide * 24, uint8_t{255});
            field->repaint();
        }
        const float squareX = 30.0f + 23.5f * step;
        paintFrame(kept, squareX);
        Canvas plain({260, 260});
        paintFrame(plain, squareX);
        EXPECT_TRUE(std::ranges::equal(kept.readPixels().pixels(), plain.readPixels().pixels())) << step;
        if (step > 0 && !changesLevels)
            EXPECT_LT(kept.changedAreas()->pixelCount(), 260 * 260 / 8) << step;
    }
}

// Where the field is inside everywhere, the quad is one flat colour: no pixel on the diagonal is painted twice or
// left out, upright or turned, and nothing outside the quad is touched.
TEST(FieldPaintingTest, TheTwoTrianglesOfAQuadMeetWithoutASeam)
{
    const Shared<Texture> full =
        Texture::fromCoverage({4, 4}, std::make_shared<std::vector<uint8_t>>(16, uint8_t{255}));
    for (const float turn : {0.0f, 0.3f, 0.7853982f}) {
        Canvas canvas({200, 200});
        const Image image = paintDisc(canvas, full, 100, {FieldLook::edgeLevel}, turn, {255, 255, 255, 128}, {50, 50});
        long half = 0;
        long other = 0;
        for (const Pixel& pixel : image.pixels()) {
            if (pixel.r == 0)
                continue;
            ++(pixel.r == 128 ? half : other);
        }
        EXPECT_EQ(other, 0) << turn;
        EXPECT_NEAR(half, 100 * 100, 100 * 4) << turn;
    }
}

// A soft edge fades over more pixels: the disc is as large, but fewer of its pixels are whole.
TEST(FieldPaintingTest, ASoftEdgeFadesOverTheLevelsItIsGiven)
{
    const Shared<Texture> field = Texture::fromCoverage({fieldSide, fieldSide}, discField());
    Canvas canvas({260, 260});
    const auto partial = [](const Image& image) {
        return std::ranges::count_if(image.pixels(), [](const Pixel& pixel) { return pixel.g > 10 && pixel.g < 245; });
    };
    const Image sharp = paintDisc(canvas, field, 200, {FieldLook::edgeLevel});
    const Image soft = paintDisc(canvas, field, 200, {FieldLook::edgeLevel, 4 * FieldLook::levelsPerTexel});
    EXPECT_NEAR(coveredArea(soft), coveredArea(sharp), coveredArea(sharp) * 0.02);
    // One pixel all round, against about four texels of three pixels each.
    EXPECT_GT(partial(soft), 6 * partial(sharp));
}

// A renderer that can neither read the field where it lies nor shade it, as SDL's own software renderer of a window,
// is given the field's coverage in the look asked for, as a picture of its own, made once for each size.
TEST(FieldPaintingTest, ARendererWithoutShadingDrawsAFieldFromItsCoverageInTheLook)
{
    const Shared<Texture> field = Texture::fromCoverage({fieldSide, fieldSide}, discField());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 260, 260, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(surface);
    {
        Canvas canvas(SDL_CreateSoftwareRenderer(surface));
        for (const float growth : {0.0f, 4.0f}) {
            const FieldLook look{FieldLook::edgeLevel - growth * FieldLook::levelsPerTexel};
            const float radius = (discRadius + growth) * 200 / fieldSide;
            const double expected = std::numbers::pi * radius * radius;
            EXPECT_NEAR(coveredArea(paintDisc(canvas, field, 200, look)), expected, expected * 0.03) << growth;
            EXPECT_NEAR(coveredArea(paintDisc(canvas, field, 200, look)), expected, expected * 0.03) << growth;
        }
        EXPECT_FALSE(canvas.hasUploaded(*field));
    }
    SDL_FreeSurface(surface);
}

} // namespace
} // namespace platform
