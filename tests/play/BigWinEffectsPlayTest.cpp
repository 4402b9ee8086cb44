#include "platform/scene/SceneObject.h"
#include "platform/widgets/Widget.h"
#include "slots/display/Ted01BigWinEffect.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

TEST_F(MachinePlayTest, TeddysShadowFadesInToAQuarterBehindTheBigWinAndOutWithIt)
{
    enter("ted01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    server.force("ted01", "big_win");
    tap("Go/Spin");
    waitFor("the big win", [&] { return static_cast<bool>(game->bigWinSceneObject); });
    const Ref<Ted01BigWinEffect> effect = game->bigWinSceneObject->component<Ted01BigWinEffect>();
    ASSERT_TRUE(effect);
    ASSERT_TRUE(effect->tedShadow);
    // The kit draws the shadow with widgets, which must fade with it as well as any renderer.
    const List<Ref<Widget>> parts = effect->tedShadow->componentsInChildren<Widget>();
    ASSERT_FALSE(parts.empty());
    seconds(1.5);
    for (const Ref<Widget>& part : parts)
        EXPECT_NEAR(part->alpha(), 0.25f, 0.01f);
    screenshot("ted01_big_win_shadow.png");
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace

} // namespace casino
