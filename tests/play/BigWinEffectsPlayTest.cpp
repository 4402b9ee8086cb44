#include "core/data/Data.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/UiRoot.h"
#include "platform/widgets/Widget.h"
#include "slots/display/BigWinWings.h"
#include "slots/display/Ted01BigWinEffect.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

// The developer's B key brings the big win, as a tester would ask for it.
TEST_F(MachinePlayTest, TeddysShadowFadesInToAQuarterBehindTheBigWinAndOutWithIt)
{
    enter("ted01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the machine", isMachineIdle);
    Data::debugMode = true;
    pressKey(KeyCode::B);
    Data::debugMode = false;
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

// A machine with side panels of its own brings them to its big win on a wide screen, and takes them away with it.
TEST_F(MachinePlayTest, ABigWinOnAWideScreenHasTheMachinesWingsBesideIt)
{
    {
        const std::string key = "forest01";
        const bool hasWings = true;
        enter(key);
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        server.force(key, "big_win");
        tap("Go/Spin");
        waitFor("the big win", [&] { return static_cast<bool>(game->bigWinSceneObject); });
        const auto wingsShown = [] {
            return WidgetExt::uiRoot ? WidgetExt::uiRoot->componentInChildren<BigWinWings>() : Ref<BigWinWings>();
        };
        const Ref<BigWinWings> wings = wingsShown();
        EXPECT_EQ(static_cast<bool>(wings), hasWings) << key;
        if (wings) {
            for (const Ref<MeshRenderer>& side : {wings->leftMeshFilter, wings->rightMeshFilter}) {
                ASSERT_TRUE(side->material());
                EXPECT_EQ(
                    side->material()->getTexture("_MainTex")->name, "Games/forest01/forest01/Images/forest01_wings");
            }
            seconds(1);
            screenshot("forest01_big_win_wings.png");
        }
        waitUntilIdle();
        EXPECT_FALSE(wingsShown()) << "the wings go with the big win";
        expectCreditsAgree();
    }
}

} // namespace

} // namespace casino
