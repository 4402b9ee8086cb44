/*
 * Checks the pieces that fit a layout to the screen's shape or density, and the helpers that sit
 * on buttons. The layout tests set the screen's size or density first, then spawn a tree from
 * JSON, let frames pass and read back positions, scales and components by name. That order
 * matters, because the pieces settle for the screen they find when they start; after a resize the
 * tests enable them again. The phone and the tablet test start the same tree at different
 * densities, so their numbers describe two outcomes of one set of pieces.
 */
#include "core/collections/Dict.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/UiRoot.h"
#include "platform/widgets/layout/Anchor.h"
#include "platform/widgets/layout/Stretch.h"
#include "tests/support/UiTest.h"
#include "ui/WidgetExt.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/AspectRatioAdapter.h"
#include "ui/layout/NarrowScreenForm.h"
#include "ui/layout/small/SmallDeviceAdapter.h"
#include "ui/layout/small/SmallDeviceSceneObject.h"

namespace casino {
namespace {

class AdapterTest : public UiTest {
public:
    // The widget helpers reach the UI root through this static, which outlives a test, so each
    // test points it at the root it has just built, before any piece is spawned.
    AdapterTest() { WidgetExt::uiRoot = uiRoot->component<UiRoot>(); }

    void start(const char* json)
    {
        root = spawnUi(json);
        // The frames let the pieces start and lay themselves out before a test reads them.
        frames(2);
    }

    template <typename T>
    Ref<T> part(const char* name) const
    {
        return root->find(name)->component<T>();
    }
    // The name may be a path, as "Grid/B", and the position is relative to the piece's own parent,
    // not to the screen.
    Vec3 positionOf(const char* name) const { return root->find(name)->transform()->localPosition(); }
    Vec3 scaleOf(const char* name) const { return root->find(name)->transform()->localScale(); }

    Ref<SceneObject> root;
};

TEST_F(AdapterTest, AspectSettingsAreMixedAfreshAfterAResize)
{
    Screen::setSize({1280, 800});
    start(R"({"children": {
        "Moved": {"components": {"AspectRatioPositioner": {"goalAspectRatio": 1.78, "goalPosition": [100, 0]}}},
        "Scaled": {"components": {"AspectRatioScaler": {"goalAspectRatio": 1.78, "goalScale": [2, 1]}}},
        "Anchored": {"components": {"Anchor": {}, "AspectRatioRelativeAnchor": {
            "goalAspectRatio": 1.5, "direction": "VERTICAL", "goalPixelOffset": [10, 20]}}},
        "Stretched": {"components": {"Stretch": {}, "AspectRatioRelativeStretch": {
            "goalAspectRatio": 1.5, "goalRelativeSize": [0.5, 1]}}}}})");
    // 1280 by 800 is 1.6 to 1, which lies 0.6 of the way from 4:3 to 16:9. Both values are mixed
    // by that share: 0.6 * 100 = 60 for the position and 1 + 0.6 * (2 - 1) = 1.6 for the scale.
    EXPECT_NEAR(positionOf("Moved").x, 60, 0.01);
    EXPECT_NEAR(scaleOf("Scaled").x, 1.6, 0.01);
    // Here the goal ratio is 1.5, which 1.6 has passed, so the goal holds in full. The direction
    // is VERTICAL, so the 20 is taken and the 10 for x is not.
    EXPECT_EQ(part<Anchor>("Anchored")->pixelOffset, (Vec2{0, 20}));
    EXPECT_EQ(part<Stretch>("Stretched")->relativeSize.x, 0.5f);

    // 1024 by 768 is 4:3, the narrow end of the mix, so the position goes back to 0 and the
    // stretch to 1.
    Screen::setSize({1024, 768});
    // Enabling the adapters again is what has them mix for the new size.
    for (const auto& adapter : root->componentsInChildren<AspectRatioAdapter>())
        adapter->setEnabled(true);
    frames();
    EXPECT_EQ(positionOf("Moved").x, 0);
    EXPECT_EQ(part<Stretch>("Stretched")->relativeSize.x, 1);
}

