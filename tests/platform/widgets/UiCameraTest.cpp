#include "platform/widgets/UiCamera.h"
#include "platform/render/Camera.h"
#include "tests/support/SceneTest.h"

namespace casino {

using UiCameraTest = SceneTest;

TEST_F(UiCameraTest, AnswersForTheCameraOfItsObjectThoughItComesLaterOrIsReplaced)
{
    const auto ui = spawn<UiCamera>();
    EXPECT_FALSE(ui->camera());
    const auto first = ui->sceneObject()->addComponent<Camera>();
    EXPECT_EQ(ui->camera(), first);
    destroy(first);
    frames();
    EXPECT_FALSE(ui->camera());
    const auto second = ui->sceneObject()->addComponent<Camera>();
    EXPECT_EQ(ui->camera(), second);
}

} // namespace casino
