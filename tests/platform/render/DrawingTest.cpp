#include "platform/base/Fault.h"
#include "platform/device/Process.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MotionBlur.h"
#include "platform/render/Particles.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/widgets/UiCamera.h"
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include <SDL2/SDL.h>

namespace casino {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// Red and green above blue and white.
Image quarters(int side)
{
    Image image(side, side, white);
    image.draw(Image(side / 2, side / 2, red), 0, 0);
    image.draw(Image(side / 2, side / 2, green), side / 2, 0);
    image.draw(Image(side / 2, side / 2, blue), 0, side / 2);
    return image;
}

/// How often the pixels of "test/counted" have been painted.
int countedPaints = 0;

Shared<Texture> testTexture(const std::string& name)
{
    if (name == "test/counted") {
        return Texture::painted({4, 4}, [] {
            ++countedPaints;
            return Image(4, 4, red);
        });
    }
    if (name == "test/quarters")
        return Texture::painted({64, 64}, [] { return quarters(64); });
    if (name == "test/red" || name == "test/green")
        return Texture::fromImage(Image(4, 4, name == "test/red" ? red : green));
    if (name == "test/later")
        return Texture::painted({8, 8}, [] { return Image(8, 8, green); });
    if (name == "test/holed") {
        Image image(4, 4, red);
        image.pixels().back().a = 254;
        return Texture::fromImage(image);
    }
    return nullptr;
}
REGISTER_TEXTURE_SOURCE(testTexture);

/// Draws a clipped square of side 100.
class ClippedSquare : public Component, public Drawable {
    void draw(DrawList& list) override { list.addRectangle({.clip = Rect{0, 0, 20, 80}}, {-50, -50, 100, 100}); }
};

/// A square like the one above, but with another base first, so that its drawing side lies elsewhere in it.
struct Ballast {
    virtual ~Ballast() = default;
    double weights[3] = {};
};
class BallastedSquare : public Component, public Ballast, public Drawable {
    void draw(DrawList& list) override { list.addRectangle({.sortingOrder = 7}, {-10, -10, 20, 20}); }
};

/// A screen of 200 by 100 pixels on which a world unit is a pixel and the origin is in the middle.
class DrawingTest : public SceneTest {
public:
    DrawingTest()
    {
        Screen::setSize({200, 100});
        camera->orthographicSize = 50;
    }

    Ref<SceneObject> square(const std::string& renderer, const std::string& object = R"("scale": 40)")
    {
        return spawnJson("{" + object + R"(, "components": {"MeshRenderer": {)" + renderer + "}}}");
    }

    static testing::AssertionResult shows(Vec2 point, Pixel expected)
    {
        const Pixel seen = Screen::capture().at(Screen::width() / 2 + point.x, Screen::height() / 2 - point.y);
        if (std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b) <= 9)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << +seen.r << ", " << +seen.g << ", " << +seen.b;
    }

    Ref<Camera> camera = spawn<Camera>();
};

