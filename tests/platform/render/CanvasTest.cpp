#include "platform/render/backend/Canvas.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/ChangedAreas.h"
#include "platform/render/backend/PixelBands.h"

#include "platform/base/Fault.h"
#include "platform/base/List.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include <unistd.h>

namespace platform {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};

/// A canvas of 200 by 100 pixels, on which quads are painted in plain colour or with a white picture.
class CanvasTest : public testing::Test {
public:
    /// A rectangle of the given colour, painted with one of the textures: none, `white`, or `face`.
    struct Quad {
        int texture = 0;
        CanvasRect area;
        Pixel color;
        /// The whole canvas when empty.
        CanvasRect clip;
        Blending blending = Blending::Alpha;
    };

    void paint(std::initializer_list<Quad> quads) { paint(canvas, quads); }

    void paint(Canvas& target, std::span<const Quad> quads)
    {
        target.beginFrame();
        for (const Quad& quad : quads)
            add(target, quad);
        target.endFrame();
    }

    void add(const Quad& quad) { add(canvas, quad); }

    void add(Canvas& target, const Quad& quad)
    {
        const CanvasRect whole{0, 0, 200, 100};
        const Texture* textures[] = {nullptr, white.get(), face.get()};
        target.setBrush(
            {textures[std::min(quad.texture, 2)], false, quad.blending, quad.clip.isEmpty() ? whole : quad.clip});
        const auto corner = [&](int right, int down) {
            return CanvasVertex{static_cast<float>(quad.area.x + right * quad.area.width),
                static_cast<float>(quad.area.y + down * quad.area.height), quad.color, static_cast<float>(right),
                static_cast<float>(down)};
        };
        target.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
        target.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
    }

    Pixel at(int x, int y) { return canvas.readPixels().at(x, y); }

    /// One frame of each picture drawn whole in a square of `side` pixels, side by side from the top left, in as many
    /// rows as the canvas's width asks.
    void paintSideBySide(const List<Shared<Texture>>& pictures, int side = 8)
    {
        const int perRow = 200 / side;
        canvas.beginFrame();
        for (int i = 0; i < pictures.count(); ++i) {
            canvas.setBrush({pictures[i].get(), false, Blending::Alpha, {0, 0, 200, 100}});
            const auto left = static_cast<float>(side * (i % perRow));
            const auto top = static_cast<float>(side * (i / perRow));
            const auto size = static_cast<float>(side);
            const auto corner = [&](float u, float v) {
                return CanvasVertex{left + u * size, top + v * size, {255, 255, 255, 255}, u, v};
            };
            canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
            canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
        }
        canvas.endFrame();
    }

    /// One frame of `scene`, with a loading screen over the game or not, in which each picture is drawn whole in a
    /// square of 30 pixels, 40 pixels apart from the left.
    void paintSceneFrame(
        const std::string& scene, std::initializer_list<const Texture*> pictures, bool isCovered = false)
    {
        Screen::setCovered(isCovered);
        canvas.enterScene(scene);
        canvas.beginFrame();
        float left = 0;
        for (const Texture* picture : pictures) {
            canvas.setBrush({picture, false, Blending::Alpha, {0, 0, 200, 100}});
            const auto corner = [&](float u, float v) {
                return CanvasVertex{left + u * 30, v * 30, {255, 255, 255, 255}, u, v};
            };
            canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
            canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
            left += 40;
        }
        canvas.endFrame();
    }

    Canvas canvas{PixelSize{200, 100}};
    Shared<Texture> white = Texture::fromImage(Image(4, 4, {255, 255, 255, 255}));
    /// Opaque in a band of rows, as a button's face is, so that it hides what lies beneath only there.
    Shared<Texture> face = Texture::fromImage([] {
        Image banded(8, 8, {255, 255, 255, 255});
        for (int x = 0; x < 8; ++x)
            banded.at(x, 0) = banded.at(x, 7) = Pixel{255, 255, 255, 0};
        return banded;
    }());
};

TEST_F(CanvasTest, ABrushComesBackIntoItsEarlierBatchUnlessWhatCameBetweenTouchesIt)
{
    struct Case {
        const char* what;
        std::initializer_list<Quad> quads;
        int batches;
    };
    const Case cases[] = {
        {"apart", {{0, {0, 0, 20, 20}, red}, {1, {40, 0, 20, 20}, green}, {0, {80, 0, 20, 20}, red}}, 2},
        {"what came between covers only the earlier batch",
            {{0, {0, 0, 20, 20}, red}, {1, {10, 0, 20, 20}, green}, {0, {60, 0, 20, 20}, red}}, 2},
        {"what came between is under the later run",
            {{0, {0, 0, 20, 20}, red}, {1, {40, 0, 20, 20}, green}, {0, {50, 10, 20, 20}, red}}, 3},
        // Rounding may spill a pixel beyond a rectangle's edge, so a neighbour that close keeps its place.
        {"within a pixel", {{0, {0, 0, 20, 20}, red}, {1, {40, 0, 20, 20}, green}, {0, {61, 0, 20, 20}, red}}, 3},
        {"three pictures taking turns",
            {{0, {0, 0, 10, 10}, red}, {1, {0, 50, 10, 10}, green}, {0, {20, 0, 10, 10}, red},
                {1, {20, 50, 10, 10}, green}, {0, {40, 0, 10, 10}, red}, {1, {40, 50, 10, 10}, green}},
            2},
        {"another blending is another brush",
            {{1, {0, 0, 20, 20}, red}, {1, {40, 0, 20, 20}, red, {}, Blending::Additive}, {1, {80, 0, 20, 20}, red}},
            2},
    };
    for (const Case& test : cases) {
        paint(test.quads);
        EXPECT_EQ(canvas.batchCount(), test.batches) << test.what;
    }
}

TEST_F(CanvasTest, OverlappingTrianglesKeepTheirOrder)
{
    paint({{0, {0, 0, 40, 40}, red}, {1, {20, 0, 40, 40}, green}, {0, {40, 0, 40, 40}, red},
        {1, {100, 0, 20, 20}, green}});
    EXPECT_EQ(canvas.batchCount(), 3);
    EXPECT_EQ(at(10, 10), red);
    EXPECT_EQ(at(30, 10), green);
    EXPECT_EQ(at(50, 10), red);
    EXPECT_EQ(at(110, 10), green);
}

TEST_F(CanvasTest, AClipThatCutsNothingOffDoesNotPartBatches)
{
    paint({{0, {0, 0, 20, 20}, red}, {1, {40, 0, 20, 20}, green}, {0, {80, 5, 20, 20}, red, {70, 0, 40, 40}}});
    EXPECT_EQ(canvas.batchCount(), 2);

    paint({{0, {0, 0, 20, 20}, red}, {1, {40, 0, 20, 20}, green}, {0, {80, 5, 20, 20}, red, {70, 0, 20, 40}}});
    EXPECT_EQ(canvas.batchCount(), 3);
    EXPECT_EQ(at(85, 10), red);
    EXPECT_EQ(at(95, 10), black);
}

