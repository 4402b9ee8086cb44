#include "platform/render/backend/PixelPainting.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/Canvas.h"
#include "tests/support/PixelDifference.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

using casino::largestChannelDifference;

constexpr PixelSize canvasSize{320, 240};

/// Pictures with every kind of alpha: clear, solid and between, in patches and in single texels.
Shared<Texture> noise(std::mt19937& random, int width, int height)
{
    Image image(width, height);
    const int kind = random() % 3;
    for (Pixel& pixel : image.pixels()) {
        const auto byte = [&] { return static_cast<uint8_t>(random()); };
        const uint8_t alpha = kind == 0 ? 255 : (kind == 1 ? (random() % 2 ? 255 : 0) : byte());
        pixel = {byte(), byte(), byte(), alpha};
    }
    return Texture::fromImage(std::move(image));
}

/// Two triangles from the top left to the bottom right, as the camera cuts an upright rectangle.
void addRectangle(Canvas& canvas, CanvasVertex topLeft, CanvasVertex bottomRight)
{
    const CanvasVertex topRight{bottomRight.x, topLeft.y, topLeft.color, bottomRight.u, topLeft.v};
    const CanvasVertex bottomLeft{topLeft.x, bottomRight.y, topLeft.color, topLeft.u, bottomRight.v};
    canvas.addTriangle(topLeft, topRight, bottomRight);
    canvas.addTriangle(topLeft, bottomRight, bottomLeft);
}

/// One frame of random shapes, the same for a seed on any canvas.
void paintRandomFrame(Canvas& canvas, unsigned seed, const std::vector<Shared<Texture>>& textures)
{
    std::mt19937 random(seed);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto byte = [&] { return static_cast<uint8_t>(random()); };

    canvas.beginFrame();
    canvas.fill({10, 10, 200, 150}, {byte(), byte(), byte(), 255});
    // A picture under it all, so that blending has something to show.
    canvas.setBrush({textures[0].get(), false, Blending::Alpha, {0, 0, canvasSize.width, canvasSize.height}});
    addRectangle(canvas, {0, 0, {255, 255, 255, 255}, 0, 0},
        {float(canvasSize.width), float(canvasSize.height), {255, 255, 255, 255}, 1, 1});

    for (int shape = 0; shape < 60; ++shape) {
        const int choice = random() % 10;
        const Texture* texture = choice == 0 || choice == 8 || (choice == 9 && random() % 2)
            ? nullptr
            : textures[random() % textures.size()].get();
        const CanvasRect clip = random() % 2
            ? CanvasRect{0, 0, canvasSize.width, canvasSize.height}
            : CanvasRect{int(random() % 100), int(random() % 80), 60 + int(random() % 200), 40 + int(random() % 150)};
        canvas.setBrush({texture, random() % 8 == 0, random() % 4 ? Blending::Alpha : Blending::Additive, clip});

        const Pixel tint = random() % 2
            ? Pixel{255, 255, 255, 255}
            : Pixel{byte(), byte(), byte(), static_cast<uint8_t>(random() % 2 ? 255 : byte())};
        const float left = std::round(between(-80, 300));
        const float top = std::round(between(-60, 220));
        // Some unscaled, the rest scaled up or down.
        const bool isUnscaled = texture && random() % 3 == 0;
        const float width = isUnscaled ? texture->width() : std::round(between(1, 400));
        const float height = isUnscaled ? texture->height() : std::round(between(1, 300));
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (!isUnscaled && random() % 2)
            u0 = between(0, 0.5f), v0 = between(0, 0.5f), u1 = between(0.5f, 1), v1 = between(0.5f, 1);
        if (random() % 6 == 0)
            std::swap(u0, u1);
        if (random() % 6 == 0)
            std::swap(v0, v1);
        if (choice == 9) {
            // A turned one, which the renderer paints as triangles, between the rectangles; its corners fall between
            // pixels.
            const float shift = between(-0.7f, 0.7f);
            canvas.addTriangle({left + shift, top, tint, u0, v0},
                {left + width, top + height / 3 + shift, tint, u1, v0},
                {left + width / 4, top + height - shift, {byte(), byte(), byte(), byte()}, u0, v1});
            continue;
        }
        if (choice == 8) {
            // A gradient, whose corners differ in colour.
            const Pixel other{byte(), byte(), byte(), byte()};
            const CanvasVertex corners[] = {{left, top, tint}, {left + width, top, other},
                {left + width, top + height, tint}, {left, top + height, other}};
            canvas.addTriangle(corners[0], corners[1], corners[2]);
            canvas.addTriangle(corners[0], corners[2], corners[3]);
            continue;
        }
        addRectangle(canvas, {left, top, tint, u0, v0}, {left + width, top + height, tint, u1, v1});
    }
    canvas.endFrame();
}

