/*
 * Plays the pick bonus from entries fixed beforehand and checks the multiplier reached, the payout
 * and what the items left over show. The first list given to deal() is used up pick by pick,
 * whichever item is tapped, and the second fills the unpicked items from the lowest index up. The
 * payout is read once hasEnded() is true. The last case skips that deal, hands the bonus manager a
 * wheel outcome and initialises the screen by hand.
 */
#include "games/gwtw01/gwtw01Pickem.h"
#include "bonus/BonusGameManager.h"
#include "core/json/JSON.h"
#include "slots/data/SlotOutcome.h"

#include "bonus/outcomes/WheelOutcome.h"
#include "games/gwtw01/gwtw01TestPickem.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/PoolLadderTest.h"

namespace casino {
namespace {

/// The harvest fair played on a deal of the test's own.
class gwtw01PickemTest : public PoolLadderTest<gwtw01Pickem> {
public:
    gwtw01PickemTest()
        : PoolLadderTest("gwtw01", "GWTW_POOL")
    {
    }
    std::string rowText(int position) const { return game->multiplierLabels[position]->text(); }
};

TEST_F(gwtw01PickemTest, TwoMovesAlongAndOneRaiseInAnyOrderPayTheCreditsAtRowTwoPositionTwo)
{
    // The first advance moves to position 1, the raise switches the labels to row two, and the
    // second advance moves to position 2. The 300 credits are therefore paid at 5X, that is 1500.
    deal({advance(), increase(), advance(), R"({"credits": 300})"}, {increase(), R"({"credits": 90})", "{}"});
    EXPECT_EQ(rowText(0), "1X");
    EXPECT_EQ(rowText(3), "5X");
    EXPECT_EQ(game->multiplierShadowLabels[3]->text(), "5X");
    pick(0);
    EXPECT_EQ(game->verticalMultiplierIndex, 1);
    pick(1);
    EXPECT_EQ(rowText(0), "2X");
    EXPECT_EQ(rowText(3), "8X");
    pick(2);
    // The zero is on the label just briefly, so the flag gathers it across the polls of the wait
    // below; a check after the wait would find 300 there.
    bool rolledFromNothing = false;
    tap(item(3));
    // The first count runs from nothing up to the bare credits.
    waitFor("the first count", [&] {
        rolledFromNothing |= game->currentWinAmountText->text() == CreditsEconomy::convertCredits(0);
        return game->currentWinAmountText->text() == CreditsEconomy::convertCredits(atBet(300));
    });
    waitFor("the end", [&] { return hasEnded(); }, 20);
    EXPECT_TRUE(rolledFromNothing);
    EXPECT_EQ(presenter->currentPayout, atBet(300 * 5));
    EXPECT_EQ(BonusGameManager::instance()->multiBonusGamePayout, atBet(300 * 5));
    EXPECT_EQ(game->currentWinAmountText->text(), CreditsEconomy::convertCredits(atBet(300 * 5)));
    // A raise left unpicked, and a reveal of nothing at all, show the farmhand.
    EXPECT_TRUE(shows(4, "Multiplier"));
    EXPECT_TRUE(shows(5, "Coins"));
    EXPECT_TRUE(shows(6, "Multiplier"));
    screenshot("gwtw01_fair.png");
}

TEST_F(gwtw01PickemTest, CreditsAsTheFirstPickPayAtRowOnePositionZero)
{
    // With no advance or raise before them the credits are paid at 1X, so 500 stays 500.
    deal({R"({"credits": 500})"}, {advance()});
    pick(7);
    waitFor("the end", [&] { return hasEnded(); }, 20);
    EXPECT_EQ(presenter->currentPayout, atBet(500));
    EXPECT_TRUE(shows(0, "Advance"));
}

TEST_F(gwtw01PickemTest, AnEntryOfNeitherCreditsNorAPoolShowsNothingAndThePlayerPicksOn)
{
    deal({"{}", R"({"credits": 100})"}, {});
    pick(2);
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_FALSE(shows(2, "Amount"));
    pick(3);
    waitFor("the end", [&] { return hasEnded(); }, 20);
    EXPECT_EQ(presenter->currentPayout, atBet(100));
}

TEST_F(gwtw01PickemTest, TheTestVariantPaysThePortalsWheelAtOnceAsItsCreditsStand)
{
    addWheelPayTable("harvest_wheel", R"({"wins": [{"id": 1, "credits": 250}, {"id": 2, "credits": 400}]})", 2);
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The two wins add up to 400 + 250 = 650. The multiplier of 2 goes into the manager's total
    // but not into the presenter's payout.
    manager->currentMultiplier = 2;
    manager->outcomes[BonusGameType::PORTAL] = makeShared<WheelOutcome>(makeShared<SlotOutcome>(JSON::parse(
        R"({"bonus_game_pay_table": "harvest_wheel", "outcomes": [{"outcome_type": "wheel", "win_id": 2},
            {"outcome_type": "wheel", "win_id": 1}]})")));
    screen = instantiate(Templates::load("machines/gwtw01/portal"));
    presenter = BonusGamePresenter::instance();
    presenter->init();
    presenter->isGameActive = true;
    // This call alone pays and ends the bonus: no pick is made and no frame passes before the
    // checks.
    screen->component<gwtw01TestPickem>()->init();
    EXPECT_EQ(presenter->currentPayout, atBet(650));
    EXPECT_EQ(manager->multiBonusGamePayout, 2 * atBet(650));
    EXPECT_TRUE(hasEnded());
    frames(2);
}

} // namespace
} // namespace casino
