/*
 * Exercises the WidgetExt helpers on a live UI tree: anchoring and camera lookup, measuring, and
 * fading. They share the static uiRoot, which the fixture sets before each test body runs.
 */
#include "ui/WidgetExt.h"

#include "platform/render/Camera.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/UiRoot.h"
#include "tests/support/UiTest.h"

namespace casino {

namespace {

class WidgetExtTest : public UiTest {
public:
    WidgetExtTest() { WidgetExt::uiRoot = uiRoot->component<UiRoot>(); }
};

} // namespace

TEST_F(WidgetExtTest, AttachesToAnchorsThatExistAndFindsTheirCamera)
{
    const Ref<SceneObject> child = SceneObject::create("Child");
    WidgetExt::attachToAnchor(child, WidgetExt::SceneAnchor::DIALOG);
    EXPECT_EQ(timesLogged("Couldn't find Widget anchor DIALOG for SceneObject Child"), 1);
    // With no DIALOG anchor the child is not attached, so no camera covers it.
    EXPECT_FALSE(WidgetExt::getObjectCamera(child));

    Screen::setSize({1920, 1440});
    WidgetExt::attachToAnchor(child, WidgetExt::SceneAnchor::CENTER, {10.3f, 20.3f});
    // 1920 pixels make 960 units, so a unit is 2 pixels. The offset comes to 20.6 and 40.6 pixels
    // from the centre at 960, 720, and the expected 980, 760 has the fraction dropped.
    EXPECT_EQ(WidgetExt::effectiveScreenWidth(), 960);
    EXPECT_EQ(WidgetExt::screenPositionOfWorld(WidgetExt::getEventCamera(child), child->transform()->position()),
        (Vector2int{980, 760}));

    // A camera that takes no events is no event camera, but it still counts as the object's
    // camera, even with its UiCamera disabled.
    uiCamera->component<UiCamera>()->eventMask = 0;
    EXPECT_FALSE(WidgetExt::getEventCamera(child));
    uiCamera->component<UiCamera>()->setEnabled(false);
    EXPECT_TRUE(WidgetExt::getObjectCamera(child));
}

TEST_F(WidgetExtTest, MeasuresLabelsAndTrees)
{
    const Ref<SceneObject> root =
        spawnUi(R"({"children": {"Box": {"active": false, "position": [100, 50], "scale": [40, 20],
        "components": {"Sprite": {"pivot": "BottomLeft"}}}}})");
    // The box spans 100 to 140 and 50 to 70, so a size of 140 by 70 means that the root's origin
    // is included, and the inactive box too.
    EXPECT_EQ(WidgetExt::getObjectBounds(root).size.xy(), (Vec2{140, 70}));

    const auto labels =
        spawnUi(R"({"children": {"Line": {"repeat": {"each": ["", "A rather long caption"]}, "scale": 30,
        "components": {"Label": {"text": "$item", "lineWidth": 150, "shrinkToFit": true}}}}})")
            ->componentsInChildren<Label>();
    // An empty label measures one square of its scale, not zero.
    EXPECT_EQ(WidgetExt::getLabelPixelSize(labels[0]), (Vec2{30, 30}));
    WidgetExt::useSmallestFontSize(labels);
    frames();
    // The long caption had to shrink to fit 150, and the empty label follows it down.
    EXPECT_LT(labels[0]->size().y, 30);
    EXPECT_EQ(labels[0]->size(), labels[1]->size());
}

TEST_F(WidgetExtTest, FadesRecordedAlphasBackIn)
{
    const Ref<Widget> widget = spawnUi(R"({"components": {"Sprite": {"color": [1, 1, 1, 0.8]}}})")->component<Widget>();
    // Recorded before the fade, which wipes out the 0.8 that is to be restored.
    const WidgetExt::AlphaMap alphas = WidgetExt::getAlphaValueMapForSceneObject(uiRoot);
    WidgetExt::fadeSceneObject(uiRoot, -1);
    EXPECT_EQ(widget->alpha(), 0);

    widget->StartCoroutine(WidgetExt::restoreAlphaValuesToSceneObjectFromMapOverTime(uiRoot, alphas, 1));
    seconds(0.5);
    // Halfway through the second: half of 0.8.
    EXPECT_NEAR(widget->alpha(), 0.4f, 0.03f);
    seconds(1);
    EXPECT_EQ(widget->alpha(), 0.8f);
}

} // namespace casino