TEST_F(CanvasTest, TrianglesOutsideTheirClipAreNoBatch)
{
    paint({{1, {0, 0, 20, 20}, red, {100, 0, 50, 50}}});
    EXPECT_EQ(canvas.batchCount(), 0);
    EXPECT_EQ(at(10, 10), black);
}

TEST_F(CanvasTest, AFillIsPaintedInItsTurn)
{
    canvas.beginFrame();
    add({0, {0, 0, 20, 20}, red});
    canvas.fill({0, 0, 200, 50}, green);
    add({0, {40, 0, 20, 20}, red});
    add({1, {100, 0, 20, 20}, red});
    add({0, {140, 0, 20, 20}, red});
    canvas.endFrame();
    EXPECT_EQ(canvas.batchCount(), 3);
    EXPECT_EQ(at(10, 10), green);
    EXPECT_EQ(at(50, 10), red);
    EXPECT_EQ(at(150, 10), red);
}

/// Small pictures share pages, and each is still drawn from its own pixels, up to its edges.
TEST_F(CanvasTest, SmallPicturesShareATexture)
{
    const Shared<Texture> pictures[] = {Texture::fromImage(Image(3, 5, red)), Texture::fromImage(Image(7, 2, green)),
        Texture::fromImage(Image(2048, 8, red))};
    const Pixel white{255, 255, 255, 255};
    const auto paintWith = [&](const Texture& picture, float left, float turn) {
        canvas.setBrush({&picture, false, Blending::Alpha, {0, 0, 200, 100}});
        // Turned a little, the quad is painted as triangles rather than copied.
        const auto corner = [&](float u, float v) {
            return CanvasVertex{left + u * 30 - v * turn, 10 + v * 30 + u * turn, white, u, v};
        };
        canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
        canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
    };
    for (const float turn : {0.0f, 3.0f}) {
        canvas.beginFrame();
        paintWith(*pictures[0], 10, turn);
        paintWith(*pictures[1], 60, turn);
        paintWith(*pictures[0], 110, turn);
        paintWith(*pictures[2], 160, turn);
        canvas.endFrame();
        EXPECT_EQ(canvas.batchCount(), 2) << turn;
        for (const int left : {10, 110})
            for (const auto [x, y] : {std::pair{2, 2}, {25, 25}, {15, 27}})
                EXPECT_EQ(at(left + x, 10 + y), red) << turn << " at " << left + x;
        for (const auto [x, y] : {std::pair{2, 2}, {25, 25}, {15, 27}})
            EXPECT_EQ(at(60 + x, 10 + y), green) << turn << " at " << 60 + x;
        EXPECT_EQ(at(175, 25), red);
    }
}

// A picture that changes within a frame, between two uses that would share a batch, keeps what was painted with it
// before, also when it grows off its page.
TEST_F(CanvasTest, APictureChangedWithinAFrameLeavesWhatWasPaintedBefore)
{
    for (const int side : {4, 512}) {
        const Shared<Texture> picture = Texture::fromImage(Image(4, 4, red));
        canvas.beginFrame();
        canvas.setBrush({picture.get(), false, Blending::Alpha, {0, 0, 200, 100}});
        const auto quad = [&](float left) {
            const auto corner = [&](float u, float v) {
                return CanvasVertex{left + u * 30, 10 + v * 30, {255, 255, 255, 255}, u, v};
            };
            canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
            canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
        };
        quad(10);
        canvas.setBrush({});
        picture->setImage(Image(side, side, green));
        canvas.setBrush({picture.get(), false, Blending::Alpha, {0, 0, 200, 100}});
        quad(100);
        canvas.endFrame();
        EXPECT_EQ(at(25, 25), red) << side;
        EXPECT_EQ(at(115, 25), green) << side;
    }
}

// A page takes only the rows that its pictures fill, and grows as more come, also within a frame: what was painted
// from it before, and the pictures already on it, stay as they were, as on a canvas whose pages are whole from the
// start.
TEST_F(CanvasTest, APageGrowsAsItFillsAndKeepsThePicturesOnIt)
{
    List<Shared<Texture>> pictures;
    for (int i = 0; i < 40; ++i)
        pictures.push_back(Texture::fromImage(Image(200, 200, {static_cast<uint8_t>(6 * i), 80, 200, 255})));
    const auto paintAll = [&](Canvas& onto) {
        onto.beginFrame();
        const auto quad = [&](const Texture& picture, float left, float top) {
            onto.setBrush({&picture, false, Blending::Alpha, {0, 0, 200, 100}});
            const auto corner = [&](float u, float v) {
                return CanvasVertex{left + u * 9, top + v * 9, {255, 255, 255, 255}, u, v};
            };
            onto.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
            onto.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
        };
        for (int i = 0; i < pictures.count(); ++i)
            quad(*pictures[i], static_cast<float>(10 * (i % 20)), static_cast<float>(10 * (i / 20)));
        // From the first row of the page, after it grew twice.
        quad(*pictures[0], 0, 50);
        onto.endFrame();
    };
    paintAll(canvas);
    Canvas wholePages(PixelSize{200, 100}, false);
    paintAll(wholePages);
    const Image grown = canvas.readPixels();
    EXPECT_EQ(grown.pixels().size(), wholePages.readPixels().pixels().size());
    EXPECT_TRUE(std::ranges::equal(grown.pixels(), wholePages.readPixels().pixels()));
    for (int i = 0; i < pictures.count(); ++i)
        EXPECT_EQ(grown.at(10 * (i % 20) + 4, 10 * (i / 20) + 4), (Pixel{static_cast<uint8_t>(6 * i), 80, 200, 255}))
            << i;
    EXPECT_EQ(grown.at(4, 54), (Pixel{0, 80, 200, 255}));
    EXPECT_EQ(canvas.batchCount(), wholePages.batchCount());
}

// Pictures that come and go, as pages of glyphs do, take the places of those let go before them, on a page that a
// lasting picture keeps.
TEST_F(CanvasTest, APictureLetGoLeavesItsPlaceToTheNextOfItsSize)
{
    const Shared<Texture> lasting = Texture::fromImage(Image(600, 600, red));
    const auto quad = [&](const Texture& picture, float left) {
        canvas.setBrush({&picture, false, Blending::Alpha, {0, 0, 200, 100}});
        const auto corner = [&](float u, float v) {
            return CanvasVertex{left + u * 30, 10 + v * 30, {255, 255, 255, 255}, u, v};
        };
        canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
        canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
    };
    for (int round = 0; round < 12; ++round) {
        const Pixel color{static_cast<uint8_t>(20 * round), 100, 50, 255};
        const Shared<Texture> passing = Texture::fromImage(Image(600, 600, color));
        canvas.beginFrame();
        quad(*lasting, 10);
        quad(*passing, 100);
        canvas.endFrame();
        EXPECT_EQ(at(25, 25), red) << round;
        EXPECT_EQ(at(115, 25), color) << round;
        EXPECT_EQ(canvas.pageCount(), 1) << round;
    }
}