// A piece with a second form for narrow screens takes it whole, and only there, unless something holds it narrow on a
// wide screen: the hold outlasts a resize, and letting go gives the wide form back. Its wide place can be measured
// whichever form shows, and the form is put back afterwards.
TEST_F(AdapterTest, ANarrowFormIsTakenWholeByShapeOrWhileHeld)
{
    // 1280 by 720 is 1.778 to 1, just over the form's 1.76, so this screen is wide; 1280 by 800,
    // at 1.6, is narrow.
    Screen::setSize({1280, 720});
    start(R"({"children": {
        "Piece": {"position": [-6, 5, -1], "scale": [2, 2, 1], "components": {"NarrowScreenForm": {
            "goalAspectRatio": 1.76, "narrowPosition": [2, 3], "narrowScale": 0.5,
            "shownWhenNarrow": ["Row"], "hiddenWhenNarrow": ["Column"]}},
            "children": {"Row": {"active": false}, "Column": {}}}}})");
    const Ref<NarrowScreenForm> form = part<NarrowScreenForm>("Piece");
    const Ref<Transform> piece = root->find("Piece")->transform();
    const Ref<SceneObject> row = piece->find("Row")->sceneObject();
    const Ref<SceneObject> column = piece->find("Column")->sceneObject();
    const auto expectForm = [&](bool narrow) {
        EXPECT_EQ(form->isNarrow(), narrow);
        EXPECT_EQ(positionOf("Piece"), narrow ? Vec3(2, 3, -1) : Vec3(-6, 5, -1));
        // The narrow scale is a factor on the wide one for all three axes: 0.5 * (2, 2, 1) = (1,
        // 1, 0.5). The narrow position sets x and y alone, so z stays at -1 in both forms.
        EXPECT_EQ(scaleOf("Piece"), narrow ? Vec3(1, 1, 0.5f) : Vec3(2, 2, 1));
        EXPECT_EQ(row->isActiveSelf(), narrow);
        EXPECT_EQ(column->isActiveSelf(), !narrow);
    };
    expectForm(false);
    form->holdNarrow(true);
    expectForm(true);
    Vec3 wide;
    form->whileWide([&] { wide = positionOf("Piece"); });
    EXPECT_EQ(wide, Vec3(-6, 5, -1));
    expectForm(true);

    const auto resize = [&](PixelSize size) {
        // As with the aspect adapters, the form is enabled again after a resize so that it looks
        // at the new shape.
        Screen::setSize(size);
        form->setEnabled(true);
        frames();
    };
    resize({1280, 800});
    expectForm(true);
    form->holdNarrow(false);
    EXPECT_TRUE(form->isNarrowScreen()) << "the shape alone asks for it";
    expectForm(true);
    resize({1280, 720});
    expectForm(false);
}

// A piece made hidden has its form put in place by what lays it out before it first shows: it keeps the place and size
// that it was made with, where it took the size of one unit, and a sparkle of a hundredth of a unit filled the window.
TEST_F(AdapterTest, APieceMadeHiddenKeepsItsSizeWhenItsFormIsPutInPlaceBeforeItShows)
{
    Screen::setSize({1280, 720});
    start(R"({"children": {"Piece": {"active": false, "position": [-6, 5, -1], "scale": [0.006, 0.006, 1],
        "components": {"NarrowScreenForm": {"goalAspectRatio": 1.76, "narrowPosition": [2, 3]}}}}})");
    const Ref<NarrowScreenForm> form = root->find("Piece")->component<NarrowScreenForm>();
    form->putInPlace();
    EXPECT_EQ(scaleOf("Piece"), Vec3(0.006f, 0.006f, 1));
    EXPECT_EQ(positionOf("Piece"), Vec3(-6, 5, -1));
    // Showing the piece for the first time is another moment at which its scale could be set
    // wrongly, so it is checked once more.
    root->find("Piece")->setActive(true);
    frames();
    EXPECT_EQ(scaleOf("Piece"), Vec3(0.006f, 0.006f, 1));
}

