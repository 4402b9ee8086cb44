#include "platform/base/DataNode.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/text/ColumnText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetGeometry.h"
#include "platform/widgets/tweens/PositionTween.h"
#include "tests/support/UiTest.h"

namespace casino {

using WidgetsTest = UiTest;

namespace {

/// Gets a quad in, and then fails.
class FailingWidget : public Widget {
public:
    void fill(WidgetGeometry& geometry) override
    {
        geometry.addQuad(WidgetGeometry::rectangle({-1, -1, 2, 2}, {0, 0, 1, 1}, Color::red()), Texture::white());
        throw Fault("Out of paint");
    }
};

} // namespace

TEST_F(WidgetsTest, AWidgetThatFailsToFillDrawsNothingAndLeavesTheOthersWhole)
{
    expectError("Out of paint");
    spawnUi(R"({"scale": 100})")->addComponent<FailingWidget>();
    spawnUi(R"({"scale": 50, "components": {"Sprite": {"image": "White", "color": "#00ff00"}}})");
    for (int frame = 0; frame < 2; ++frame) {
        DrawList list;
        collectScene(list);
        ASSERT_EQ(list.vertices().size(), 4u);
        for (const Vertex& corner : list.vertices())
            EXPECT_EQ(corner.color, Color::green());
    }
}

TEST_F(WidgetsTest, PanelsWithinPanelsClipAndFade)
{
    spawnUi(R"({"components": {"Panel": {"alpha": 0.5, "clipSize": [200, 200]}}, "children": {"Inner": {
        "position": [100, 0], "components": {"Panel": {"alpha": 0.5, "clipSize": [100, 400]}},
        "children": {"Fill": {"scale": 600, "components": {"Sprite": {"image": "White"}}}}}}})");
    const Image picture = Screen::capture();
    EXPECT_NEAR(pixelAt(picture, 75, 0).r, 64, 2);
    for (const auto [x, y] : {std::pair{25, 0}, {125, 0}, {75, 150}})
        EXPECT_EQ(pixelAt(picture, x, y).r, 0) << x << ", " << y;
}

// A prize written one character a line along a wheel's spoke reads wherever the wheel has turned it: each character
// drawn upright, and from its first to its last down the screen while the spoke stands steeply, from left to right
// where it leans further. To read so it turns half round about its middle, which stays where it was, and turns back
// once the wheel brings it round again or its text is no longer a column. A text of one line turns with the wheel.
TEST_F(WidgetsTest, AColumnOfCharactersKeepsUprightAsItsWheelTurns)
{
    const Ref<SceneObject> wheel = spawnUi(R"({"children": {"Spoke": {"position": [0, 100], "children": {
        "Prize": {"scale": 30, "components": {"Label": {"text": "8\n0\n0\n0", "pivot": "Top"}}},
        "Name": {"position": [0, -150], "scale": 30, "components": {"Label": {"text": "8,000"}}}}}}})");
    const Ref<SceneObject> prize = wheel->find("Spoke/Prize");
    const Ref<SceneObject> name = wheel->find("Spoke/Name");
    const Ref<Label> column = prize->component<Label>();
    const auto middle = [&] {
        const Vec2 centre = column->localRect().center();
        return prize->transform()->toWorld({centre.x, centre.y, 0});
    };
    frames();
    const Vec3 laid = prize->transform()->localPosition();
    EXPECT_GT(prize->transform()->up().y, 0.99f);
    // At 152.5 degrees the column stands just steep enough to stack, running up to the right as laid: it turns.
    for (const float turn : {80.0f, 100.0f, 152.5f, 157.5f, 180.0f, 202.5f, 260.0f, 300.0f}) {
        SCOPED_TRACE(turn);
        wheel->transform()->setLocalEulerAngles({0, 0, turn});
        const Vec3 whereItIs = middle();
        frames();
        WidgetGeometry drawn;
        column->fill(drawn);
        ASSERT_GE(drawn.quadCount(), 4);
        const auto corner = [&](int quad, int at) {
            return prize->transform()->toWorld(drawn.quad(quad)[at].position);
        };
        for (int quad = 0; quad < 4; ++quad) {
            const Vec3 up = corner(quad, 0) - corner(quad, 3);
            EXPECT_GT(up.y, 0.99f * up.length()) << "A character stands turned with the spoke.";
        }
        const Vec3 run = (corner(3, 0) + corner(3, 2)) / 2 - (corner(0, 0) + corner(0, 2)) / 2;
        if (std::abs(std::sin(turn * 3.14159265f / 180)) > platform::column::STEEP)
            EXPECT_GT(run.x, 0) << "A column that leans reads from right to left.";
        else
            EXPECT_LT(run.y, 0) << "A steep column reads upwards.";
        EXPECT_NEAR((middle() - whereItIs).length(), 0, 0.01f) << "The column left its place on the spoke.";
        // The line of text stands as the wheel stands it.
        EXPECT_NEAR(name->transform()->up().y, std::cos(turn * 3.14159265f / 180), 0.01f);
    }
    wheel->transform()->setLocalEulerAngles({0, 0, 180});
    frames();
    column->setText("8,000");
    frames();
    EXPECT_LT(prize->transform()->up().y, -0.99f) << "A text that is no longer a column turns back as it was laid.";
    wheel->transform()->setLocalEulerAngles({});
    frames();
    EXPECT_NEAR((prize->transform()->localPosition() - laid).length(), 0, 0.01f);
    EXPECT_GT(prize->transform()->up().y, 0.99f);
}

