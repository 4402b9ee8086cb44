#include "games/rhw02/Rhw02.h"
#include "platform/animation/Animator.h"
#include "slots/engine/SlotEngine.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The hot-rod machine of four games, whose reels stop one at a time, game after game.
class FourGamePlayTest : public MachineVisitTest {
public:
    static Held<Rhw02> game() { return SlotBaseGame::instance().as<Rhw02>(); }

    static int stepOf(int reel, int layer)
    {
        const StopOrder& order = game()->stopOrder;
        for (int step = 0; step < order.count(); ++step) {
            for (const StopInfo& info : order[step]) {
                if (info.reelID == reel && info.layer == layer)
                    return step;
            }
        }
        return -1;
    }

    /// Spins the pit lane portal at a bet above the lowest, so that an amount multiplied twice would show, and picks
    /// the middle garage door once the doors take a pick.
    void pickInPortal(const std::string& bonus)
    {
        enter("rhw02");
        tap("Bet Up");
        server.force("rhw02", bonus);
        tap("Go/Spin");
        takePortal("Buttons/Button1");
    }

    static bool doorIsIn(int door, const std::string& state)
    {
        const Ref<SceneObject> button = find("Buttons/Button" + std::to_string(door));
        return button && button->component<Animator>()->isInState(state);
    }

    static std::string amountOn(int door)
    {
        return textOf("Buttons/Button" + std::to_string(door) + "/Credits/Amount");
    }
};

TEST_F(FourGamePlayTest, EachReelStopsAloneAndTheLastOfOneGameBeforeTheFirstOfTheNext)
{
    enter("rhw02");
    ASSERT_EQ(game()->stopOrder.count(), 20);
    EXPECT_TRUE(std::ranges::all_of(game()->stopOrder, [](const List<StopInfo>& step) { return step.count() == 1; }));
    EXPECT_LT(stepOf(4, 0), stepOf(0, 1));
    EXPECT_EQ(stepOf(0, 0), 0);
    EXPECT_EQ(stepOf(4, 3), 19);
    tap("Go/Spin");
    waitUntilIdle();
    screenshotBothShapes("rhw02_four_games");
    expectCreditsAgree();
}

TEST_F(FourGamePlayTest, TheFourGamesStandTwoByTwoAndEachShowsOnlyItsOwnRows)
{
    enter("rhw02");
    tap("Go/Spin");
    waitUntilIdle();
    const auto firstReelOf = [](int layer) {
        return game()->engine->getReelArrayByLayer(layer)[0]->getReelSceneObject()->transform()->position();
    };
    const Vec3 base = firstReelOf(0);
    const float pitch =
        game()->engine->getReelArrayByLayer(0)[1]->getReelSceneObject()->transform()->position().x - base.x;
    // The base game stands below at the left, its neighbour beside it; the other two stand over them.
    EXPECT_NEAR(firstReelOf(1).x, base.x + 5 * pitch, 0.01);
    EXPECT_NEAR(firstReelOf(1).y, base.y, 0.01);
    EXPECT_NEAR(firstReelOf(2).x, base.x, 0.01);
    EXPECT_GT(firstReelOf(2).y, base.y + 3 * game()->symbolVerticalSpacing);
    EXPECT_NEAR(firstReelOf(3).x, firstReelOf(1).x, 0.01);
    EXPECT_NEAR(firstReelOf(3).y, firstReelOf(2).y, 0.01);
    // No game keeps symbols beyond its rows, which would stand over the game above or below it.
    for (int layer = 0; layer < 4; ++layer) {
        for (const Shared<SlotReel>& reel : game()->engine->getReelArrayByLayer(layer))
            EXPECT_EQ(reel->symbolList.count(), reel->visibleSymbolsBottomUp().count()) << "layer " << layer;
    }
}

TEST_F(FourGamePlayTest, ThePickedPrizePurseShowsTheAmountThatTheSummaryPays)
{
    pickInPortal("rhw02_credit_bonus");
    waitFor("the purse", [] { return doorIsIn(1, "reveal_credits"); }, 5);
    const std::string shown = amountOn(1);
    EXPECT_FALSE(shown.empty()) << "the purse picked shows its prize";
    screenshot("rhw02_portal_credits.png");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 60);
    waitFor("the summary's total", [&] { return textOf("Sizer/Total/Amount") == shown; }, 10);
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(FourGamePlayTest, APrizePurseNotWonShowsAMadeUpAmountOfFiveToTwentyFiveBets)
{
    pickInPortal("rhw02_freespin");
    waitFor("the others", [] { return doorIsIn(0, "fade_unpicked") && doorIsIn(2, "fade_unpicked"); }, 10);
    const int purse = isShown("Buttons/Button0/Faces/Credits") ? 0 : 2;
    ASSERT_TRUE(isShown("Buttons/Button" + std::to_string(purse) + "/Faces/Credits"))
        << "with free spins won, the purse is among the doors not picked";
    List<std::string> madeUp;
    for (int bets = 5; bets <= 25; bets += 5)
        madeUp.push_back(CreditsEconomy::convertCredits(bets * SlotBaseGame::instance()->betAmount()));
    EXPECT_TRUE(madeUp.contains(amountOn(purse))) << amountOn(purse);
    screenshot("rhw02_portal_grey_credits.png");
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
