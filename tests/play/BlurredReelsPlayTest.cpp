#include "platform/scene/SceneObject.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/AnimatedSymbolBlur.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

/// How many of the reels' visible symbols show their blurred art, and how many their sharp art.
struct Looks {
    int blurred = 0;
    int sharp = 0;
};

Looks looksOf(SlotEngine& engine)
{
    Looks looks;
    for (const Shared<SlotReel>& reel : engine.getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            const Ref<SymbolAnimator> animator = symbol->animator();
            const Ref<AnimatedSymbolBlur> blur =
                animator ? animator->componentInChildren<AnimatedSymbolBlur>(Include::Inactive) : nullptr;
            if (!blur)
                continue;
            const bool isBlurred = blur->blurredObjects[0]->isActive() && !blur->standardObjects[0]->isActive();
            ++(isBlurred ? looks.blurred : looks.sharp);
        }
    }
    return looks;
}

TEST_F(MachinePlayTest, CoralTreasuresReelsBlurWhileTheySpinAndLandSharp)
{
    enter("reef01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    EXPECT_EQ(looksOf(*game->engine).blurred, 0);
    EXPECT_GT(looksOf(*game->engine).sharp, 0);
    tap("Go/Spin");
    waitFor("the reels to spin at full speed", [&] {
        return std::ranges::all_of(
            game->engine->getAllSlotReels(), [](const auto& reel) { return reel->isSpinning(); });
    });
    frames(2);
    EXPECT_GT(looksOf(*game->engine).blurred, 0);
    EXPECT_EQ(looksOf(*game->engine).sharp, 0);
    screenshot("reef01_blurred_reels.png");
    waitUntilIdle();
    EXPECT_EQ(looksOf(*game->engine).blurred, 0);
    expectCreditsAgree();
}

} // namespace

} // namespace casino