// Painting in bands must give the very pixels of SDL's software renderer for fills, blits scaled and unscaled, tinted,
// mirrored, cut by a clip and reaching past the canvas, blended and added, and for untextured triangles and gradients.
TEST(PixelPaintingTest, BandsPaintWhatTheSoftwareRendererPaints)
{
    std::mt19937 random(7);
    std::vector<Shared<Texture>> textures{noise(random, canvasSize.width, canvasSize.height)};
    for (PixelSize size :
        std::initializer_list<PixelSize>{{1, 1}, {1, 7}, {2, 2}, {5, 3}, {16, 16}, {40, 90}, {97, 61}, {256, 128}})
        textures.push_back(noise(random, size.width, size.height));

    Canvas banded(canvasSize, true);
    Canvas plain(canvasSize, false);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        paintRandomFrame(banded, seed, textures);
        paintRandomFrame(plain, seed, textures);
        ASSERT_EQ(largestChannelDifference(banded.readPixels(), plain.readPixels()), 0) << "frame " << seed;
    }
}

/// Pixels of a picture on a page, at random with every kind of alpha; the top rows all clear, as a glow's edge is.
std::vector<uint32_t> randomTexels(std::mt19937& random, int pitch, int height, int clearRows)
{
    std::vector<uint32_t> texels(static_cast<size_t>(pitch) * height);
    for (size_t i = 0; i < texels.size(); ++i) {
        const uint32_t alpha = i < static_cast<size_t>(pitch) * clearRows ? 0 : (random() % 3 ? 255 : random() % 256);
        texels[i] = alpha << 24 | (random() & 0xffffff);
    }
    return texels;
}