TEST_F(AdapterTest, LayoutHelpersFollowTheirSources)
{
    Screen::setSize({900, 720});
    start(R"({"children": {
        "Camera": {"components": {"Camera": {"main": true}, "OrthoCameraAspectAdjuster": {"adjustY": false}}},
        "Narrowed": {"extends": "kit/image", "components": {"ChildSizeAdjuster": {}}},
        "Side": {"extends": "kit/image", "with": {"size": [200, 50]}},
        "Rest": {"extends": "kit/image", "components": {"TransformRounder": {}, "TouchArea": {},
            "StretchBySpriteAndScreen": {"stretchSprite": ".", "offsetSprite": "../Side", "pixelOffset": 5},
            "CapsuleHeightStretcher": {"capsule": ".", "targetSprite": "../Side", "pixelOffset": 4}}},
        "Text": {"components": {"RichText": {"text": "Hello"}}},
        "Corner": {"components": {"AnchorToSdfText": {
            "targetLabel": "../Text", "position": "BottomRight", "pixelOffset": [5, -3]}}},
        "Mesh": {"components": {"MeshRenderer": {"renderQueue": 3000}, "RenderQueueAdjustment": {"queueAdjustment": -10},
            "ObjectLayerReorganizer": {"symbolLayeringInfo": [{}, {"targetObject": "."}]}}},
        "Grid": {"components": {"UICenteredGrid": {"maxPerLine": 2}},
            "children": {"A": {}, "Off": {"active": false}, "B": {}, "C": {}}}}})");
    // 900 by 720 is 1.25 to 1, and 1.25 / (4 / 3) = 0.9375. The camera takes this in x alone
    // because adjustY is off, and the narrowed image shrinks by the same factor, from 100 to
    // 93.75.
    EXPECT_NEAR(scaleOf("Camera").x, 0.9375, 0.001);
    EXPECT_EQ(scaleOf("Camera").y, 1);
    EXPECT_NEAR(scaleOf("Narrowed").x, 93.75, 0.01);
    // The screen's 900 less the 200 of Side, plus the offset of 5, makes 705.
    EXPECT_NEAR(scaleOf("Rest").x, 705, 0.1);
    // The capsule follows Side's width, not its height of 50: 200 + 4 = 204.
    EXPECT_EQ(part<TouchArea>("Rest")->height, 204);
    // The adjustment is added to the material's own queue: 3000 - 10 = 2990.
    EXPECT_EQ(part<Renderer>("Mesh")->material()->renderQueue(), 2990);
    // Off is inactive and takes no cell, so with two in a line B stands second in the first row
    // and C begins the next one.
    EXPECT_EQ(positionOf("Grid/B"), (Vec3{100, 0, 0}));
    EXPECT_EQ(positionOf("Grid/C"), (Vec3{-100, -200, 0}));

    // The text grows after the first layout, so the corner must follow its new bounds and not
    // those it started with. The expected place is worked out from the bounds because the width of
    // the words depends on the font.
    part<RichText>("Text")->setText("Hello again");
    root->find("Mesh")->sendMessage("reorganizeLayers");
    frames();
    const Bounds text = part<RichText>("Text")->bounds();
    EXPECT_NEAR(positionOf("Corner").x, text.max().x + 5, 0.01);
    EXPECT_NEAR(positionOf("Corner").y, text.min().y - 3, 0.01);
    // The second entry of the layering list names the mesh itself, so the message has to move it
    // off the layer that the root is on.
    EXPECT_NE(root->find("Mesh")->layer(), root->layer());
}

// Pairs ordinary components with the adapters that change them on a small device. A path of "."
// means the object itself. Two tests start this tree, so after a change here the numbers of both
// need another look.
constexpr const char* PHONE_ADAPTERS = R"({"components": {"SmallDeviceSceneObject": {"smallGo": "Box"}}, "children": {
    "Box": {"components": {"TouchArea": {"size": [100, 50, 1], "center": [10, 20]},
        "SmallDeviceBoxColliderScaler": {"xFactor": 0.5},
        "SmallDeviceLocationAdjuster": {"direction": "Y", "newXLocation": 7, "newYLocation": 9}}},
    "Capsule": {"components": {"TouchArea": {"shape": "Capsule", "radius": 10, "height": 40, "center": [2, 4, 6]},
        "SmallDeviceCapsuleColliderScaler": {"radiusFactor": 0.5, "heightFactor": 2}}},
    "Anchored": {"components": {"Anchor": {}, "SmallDeviceAnchorAdjuster": {"newPixelOffsetX": 3},
        "SmallDeviceAnchorSideChanger": {"newSide": "Top"}}},
    "Text": {"components": {"RichText": {"lineSpacing": 5}, "SmallDeviceSdfTextAdjuster": {"newMaxWidth": 80},
        "SmallDeviceSpriteAlpher": {"alpha": 0.5}, "SmallDeviceSpriteScaler": {"scaleX": 2}}},
    "Label": {"components": {"Label": {}, "UILabelStyle": {}, "UILabelStyler": {},
        "SmallDeviceFontSwap": {"alternateFontStyle": ".", "newMaxWidth": 70}}},
    "Picture": {"components": {"TextureWidget": {}, "SmallDeviceTextureSwap": {
        "gameTexture": ".", "smallDeviceTexture": "art/coin", "largeDeviceTexture": "art/glow"}}},
    "Button": {"extends": "kit/button", "components": {"SmallDeviceBackgroundSizeEnforcer": {
        "backgroundImageToEnforce": "Face", "fixedSizeX": 300, "fixedSizeY": 90}}}}})";

