#include "bonus/BonusGameManager.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

#include <set>

namespace casino {

namespace {

class PursePortalPlayTest : public MachinePlayTest {};

// Lotus Pads hides a purse of 4, 8, 12 or 20 times the bet among its pads. Where the pad picked leads elsewhere, the
// purse is still shown open with what it might have held: one of those, never an amount the purse cannot pay.
TEST_F(PursePortalPlayTest, APurseNotWonShowsOneOfItsOwnPrizes)
{
    enter("lis01");
    tap("Bet Up");
    server.force("lis01", "lis01_freespin");
    tap("Go/Spin");
    waitFor("the pads", [] { return BonusGameManager::isBonusGameActive(); });
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const int64_t bet = game->betAmount();
    std::set<int64_t> shown;
    for (int draw = 0; draw < 60; ++draw)
        shown.insert(game->getCreditMadeupValue());
    for (const int64_t amount : shown)
        EXPECT_TRUE(std::set<int64_t>({4 * bet, 8 * bet, 12 * bet, 20 * bet}).contains(amount))
            << amount << " at a bet of " << bet;
    EXPECT_GT(shown.size(), 1u) << "The purse shows one prize only";
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace

} // namespace casino
