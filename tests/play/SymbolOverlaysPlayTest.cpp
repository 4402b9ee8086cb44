#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Widget.h"
#include "slots/engine/expanding/PreBuiltExpandingReelSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

TEST_F(MachinePlayTest, AMajorThatFillsWholeReelsShowsOnceLargeOverThemAndFadesAway)
{
    enter("forest01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const Ref<ExpandingReelSymbolBase> found = game->findSymbolInfo("M1")->expandingSymbolOverlay;
    const Ref<PreBuiltExpandingReelSymbol> overlay = found.as<PreBuiltExpandingReelSymbol>();
    ASSERT_TRUE(overlay);
    // One picture for each block of two reels or more, as tall as the reels.
    List<std::string> sizes;
    for (const auto& size : overlay->getSupportedSizeList())
        sizes.push_back(size.sizeKey);
    EXPECT_EQ(sizes, (List<std::string>{"2x3", "3x3", "4x3", "5x3"}));

    overlay->setSize(game.get(), 3, 3);
    const Ref<SceneObject> picture = overlay->sceneObject()->find("Size3");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isActive());
    const List<Ref<Widget>> parts = picture->componentsInChildren<Widget>();
    ASSERT_FALSE(parts.empty());
    // The fades reach the widgets that the kit draws the picture with.
    RoutineRunner::instance()->StartCoroutine(overlay->doShow());
    frames(1);
    EXPECT_LT(parts[0]->alpha(), 0.9f);
    seconds(overlay->fadeTime + 0.1);
    for (const Ref<Widget>& part : parts)
        EXPECT_FLOAT_EQ(part->alpha(), 1);
    screenshot("forest01_m1_overlay.png");
    RoutineRunner::instance()->StartCoroutine(overlay->doHide());
    seconds(overlay->fadeTime + 0.1);
    EXPECT_FALSE(picture->isActive());
    EXPECT_FALSE(overlay->isEnabled());
}

} // namespace

} // namespace casino