TEST_F(AdapterTest, APhoneGetsItsOwnSettings)
{
    // The density is set before the tree starts, because that is when the adapters settle whether
    // they are on a phone.
    Screen::setDpi(400);
    start(PHONE_ADAPTERS);
    // 100 * 0.5 = 50 in x; y and z have no factor given and stay as they were.
    EXPECT_EQ(part<TouchArea>("Box")->size, (Vec3{50, 50, 1}));
    // The direction is Y, so the new y of 9 is taken and the new x of 7 is ignored.
    EXPECT_EQ(positionOf("Box"), (Vec3{0, 9, 0}));
    // The centre is scaled along with the shape: x by the radius factor, 2 * 0.5 = 1, and y by the
    // height factor, 4 * 2 = 8, while z stays 6.
    EXPECT_EQ(part<TouchArea>("Capsule")->center, (Vec3{1, 8, 6}));
    EXPECT_EQ(part<Anchor>("Anchored")->side, Pivot::Top);
    EXPECT_EQ(part<Anchor>("Anchored")->pixelOffset.x, 3);
    // The adjuster is given a width but no line spacing, and the text's own 5 gives way to 0 all
    // the same.
    EXPECT_EQ(part<RichText>("Text")->lineSpacing, 0);
    EXPECT_EQ(part<RichText>("Text")->alpha(), 0.5f);
    EXPECT_EQ(scaleOf("Text").x, 2);
    EXPECT_EQ(part<Label>("Label")->lineWidth, 70);
    EXPECT_EQ(part<TextureWidget>("Picture")->mainTexture(), Texture::find("art/coin"));
    EXPECT_EQ(part<TouchArea>("Button")->size, (Vec3{300, 90, 1}));
    // On a phone the object named by smallGo is given; the tablet test gets the root itself from
    // the same call.
    EXPECT_EQ(SmallDeviceSceneObject::getGo(root), root->find("Box"));
}

// The adapters at work on things that a player sees. A device keeps its size, so each screen is a test of its own.
constexpr const char* ADAPTED_PIECES = R"({"children": {
            "Backdrop": {"extends": "kit/panel", "with": {"size": [700, 400]}},
            "Title": {"extends": "kit/title", "position": [0, 130], "with": {"text": "ADAPTERS", "size": 60},
              "components": {"SmallDeviceSpriteScaler": {"scaleX": 1.3, "scaleY": 1.3}}},
            "Picture": {"position": [-180, 10], "scale": 140, "components": {"TextureWidget": {},
              "SmallDeviceTextureSwap": {"gameTexture": ".", "smallDeviceTexture": "art/coin", "largeDeviceTexture": "art/star#ffd040"}}},
            "Go": {"extends": "kit/button", "position": [140, 10], "with": {"text": "PLAY", "size": [240, 90]},
              "components": {"SmallDeviceBackgroundSizeEnforcer": {"backgroundImageToEnforce": "Face", "fixedSizeX": 320, "fixedSizeY": 110}}},
            "Bar": {"extends": "kit/inset", "position": [0, -120], "with": {"size": [300, 40]},
              "components": {"Stretch": {"style": "Horizontal", "relativeSize": [0.3, 1]},
                "AspectRatioRelativeStretch": {"goalAspectRatio": 1.78, "goalRelativeSize": [0.45, 1]}}},
            "Corner": {"extends": "kit/label", "with": {"text": "corner note", "size": 28},
              "components": {"Anchor": {"side": "BottomLeft", "pixelOffset": [110, 30]},
                "SmallDeviceAnchorSideChanger": {"newSide": "TopLeft"}, "SmallDeviceAnchorAdjuster": {"newPixelOffsetX": 110, "newPixelOffsetY": -30}}}}})";

struct ScreenKind {
    PixelSize size;
    float dpi;
    // Ends both the screenshot's file name and the test's own name, so it must differ between
    // screens and hold only letters, digits and underscores, as the test library asks.
    const char* name;
};

// Takes the parameter through the interface alone, because AdapterTest already brings the test
// base class, and a second one would clash with it.
class AdaptedPiecesTest : public AdapterTest, public testing::WithParamInterface<ScreenKind> {};

TEST_P(AdaptedPiecesTest, LookRightOnTheirScreen)
{
    Screen::setSize(GetParam().size);
    Screen::setDpi(GetParam().dpi);
    start(ADAPTED_PIECES);
    // Two frames on top of those in start, so that the picture is taken of a settled layout.
    frames(2);
    screenshot(std::string("adapters_") + GetParam().name + ".png");
    // Only the 854 by 480 screen, at 400, is over 300. The wide screen has 110 and so is expected
    // to look like the tablet, at 132, in spite of its shape.
    const bool isPhone = GetParam().dpi > 300;
    EXPECT_EQ(part<TextureWidget>("Picture")->mainTexture(), Texture::find(isPhone ? "art/coin" : "art/star#ffd040"));
    EXPECT_EQ(part<Anchor>("Corner")->side, isPhone ? Pivot::TopLeft : Pivot::BottomLeft);
}

