/*
 * Spins one machine up to 40 times until the last reel stops with a multiplier symbol in its
 * middle place, then waits for the genie's animator to enter the state mapped to that symbol. Each
 * spin's outcome must carry the multiplier that the symbol names. After the loop the genie must be
 * back in idle and the credits must agree.
 */
#include "platform/animation/Animator.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The genie's lamp played as a player would.
class MultiplierReelPlayTest : public MachineVisitTest {};

TEST_F(MultiplierReelPlayTest, TheGenieReactsToTheMultiplierThatTheLastReelLandsAndTheWinIsPaidMultiplied)
{
    enter("genie01");
    const Ref<Animator> genie = find("Genie Stage/Genie")->component<Animator>();
    const OrderedMap<std::string, std::string> reactions = {
        {"W2", "react_small"}, {"W3", "react_small"}, {"W5", "react_big"}, {"W8", "react_big"}, {"W10", "react_big"}};
    bool reacted = false;
    for (int spin = 0; spin < 40 && !reacted; ++spin) {
        tap("Go/Spin");
        // Right after the tap the engine may still be stopped, so without this wait the next one
        // could pass on the previous spin's outcome.
        waitFor("the reels to spin", [] { return !SlotBaseGame::instance()->engine->isStopped(); }, 60);
        waitFor(
            "the reels to stop",
            [] {
                const Held<SlotBaseGame> game = SlotBaseGame::instance();
                return game->engine->isStopped() && game->outcome;
            },
            60);
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        const std::string middle = game->engine->getVisibleSymbolsAt(4, -1)[1]->serverName();
        // W10 gives 10 from the digits after its first letter; a symbol outside the map expects 1.
        EXPECT_EQ(game->outcome->getBonusMultiplier(), reactions.contains(middle) ? std::stoll(middle.substr(1)) : 1);
        if (const std::string* reaction = reactions.find(middle)) {
            waitFor("the genie's reaction", [&] { return genie->isInState(*reaction); }, 10);
            screenshot("genie01_multiplier_reaction.png");
            reacted = true;
        }
        waitUntilIdle();
    }
    EXPECT_TRUE(reacted);
    EXPECT_TRUE(genie->isInState("idle"));
    expectCreditsAgree();
}

} // namespace
} // namespace casino