/// What so many rows of a page take, each of them `width` texels from the left: a row takes whole memory pages.
int64_t rowsBytes(int rows, int width)
{
    const int64_t memoryPage = sysconf(_SC_PAGESIZE);
    return rows * ((int64_t{width} * 4 + memoryPage - 1) / memoryPage * memoryPage);
}

// A page grows by a step of rows at a time, but takes memory only for the rows that its pictures fill: doubled, it
// would hold a third of its rows empty here, and the rows of its last step below the last picture were counted too.
TEST_F(CanvasTest, APageHoldsLittleMoreThanTheRowsItsPicturesFill)
{
    List<Shared<Texture>> pictures;
    for (int i = 0; i < 24; ++i)
        pictures.push_back(Texture::fromImage(Image(250, 250, {static_cast<uint8_t>(9 * i), 40, 90, 255})));
    paintSideBySide(pictures);
    // Eight pictures with their edges to a shelf of 252 rows, 2,016 of the page's 2,064 pixels across: three shelves,
    // 756 rows.
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(canvas.pageBytes(), rowsBytes(756, 2016));
    EXPECT_EQ(canvas.pageBytesResident(), canvas.pageBytes());
    const Image painted = canvas.readPixels();
    for (int i = 0; i < pictures.count(); ++i)
        EXPECT_EQ(painted.at(8 * i + 4, 4), (Pixel{static_cast<uint8_t>(9 * i), 40, 90, 255})) << i;

    // Once the pictures below the first shelf go, the page gives their rows back, though the first keep it open; the
    // rows come again, as they were, for the next pictures that need them.
    pictures.erase(pictures.begin() + 8, pictures.end());
    paintSideBySide(pictures);
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(canvas.pageBytes(), rowsBytes(252, 2016));
    EXPECT_EQ(canvas.pageBytesResident(), canvas.pageBytes());
    for (int i = 0; i < 16; ++i)
        pictures.push_back(Texture::fromImage(Image(250, 250, {static_cast<uint8_t>(9 * i), 60, 10, 255})));
    paintSideBySide(pictures);
    EXPECT_EQ(canvas.pageBytes(), rowsBytes(756, 2016));
    const Image again = canvas.readPixels();
    for (int i = 8; i < pictures.count(); ++i)
        EXPECT_EQ(again.at(8 * i + 4, 4), (Pixel{static_cast<uint8_t>(9 * (i - 8)), 60, 10, 255})) << i;
}

// Beside the pictures that stay, a row's stretch that the pictures gone have left goes back too: one picture left at
// the start of a shelf kept every row of it across the whole page.
TEST_F(CanvasTest, APageGivesBackWhatThePicturesGoneLeftBesideThoseThatStay)
{
    List<Shared<Texture>> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.push_back(Texture::fromImage(Image(250, 250, {static_cast<uint8_t>(30 * i), 40, 90, 255})));
    paintSideBySide(pictures);
    const int64_t shelf = rowsBytes(252, 2016);
    EXPECT_EQ(canvas.pageBytes(), shelf);
    EXPECT_EQ(canvas.pageBytesResident(), shelf);

    // The first picture, 252 of the row's 2,064 texels, stays: the memory pages that hold nothing of it go back.
    pictures.erase(pictures.begin() + 1, pictures.end());
    paintSideBySide(pictures);
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(canvas.pageBytes(), rowsBytes(252, 252));
    EXPECT_EQ(canvas.pageBytesResident(), canvas.pageBytes());
    EXPECT_EQ(canvas.readPixels().at(4, 4), (Pixel{0, 40, 90, 255}));

    // The next pictures take the places again, as they were.
    for (int i = 1; i < 8; ++i)
        pictures.push_back(Texture::fromImage(Image(250, 250, {static_cast<uint8_t>(30 * i), 60, 10, 255})));
    paintSideBySide(pictures);
    EXPECT_EQ(canvas.pageBytes(), shelf);
    const Image again = canvas.readPixels();
    EXPECT_EQ(again.at(4, 4), (Pixel{0, 40, 90, 255}));
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(again.at(8 * i + 4, 4), (Pixel{static_cast<uint8_t>(30 * i), 60, 10, 255})) << i;
}

// The pictures of the next machine take the places that those of the last one left, also where they are smaller, and
// the places split for them come together again once they go.
TEST_F(CanvasTest, SmallerPicturesFillThePlacesOfLargerOnesLetGo)
{
    const auto pictures = [](int count, int side) {
        List<Shared<Texture>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(Texture::fromImage(Image(side, side, {static_cast<uint8_t>(7 * i), 90, 30, 255})));
        return made;
    };
    // Holds the page while the others come and go.
    const List<Shared<Texture>> lasting = pictures(1, 16);
    const auto withLasting = [&](const List<Shared<Texture>>& others) {
        List<Shared<Texture>> all = lasting;
        all.append(others);
        return all;
    };
    List<Shared<Texture>> large = pictures(10, 250);
    paintSideBySide(withLasting(large), 5);
    const int64_t bytes = canvas.pageBytes();
    large.clear();
    paintSideBySide(lasting, 5);
    // They take fewer rows than the large ones left, and the same each time.
    int64_t smallBytes = 0;
    for (int round = 0; round < 2; ++round) {
        List<Shared<Texture>> small = pictures(36, 120);
        paintSideBySide(withLasting(small), 5);
        EXPECT_EQ(canvas.pageCount(), 1) << round;
        EXPECT_LT(canvas.pageBytes(), bytes) << round;
        if (round == 0)
            smallBytes = canvas.pageBytes();
        EXPECT_EQ(canvas.pageBytes(), smallBytes) << round;
        const Image painted = canvas.readPixels();
        for (int i = 0; i < small.count(); ++i)
            EXPECT_EQ(painted.at(5 * ((i + 1) % 40) + 2, 5 * ((i + 1) / 40) + 2),
                (Pixel{static_cast<uint8_t>(7 * i), 90, 30, 255}))
                << i;
        small.clear();
        paintSideBySide(lasting, 5);
    }
    // Joined again, the places take the large pictures back.
    large = pictures(10, 250);
    paintSideBySide(withLasting(large), 5);
    EXPECT_EQ(canvas.pageBytes(), bytes);
}

