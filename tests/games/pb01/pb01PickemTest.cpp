#include "games/pb01/pb01Pickem.h"

#include "bonus/outcomes/CorePickData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Paint.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/RoundPickemTest.h"
#include "tests/support/TextOverlapWatch.h"

#include <algorithm>

namespace casino {
namespace {

/// Buttercup's bonus played on a deal of the test's own.
class pb01PickemTest : public RoundPickemTest<pb01Pickem> {
public:
    pb01PickemTest()
        : RoundPickemTest("pb01", "Marks/")
    {
    }

    /// The tint of the joker that stands for a game-over card found, in the row of three over the board.
    Color jokerShown(int mark) const
    {
        const Ref<SceneObject> joker = screen->find("Screen/Schemers/Mark" + std::to_string(mark));
        for (const Ref<SceneObject>& face : joker->children()) {
            if (face->isActiveSelf())
                return Paint::within(face).front().color();
        }
        return Paint::within(joker).front().color();
    }
};

TEST_F(pb01PickemTest, GameOverCardsCountOverBothRowsAndTheThirdEndsTheBonusAfterItsRowIsShown)
{
    deal({{{R"({"game_over": true})", R"({"credits": 400})", R"({"credits": 100, "end_round": true})"},
              {R"({"credits": 300})", R"({"game_over": true})"}},
        {{R"({"game_over": true})", R"({"credits": 600})", R"({"game_over": true})"},
            {R"({"end_round": true})", R"({"credits": 700})"}},
        {{R"({"credits": 5000})"}, {R"({"multiplier": 2})"}}});
    screenshot("pb01_lilies.png");
    const Color unfound = jokerShown(0);
    EXPECT_LT(unfound.r, 0.5f) << "a joker still to find stands dimmed";
    pick(0, 2);
    EXPECT_TRUE(shows(0, 2, "vizzini"));
    EXPECT_EQ(game->vizziniCount, 1);
    frames(60);
    // The joker found lights up in its own colours and stays lit; the next waits dimmed.
    EXPECT_EQ(jokerShown(0), Color::white());
    EXPECT_EQ(jokerShown(1), unfound);
    pick(0, 4);
    EXPECT_EQ(amountOn(0, 4), credits(400));
    pick(0, 6);
    ASSERT_EQ(game->currentStage, 1);
    EXPECT_TRUE(shows(0, 6, "dread_pirate_roberts"));
    // The row's other cards show their credits and marks in the row's order.
    EXPECT_EQ(amountOn(0, 0), credits(300));
    EXPECT_TRUE(shows(0, 1, "vizzini_gray"));
    EXPECT_EQ(presenter->currentPayout, atBet(500));

    pick(1, 0);
    pick(1, 1);
    const int before = timesHeard("SwordRevealVizzini3");
    pick(1, 2);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(timesHeard("SwordRevealVizzini3") - before, 1);
    EXPECT_EQ(game->vizziniCount, 3);
    EXPECT_EQ(game->currentStage, 1);
    EXPECT_TRUE(game->vezziniAnimators[2]->isInState(pb01Pickem::VIZZINI_ON_ANIM));
    frames(60);
    for (int mark = 0; mark < 3; ++mark)
        EXPECT_EQ(jokerShown(mark), Color::white()) << "joker " << mark;
    EXPECT_TRUE(shows(1, 3, "dread_pirate_roberts_gray"));
    EXPECT_EQ(amountOn(1, 4), credits(700));
    EXPECT_EQ(presenter->currentPayout, atBet(1100));
    screenshot("pb01_cards.png");
}

TEST_F(pb01PickemTest, AGobletOfNoCreditsMultipliesTheWholeWinAndTheOtherGobletShowsWhatItHeld)
{
    deal({{{R"({"credits": 4900})", R"({"credits": 100, "end_round": true})"}, {}}, {{R"({"end_round": true})"}, {}},
        {{R"({"multiplier": 3})"}, {R"({"credits": 800})"}}});
    pick(0, 0);
    pick(0, 1);
    pick(1, 0);
    ASSERT_EQ(game->currentStage, 2);
    EXPECT_FALSE(game->vizziniButtonParent->isActiveSelf());
    waitFor("the goblets", [&] { return game->inputEnabled; }, 10);
    pick(2, 1);
    waitFor("the end", [&] { return hasEnded(); }, 20);
    EXPECT_EQ(presenter->currentPayout, atBet(15000));
    EXPECT_EQ(amountOn(2, 1), "3X");
    EXPECT_EQ(amountOn(2, 0), credits(800));
    EXPECT_TRUE(item(2, 0)->find("Coins")->isActiveSelf());
    screenshot("pb01_goblets.png");
}

// Once a goblet is picked the other is only shown: a tap on it meanwhile is not told to wait, since no pick comes
// after, and no "WAIT" is left standing under what it is shown to hold.
TEST_F(pb01PickemTest, TheGobletLeftAfterThePickTakesNoTapAndShowsOnlyWhatItHeld)
{
    deal({{{R"({"credits": 100, "end_round": true})"}, {}}, {{R"({"end_round": true})"}, {}},
        {{R"({"credits": 5000})"}, {R"({"credits": 800})"}}});
    pick(0, 0);
    pick(1, 0);
    waitFor("the goblets", [&] { return game->inputEnabled; }, 10);
    TextOverlapWatch watch;
    afterEachFrame = [&] { watch.frame(); };
    tap(item(2, 1));
    // A hurried player taps the other goblet all the while.
    for (int taps = 0; taps < 60 && !hasEnded(); ++taps) {
        tap(item(2, 0));
        seconds(0.3f);
    }
    afterEachFrame = {};
    ASSERT_TRUE(hasEnded());
    EXPECT_FALSE(item(2, 0)->find("Wait")->isActiveSelf());
    EXPECT_EQ(amountOn(2, 0), credits(800));
    EXPECT_EQ(watch.take(), "");
}

} // namespace
} // namespace casino
