#include "app/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MotionBlur.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The machines whose symbols and reels change size or shape, played as a player would.
class ReelShapePlayTest : public MachineVisitTest {
public:
    static List<Shared<SlotReel>> baseReels() { return SlotBaseGame::instance()->engine->getReelArray(); }

    /// Whether a stopped base game shows a cell that a split left behind.
    static bool showsSplitPart()
    {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        if (!game || !game->engine->isStopped())
            return false;
        for (const auto& reel : baseReels()) {
            for (const auto& symbol : reel->visibleSymbols) {
                if (symbol->debug.starts_with("Split"))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ReelShapePlayTest, ATitanStickingOutOfTheWindowSplitsAndItsArtOverhangsTheFrame)
{
    enter("titan01");
    // The art of the resting reels stands on the frame's layer, over the window's edge.
    int meshes = 0;
    for (const auto& reel : baseReels()) {
        for (const auto& symbol : reel->visibleSymbols) {
            for (const Ref<MeshRenderer>& mesh : symbol->sceneObject()->componentsInChildren<MeshRenderer>()) {
                EXPECT_NE(mesh->sceneObject()->layer(), Layers::ID_SLOT_REELS) << symbol->name;
                ++meshes;
            }
        }
    }
    EXPECT_GT(meshes, 0);
    for (int spin = 0; spin < 40 && !showsSplitPart(); ++spin) {
        tap("Go/Spin");
        waitUntilIdle();
    }
    ASSERT_TRUE(showsSplitPart());
    screenshot("titan01_split.png");
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, TheCanopySignLightsFromItsCheckpointBetAndDimsBelowIt)
{
    enter("titan01");
    const Ref<Animator> sign = find("Canopy Sign")->component<Animator>();
    const int64_t checkpoint = 2 * SlotBaseGame::instance()->slotGameData->baseWager;
    ASSERT_GE(SlotBaseGame::instance()->currentWager, checkpoint);
    EXPECT_TRUE(sign->isInState("lit") || sign->isInState("feature_on"));
    while (SlotBaseGame::instance()->currentWager >= checkpoint)
        SpinPanel::instance()->clickBetDown();
    frames(30);
    EXPECT_TRUE(sign->isInState("dim"));
    screenshot("titan01_gate_off.png");
    SpinPanel::instance()->clickBetUp();
    frames(10);
    EXPECT_TRUE(sign->isInState("feature_on"));
    seconds(1);
    screenshot("titan01_gate_on.png");
    spin();
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, TheTitanFreeSpinsBlurTheirSpinAndSwayTheirVinesReelByReel)
{
    enter("titan01");
    server.force("titan01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
    waitFor("a free spin", [&] { return freeSpins->engine && !freeSpins->engine->isStopped(); }, 120);
    frames(8);
    const Ref<MotionBlur> blur = freeSpins->sceneObject()->find("Reel Camera")->component<MotionBlur>();
    ASSERT_TRUE(blur);
    EXPECT_TRUE(blur->isEnabled());
    const Ref<Animator> vine = freeSpins->sceneObject()->find("Vines/Reel0")->component<Animator>();
    EXPECT_TRUE(vine->isEnabled());
    EXPECT_EQ(vine->speed, 1);
    screenshot("titan01_free_spin_blur.png");
    waitFor("the stop", [&] { return freeSpins->engine->isStopped(); }, 60);
    EXPECT_EQ(vine->speed, 0) << "frozen as its reel landed";
    screenshot("titan01_free_spin_landed.png");
    waitFor("the blur to end with the stop", [&] { return !blur->isEnabled(); }, 5);
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
