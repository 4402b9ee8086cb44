/*
 * Taps coins in a dealt pick game and follows the jackpot pips, the crusher's height and the
 * payout to the end. The machine is opened first, because the jackpots are looked up in a table it
 * loads. The picks come up in the order of the taps, whichever coin is tapped, and the reveals
 * fill the coins left. Both deals hold the same twelve faces: P1, P2 and P3 twice, P4 and P5 three
 * times.
 */
#include "games/t101/Crusher.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The robot crusher on a deal of the test's own; its jackpots come from the shared pay table that the machine loads.
class CrusherTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("t101");
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        dealInto<Crusher>("machines/t101/credit_bonus", "t1_common_t2", picks, reveals);
    }

    Ref<SceneObject> coin(int index) const { return screen->find("Screen/Stage/Coins/Coin" + std::to_string(index)); }
    std::string jackpotShown(int number) const
    {
        return screen->find("Screen/Stage/Jackpots/P" + std::to_string(number) + "/Bar/Amount")
            ->component<Label>()
            ->text();
    }
    float crusherY() const
    {
        return screen->find("Screen/Stage/Robot Area/Rig/Crusher")->transform()->localPosition().y;
    }
    static int64_t jackpot(const std::string& key)
    {
        // The multiplier is already in this amount, which is why the presenter must have
        // `useMultiplier` off: with it on, the bet would count twice.
        return BonusGamePaytable::getBasePayoutCreditsForPaytable("pickem", Crusher::PAYTABLE_NAME, key, -1)
            * SlotBaseGame::instance()->multiplier();
    }
};

TEST_F(CrusherTest, TwoCoinsOfOneFaceWinItsJackpotAsShownAtTheBetAndUnmultipliedByThePresenter)
{
    deal(R"("P2", "P2")", R"("P1", "P3", "P4", "P5", "P5", "P1", "P3", "P4", "P5", "P4")");
    const int64_t p2 = jackpot("P2");
    // With a jackpot of 0 the payout check below would pass though nothing was won.
    ASSERT_GT(p2, 0);
    EXPECT_EQ(jackpotShown(2), CreditsEconomy::convertCredits(p2));
    EXPECT_FALSE(presenter->useMultiplier);
    tap(coin(0));
    seconds(1.5);
    EXPECT_EQ(
        screen->find("Screen/Stage/Jackpots/P2/Pip0")->component<Sprite>()->spriteName(), "T1commonDialogue_duvu_M");
    tap(coin(1));
    seconds(1.5);
    EXPECT_EQ(presenter->currentPayout, p2);
    seconds(4);
    screenshot("t101_crusher_won.png");
    waitFor("the end", [&] { return hasEnded(); });
    // Coin 11 is the last of the ten left over, so its grey shows that the reveals ran through to
    // the end.
    EXPECT_EQ(coin(11)->component<Sprite>()->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(CrusherTest, ThreeRobotCoinsLowerTheCrusherInThreeStepsAndWinTheRobotsJackpot)
{
    deal(R"("P5", "P1", "P5", "P5")", R"("P1", "P2", "P2", "P3", "P3", "P4", "P4", "P4")");
    const float heights[] = {700, 500, 200};
    const char* robots[] = {"T1common_zezadeveri1_M", "T1common_zezadeveri2_M", "T1common_zezadeveri3_M"};
    int robotPick = 0;
    for (int index : {0, 1, 2, 3}) {
        tap(coin(index));
        seconds(4);
        // Coin 1 hides P1 and moves nothing, so `robotPick` stays at 1 while the index goes on:
        // coins 0, 2 and 3 are checked against 700, 500 and 200.
        if (index == 1)
            continue;
        EXPECT_NEAR(crusherY(), heights[robotPick], 0.5f) << "after robot coin " << robotPick;
        EXPECT_EQ(screen->find("Screen/Stage/Robot Area/Robot")->component<Sprite>()->spriteName(), robots[robotPick]);
        ++robotPick;
    }
    EXPECT_EQ(presenter->currentPayout, jackpot("P5"));
    waitFor("the end", [&] { return hasEnded(); });
}

} // namespace
} // namespace casino