// A figure's separator, centred on its short line while the figure stands as a column, stands on the digits' foot
// once the wheel lays the column across as a row, as a comma does in any line of text, not at their middle.
TEST_F(WidgetsTest, ASeparatorInARowStandsOnTheDigitsFoot)
{
    const Ref<SceneObject> wheel = spawnUi(R"({"children": {"Spoke": {"position": [0, 100], "children": {
        "Prize": {"scale": 30, "components": {"Label": {"text": "2\n5\n,\n0\n0\n0", "pivot": "Top"}}}}}}})");
    const Ref<SceneObject> prize = wheel->find("Spoke/Prize");
    const Ref<Label> column = prize->component<Label>();
    for (const float turn : {90.0f, 270.0f}) {
        SCOPED_TRACE(turn);
        wheel->transform()->setLocalEulerAngles({0, 0, turn});
        frames();
        WidgetGeometry drawn;
        column->fill(drawn);
        ASSERT_EQ(drawn.quadCount(), 6);
        // Lowest and highest of a character's corners, up the screen.
        const auto reach = [&](int quad) {
            float low = INFINITY;
            float high = -INFINITY;
            for (int at = 0; at < WidgetGeometry::cornerCount; ++at) {
                const float y = prize->transform()->toWorld(drawn.quad(quad)[at].position).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
            return std::pair{low, high};
        };
        const auto [digitLow, digitHigh] = reach(1);
        const auto [commaLow, commaHigh] = reach(2);
        EXPECT_NEAR(reach(3).first, digitLow, 0.01f * (digitHigh - digitLow)) << "The digits stand on one line.";
        const float digitMiddle = (digitLow + digitHigh) / 2;
        EXPECT_LT((commaLow + commaHigh) / 2, digitMiddle - 0.25f * (digitHigh - digitLow))
            << "The comma stands at the digits' middle.";
        EXPECT_GT(commaHigh, digitLow) << "The comma fell below the digits.";
    }
}

TEST_F(WidgetsTest, FilledSpritesCoverTheirShare)
{
    const auto sprite =
        spawnUi(R"({"scale": 100, "components": {"Sprite": {"image": "White", "spriteType": "Filled"}}})")
            ->component<Sprite>();
    // Which quarters are lit, clockwise from the top right.
    const auto quarters = [&](Sprite::FillDirection direction, float amount, bool inverted) {
        sprite->fillDirection = direction;
        sprite->invertFill = inverted;
        sprite->setFillAmount(amount);
        const Image picture = Screen::capture();
        std::string lit;
        for (const auto [x, y] : {std::pair{40, 30}, {40, -30}, {-40, -30}, {-40, 30}})
            lit += pixelAt(picture, x, y).r > 0 ? '#' : '.';
        return lit;
    };
    using enum Sprite::FillDirection;
    EXPECT_EQ(quarters(Horizontal, 0.5f, false), "..##");
    EXPECT_EQ(quarters(Vertical, 0.5f, true), "#..#");
    EXPECT_EQ(quarters(Radial, 0.75f, false), "###.");
    EXPECT_EQ(quarters(Radial, 0.25f, true), "...#");
    EXPECT_EQ(quarters(Horizontal, -1, false), "....");
}

