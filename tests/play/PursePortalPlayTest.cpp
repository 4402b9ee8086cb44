#include "bonus/BonusGameManager.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "platform/scene/SceneObject.h"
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

// Starlit Observatory's stars hide its Telescope Bonus, its free spins and a meteor shower of 6, 9, 12 or 30 times the
// bet. Where the star wished on leads elsewhere, the shower left behind shows one of those at the bet played, as the
// shower pays it when it is the one picked: not that again times the bet.
TEST_F(PursePortalPlayTest, AShowerNotWonShowsOneOfItsOwnPrizesAtTheBet)
{
    enter("observatory01");
    tap("Bet Up");
    const int64_t bet = SlotBaseGame::instance()->betAmount();
    const std::set<int64_t> prizes = {6 * bet, 9 * bet, 12 * bet, 30 * bet};
    server.force("observatory01", "observatory01_freespin");
    tap("Go/Spin");
    waitFor("the stars", [] {
        const Ref<ModularPickingGameVariant> round = modularRound();
        return round && !round->itemList.empty() && round->inputEnabled();
    });
    const List<Ref<PickingGameBasePickItem>> stars = modularRound()->itemList;
    tap(stars[0]->sceneObject());
    seconds(4);
    List<std::string> amounts;
    for (const Ref<PickingGameBasePickItem>& star : stars) {
        const std::string amount = star->sceneObject()->path() + "/Amount/Label";
        std::string digits;
        for (const char c : isShown(amount) ? textOf(amount) : std::string())
            if (std::isdigit(static_cast<unsigned char>(c)))
                digits += c;
        if (!digits.empty())
            amounts.push_back(digits);
    }
    ASSERT_EQ(amounts.count(), 1) << "The shower left behind shows one amount";
    EXPECT_TRUE(prizes.contains(std::stoll(amounts[0]))) << amounts[0] << " at a bet of " << bet;
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace

} // namespace casino