// A page's covered memory follows its pictures across screens: the few that the next screen keeps of the last one's,
// scattered over its shelves, had each kept a memory page's stretch of every row it crossed, some 2.6 MiB for 0.2 of
// pictures here; they are packed afresh from the top once the screen has changed.
TEST_F(CanvasTest, APageCoversLittleMoreThanItsPicturesAcrossScreens)
{
    const auto screen = [&](std::string_view name, const List<Shared<Texture>>& pictures) {
        for (int frame = 0; frame < 2; ++frame) {
            canvas.enterScene(name);
            paintSideBySide(pictures, 5);
        }
        // Each picture of 60 by 60 takes 62 by 62 texels with its edges.
        const int64_t held = int64_t{pictures.count()} * 62 * 62 * 4;
        EXPECT_LE(canvas.pageBytes(), held + held / 4 + 512 * 1024) << name;
        EXPECT_EQ(canvas.pageBytesResident(), canvas.pageBytes()) << name;
        const Image painted = canvas.readPixels();
        for (int i = 0; i < pictures.count(); ++i)
            EXPECT_EQ(painted.at(5 * (i % 40) + 2, 5 * (i / 40) + 2), pictures[i]->image().at(30, 30)) << name << i;
    };
    const auto made = [](int count, uint8_t green) {
        List<Shared<Texture>> pictures;
        for (int i = 0; i < count; ++i)
            pictures.push_back(Texture::fromImage(Image(60, 60, {static_cast<uint8_t>(2 * i), green, 30, 255})));
        return pictures;
    };
    const auto everyTenth = [](const List<Shared<Texture>>& pictures) {
        List<Shared<Texture>> kept;
        for (int i = 0; i < pictures.count(); i += 10)
            kept.push_back(pictures[i]);
        return kept;
    };
    const List<Shared<Texture>> lobby = made(120, 10);
    screen("lobby", lobby);
    List<Shared<Texture>> room = everyTenth(lobby);
    room.append(made(40, 90));
    screen("room", room);
    screen("machine", everyTenth(room));
    screen("lobby", lobby);
}

// Leaving a scene lets go of what only it drew as soon as the next one has drawn its first frame, so that the art of
// the scene after takes the places of the last one's rather than new rows; what both draw, or what a scene only skips
// a frame of, stays.
TEST_F(CanvasTest, WhatOnlyTheLastSceneDrewIsLetGoInTheFirstFrameOfTheNext)
{
    const Shared<Texture> lobbyArt = Texture::fromImage(Image(600, 600, red));
    const Shared<Texture> shared = Texture::fromImage(Image(40, 40, green));
    const Shared<Texture> machineArt = Texture::fromImage(Image(600, 600, green));
    paintSceneFrame("lobby", {lobbyArt.get(), shared.get()});
    const int64_t lobbyBytes = canvas.pageBytes();
    // Not drawn for a frame within its scene, a picture is kept.
    paintSceneFrame("lobby", {shared.get()});
    EXPECT_TRUE(canvas.hasUploaded(*lobbyArt));
    paintSceneFrame("lobby", {lobbyArt.get(), shared.get()});

    // Between scenes, only what covers the screen is drawn.
    paintSceneFrame("loading", {shared.get()});
    EXPECT_FALSE(canvas.hasUploaded(*lobbyArt));
    EXPECT_TRUE(canvas.hasUploaded(*shared));
    paintSceneFrame("machine", {shared.get(), machineArt.get()});
    paintSceneFrame("machine", {shared.get()});
    EXPECT_TRUE(canvas.hasUploaded(*machineArt));
    // The machine's art took the rows that the lobby's left; no page grew for it.
    EXPECT_EQ(canvas.pageBytes(), lobbyBytes);
    paintSceneFrame("machine", {machineArt.get()});
    EXPECT_EQ(at(5, 5), green);
}

// A loading screen over a lobby scrolled through a few rows painted its backdrop beside every tile still kept: both
// scenes' art stood on the pages together for the frames before the next scene came in.
TEST_F(CanvasTest, ACoverThatComesOverTheGameIsPaintedInTheRoomOfWhatItHides)
{
    const Shared<Texture> tile = Texture::fromImage(Image(600, 600, green));
    const Shared<Texture> scrolledPast = Texture::fromImage(Image(600, 600, green));
    const Shared<Texture> backdrop = Texture::fromImage(Image(600, 600, red));
    paintSceneFrame("lobby", {scrolledPast.get()});
    paintSceneFrame("lobby", {tile.get()});
    const int64_t lobbyBytes = canvas.pageBytes();
    for (int each = 0; each < 2; ++each) {
        paintSceneFrame("lobby", {backdrop.get()}, true);
        EXPECT_LE(canvas.pageBytes(), lobbyBytes / 2 + lobbyBytes / 8) << "covered frame " << each;
        EXPECT_TRUE(canvas.hasUploaded(*backdrop));
        EXPECT_FALSE(canvas.hasUploaded(*scrolledPast));
        EXPECT_EQ(at(5, 5), red);
    }
    // What the cover hides and is still drawn beneath it is readied there again.
    paintSceneFrame("lobby", {tile.get(), backdrop.get()}, true);
    EXPECT_TRUE(canvas.hasUploaded(*tile));
    paintSceneFrame("lobby", {tile.get()});
    EXPECT_EQ(at(5, 5), green);
    EXPECT_FALSE(canvas.hasUploaded(*backdrop));
    Screen::setCovered(false);
}

// A loading screen's art goes in the first frame after it has covered the game, and the art of the scene that it
// covered, readied beneath it, stays; what was there before the cover and did not show under it went as it came.
TEST_F(CanvasTest, WhatOnlyACoverDrewIsLetGoInTheFirstFrameAfterIt)
{
    const Shared<Texture> cover = Texture::fromImage(Image(600, 600, red));
    const Shared<Texture> light = Texture::fromImage(Image(40, 40, red));
    const Shared<Texture> machineArt = Texture::fromImage(Image(600, 600, green));
    const Shared<Texture> topBar = Texture::fromImage(Image(40, 40, green));
    const Shared<Texture> earlier = Texture::fromImage(Image(40, 40, green));
    paintSceneFrame("machine", {earlier.get(), topBar.get()});
    paintSceneFrame("machine", {topBar.get(), cover.get()});
    for (int each = 0; each < 3; ++each)
        paintSceneFrame("machine", {cover.get(), light.get(), topBar.get(), machineArt.get()}, true);
    EXPECT_TRUE(canvas.hasUploaded(*cover));
    paintSceneFrame("machine", {topBar.get(), machineArt.get()});
    for (const Texture* gone : {cover.get(), light.get(), earlier.get()})
        EXPECT_FALSE(canvas.hasUploaded(*gone));
    for (const Texture* kept : {machineArt.get(), topBar.get()})
        EXPECT_TRUE(canvas.hasUploaded(*kept));
    EXPECT_EQ(at(45, 5), green);
    // Only the first frame after a cover lets go: a picture that later frames leave alone is kept as before.
    paintSceneFrame("machine", {topBar.get()});
    EXPECT_TRUE(canvas.hasUploaded(*machineArt));
    Screen::setCovered(false);
}