// A picture kept scaled paints the very pixels that scaling it afresh does, in the frame that keeps it and those after,
// whatever part of it is painted: scaled up and down, mirrored, cut by its clip before or after scaling, tinted, added,
// reaching past the target, and with no room left to keep it. A picture whose texels change is scaled anew, and what is
// no longer drawn is let go.
TEST(ScaledPicturesTest, AKeptPictureGivesTheSamePixelsAsAFreshOneAndIsLetGoOnceNoLongerDrawn)
{
    std::mt19937 random(11);
    constexpr int width = 200;
    constexpr int height = 150;
    const std::vector<uint32_t> backdrop = randomTexels(random, width, height, 0);
    // A picture of 60 by 40 at the corner (10, 5) of a page 90 texels wide.
    std::vector<uint32_t> page = randomTexels(random, 90, 50, 12);
    const PixelPlane picture{page.data() + 5 * 90 + 10, 60, 40, 90};

    const CanvasRect whole{0, 0, width, height};
    const auto copyOf = [&](CanvasRect from, CanvasRect place) { return PixelCopy{picture, from, place, whole}; };
    struct Case {
        const char* what;
        PixelCopy copy;
    };
    std::vector<Case> cases{
        {"scaled up", copyOf({0, 0, 60, 40}, {7, 3, 173, 131})},
        {"scaled down", copyOf({0, 0, 60, 40}, {30, 20, 37, 19})},
        {"a part of it, stretched", copyOf({9, 4, 31, 30}, {-20, 10, 260, 90})},
        {"reaching past the target", copyOf({0, 0, 60, 40}, {120, 90, 150, 100})},
    };
    PixelCopy mirrored = copyOf({0, 0, 60, 40}, {15, 12, 140, 97});
    mirrored.mirrorsX = mirrored.mirrorsY = true;
    cases.push_back({"mirrored", mirrored});
    PixelCopy cutFirst = copyOf({0, 0, 60, 40}, {5, 5, 190, 130});
    cutFirst.clip = {33, 21, 101, 77};
    cases.push_back({"cut by its clip, then scaled", cutFirst});
    PixelCopy cutAfter = cutFirst;
    cutAfter.isCutAfterScaling = true;
    cases.push_back({"scaled, then cut by its clip", cutAfter});
    PixelCopy tinted = copyOf({0, 0, 60, 40}, {0, 0, 130, 140});
    tinted.tint = {200, 120, 255, 170};
    cases.push_back({"tinted", tinted});
    PixelCopy added = tinted;
    added.blending = Blending::Additive;
    cases.push_back({"added", added});

    // What a frame paints: all of the picture, or a square of a frame that paints where it changed.
    const std::vector<CanvasRect> parts{whole, {64, 0, 64, 64}, {40, 70, 64, 60}, whole};
    const auto painted = [&](const PixelCopy& copy, const CanvasRect& within, ScaledPictures* kept, int revision) {
        std::vector<uint32_t> pixels = backdrop;
        const PixelPlane target{pixels.data(), width, height, width};
        if (kept)
            paintPixels(target, copy, within, *kept, {7, revision});
        else
            paintPixels(target, copy, within);
        return pixels;
    };
    for (const int64_t room : {ScaledPictures::defaultBytes, int64_t{3 * 64 * 64 * 4}}) {
        for (const Case& each : cases) {
            ScaledPictures kept(room);
            for (size_t frame = 0; frame < parts.size(); ++frame) {
                EXPECT_EQ(painted(each.copy, parts[frame], &kept, 1), painted(each.copy, parts[frame], nullptr, 1))
                    << each.what << ", frame " << frame << ", room for " << room << " bytes";
                kept.endFrame();
            }
            EXPECT_LE(kept.bytes(), room) << each.what;
            EXPECT_EQ(kept.pictureCount(), kept.bytes() > 0 ? 1u : 0u) << each.what;
        }
    }

    // The same picture painted anew in its place, as its revision tells.
    ScaledPictures kept;
    const PixelCopy copy = cases[0].copy;
    for (int frame = 0; frame < 3; ++frame) {
        painted(copy, whole, &kept, 1);
        kept.endFrame();
    }
    EXPECT_GT(kept.bytes(), 0);
    const std::vector<uint32_t> repainted = randomTexels(random, 90, 50, 0);
    std::ranges::copy(repainted, page.begin());
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(painted(copy, whole, &kept, 2), painted(copy, whole, nullptr, 2))
            << "after a change, frame " << frame;
        kept.endFrame();
    }

    // Of a picture drawn in one place alone for a while, the blocks there alone stay.
    const int64_t whenWhole = kept.bytes();
    for (long frame = 0; frame < ScaledPictures::framesKept; ++frame) {
        painted(copy, {20, 20, 10, 10}, &kept, 2);
        kept.endFrame();
    }
    EXPECT_LE(kept.bytes(), ScaledPictures::blockSide * ScaledPictures::blockSide * 4) << "of " << whenWhole;
    EXPECT_EQ(painted(copy, whole, &kept, 2), painted(copy, whole, nullptr, 2)) << "its other blocks scaled anew";
    kept.endFrame();

    // Undrawn for a while, everything kept is let go.
    for (long frame = 0; frame < ScaledPictures::framesKept; ++frame)
        kept.endFrame();
    EXPECT_EQ(kept.bytes(), 0);
    EXPECT_EQ(kept.pictureCount(), 0u);
}

