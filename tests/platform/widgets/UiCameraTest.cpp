/*
 * Checks how a UI camera finds the camera beside it, and when it rules a touch area out of reach.
 * The second test compares the quick answer for one area with a real hit test at the button's
 * centre, so the two cannot drift apart unnoticed.
 */
#include "platform/widgets/UiCamera.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "tests/support/UiTest.h"

namespace casino {

using UiCameraTest = SceneTest;

TEST_F(UiCameraTest, AnswersForTheCameraOfItsObjectThoughItComesLaterOrIsReplaced)
{
    const auto ui = spawn<UiCamera>();
    EXPECT_FALSE(ui->camera());
    const auto first = ui->sceneObject()->addComponent<Camera>();
    EXPECT_EQ(ui->camera(), first);
    // The frame that follows lets the destruction take effect before the camera is asked for
    // again.
    destroy(first);
    frames();
    EXPECT_FALSE(ui->camera());
    const auto second = ui->sceneObject()->addComponent<Camera>();
    EXPECT_EQ(ui->camera(), second);
}

using UiCameraReachTest = UiTest;

TEST_F(UiCameraReachTest, RulesOutOnlyAnAreaThatNoPressCouldReach)
{
    const Ref<SceneObject> button = spawnUi(R"({"scale": 100, "components": {"TouchArea": {}}})");
    const Ref<TouchArea> area = button->component<TouchArea>();
    const auto reaches = [&] { return UiCamera::hitTest(onScreen(0, 0)).object == button; };
    frames();
    EXPECT_TRUE(UiCamera::mayReach(*area));
    EXPECT_TRUE(reaches());

    // Each obstacle is undone before the next is set, so a refusal can come only from the one
    // being tested.
    area->setEnabled(false);
    EXPECT_FALSE(UiCamera::mayReach(*area));
    EXPECT_FALSE(reaches());
    area->setEnabled(true);

    button->setLayer(SceneObject::hiddenLayer);
    EXPECT_FALSE(UiCamera::mayReach(*area));
    EXPECT_FALSE(reaches());
    button->setLayer(0);

    const Ref<UiCamera> ui = uiCamera->component<UiCamera>();
    // Clears bit 0 alone, the bit of the layer the button is back on.
    ui->eventMask = ~1;
    EXPECT_FALSE(UiCamera::mayReach(*area));
    EXPECT_FALSE(reaches());
    ui->eventMask = ~0;

    ui->useMouse = ui->useTouch = false;
    EXPECT_FALSE(UiCamera::mayReach(*area));
    EXPECT_FALSE(reaches());
}

} // namespace casino