/// Draws each picture with its top left at `at` and the given width, in proportion, in one frame.
void drawPictures(Canvas& canvas, std::initializer_list<std::pair<const Texture*, float>> pictures)
{
    canvas.beginFrame();
    for (const auto& [picture, width] : pictures) {
        const float height = width * static_cast<float>(picture->height()) / static_cast<float>(picture->width());
        canvas.setBrush({picture, false, Blending::Alpha, {0, 0, 1280, 720}});
        const auto corner = [&](float u, float v) {
            return CanvasVertex{u * width, v * height, {255, 255, 255, 255}, u, v};
        };
        canvas.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
        canvas.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
    }
    canvas.endFrame();
}

// A slide of 914 by 234 shown 440 wide keeps 457 by 117: the halves of its size while they are no smaller than the
// largest draw, so that it is never drawn from fewer pixels than it is shown with.
TEST(CanvasKeptSizeTest, APictureShownSmallerThanItsFileKeepsTheLargestSizeItIsDrawnAt)
{
    Canvas canvas{PixelSize{1280, 720}};
    Image halves(914, 234, red);
    for (int y = 0; y < 234; ++y) {
        for (int x = 457; x < 914; ++x)
            halves.at(x, y) = green;
    }
    const Shared<Texture> slide = Texture::painted(halves.size(), [halves] { return halves; });
    slide->name = "slide";
    const Shared<Texture> icon = Texture::painted({100, 100}, [] { return Image(100, 100, red); });

    struct Case {
        float width;
        PixelSize kept;
    };
    // Each step draws the slide at a width; what is kept never shrinks while it is kept.
    for (const Case& step :
        {Case{440, {457, 117}}, Case{200, {457, 117}}, Case{458, {914, 234}}, Case{300, {914, 234}}}) {
        drawPictures(canvas, {{slide.get(), step.width}, {icon.get(), 20}});
        EXPECT_EQ(canvas.rasterSize(*slide), step.kept) << "drawn " << step.width << " wide";
    }
    // A small picture is kept as it is: what it would save is less than a decoding costs.
    EXPECT_EQ(canvas.rasterSize(*icon), (PixelSize{100, 100}));

    Canvas fresh{PixelSize{1280, 720}};
    drawPictures(fresh, {{slide.get(), 440}});
    const Image shown = fresh.readPixels();
    EXPECT_EQ(shown.at(100, 50), red);
    EXPECT_EQ(shown.at(340, 50), green);
    // Half the rows; a row of either takes one memory page of the page, whose stretch beside it other pictures take.
    Canvas whole{PixelSize{1280, 720}};
    drawPictures(whole, {{slide.get(), 914}});
    EXPECT_LT(fresh.pageBytes(), whole.pageBytes() * 6 / 10);
}

// A larger window draws the same slide larger, and keeps it larger.
TEST(CanvasKeptSizeTest, AWindowThatDrawsAPictureAtItsSizeKeepsItWhole)
{
    Canvas canvas{PixelSize{1280, 720}};
    const Shared<Texture> backdrop = Texture::painted({960, 540}, [] { return Image(960, 540, green); });
    drawPictures(canvas, {{backdrop.get(), 1280}});
    EXPECT_EQ(canvas.rasterSize(*backdrop), (PixelSize{960, 540}));
}

// Hidden pictures are readied a few milliseconds' worth a frame, so that a scene built behind a cover does not hold up
// the frames that build it; what was uploaded already stays in use even in a frame whose time is spent.
TEST_F(CanvasTest, HiddenPicturesAreReadiedOverSeveralFramesAndThoseReadyStayReady)
{
    constexpr auto paintingTime = std::chrono::milliseconds(2);
    const auto slowPicture = [&] {
        return Texture::painted({8, 8}, [paintingTime] {
            const auto end = std::chrono::steady_clock::now() + paintingTime;
            while (std::chrono::steady_clock::now() < end) {}
            return Image(8, 8, red);
        });
    };
    const std::vector<CanvasVertex> square = {
        {0, 0, {255, 255, 255, 255}, 0, 0}, {8, 0, {255, 255, 255, 255}, 1, 0}, {0, 8, {255, 255, 255, 255}, 0, 1}};
    const Shared<Texture> first = slowPicture();
    List<Shared<Texture>> hidden;
    for (int i = 0; i < 12; ++i)
        hidden.push_back(slowPicture());
    const auto readyingFrame = [&](const std::string& scene) {
        canvas.enterScene(scene);
        canvas.beginFrame();
        canvas.ready(*first, false, square);
        for (const Shared<Texture>& picture : hidden)
            canvas.ready(*picture, false, square);
        canvas.endFrame();
        return std::ranges::count_if(
            hidden, [&](const Shared<Texture>& picture) { return canvas.hasUploaded(*picture); });
    };

    const auto afterFirstFrame = readyingFrame("building");
    EXPECT_TRUE(canvas.hasUploaded(*first));
    EXPECT_LT(afterFirstFrame, 6);
    // In the first frame of a scene, what that frame does not touch is let go: the pictures ready already are touched.
    long frames = 1;
    while (readyingFrame(frames % 2 ? "built" : "building") < hidden.count() && frames < 20)
        ++frames;
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(canvas.hasUploaded(*first));
    EXPECT_EQ(readyingFrame("shown"), hidden.count());
}