INSTANTIATE_TEST_SUITE_P(Screens, AdaptedPiecesTest,
    testing::Values(ScreenKind{{1024, 768}, 132, "tablet"}, ScreenKind{{1280, 720}, 110, "wide"},
        ScreenKind{{854, 480}, 400, "phone"}),
    [](const testing::TestParamInfo<ScreenKind>& info) { return std::string(info.param.name); });

TEST_F(AdapterTest, ATabletIsLeftAlone)
{
    Screen::setDpi(100);
    start(PHONE_ADAPTERS);
    // The tree names several adapters, yet none is to be found once it has started on a large
    // device.
    EXPECT_FALSE(root->componentInChildren<SmallDeviceAdapter>());
    EXPECT_EQ(part<TouchArea>("Box")->size.x, 100);
    EXPECT_EQ(scaleOf("Text").x, 1);
    // The button keeps the width of its template, 480, and not the 300 that the enforcer would fix
    // on a phone.
    EXPECT_EQ(scaleOf("Button/Face").x, 480);
    // The texture swap is the exception: it acts here too, and puts in the texture meant for large
    // devices.
    EXPECT_EQ(part<TextureWidget>("Picture")->mainTexture(), Texture::find("art/glow"));
    EXPECT_EQ(SmallDeviceSceneObject::getGo(root), root);
}

using ButtonHelperTest = AdapterTest;

TEST_F(ButtonHelperTest, AHandlerCallsBackOnceWithItsArguments)
{
    start(R"({"extends": "kit/button", "components": {"ButtonHandler": {"label": "Label"}}})");
    const auto handler = root->component<ButtonHandler>();
    List<Shared<Dict>> calls;
    const ButtonHandler::onClickDelegate callback = [&](Shared<Dict> args) { calls.push_back(args); };
    handler->registerEventDelegate(callback, Dict::create(D::AMOUNT, 1));
    // Registering the same callback again replaces its arguments instead of adding a second call,
    // so the tap below gives one call, with the amount 2.
    handler->registerEventDelegate(callback, Dict::create(D::AMOUNT, 2));
    tap(root);
    ASSERT_EQ(calls.count(), 1);
    EXPECT_EQ(calls[0]->get<int>(D::AMOUNT), 2);
    // The handler adds the tapped object to the arguments that were registered.
    EXPECT_EQ(calls[0]->get<Ref<SceneObject>>(D::CALLING_OBJECT), root);

    handler->OnClicked.add(callback);
    // The callback is now held in two places, as a registered delegate and in OnClicked. Passing
    // true takes it out of both, so the next tap leaves the count at 1.
    handler->unregisterEventDelegate(callback, true);
    tap(root);
    EXPECT_EQ(calls.count(), 1);
    handler->setEnabled(false);
    EXPECT_FALSE(canTap(root));
}

TEST_F(ButtonHelperTest, HoldingSendsOnceAndTintsTheOutline)
{
    start(R"({"components": {"ClickAndHold": {"functionName": "reposition"}, "UICenteredGrid": {},
        "UIButtonLabelColor": {"tweenTarget": "Label", "effectPressed": "#ff0000"}},
        "children": {"Label": {"components": {"Label": {"text": "Hold"}}}}})");
    const auto label = root->find("Label")->transform();
    // Moves the label away from the 0 where the grid puts a lone child, so that its return shows
    // that "reposition" was sent.
    label->setLocalPosition({50, 0, 0});
    root->sendMessage("OnPress", true);
    // The two waits close in on the moment of sending: nothing has moved after 0.9 seconds of
    // holding, and by 1.1 the message has arrived. The outline is already red at the first look,
    // so the tint does not wait for the hold.
    seconds(0.9);
    EXPECT_EQ(label->localPosition().x, 50);
    EXPECT_EQ(part<Label>("Label")->effectColor, Color::red());
    seconds(0.2);
    EXPECT_EQ(label->localPosition().x, 0);
    // The press is never let go, so moving the label once more shows whether the hold repeats;
    // after two more seconds it is still at 50.
    label->setLocalPosition({50, 0, 0});
    seconds(2);
    EXPECT_EQ(label->localPosition().x, 50);
}

} // namespace
} // namespace casino
