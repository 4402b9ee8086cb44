/*
 * Plays terrace01, a machine with two layers of reels, from a forced bonus to the collected
 * summary. The anticipation flags are read before the spin; then a sound marks the moment at which
 * the bonus symbols of both layers are checked for animation, and the credits are compared at the
 * end.
 */
#include "platform/sound/Sounds.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/layered/LayeredSlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

TEST_F(MachinePlayTest, CloudTerracesAnticipatesOnlyUnderItsFrontReelsAndAnimatesTheBonusOnBothLayers)
{
    enter("terrace01");
    const auto game = SlotBaseGame::instance().as<LayeredSlotBaseGame>();
    ASSERT_TRUE(game);
    ASSERT_EQ(game->reelLayers.count(), 2);
    // The front reels stand over the reels behind, whose anticipation the player sees through them.
    for (const Shared<SlotReel>& reel : game->reelLayers[0]->getReelArray())
        EXPECT_TRUE(reel->shouldPlayAnticipateEffect);
    // Layer 1 is the front one, and its reels leave the effect to layer 0.
    for (const Shared<SlotReel>& reel : game->reelLayers[1]->getReelArray())
        EXPECT_FALSE(reel->shouldPlayAnticipateEffect);

    // Otherwise a sound played earlier could end the wait below at once.
    Sounds::instance().clearPlayed();
    server.force("terrace01", "terrace01_free_spins");
    tap("Go/Spin");
    waitFor("the bonus symbols' animation",
        [] { return std::ranges::count(Sounds::instance().played(), "bonus_symbol_animate") > 0; });
    // The wait ends at the first such sound, so the other symbols get a moment to start.
    frames(2);
    // Both layers' bonus symbols celebrate, the front reels' as well as those behind.
    int bonusSymbols = 0;
    for (const Shared<ReelLayer>& layer : game->reelLayers) {
        for (const Shared<SlotReel>& reel : layer->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                // A bonus symbol without an animator has nothing to check and is not counted.
                if (!symbol->isBonusSymbol() || !symbol->animator())
                    continue;
                ++bonusSymbols;
                EXPECT_TRUE(symbol->animator()->isAnimating()) << symbol->name;
            }
        }
    }
    // Keeps the loop from passing without having checked a symbol.
    EXPECT_GE(bonusSymbols, 3);
    screenshot("terrace01_bonus_acquired.png");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace

} // namespace casino