// A window's canvas keeps its last frame and paints only where the next one differs: what moved, came, went or is
// painted from a picture that changed. Every frame shows what a canvas painting it whole would.
TEST_F(CanvasTest, ACanvasThatPaintsOnlyChangesShowsWhatAWholeFrameWould)
{
    canvas.setPaintsChangesOnly(true);
    const Quad backdrop{1, {0, 0, 200, 100}, {40, 60, 200, 255}};
    const Quad glass{0, {80, 0, 30, 100}, {255, 255, 255, 90}};
    const auto square = [](int x, Pixel color = red) { return Quad{1, {x, 20, 20, 20}, color}; };
    struct Frame {
        const char* what;
        std::vector<Quad> quads;
        /// A point that must be painted again, and one that must not; none when the whole frame is painted.
        std::optional<std::pair<int, int>> painted;
        std::optional<std::pair<int, int>> kept;
        std::function<void()> before = {};
    };
    const std::vector<Frame> frames{
        {"the first frame", {backdrop, square(10), glass}, {}, {}},
        {"the same frame", {backdrop, square(10), glass}, {}, {{15, 25}}},
        {"a square moved", {backdrop, square(60), glass}, {{15, 25}}, {{160, 80}}},
        {"a square under the glass", {backdrop, square(85), glass}, {{90, 30}}, {{20, 80}}},
        {"a square came", {backdrop, square(85), square(150, green), glass}, {{155, 25}}, {{20, 80}}},
        {"a square went", {backdrop, square(150, green), glass}, {{90, 30}}, {{20, 80}}},
        {"its picture changed", {backdrop, square(150, green), glass}, {{155, 25}}, {},
            [&] { white->setImage(Image(4, 4, {255, 255, 0, 255})); }},
    };
    for (const Frame& frame : frames) {
        if (frame.before)
            frame.before();
        paint(canvas, frame.quads);
        Canvas whole(PixelSize{200, 100});
        paint(whole, frame.quads);
        const Image shown = canvas.readPixels();
        EXPECT_TRUE(std::ranges::equal(shown.pixels(), whole.readPixels().pixels())) << frame.what;

        const ChangedAreas& changed = *canvas.changedAreas();
        const auto isPainted = [&](std::pair<int, int> point) {
            return std::ranges::any_of(changed.areas(),
                [&](const CanvasRect& area) { return area.contains({point.first, point.second, 1, 1}); });
        };
        if (frame.painted)
            EXPECT_TRUE(isPainted(*frame.painted)) << frame.what;
        if (frame.kept)
            EXPECT_FALSE(isPainted(*frame.kept)) << frame.what;
        if (!frame.painted && !frame.kept)
            EXPECT_EQ(changed.pixelCount(), 200 * 100) << frame.what;
    }
}

// Beneath a change, a canvas that paints only changes keeps what the shapes before it painted, square by square, and
// paints on from there: a backdrop under a turning burst is painted once, not each frame. Sparkles that pass beneath,
// a backdrop that changes, shapes that come and go before what is kept: every frame still shows what a whole one would.
TEST_F(CanvasTest, ACanvasThatPaintsOnlyChangesKeepsWhatLiesBeneathThemAndShowsWhatAWholeFrameWould)
{
    canvas.setPaintsChangesOnly(true);
    const auto frameAt = [](int frame) {
        std::vector<Quad> quads;
        quads.push_back({1, {0, 0, 200, 100}, frame < 70 ? Pixel{40, 60, 200, 255} : Pixel{200, 60, 40, 255}});
        // A sparkle beneath the panels for a few frames, and a shape that goes for good before what is kept.
        if (frame >= 40 && frame < 46)
            quads.push_back({0, {20 + frame, 30, 6, 6}, {255, 255, 255, 160}, {}, Blending::Additive});
        if (frame < 30)
            quads.push_back({0, {150, 70, 10, 10}, green});
        for (int panel = 0; panel < 6; ++panel)
            quads.push_back({1, {10 + panel * 30, 10, 26, 70}, {250, 200, 60, 120}});
        // The burst, turning a step each frame, and what stands over it.
        quads.push_back({0, {40 + frame % 9, 20 + frame % 5, 30, 30}, {255, 240, 200, 100}, {}, Blending::Additive});
        quads.push_back({1, {50, 30, 12, 12}, {255, 255, 255, 200}});
        return quads;
    };
    std::vector<int64_t> painted;
    for (int frame = 0; frame < 110; ++frame) {
        const std::vector<Quad> quads = frameAt(frame);
        paint(canvas, quads);
        Canvas whole(PixelSize{200, 100});
        paint(whole, quads);
        ASSERT_TRUE(std::ranges::equal(canvas.readPixels().pixels(), whole.readPixels().pixels())) << "frame " << frame;
        painted.push_back(canvas.shapesPainted());
    }
    // The backdrop and the panels beneath the burst are painted no more, but where a sparkle passes beneath them, or
    // a shape goes from beneath what is kept; after the backdrop changed, the panels are kept again a while later.
    for (const int frame : {2, 35, 108})
        EXPECT_LE(painted[frame], 3) << "the burst and what stands over it, frame " << frame;
    EXPECT_GT(painted[42], 3);
}

// A screen that comes over a canvas holding nothing but its clearing, as a loading screen does at the start, keeps its
// backdrop beneath its turning burst from its second frame, where it would wait half a second to keep more.
TEST_F(CanvasTest, AScreenThatComesOverAnEmptyCanvasKeepsItsBackdropFromItsSecondFrame)
{
    canvas.setPaintsChangesOnly(true);
    paint({});
    std::vector<int64_t> painted;
    for (int frame = 0; frame < 6; ++frame) {
        const std::vector<Quad> quads{{1, {0, 0, 200, 100}, {40, 60, 200, 255}},
            {0, {40 + frame % 3, 20 + frame % 2, 30, 30}, {255, 240, 200, 100}, {}, Blending::Additive},
            {1, {50, 30, 12, 12}, {255, 255, 255, 200}}};
        paint(canvas, quads);
        Canvas whole(PixelSize{200, 100});
        paint(whole, quads);
        ASSERT_TRUE(std::ranges::equal(canvas.readPixels().pixels(), whole.readPixels().pixels())) << "frame " << frame;
        painted.push_back(canvas.shapesPainted());
    }
    // In two squares, the burst, and in one what stands over it; the backdrop, beneath both, is kept.
    for (int frame = 2; frame < 6; ++frame)
        EXPECT_EQ(painted[frame], 3) << "frame " << frame;
}