// The pieces of a stretched picture meet edge to edge, to the last bit: the painter rounds each edge to a pixel, so
// two pieces that put their common edge the least bit apart can leave a column between them unpainted where that
// edge falls half way across a pixel.
TEST_F(WidgetsTest, ThePiecesOfASlicedSpriteShareTheirEdgesExactly)
{
    const Ref<Sprite> card =
        spawnUi(R"({"components": {"Sprite": {"image": "art/card", "border": 36}}})")->component<Sprite>();
    List<std::string> apart;
    for (float width = 100; width < 1000; width += 7.3f) {
        for (const float height : {150.0f, 97.7f}) {
            card->setSize({width, height});
            WidgetGeometry geometry;
            card->fill(geometry);
            ASSERT_EQ(geometry.quadCount(), 9);
            // Each quad starts at its top left and goes clockwise; the pieces run in rows from the bottom left.
            const auto corner = [&](int row, int column, int index) { return geometry.quad(row * 3 + column)[index]; };
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 2; ++column) {
                    if (corner(row, column, 1).position.x != corner(row, column + 1, 0).position.x)
                        apart.push_back(std::to_string(width) + " wide, row " + std::to_string(row));
                }
            }
            for (int column = 0; column < 3; ++column) {
                for (int row = 0; row < 2; ++row) {
                    if (corner(row, column, 0).position.y != corner(row + 1, column, 3).position.y)
                        apart.push_back(std::to_string(height) + " high, column " + std::to_string(column));
                }
            }
        }
    }
    EXPECT_EQ(apart, List<std::string>{});
}

TEST_F(WidgetsTest, SpriteNamesComeFromTheAtlasThenTheCommonTable)
{
    Resources::put("sprites/test",
        DataNode::parse(
            R"({"Coin": {"image": "🪙", "size": 90}, "Bar": {"image": "White", "size": 30, "border": 10}, "Red Bar": {"image": "Bar", "color": "#ff0000"}})"));
    const auto sprite =
        spawnUi(R"({"scale": 50, "components": {"Sprite": {"atlas": {"Gem": {"image": "💎", "size": [70, 60]}}}}})")
            ->component<Sprite>();
    const std::pair<const char*, Vec2> cases[] = {
        {"🍒", {50, 50}}, {"Gem", {70, 60}}, {"Coin", {90, 90}}, {"Red Bar", {90, 90}}};
    for (const auto& [name, size] : cases) {
        sprite->setSpriteName(name);
        sprite->makePixelPerfect();
        EXPECT_EQ(sprite->size(), size) << name;
    }
    EXPECT_EQ(sprite->type(), Sprite::Type::Sliced);
    EXPECT_EQ(pixelAt(Screen::capture(), 0, 0), (Pixel{255, 0, 0, 255}));

    expectError("No Such Sprite");
    sprite->setSpriteName("No Such Sprite");
    Screen::capture();
}

TEST_F(WidgetsTest, AnchorsAndStretchesFollowTheScreenAndEachOther)
{
    const Ref<SceneObject> screen = spawnUi(R"({"children": {
        "Badge": {"components": {"Anchor": {"container": "../Bar", "side": "TopRight", "pixelOffset": [-10, 5]}}},
        "Bar": {"scale": [1, 100], "components": {"Sprite": {"pivot": "Bottom"}, "Anchor": {"side": "Bottom"},
            "Stretch": {"style": "Horizontal", "relativeSize": 0.5}}},
        "Backdrop": {"components": {"Stretch": {"style": "FillKeepingRatio", "initialSize": [2, 1]}}}}})");
    Screen::setSize({800, 600});
    frames(2);
    EXPECT_LT(distance(screen->find("Bar")->transform()->localScale().xy(), {480, 100}), 0.01f);
    EXPECT_LT(distance(screen->find("Badge")->transform()->localPosition().xy(), {230, -255}), 0.01f);
    EXPECT_LT(distance(screen->find("Backdrop")->transform()->localScale().xy(), {1440, 720}), 0.01f);
}

