#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/expanding/ExpandingReelSymbol.h"
#include "slots/engine/expanding/PreBuiltExpandingReelSymbol.h"
#include "slots/engine/symbols/SlotSymbol.h"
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
    // It stands in the machine's own frame, as the majors do on their cells, rather than on a square.
    const Ref<SceneObject> frame = picture->find("Art/Frame");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->component<Sprite>()->spriteName().starts_with("art/frames/scallop"));
    EXPECT_FALSE(picture->find("Art/Block"));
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

TEST_F(MachinePlayTest, AMajorGrownOverWholeReelsShowsOnceOverThemInAFrameBuiltToTheBlock)
{
    enter("candy01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    // Until a block shows one, the majors' frames are nowhere to be seen.
    const auto isSeen = [&](const std::string& major) {
        return game->findSymbolInfo(major)->expandingSymbolOverlay->component<Panel>()->alpha() > 0;
    };
    for (const char* major : {"M1", "M2", "M3", "M4"})
        EXPECT_FALSE(isSeen(major)) << major;
    server.force("candy01", "candy01_wild_reels");
    tap("Go/Spin");
    waitFor("the outcome", [&] { return !game->mutationManager->mutations.empty(); });
    const auto mutation = game->mutationManager->mutations[0].as<StandardMutation>();
    const int width = mutation->reels.count();
    ASSERT_GE(width, 2);
    const Ref<ExpandingReelSymbol> overlay =
        game->findSymbolInfo(mutation->symbol)->expandingSymbolOverlay.as<ExpandingReelSymbol>();
    ASSERT_TRUE(overlay);
    waitFor("the overlay", [&] { return overlay->isEnabled(); });
    seconds(overlay->fadeTime + 0.1);

    // The frame covers the block: as many cells wide as the reels it fills, and the reels' height.
    const Bounds frame = overlay->backgroundFilter->mesh()->bounds();
    EXPECT_NEAR(frame.size.x, game->payBoxSize.x * width + game->spaceBetweenReels * (width - 1), 0.01f);
    EXPECT_NEAR(frame.size.y, game->payBoxSize.y * 3, 0.01f);
    // And stands over it, in the middle of its reels and its middle row.
    const Vec3 at = overlay->transform()->position();
    const float left = game->getReelRootsAt(0)->transform()->position().x;
    const float right = game->getReelRootsAt(width - 1)->transform()->position().x;
    EXPECT_NEAR(at.x, (left + right) / 2, 0.01f);
    EXPECT_NEAR(at.y, game->engine->getVisibleSymbolsAt(0)[1]->transform()->position().y, 0.01f);
    const Ref<Transform> picture = overlay->transform()->find("Art/Icon");
    EXPECT_FLOAT_EQ(picture->localScale().x, 250.0f * std::min(width, 3));
    // It stands in the machine's own frame, as the majors do on their cells, grown with it.
    const Ref<Transform> tile = overlay->transform()->find("Art/Tile");
    ASSERT_TRUE(tile);
    EXPECT_FLOAT_EQ(tile->localScale().x, 286.0f * std::min(width, 3));
    EXPECT_TRUE(tile->component<Sprite>()->spriteName().starts_with("art/frames/hex"));
    screenshot("candy01_built_overlay.png");
    EXPECT_TRUE(isSeen(mutation->symbol));
    waitFor("the overlay to fade away", [&] { return !overlay->isEnabled(); });
    EXPECT_FALSE(isSeen(mutation->symbol));
    waitUntilIdle();
    expectCreditsAgree();
}

// The free spins that a mushroom wakes are stacked with its creature, so that whole reels of it from the first land
// often enough for a player to meet the large picture in play, not just in a test that calls it.
TEST_F(MachinePlayTest, TheWokenCreatureFillsTheFirstReelsInItsFreeSpinsAndShowsLarge)
{
    enter("forest01");
    bool hasShown = false;
    for (int bonus = 0; bonus < 4 && !hasShown; ++bonus) {
        server.force("forest01", "forest01_free_spins_M1");
        tap("Go/Spin");
        tap("Pick/Mushroom0");
        waitFor(
            "the summary",
            [&] {
                for (const char* size : {"Symbol Overlays/Size2", "Symbol Overlays/Size3", "Symbol Overlays/Size4",
                         "Symbol Overlays/Size5"}) {
                    hasShown |= isShown(size);
                }
                return isShown("Sizer/Collect");
            },
            600);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_TRUE(hasShown) << "in four free spins bonuses";
}

} // namespace

} // namespace casino
