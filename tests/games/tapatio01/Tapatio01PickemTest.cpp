#include "games/tapatio01/Tapatio01Pickem.h"

#include "bonus/outcomes/CorePickData.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/RoundPickemTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The cantina's feast played on a deal of the test's own.
class Tapatio01PickemTest : public RoundPickemTest<Tapatio01Pickem> {
public:
    Tapatio01PickemTest()
        : RoundPickemTest("tapatio01")
    {
    }

    /// The bottles of the counter that are filled, shown or, in the last round, put away with it.
    int bottlesShownFound() const
    {
        int found = 0;
        for (const char* bottle : {"Bottle0/Found", "Bottle1/Found", "Bottle2/Found"}) {
            const Ref<SceneObject> full = game->endBonusAnimator->sceneObject()->find(bottle);
            found += full && full->isActiveSelf() ? 1 : 0;
        }
        return found;
    }
};

TEST_F(Tapatio01PickemTest, BottlesCountOverTheRoundsAndTheThirdEndsItsRoundAndThePickThere)
{
    // Were the pick to go on after the limit, it would take the third round's first entry and show its second.
    deal({{{R"({"game_over": true})", R"({"credits": 200})", R"({"end_round": true, "credits": 50})"},
              {R"({"credits": 90})"}},
        {{R"({"game_over": true})", R"({"credits": 300, "multiplier": 1})", R"({"game_over": true, "credits": 10})"},
            {R"({"end_round": true})", R"({"multiplier": 2})", R"({"credits": 80})"}},
        {{R"({"credits": 700})", R"({"credits": 900})"}, {}}});
    pick(0, 0);
    EXPECT_EQ(game->gameOverCount, 1);
    EXPECT_TRUE(game->endBonusAnimator->isInState("Show 1 Game Over"));
    // The counter fills a bottle for each one found; the others stand empty.
    seconds(1);
    EXPECT_EQ(bottlesShownFound(), 1);
    screenshot("tapatio01_first_bottle.png");
    pick(0, 1);
    pick(0, 2);
    // The sombrero that moves the feast on shows the credits it adds.
    EXPECT_EQ(amountOn(0, 2), credits(50));
    ASSERT_EQ(game->currentStage, 1);
    EXPECT_EQ(amountOn(0, 3), credits(90));
    pick(1, 0);
    // A multiplier of 1 is no multiplier: the pick shows and pays its credits.
    pick(1, 1);
    EXPECT_EQ(amountOn(1, 1), credits(300));
    EXPECT_EQ(presenter->currentPayout, atBet(550));
    const int bottles = timesHeard("PickRevealBottle3");
    pick(1, 2);
    EXPECT_EQ(timesHeard("PickRevealBottle3") - bottles, 1);
    EXPECT_EQ(bottlesShownFound(), 3);
    screenshot("tapatio01_tacos.png");
    EXPECT_TRUE(shows(1, 3, "Advance"));
    EXPECT_TRUE(shows(1, 4, "Multiplier"));
    EXPECT_TRUE(shows(1, 5, "Coins"));
    ASSERT_EQ(game->currentStage, 2);
    // Bottles count over every round, so the counter stays in sight through the last one, still full.
    EXPECT_TRUE(game->endBonusAnimator->sceneObject()->isActiveSelf());
    EXPECT_EQ(bottlesShownFound(), 3);
    pick(2, 7);
    EXPECT_EQ(amountOn(2, 7), credits(700));
    EXPECT_TRUE(game->inputEnabled);
    pick(2, 8);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(2160));
    screenshot("tapatio01_drinks.png");
}

TEST_F(Tapatio01PickemTest, TheThirdBottleOfTheLastRoundEndsTheBonusOnce)
{
    deal({{{R"({"game_over": true})", R"({"game_over": true})", R"({"credits": 400, "multiplier": 3})",
               R"({"game_over": true})", R"({"credits": 500})"},
        {R"({"credits": 20})"}}});
    for (const int item : {0, 1, 2})
        pick(0, item);
    EXPECT_EQ(amountOn(0, 2), "3X");
    EXPECT_EQ(presenter->currentPayout, atBet(1200));
    pick(0, 3);
    waitFor("the end", [&] { return hasEnded(); });
    frames(120);
    EXPECT_FALSE(game->inputEnabled);
    EXPECT_EQ(presenter->currentPayout, atBet(1200));
    EXPECT_EQ(amountOn(0, 4), credits(20));
}

TEST_F(Tapatio01PickemTest, ACounterSetToHideInTheLastRoundIsPutAwayThere)
{
    deal({{{R"({"end_round": true})"}, {}}, {{R"({"end_round": true})"}, {}}, {{R"({"credits": 100})"}, {}}});
    game->hideEndAnimatorOnLastRound = true;
    pick(0, 0);
    ASSERT_EQ(game->currentStage, 1);
    EXPECT_TRUE(game->endBonusAnimator->sceneObject()->isActiveSelf());
    pick(1, 0);
    ASSERT_EQ(game->currentStage, 2);
    EXPECT_FALSE(game->endBonusAnimator->sceneObject()->isActiveSelf());
}

TEST_F(Tapatio01PickemTest, APickOfNothingIsLoggedAndSkippedAndTheNextEntryIsTaken)
{
    deal({{{R"({"multiplier": 1})", R"({"credits": 60})"}, {}}});
    expectError("No sure how to process pick.");
    pick(0, 0);
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_EQ(presenter->currentPayout, 0);
    pick(0, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(60));
}

} // namespace
} // namespace casino