// What an anchor works out is kept from frame to frame, so each of these changes must reach it.
TEST_F(WidgetsTest, AnAnchorFollowsTheScreenItsCameraItsContainerAndItsParent)
{
    const Ref<SceneObject> screen = spawnUi(R"({"children": {
        "Bar": {"scale": [1, 100], "components": {"Sprite": {"pivot": "Bottom"}, "Anchor": {"side": "Bottom"},
            "Stretch": {"style": "Horizontal", "relativeSize": 0.5}}},
        "Holder": {"children": {"Badge": {"components": {"Anchor": {"container": "../../Bar", "side": "TopRight"}}}}},
        "Corner": {"components": {"Anchor": {"side": "TopLeft"}}}}})");
    const auto expectPlace = [&](std::string_view path, Vec2 expected) {
        const Vec2 place = screen->find(path)->transform()->localPosition().xy();
        EXPECT_LT(distance(place, expected), 0.01f) << path << " is at " << place.x << ", " << place.y;
    };
    Screen::setSize({800, 600});
    frames(2);
    expectPlace("Corner", {-480, 360});
    expectPlace("Holder/Badge", {240, -260});

    Screen::setSize({1280, 720});
    frames(2);
    expectPlace("Corner", {-640, 360});
    expectPlace("Holder/Badge", {320, -260});

    uiCamera->component<Camera>()->orthographicSize = 2;
    frames(2);
    expectPlace("Corner", {-1280, 720});
    expectPlace("Holder/Badge", {640, -620});

    screen->find("Holder")->transform()->setLocalPosition({100, 50, 0});
    frames();
    expectPlace("Holder/Badge", {540, -670});
}

// An anchor outside every camera follows the one that draws its layer, which changes with the cameras' depths.
TEST_F(WidgetsTest, AnAnchorOutsideTheCamerasFollowsTheTopmostThatDrawsItsLayer)
{
    Screen::setSize({1280, 720});
    const Ref<SceneObject> corner = spawnJson(R"({"layer": 5, "components": {"Anchor": {"side": "TopRight"}}})");
    const auto expectCorner = [&](Vec2 expected) {
        const Vec2 place = corner->transform()->localPosition().xy();
        EXPECT_LT(distance(place, expected), 0.001f) << place.x << ", " << place.y;
    };
    frames();
    expectCorner({16.0f / 9, 1});

    const Ref<Camera> wide =
        spawnJson(R"({"components": {"Camera": {"size": 2, "depth": 1, "layers": [5]}}})")->component<Camera>();
    frames();
    expectCorner({32.0f / 9, 2});

    wide->depth = -1;
    frames();
    expectCorner({16.0f / 9, 1});
}

TEST_F(WidgetsTest, GridsCloseTheGapsOfInactiveCells)
{
    const Ref<SceneObject> grid = spawnUi(R"({"components": {"Grid": {"maxPerLine": 2, "cellHeight": 50}},
        "children": {"A": {}, "B": {"active": false}, "C": {}, "D": {}}})");
    frames();
    EXPECT_EQ(grid->find("C")->transform()->localPosition(), (Vec3{200, 0}));
    EXPECT_EQ(grid->find("D")->transform()->localPosition(), (Vec3{0, -50}));
}

TEST_F(WidgetsTest, ATweenWaitsEndsExactlyAndCanBeRestartedFromItsEnd)
{
    const Ref<SceneObject> object = spawnUi("{}");
    const Ref<PositionTween> tween = PositionTween::begin(object, 1, {100, 0});
    tween->delay = 0.5f;
    tween->onFinished.add([object] { PositionTween::begin(object, 0.5f, {100, 30}); });
    seconds(1);
    EXPECT_NEAR(object->transform()->localPosition().x, 50, 4);
    seconds(1.2);
    EXPECT_EQ(object->transform()->localPosition(), (Vec3{100, 30}));
    EXPECT_FALSE(tween->isEnabled());
}

} // namespace casino