// What a field in one colour covers, kept, paints the very pixels that filtering the field afresh does, in any part of
// it, laid over or added, cut by its clip, sharp or soft; a field in several colours is painted afresh, and what is no
// longer drawn is let go.
TEST(FieldCoverageTest, AKeptCoverageGivesTheSamePixelsAsAFreshFieldAndIsLetGoOnceNoLongerDrawn)
{
    std::mt19937 random(5);
    constexpr int width = 160;
    constexpr int height = 120;
    const std::vector<uint32_t> backdrop = randomTexels(random, width, height, 0);
    // The distance field of a ring, 48 texels a side.
    std::vector<uint8_t> levels(48 * 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const float distance = std::abs(std::hypot(x - 23.5f, y - 23.5f) - 14);
            levels[y * 48 + x] = static_cast<uint8_t>(std::clamp(128 + (4 - distance) * 8, 0.0f, 255.0f));
        }
    }
    const LevelPlane ring{levels.data(), 48, 48, 48};
    const Pixel gold{250, 200, 60, 230};
    const auto fieldOf = [&](CanvasVertex a, CanvasVertex b, CanvasVertex c, FieldLook look) {
        return PixelField{{a, b, c}, ring, {0, 0, width, height}, Blending::Alpha, look};
    };
    struct Case {
        const char* what;
        PixelField field;
    };
    std::vector<Case> cases{
        {"large", fieldOf({10.3f, 5.6f, gold, 0, 0}, {150.2f, 8.1f, gold, 48, 0}, {20.7f, 110.4f, gold, 0, 48}, {128})},
        {"small and soft",
            fieldOf({60.5f, 40.2f, gold, 0, 0}, {83.1f, 40.2f, gold, 48, 0}, {60.5f, 63.9f, gold, 0, 48}, {110, 30})},
        {"turned, past the target",
            fieldOf({-30, 50, gold, 0, 0}, {90, -20, gold, 48, 0}, {120, 140, gold, 48, 48}, {140})},
    };
    PixelField added = cases[0].field;
    added.blending = Blending::Additive;
    cases.push_back({"added", added});
    PixelField clipped = cases[0].field;
    clipped.clip = {30, 20, 70, 50};
    cases.push_back({"cut by its clip", clipped});

    const CanvasRect whole{0, 0, width, height};
    const std::vector<CanvasRect> parts{whole, {64, 0, 64, 64}, {5, 60, 64, 60}, whole};
    const auto painted = [&](const PixelField& field, const CanvasRect& within, FieldCoverage* kept) {
        std::vector<uint32_t> pixels = backdrop;
        const PixelPlane target{pixels.data(), width, height, width};
        if (kept)
            paintPixels(target, field, within, *kept, {3, 1});
        else
            paintPixels(target, field, within);
        return pixels;
    };
    for (const Case& each : cases) {
        FieldCoverage kept;
        for (size_t frame = 0; frame < parts.size(); ++frame) {
            EXPECT_EQ(painted(each.field, parts[frame], &kept), painted(each.field, parts[frame], nullptr))
                << each.what << ", frame " << frame;
            kept.endFrame();
        }
        EXPECT_EQ(kept.coverageCount(), 1u) << each.what;
        for (long frame = 0; frame < FieldCoverage::framesKept; ++frame)
            kept.endFrame();
        EXPECT_EQ(kept.bytes(), 0) << each.what;
    }

    PixelField shaded = cases[0].field;
    shaded.corners[2].color = {40, 90, 255, 255};
    FieldCoverage kept;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(painted(shaded, whole, &kept), painted(shaded, whole, nullptr)) << "in two colours";
        kept.endFrame();
    }
    EXPECT_EQ(kept.coverageCount(), 0u);
}

// Kept coverage makes room as kept pictures do: what the last two frames drew stays, and of the rest the least lately
// drawn goes first.
TEST(FieldCoverageTest, RoomIsMadeByLettingGoOfWhatWasLeastLatelyDrawnButNotOfWhatTheLastTwoFramesDrew)
{
    FieldCoverage kept(100);
    const auto keyOf = [](uint64_t picture) { return FieldCoverage::Key{PixelField{}, PixelSource{picture, 1}}; };
    const auto drawn = [&](uint64_t picture, int bytes) {
        FieldCoverage::Coverage* coverage = kept.find(keyOf(picture));
        if (!coverage || coverage->levels)
            return coverage != nullptr;
        if (!kept.hasRoomFor({0, 0, bytes, 1}))
            return false;
        kept.keep(*coverage, {0, 0, bytes, 1});
        return true;
    };
    // Each is met once before it is kept.
    drawn(1, 40), drawn(2, 40);
    kept.endFrame();
    EXPECT_TRUE(drawn(1, 40));
    kept.endFrame();
    EXPECT_TRUE(drawn(2, 40));
    EXPECT_EQ(kept.bytes(), 80);
    kept.endFrame();
    kept.endFrame();
    // Both are old now: room for a third lets go of the first alone, drawn longest ago.
    drawn(3, 50);
    kept.endFrame();
    EXPECT_TRUE(drawn(3, 50));
    EXPECT_EQ(kept.bytes(), 90);
    EXPECT_EQ(kept.coverageCount(), 2u);
    EXPECT_TRUE(drawn(2, 40)) << "the second was kept";

    // The third and the second were both drawn in this frame, so the first finds no room.
    EXPECT_FALSE(drawn(1, 40));
    EXPECT_EQ(kept.bytes(), 90);
}
} // namespace
} // namespace platform