// What is kept beneath the changes takes memory for the squares kept alone, and gives it back once they keep nothing
// for a while: laid out as the screen's rows, one kept square at 1280x720 held 64 memory pages, and a few of them
// across the screen held all of a frame's size for good.
TEST(CanvasKeptTest, WhatLiesBeneathTheChangesTakesMemoryOnlyForTheSquaresKeptWhileTheyAreKept)
{
    constexpr int width = 1280;
    constexpr int height = 720;
    Canvas canvas(PixelSize{width, height});
    canvas.setPaintsChangesOnly(true);
    const Shared<Texture> white = Texture::fromImage(Image(4, 4, {255, 255, 255, 255}));
    const auto frame = [&](Canvas& target, Pixel backdrop, std::optional<int> step) {
        const auto quad = [&](const CanvasRect& area, Pixel color, Blending blending) {
            target.setBrush({white.get(), false, blending, {0, 0, width, height}});
            const auto corner = [&](int right, int down) {
                return CanvasVertex{static_cast<float>(area.x + right * area.width),
                    static_cast<float>(area.y + down * area.height), color, static_cast<float>(right),
                    static_cast<float>(down)};
            };
            target.addTriangle(corner(0, 0), corner(1, 0), corner(1, 1));
            target.addTriangle(corner(0, 0), corner(1, 1), corner(0, 1));
        };
        target.beginFrame();
        quad({0, 0, width, height}, backdrop, Blending::Alpha);
        // Two bursts turning over the backdrop: one within a square, one in the part square at the foot.
        if (step) {
            quad({10 + *step % 5, 10 + *step % 3, 30, 30}, {255, 240, 200, 100}, Blending::Additive);
            quad({1230 + *step % 4, 705 + *step % 3, 20, 12}, {255, 240, 200, 100}, Blending::Additive);
        }
        target.endFrame();
    };
    const auto showsAsWhole = [&](Pixel backdrop, std::optional<int> step) {
        Canvas whole(PixelSize{width, height});
        frame(whole, backdrop, step);
        return std::ranges::equal(canvas.readPixels().pixels(), whole.readPixels().pixels());
    };

    constexpr Pixel blue{40, 60, 200, 255};
    for (int step = 0; step < 8; ++step)
        frame(canvas, blue, step);
    EXPECT_TRUE(showsAsWhole(blue, 7));
    constexpr int64_t square = int64_t{PixelBands::keptSide} * PixelBands::keptSide * 4;
    // The part square at the foot, 16 rows of 64 pixels, takes a quarter of a whole one.
    EXPECT_GT(canvas.keptBytes(), 0);
    EXPECT_LE(canvas.keptBytes(), square + square / 4) << "the two squares beneath the bursts";

    // The bursts go and the backdrop changes: nothing is kept, and in a while the memory goes back.
    constexpr Pixel brown{200, 60, 40, 255};
    for (int still = 0; still <= PixelBands::framesBeforeGivingBackASquare; ++still)
        frame(canvas, brown, std::nullopt);
    EXPECT_TRUE(showsAsWhole(brown, std::nullopt));
    EXPECT_EQ(canvas.keptBytes(), 0);

    // Kept again, it shows as a whole frame would.
    for (int step = 0; step < 4; ++step)
        frame(canvas, brown, step);
    EXPECT_TRUE(showsAsWhole(brown, 3));
    EXPECT_GT(canvas.keptBytes(), 0);
    EXPECT_LE(canvas.keptBytes(), square + square / 4);
}

// A screen that covers the game, as a loading screen does, paints what it changes on one thread however much of the
// window that is, since only one thread keeps the pictures that it scales from frame to frame; another screen whose
// changes take most of the window shares them out among the threads, which scale each picture afresh.
TEST_F(CanvasTest, AScreenThatCoversTheGamePaintsItsChangesOnOneThreadAndKeepsWhatItScales)
{
    std::vector<uint32_t> target(200 * 100);
    std::vector<uint32_t> picture(16 * 16, 0xff8040c0u);
    const PixelPlane plane{target.data(), 200, 100, 200};
    const PixelPlane source{picture.data(), 16, 16, 16};
    for (const bool isCovered : {false, true}) {
        Screen::setCovered(isCovered);
        PixelBands bands(plane, 4);
        bands.setKeepsFrames(true);
        for (int frame = 0; frame < 4; ++frame) {
            bands.beginFrame();
            bands.add(PixelFill{{0, 0, 200, 100}, black, Blending::Alpha, true});
            // A turning light over most of the canvas, and a picture scaled over it.
            bands.add(PixelFill{{frame * 4, 0, 180, 100}, {255, 240, 200, 60}});
            bands.setSource({7, 1});
            bands.add(PixelCopy{source, {0, 0, 16, 16}, {20, 20, 120, 60}, {0, 0, 200, 100}});
            bands.finishFrame();
        }
        EXPECT_EQ(bands.scaledPictures().pictureCount(), isCovered ? 1u : 0u) << "covered " << isCovered;
    }
    Screen::setCovered(false);
}

// What frames keep of the pictures that they scale and the texts that they cover stays within a screen's worth, four
// bytes a pixel and one, where a lobby at rest kept up to 8 MiB of pictures; and what a screen gone kept goes in the
// first frame of the next, where it stayed for 60 frames more.
TEST_F(CanvasTest, WhatFramesKeepOfScaledPicturesFitsTheScreenAndGoesWithIt)
{
    std::vector<uint32_t> target(200 * 100);
    std::vector<uint32_t> picture(16 * 16, 0xff8040c0u);
    const PixelPlane plane{target.data(), 200, 100, 200};
    const PixelPlane source{picture.data(), 16, 16, 16};
    Screen::setCovered(true);
    PixelBands bands(plane, 4);
    bands.setKeepsFrames(true);
    EXPECT_EQ(bands.scaledPictures().mostBytes(), 200 * 100 * 4);
    EXPECT_EQ(bands.fieldCoverage().mostBytes(), 200 * 100);
    const auto frame = [&](int index, std::initializer_list<uint64_t> pictures) {
        bands.beginFrame();
        bands.add(PixelFill{{0, 0, 200, 100}, black, Blending::Alpha, true});
        bands.add(PixelFill{{index * 4, 0, 180, 100}, {255, 240, 200, 60}});
        for (const uint64_t each : pictures) {
            bands.setSource({each, 1});
            const int left = static_cast<int>(each) * 50;
            bands.add(PixelCopy{source, {0, 0, 16, 16}, {left, 20, 40, 60}, {0, 0, 200, 100}});
        }
        bands.finishFrame();
    };
    for (int index = 0; index < 4; ++index)
        frame(index, {1, 2, 3});
    EXPECT_EQ(bands.scaledPictures().pictureCount(), 3u);
    EXPECT_LE(bands.scaledPictures().bytes(), bands.scaledPictures().mostBytes());
    // Another screen: only what its first frame draws stays.
    bands.setNewScreen();
    frame(4, {2});
    EXPECT_EQ(bands.scaledPictures().pictureCount(), 1u);
    frame(5, {1, 2});
    frame(6, {1, 2});
    EXPECT_EQ(bands.scaledPictures().pictureCount(), 2u) << "a frame that is no new screen keeps what it left";
    Screen::setCovered(false);
}

// A frame that is not shown leaves the canvas as the last one shown, and the next shown is compared with that: what
// moved in the frame between is painted where it was and where it is now.
TEST_F(CanvasTest, AFrameNotShownIsNotPaintedAndTheNextIsComparedWithTheLastShown)
{
    canvas.setPaintsChangesOnly(true);
    const auto frameWith = [](int x) {
        return std::vector<Quad>{{0, {0, 0, 200, 100}, black}, {0, {x, 40, 10, 10}, red}};
    };
    paint(canvas, frameWith(10));
    paint(canvas, frameWith(10));
    const Image shown = canvas.readPixels();
    canvas.beginFrame();
    for (const Quad& quad : frameWith(60))
        add(quad);
    canvas.endFrame(false);
    EXPECT_TRUE(std::ranges::equal(canvas.readPixels().pixels(), shown.pixels()));
    EXPECT_TRUE(canvas.changedAreas()->isEmpty());

    paint(canvas, frameWith(120));
    Canvas whole(PixelSize{200, 100});
    paint(whole, frameWith(120));
    EXPECT_TRUE(std::ranges::equal(canvas.readPixels().pixels(), whole.readPixels().pixels()));
    EXPECT_EQ(at(15, 45), black) << "where the square stood when last shown";
}