TEST_F(DrawingTest, OrderIsCameraThenQueueThenDistanceThenTree)
{
    square(R"("color": "#ff0000")");
    square(R"("color": "#00ff00")");
    EXPECT_TRUE(shows({}, green));

    square(R"("color": "#0000ff")", R"("scale": 40, "position": [0, 0, 5])");
    EXPECT_TRUE(shows({}, green));

    square(R"("color": "#ffffff", "renderQueue": 3001)", R"("scale": 40, "position": [0, 0, 9])");
    EXPECT_TRUE(shows({}, white));

    square(R"("color": "#ff0000", "renderQueue": 1)", R"("scale": 40, "layer": 4)");
    spawnJson(R"({"components": {"Camera": {"size": 50, "depth": 1, "layers": [4]}}})");
    EXPECT_TRUE(shows({}, red));
}

// In a window that the game's canvas paints, a capture of the screen is the frame that the window shows, read where it
// lies: painted afresh, every picture on the screen was uploaded again, some 20 MiB for a lobby, to show the same.
TEST_F(DrawingTest, ACaptureInAWindowPaintedByTheCanvasIsTheFrameItShows)
{
    // SDL's display in memory gives a window pixels that the canvas paints in place.
    const bool isSet = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!isSet)
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::optional<Window> window;
    try {
        window.emplace("capture", Window::smallestSize, Window::Renderer::Canvas);
    } catch (const Fault& fault) {
        if (!isSet)
            unsetenv("SDL_VIDEODRIVER");
        GTEST_SKIP() << fault.what();
    }
    ASSERT_EQ(shownCanvas() != nullptr, true);
    const Ref<SceneObject> shown = square(R"("color": "#ff0000")");
    window->showFrame();
    // What changed since is not in the capture until the window shows it.
    shown->component<MeshRenderer>()->material()->setColor(Color(0, 1, 0));
    EXPECT_TRUE(shows({}, red));
    window->showFrame();
    EXPECT_TRUE(shows({}, green));
    EXPECT_EQ(Screen::capture().size(), Window::smallestSize);

    window.reset();
    EXPECT_EQ(shownCanvas(), nullptr);
    EXPECT_TRUE(shows({}, green)) << "painted afresh without the window";
    if (!isSet)
        unsetenv("SDL_VIDEODRIVER");
}

TEST_F(DrawingTest, MasksHideLayersAndNoCameraShowsTheLast)
{
    const auto object = square("", R"("scale": 40, "layer": 5)");
    EXPECT_TRUE(shows({}, white));
    camera->cullingMask = ~(1 << 5);
    EXPECT_TRUE(shows({}, black));
    object->setLayer(SceneObject::hiddenLayer);
    EXPECT_TRUE(shows({}, black));
}

TEST_F(DrawingTest, EveryEnabledDrawableOfEachClassIsListedOnce)
{
    const auto clipped = spawn<ClippedSquare>();
    const auto ballasted = spawn<BallastedSquare>();
    clipped->sceneObject()->addComponent<BallastedSquare>();
    spawn<Component>();

    const auto sortingOrders = [] {
        DrawList list;
        collectScene(list);
        std::multiset<int> orders;
        for (const DrawList::Item& item : list.items())
            orders.insert(item.sortingOrder);
        return orders;
    };
    // Twice, since how a class is drawn is worked out when it is first met.
    EXPECT_EQ(sortingOrders(), (std::multiset<int>{0, 7, 7}));
    EXPECT_EQ(sortingOrders(), (std::multiset<int>{0, 7, 7}));
    ballasted->setEnabled(false);
    clipped->sceneObject()->setActive(false);
    EXPECT_EQ(sortingOrders(), std::multiset<int>{});
}

TEST_F(DrawingTest, TrianglesAndQuadsAreListedInWorldSpaceAndABadIndexAddsNothing)
{
    DrawList list;
    const Vertex corners[] = {{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}, {{2, 0}}, {{3, 0}}, {{3, 1}}, {{2, 1}}, {{9, 9}}};
    const int bad[] = {0, 1, 9};
    EXPECT_THROW(list.addTriangles({}, corners, bad), Fault);
    EXPECT_TRUE(list.vertices().empty());

    // A quad short of its corners is left out, and so is a triangle short of its indices.
    const Mat4 moved = Mat4::compose({10, 20, 0}, Quat::identity(), Vec3::one() * 2);
    list.addQuads({.toWorld = moved}, corners);
    const int triangle[] = {8, 0, 4, 1};
    list.addTriangles({}, corners, triangle);
    ASSERT_EQ(list.items().count(), 2);
    const auto indices = list.indicesOf(list.items()[0]);
    EXPECT_EQ(std::vector(indices.begin(), indices.end()), (std::vector{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    const auto second = list.indicesOf(list.items()[1]);
    EXPECT_EQ(std::vector(second.begin(), second.end()), (std::vector{17, 9, 13}));
    EXPECT_EQ(list.vertices()[6].position, (Vec3{16, 22, 0}));
    EXPECT_EQ(list.vertices()[17].position, (Vec3{9, 9, 0}));
}

TEST_F(DrawingTest, TheListGivesBackTheRoomOfABusyFrameOnceFramesStaySmallButDoesNotChurn)
{
    DrawList list;
    const auto drawFrame = [&list](int rectangles) {
        for (int i = 0; i < rectangles; ++i)
            list.addRectangle({.tint = Color::white()}, {0, 0, 1, 1});
        list.clear();
    };
    drawFrame(20'000);
    const size_t busy = list.reservedBytes();
    ASSERT_GT(busy, 1'000'000u);
    // What the frame took, and a quarter more at most: the list grows by less than doubling.
    constexpr size_t taken = 20'000 * (4 * sizeof(Vertex) + 6 * sizeof(int) + sizeof(DrawList::Item));
    EXPECT_LE(busy, taken + taken / 4);

    // Small frames with a busy one among them keep the room.
    for (int frame = 1; frame < DrawList::framesBetweenReviews * 3; ++frame)
        drawFrame(frame % DrawList::framesBetweenReviews == 100 ? 20'000 : 50);
    EXPECT_EQ(list.reservedBytes(), busy);

    // A whole review's frames far smaller let it go, down to what they took.
    for (int frame = 0; frame < 2 * DrawList::framesBetweenReviews; ++frame)
        drawFrame(50);
    const size_t small = list.reservedBytes();
    EXPECT_LT(small, busy / 100);

    // Frames that come and go in size within what is kept allocate nothing more.
    for (int frame = 0; frame < 3 * DrawList::framesBetweenReviews; ++frame)
        drawFrame(frame % 2 ? 50 : 30);
    EXPECT_EQ(list.reservedBytes(), small);
}

TEST_F(DrawingTest, TheNearestCameraThatOwnsALayerAloneDrawsWhatLiesWithinIt)
{
    constexpr int owned = 8;
    const auto outer = spawn<Camera>();
    outer->ownLayers = 1 << owned | 1 << (owned + 1);
    outer->depth = 2;
    const auto inner = spawnJson("{}", outer->transform())->addComponent<Camera>();
    inner->ownLayers = 1 << owned;
    inner->depth = 1;
    const auto deep = spawnJson(R"({"layer": 8, "children": {"Leaf": {"layer": 9}}})", inner->transform());
    const auto leaf = deep->find("Leaf");
    const auto loose = spawnJson(R"({"layer": 8})");

    EXPECT_EQ(Camera::ownerOf(*deep), inner);
    EXPECT_EQ(Camera::ownerOf(*leaf), outer);
    EXPECT_EQ(Camera::ownerOf(*loose), nullptr);
    EXPECT_EQ(Camera::ownerOf(*outer->sceneObject()), nullptr);
    EXPECT_EQ(UiCamera::cameraShowing(*deep), inner);
    EXPECT_EQ(UiCamera::cameraShowing(*leaf), outer);
    EXPECT_TRUE(inner->draws(*deep) && !outer->draws(*deep) && !camera->draws(*deep));

    // Without an owner, the deepest camera that shows the layer and holds the object, or else the topmost.
    camera->depth = 5;
    EXPECT_EQ(UiCamera::cameraShowing(*loose), camera);
    inner->ownLayers = 0;
    EXPECT_EQ(Camera::ownerOf(*deep), outer);
    inner->setEnabled(false);
    outer->ownLayers = 0;
    EXPECT_EQ(UiCamera::cameraShowing(*deep), outer);

    // What is drawn carries its owner.
    outer->ownLayers = 1 << owned;
    deep->addComponent<ClippedSquare>();
    DrawList list;
    collectScene(list);
    ASSERT_EQ(list.items().count(), 1);
    EXPECT_EQ(list.items()[0].owner, outer.get());
}

TEST_F(DrawingTest, ClipRectanglesAndViewportsCutWhatIsDrawn)
{
    const auto clipped = spawn<ClippedSquare>();
    EXPECT_TRUE(shows({10, 10}, white));
    EXPECT_TRUE(shows({30, 10}, black));
    EXPECT_TRUE(shows({10, -10}, black));
    destroyNow(clipped);

    // A viewport that slides off the screen takes its picture along instead of squeezing it.
    square(R"("texture": "test/quarters")", R"("scale": 500)");
    camera->viewport = {0.25f, 0, 1, 1};
    EXPECT_TRUE(shows({-60, 20}, black));
    EXPECT_TRUE(shows({35, 20}, red));
    EXPECT_TRUE(shows({65, 20}, green));
}

TEST_F(DrawingTest, EachMaterialGivesItsColour)
{
    const std::pair<const char*, Pixel> cases[] = {
        {R"({"texture": "test/red", "color": "#ffffff80"})", {128, 0, 127}},
        {R"({"texture": "test/red", "shader": "additive"})", {255, 0, 255}},
        {R"({"shader": "tint", "colors": {"_TintColor": [0.5, 0.25, 0, 0.5]}})", {255, 128, 0}},
        {R"({"shader": "additive tint", "colors": {"_TintColor": [0, 0.5, 0, 0.5]}})", {0, 255, 255}},
        {R"({"texture": "test/red", "shader": "monochrome"})", {76, 76, 76}},
        {R"({"texture": "test/red", "shader": "saturation", "floats": {"_Saturation": -0.5}})", {166, 38, 38}},
        {R"({"shader": "glow", "colors": {"_EmisColor": "#000000"}})", {128, 128, 128}},
        {R"({"shader": "hue", "floats": {"_Hue": 0}})", {255, 140, 140}},
        {R"({"texture": "test/red", "shader": "opacity", "floats": {"_Alpha": 0.5}})", {128, 0, 127}},
        {R"({"shader": "solid"})", white},
        {R"({"shader": "cross-fade", "textures": {"_StartTex": "test/red", "_EndTex": "test/green"}, "floats": {"_Fade": 0.5}})",
            {127, 128, 0}},
        {R"({"texture": "test/quarters"})", red},
        {R"({"texture": "test/quarters", "offset": [0.5, 0]})", green},
        {R"({"texture": "test/quarters", "offset": [-2, 1.5]})", blue},
    };
    camera->backgroundColor = Color::blue();
    for (const auto& [material, expected] : cases) {
        const auto object = square(std::string(R"("material": )") + material);
        EXPECT_TRUE(shows({-10, 10}, expected)) << material;
        destroyNow(object);
    }

    // Only a solid shape hides the faces turned away from the camera.
    const auto turned = square(R"("shader": "solid")", R"("scale": 40, "rotation": [0, 180, 0])");
    EXPECT_TRUE(shows({}, blue));
    turned->component<MeshRenderer>()->material()->setShader(Shader::standard());
    EXPECT_TRUE(shows({}, white));
}

TEST_F(DrawingTest, TexturesTurnAndMirrorWithTheirObject)
{
    const auto transform = square(R"("texture": "test/quarters")")->transform();
    transform->setLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(shows({-10, 10}, green));
    transform->setLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(shows({-10, -10}, white));
}

TEST_F(DrawingTest, AFullWindowTurnedSpriteIsDrawnInSoftware)
{
    Screen::setSize({1920, 1080});
    const auto object = square("", R"("scale": 400, "rotation": 45)");
    object->component<MeshRenderer>()->material()->setMainTexture(Texture::fromImage(quarters(2048)));
    EXPECT_TRUE(shows({-900, 0}, red));
    EXPECT_TRUE(shows({0, 500}, green));
}

TEST_F(DrawingTest, PerspectiveShrinksWithDistanceAndConvertsBothWays)
{
    camera->orthographic = false;
    camera->fieldOfView = 90;
    square("", R"("scale": 40, "position": [0, 0, 100])");
    square(R"("color": "#ff0000")", R"("scale": 40, "position": [0, 0, -10])");
    EXPECT_TRUE(shows({8, 0}, white));
    EXPECT_TRUE(shows({12, 0}, black));

    camera->transform()->setLocalEulerAngles({10, 20, 30});
    camera->viewport = {0.1f, 0.2f, 0.5f, 0.6f};
    const Vec3 point{3, -4, 50};
    EXPECT_LT(distance(camera->screenToWorldPoint(camera->worldToScreenPoint(point)), point), 1e-3f);
}

// Cameras that keep their width draw one picture together on a screen narrower than they were made for: one that sees
// the whole screen's height sees taller, one that sees a band of it sees that band shrunk about the middle, and both
// put a point of the world where the other does. On a wide screen they stay as they were set.
TEST_F(DrawingTest, CamerasThatKeepTheirWidthShowTheSamePictureWholeOnANarrowScreen)
{
    const Ref<Camera> band = spawnJson(
        R"({"components": {"Camera": {"size": 25, "viewport": [0, 0.25, 1, 0.5], "depth": 1, "layers": [4]}}})")
                                 ->component<Camera>();
    camera->keptWidthAspect = 2;
    band->keptWidthAspect = 2;
    const Vec3 corner{100, 25, 0};
    EXPECT_EQ(camera->worldToScreenPoint(corner).xy(), (Vec2{200, 75}));
    EXPECT_EQ(band->worldToScreenPoint(corner).xy(), (Vec2{200, 75}));
    EXPECT_EQ(camera->narrowScreenFactor(), 1);

    Screen::setSize({100, 200});
    EXPECT_EQ(camera->narrowScreenFactor(), 4);
    EXPECT_EQ(camera->halfHeightAt(0), 200);
    EXPECT_EQ(band->halfHeightAt(0), 25);
    EXPECT_EQ(band->pixelRect(), (Rect{0, 87.5f, 100, 25}));
    EXPECT_EQ(camera->worldToScreenPoint(corner).xy(), (Vec2{100, 112.5f}));
    EXPECT_EQ(band->worldToScreenPoint(corner).xy(), (Vec2{100, 112.5f}));
    // What is set stays as it was set, so that whoever moves the viewport need not know the screen.
    EXPECT_EQ(band->viewport, (Rect{0, 0.25f, 1, 0.5f}));
    band->setPixelRect(band->pixelRect());
    EXPECT_EQ(band->viewport, (Rect{0, 0.25f, 1, 0.5f}));

    // Drawn: a square at the right edge, red through the band, white through the whole screen above it.
    square(R"("color": "#ff0000")", R"("scale": 20, "position": [90, 0], "layer": 4)");
    square(R"("color": "#ffffff")", R"("scale": 20, "position": [90, 60])");
    EXPECT_TRUE(shows({45, 0}, red));
    EXPECT_TRUE(shows({45, 30}, white));
    EXPECT_TRUE(shows({45, 15}, black)) << "The band's edge lies between them.";

    camera->keptWidthAspect = 0;
    EXPECT_EQ(camera->halfHeightAt(0), 50);
}

TEST_F(DrawingTest, CombinedSubMeshesTakeOneMaterialEach)
{
    const auto renderer =
        square(R"("materials": [{"color": "#ff0000"}, {"color": "#00ff00"}])")->component<MeshRenderer>();
    const Mat4 toTheRight = Mat4::compose({1, 0, 0}, {}, Vec3::one());
    renderer->mesh()->combine({{Mesh::quad()}, {Mesh::quad(), 0, toTheRight}}, false);
    EXPECT_TRUE(shows({}, red));
    EXPECT_TRUE(shows({40, 0}, green));
    EXPECT_EQ(renderer->bounds(), (Bounds{{20, 0, 0}, {80, 40, 0}}));
}

TEST_F(DrawingTest, ARenderersOwnMaterialIsCopiedOnce)
{
    const auto first = square(R"("material": "test/red")")->component<MeshRenderer>();
    const auto second = instantiate(first);
    EXPECT_EQ(first->sharedMaterial(), second->sharedMaterial());

    const Shared<Material> own = second->material();
    own->setColor(Color::clear());
    EXPECT_EQ(second->material(), own);
    EXPECT_TRUE(shows({}, red));
}

TEST_F(DrawingTest, SpritesOfOneTextureGoOutAsOneBatchAndAreRasterisedOnlyThen)
{
    for (int i = 0; i < 5; ++i)
        square(R"("texture": "test/quarters")");
    frames();
    EXPECT_FALSE(Texture::find("test/quarters")->hasPixels());

    Canvas canvas(Screen::size());
    paintScene(canvas);
    EXPECT_EQ(canvas.batchCount(), 1);
}

TEST_F(DrawingTest, OnlyTheUploadedCopyOfAPaintedTextureIsKeptAndItsPixelsArePaintedAgainWhenAsked)
{
    square(R"("texture": "test/quarters")");
    square(R"("texture": "test/red")", R"("scale": 40, "position": [60, 0, 0])");
    Screen::capture();
    const Shared<Texture> painted = Texture::find("test/quarters");
    EXPECT_FALSE(painted->hasPixels());
    EXPECT_TRUE(Texture::find("test/red")->hasPixels());
    EXPECT_TRUE(std::ranges::equal(painted->image().pixels(), quarters(64).pixels()));

    // Pixels changed in place are all there is of them.
    painted->edit().draw(Image(8, 8, black), 0, 0);
    Screen::capture();
    EXPECT_TRUE(painted->hasPixels());
    EXPECT_TRUE(shows({-18, 18}, black));
}

TEST_F(DrawingTest, TheUploadOfATextureThatIsGoneIsFreedAtTheEndOfTheFrame)
{
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    Canvas canvas({64, 64});
    const auto paint = [&canvas](const Texture& texture) {
        canvas.beginFrame();
        canvas.setBrush({.texture = &texture, .clip = {0, 0, 64, 64}});
        canvas.addTriangle({0, 0, white, 0, 0}, {64, 0, white, 1, 0}, {0, 64, white, 0, 1});
        canvas.endFrame();
    };
    const Shared<Texture> small = Texture::fromImage(Image(4, 4, white));
    paint(*small);
    const auto heapBefore = static_cast<int64_t>(Process::usedHeapBytes());
    paint(*Texture::fromImage(Image(1024, 1024, red)));
    paint(*small);
    EXPECT_LT(static_cast<int64_t>(Process::usedHeapBytes()) - heapBefore, 256 * 1024);
}

TEST_F(DrawingTest, WhatAnOpaquePictureOverTheWholeScreenHidesIsNotPaintedButIsReady)
{
    const auto batchesPainted = [] {
        Canvas canvas(Screen::size());
        paintScene(canvas);
        return canvas.batchCount();
    };
    const Ref<SceneObject> beneath[] = {square(R"("texture": "test/quarters")"),
        square(R"("texture": "test/later")", R"("scale": 40, "position": [300, 0])"),
        square(R"("color": "#0000ff")", R"("scale": 40, "layer": 4)")};
    spawnJson(R"({"components": {"Camera": {"size": 50, "depth": -1, "layers": [4]}}})");
    camera->cullingMask = ~(1 << 4);

    // Beneath an upright, opaque rectangle over the whole screen, neither the camera's own items nor those of the
    // cameras before it show; the textures of those on the screen are made ready all the same.
    const std::string over = R"("scale": [210, 110], "position": [0, 0, -1])";
    auto cover = square(R"("texture": "test/red")", over);
    Canvas canvas(Screen::size());
    paintScene(canvas);
    EXPECT_EQ(canvas.batchCount(), 1);
    EXPECT_TRUE(shows({}, red));
    EXPECT_TRUE(canvas.hasUploaded(*Texture::find("test/quarters")));
    EXPECT_FALSE(canvas.hasUploaded(*Texture::find("test/later")));
    destroyNow(cover);
    EXPECT_EQ(batchesPainted(), 2);

    // Whatever lets a pixel beneath show through, or may, leaves it painted.
    const std::pair<std::string, std::string> uncovering[] = {
        {R"("texture": "test/red", "color": "#fffffffe")", over},
        {R"("texture": "test/red", "shader": "additive")", over},
        {R"("texture": "test/holed")", over},
        {R"("texture": "test/red")", R"("scale": [190, 110], "position": [0, 0, -1])"},
        {R"("texture": "test/red")", R"("scale": 400, "rotation": 10, "position": [0, 0, -1])"},
    };
    const auto batchesBeneath = [&] {
        const int all = batchesPainted();
        for (const Ref<SceneObject>& object : beneath)
            object->setActive(false);
        const int alone = batchesPainted();
        for (const Ref<SceneObject>& object : beneath)
            object->setActive(true);
        return all - alone;
    };
    for (const auto& [renderer, object] : uncovering) {
        cover = square(renderer, object);
        // The two beneath may share a page, and then a batch.
        EXPECT_GE(batchesBeneath(), 1) << renderer << object;
        destroyNow(cover);
    }
}

// A cover is looked at to see that it is opaque, and the pixels painted for that are the ones uploaded.
TEST_F(DrawingTest, APaintedPictureOverTheWholeScreenIsPaintedOnceForItsFirstFrame)
{
    square(R"("texture": "test/quarters")");
    square(R"("texture": "test/counted")", R"("scale": [210, 110], "position": [0, 0, -1])");
    countedPaints = 0;
    Canvas canvas(Screen::size());
    paintScene(canvas);
    EXPECT_EQ(canvas.batchCount(), 1);
    EXPECT_EQ(countedPaints, 1);
    EXPECT_FALSE(Texture::find("test/counted")->hasPixels());

    paintScene(canvas);
    EXPECT_EQ(countedPaints, 1);
    EXPECT_TRUE(shows({}, red));
}

TEST_F(DrawingTest, LinesAreDrawnAtTheirWidth)
{
    spawnJson(
        R"({"components": {"LineRenderer": {"positions": [[-40, 0], [0, 0], [0, 40]], "startWidth": 10, "endWidth": 10}}})");
    EXPECT_TRUE(shows({-20, 3}, white));
    EXPECT_TRUE(shows({3, -3}, white));
    EXPECT_TRUE(shows({-20, 8}, black));
}

TEST_F(DrawingTest, ParticlesRunForTheirDurationAndLifetime)
{
    const auto particles = spawnJson(R"({"components": {"Particles":
        {"loop": false, "burst": 20, "emissionRate": 0, "duration": 0.1, "startSize": 30, "variation": 0}}})")
                               ->component<Particles>();
    seconds(0.3);
    EXPECT_EQ(particles->particleCount(), 20);
    EXPECT_TRUE(shows({}, white));

    particles->pause();
    seconds(2);
    EXPECT_TRUE(particles->isAlive());
    particles->play();
    seconds(0.8);
    EXPECT_FALSE(particles->isAlive());
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(DrawingTest, AnEmitterWhoseLifetimeHasRunDownToNothingShowsNoSpeckWhereItStands)
{
    const auto particles = spawnJson(R"({"components": {"Particles":
        {"emissionRate": 60, "startSize": 30, "startLifetime": 0, "variation": 0}}})")
                               ->component<Particles>();
    seconds(0.5);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_TRUE(shows({}, black));
}

TEST_F(DrawingTest, ImagesThatCannotBeReadShowThePlaceholder)
{
    constexpr Pixel magenta{255, 0, 255, 255};
    const std::string png = quarters(64).encodePng();
    expectError("There is no image \"../no/such\"");
    expectError("Cannot read the image \"junk\"");
    expectError("Cannot read the image \"cut\"");

    const Shared<Material> material = square("")->component<MeshRenderer>()->material();
    for (const auto& texture : {Texture::find("../no/such"), Texture::fromBytes("junk", "junk"),
             Texture::fromBytes(png.substr(0, 60), "cut")}) {
        material->setMainTexture(texture);
        EXPECT_TRUE(shows({-16, 16}, magenta)) << texture->name;
    }
    EXPECT_FALSE(Texture::tryFromBytes(R"(<svg width="90000" height="90000"/>)"));

    material->setMainTexture(Texture::fromBytes(png));
    EXPECT_TRUE(shows({10, 10}, green));
    material->setMainTexture(
        Texture::fromBytes(R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="blue"/></svg>)"));
    EXPECT_TRUE(shows({}, blue));
}

} // namespace
} // namespace casino

namespace casino {
namespace {

TEST_F(DrawingTest, AMotionBlurTrailsFadingCopiesAboveWhatItsCameraShowsWhileItIsOn)
{
    square(R"("color": "#ffffff")");
    const Ref<MotionBlur> blur = camera->sceneObject()->addComponent<MotionBlur>();
    blur->blurAmount = 0.6f;
    blur->trailLength = 0.2f;
    blur->copies = 2;
    // The nearer copy lies 10 pixels up at 0.4, the farther 20 pixels up at 0.2.
    EXPECT_TRUE(shows({0, 25}, {133, 133, 133, 255}));
    EXPECT_TRUE(shows({0, 35}, {51, 51, 51, 255}));
    EXPECT_TRUE(shows({0, -25}, black));
    EXPECT_TRUE(shows({}, white));

    blur->setEnabled(false);
    EXPECT_TRUE(shows({0, 25}, black));
}

} // namespace
} // namespace casino