// What a later opaque picture covers cannot be seen to change, and is neither painted nor sent to the display.
TEST_F(CanvasTest, AChangeBeneathAnOpaquePictureIsNotPainted)
{
    canvas.setPaintsChangesOnly(true);
    for (int frame = 0; frame < 4; ++frame) {
        const std::vector<Quad> quads{{0, {0, 0, 200, 100}, black}, {0, {60 + frame * 3, 40, 10, 10}, red},
            {1, {50, 30, 60, 40}, {200, 200, 255, 255}}};
        paint(canvas, quads);
        Canvas whole(PixelSize{200, 100});
        paint(whole, quads);
        EXPECT_TRUE(std::ranges::equal(canvas.readPixels().pixels(), whole.readPixels().pixels())) << frame;
        if (frame > 0)
            EXPECT_TRUE(canvas.changedAreas()->isEmpty()) << frame;
    }
}

// A screen's pieces mostly stand still while a few move every frame, and now and then a panel fades or slides out, a
// panel goes as another comes in its place in the same frame, or a piece moves and fades at once: over long runs of
// such frames, with what lies beneath the changes kept and kept anew, every frame shows what a whole one would.
TEST_F(CanvasTest, ACanvasThatPaintsOnlyChangesShowsWhatAWholeFrameWouldOverPanelsThatComeAndGo)
{
    canvas.setPaintsChangesOnly(true);
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 draw(seed);
        const auto upTo = [&](int most) { return static_cast<int>(draw() % static_cast<unsigned>(most + 1)); };
        // Opaque pictures, pictures opaque in a band of rows, and plain colours laid over or added; some cut to a
        // clip, as a scrolled list's rows are.
        const auto anyPanel = [&] {
            const int kind = upTo(3);
            const auto channel = [&] { return static_cast<uint8_t>(upTo(255)); };
            const CanvasRect clip =
                upTo(3) == 0 ? CanvasRect{upTo(100), upTo(50), 20 + upTo(100), 10 + upTo(50)} : CanvasRect{};
            return Quad{kind % 3, {upTo(180) - 10, upTo(90) - 10, 4 + upTo(120), 4 + upTo(70)},
                {channel(), channel(), channel(), static_cast<uint8_t>(kind < 3 ? 255 : 40 + upTo(215))}, clip,
                kind == 0 && upTo(1) ? Blending::Additive : Blending::Alpha};
        };
        std::vector<Quad> panels(12);
        std::ranges::generate(panels, anyPanel);
        std::vector<bool> isShown(panels.size(), true);
        for (int frame = 0; frame < 400; ++frame) {
            // Sparkles that move every frame, one under the panels and one over them.
            panels[3].area.x = frame * 7 % 190;
            panels[9].area.y = frame * 3 % 95;
            if (upTo(20) == 0) {
                // As one dialog closes and the next opens: a panel goes as another comes in its place.
                const size_t panel = static_cast<size_t>(upTo(11));
                panels[panel] = anyPanel();
                isShown[(panel + 1) % panels.size()] = !isShown[(panel + 1) % panels.size()];
            }
            if (upTo(8) == 0) {
                // Fading out, sliding out, or both in one frame.
                Quad& panel = panels[static_cast<size_t>(upTo(11))];
                if (upTo(1))
                    panel.color.a = static_cast<uint8_t>(std::max(0, panel.color.a - 60));
                if (upTo(1))
                    panel.area.y += 5 + upTo(20);
            }
            std::vector<Quad> quads{{1, {0, 0, 200, 100}, {40, 60, 200, 255}}};
            for (size_t i = 0; i < panels.size(); ++i) {
                if (isShown[i])
                    quads.push_back(panels[i]);
            }
            paint(canvas, quads);
            Canvas whole(PixelSize{200, 100});
            paint(whole, quads);
            ASSERT_TRUE(std::ranges::equal(canvas.readPixels().pixels(), whole.readPixels().pixels()))
                << "seed " << seed << ", frame " << frame;
        }
    }
}

// Each change is painted within an area that holds it, and the areas never overlap, so no pixel is painted twice.
TEST(ChangedAreasTest, AreasHoldEveryChangeWithoutOverlappingAndStayFew)
{
    ChangedAreas changed;
    std::vector<CanvasRect> added;
    for (int i = 0; i < 60; ++i) {
        const CanvasRect area{(i * 97) % 1200, (i * 53) % 700, 8 + i % 30, 6 + (i * 7) % 40};
        added.push_back(area);
        changed.add(area);
    }
    changed.add({});
    EXPECT_LE(static_cast<int>(changed.areas().size()), ChangedAreas::mostAreas);
    for (const CanvasRect& area : added)
        EXPECT_TRUE(std::ranges::any_of(changed.areas(), [&](const CanvasRect& each) { return each.contains(area); }));
    for (size_t i = 0; i < changed.areas().size(); ++i)
        for (size_t k = i + 1; k < changed.areas().size(); ++k)
            EXPECT_FALSE(changed.areas()[i].overlaps(changed.areas()[k]));

    ChangedAreas near;
    near.add({10, 10, 20, 20});
    near.add({32, 10, 20, 20});
    near.add({500, 10, 20, 20});
    EXPECT_EQ(near.areas().size(), 2u) << "two squares side by side are painted as one";
}

// A window's own pixels are painted where they lie, with no copy of the screen between, and stay the window's.
TEST(CanvasInPlaceTest, PaintsIntoPixelsThatAnotherKeepsAndLeavesThemToIt)
{
    SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Canvas::canPaintInto(*shown));
    {
        Canvas canvas(*shown);
        EXPECT_EQ(canvas.surface(), shown);
        EXPECT_EQ(canvas.size(), (PixelSize{40, 20}));
        canvas.beginFrame();
        canvas.fill({10, 5, 20, 10}, red);
        canvas.endFrame();
    }
    const auto* texels = static_cast<const uint32_t*>(shown->pixels);
    const auto texelAt = [&](int x, int y) { return texels[y * shown->pitch / 4 + x] & 0xffffff; };
    EXPECT_EQ(texelAt(15, 10), 0xff0000u);
    EXPECT_EQ(texelAt(2, 2), 0u);
    SDL_FreeSurface(shown);

    SDL_Surface* otherLayout = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(Canvas::canPaintInto(*otherLayout));
    EXPECT_THROW(Canvas{*otherLayout}, Fault);
    SDL_FreeSurface(otherLayout);
}

} // namespace
} // namespace platform
