/*
 * Plays the globe trip from a dealt list of win ids to its end and checks payouts, labels, stamps
 * and sounds. A test calls deal first, which builds the screen and sets game, then visit once for
 * each city; the ids decide the prizes, whichever landmark is tapped. The carried-over multiplier
 * and the portal's credits travel through static fields of BonusGamePresenter, so they are set
 * before the deal and cleared in TearDown.
 */
#include "games/wow01/EarthBonus.h"
#include "bonus/outcomes/CorePickData.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The trip around the globe on a deal of the test's own: every city's five landmarks hold a 1X, 500, a 2X, 800 and
/// 1,200 credits, in that order.
class EarthBonusTest : public ChallengeTest {
public:
    void SetUp() override
    {
        // Names GameTest's set-up directly, so one of ChallengeTest's own would not run, while
        // TearDown does go through ChallengeTest.
        GameTest::SetUp();
        openMachineToPlay("wow01");
        addWheelPayTable("cities",
            R"({"wins": [{"id": 1, "credits": 0, "multiplier": 1, "continue": true}, {"id": 2, "credits": 500},
                {"id": 3, "credits": 0, "multiplier": 2, "continue": true}, {"id": 4, "credits": 800},
                {"id": 5, "credits": 1200}]})",
            4);
    }
    void TearDown() override
    {
        // Static fields outlive the fixture: a multiplier left at 1 would double the amounts of
        // the next test.
        BonusGamePresenter::carryoverMultiplier = 0;
        BonusGamePresenter::portalPayout = 0;
        ChallengeTest::TearDown();
    }

    // Takes one win id for each city in travel order. Ids 1 and 3 say continue and lead on to
    // another city; 2, 4 and 5 end the trip, so one of these comes last.
    void deal(const List<int>& winIds)
    {
        dealWheelInto<EarthBonus>(instantiate(Templates::load("machines/wow01/challenge")), "cities", winIds);
        game = screen->componentInChildren<EarthBonus>();
    }

    Ref<SceneObject> landmark(int index) const
    {
        return screen->find("Screen/Stage/Landmarks/Landmark" + std::to_string(index) + "/Button");
    }
    std::string prizeOn(int index) const
    {
        return screen->find("Screen/Stage/Landmarks/Landmark" + std::to_string(index) + "/Prize")
            ->component<Label>()
            ->text();
    }
    /// Spins the globe and picks the landmark given once the landmarks are offered.
    void visit(int index)
    {
        // The globe has to be offered again at each city, so the wait covers the move from the
        // city before.
        const Ref<SceneObject> spin = screen->find("Screen/Stage/Globe/Spin");
        waitFor("the globe", [&] { return spin->isActive() && canTap(spin); });
        tap(spin);
        waitFor("the landmarks", [&] { return canTap(landmark(index)); });
        tap(landmark(index));
        frames(2);
    }
    bool stampShown(int city) const
    {
        // Compares with full alpha, so a mark that is still fading in counts as not shown.
        return screen->find("Screen/Stage/Passport/Stamp" + std::to_string(city) + "/Mark")
                   ->component<Sprite>()
                   ->alpha()
            == 1;
    }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(credits); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<EarthBonus> game;
};

TEST_F(EarthBonusTest, WithACarriedOverMultiplierEveryAmountShownDoublesAndTheFinalCountStartsFromTheOutcomesCredits)
{
    BonusGamePresenter::carryoverMultiplier = 1;
    BonusGamePresenter::portalPayout = 7000;
    // New York's 2X, then London's 800.
    deal({3, 4});
    // The tap is on landmark 1, but the deal puts id 3, the 2X, under it. The multiplier goes from
    // 1 to 3, since the 2X is added and not multiplied in.
    visit(1);
    waitFor("London", [&] { return game->locationIndex == 1; });
    EXPECT_EQ(game->multiplier, 3);
    EXPECT_TRUE(stampShown(0));
    EXPECT_FALSE(stampShown(1));
    visit(4);
    seconds(0.8);
    EXPECT_EQ(prizeOn(4), shown(2 * scaled(800)));
    waitFor("the final count", [&] { return BonusGamePresenter::secondBonusGamePayout != 0; });
    // In wager-scaled credits, 800 doubled by the carry-over is 1,600, and the multiplier of 3
    // makes it 4,800; the 7,000 from the portal is added to that unmultiplied.
    EXPECT_EQ(game->finalPayout, 2 * scaled(800) * 3);
    EXPECT_EQ(BonusGamePresenter::secondBonusGamePayout, game->finalPayout);
    EXPECT_EQ(presenter->currentPayout, 7000 + game->finalPayout);
    // London's pick took the 800, so landmarks 0 to 3 get the other results in table order: 1X,
    // 500, 2X and 1,200.
    waitFor("the reveals", [&] { return prizeOn(1) == shown(2 * scaled(500)); });
    EXPECT_EQ(screen->find("Screen/Stage/Landmarks/Landmark1/Prize")->component<Label>()->color(), Color::grey())
        << "London's 500 shows doubled and greyed where the player did not pick";
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(screen->find("Screen/Stage/Meter/Win/Amount")->component<Label>()->text(), shown(game->finalPayout));
}

TEST_F(EarthBonusTest, ACreditPrizeAtTheFirstCityEndsTheTripAndIsPaidOnce)
{
    deal({2});
    visit(0);
    waitFor("the end", [&] { return hasEnded(); });
    // A second payment would make this twice the scaled 500.
    EXPECT_EQ(presenter->currentPayout, scaled(500));
    EXPECT_EQ(game->locationIndex, 0);
    EXPECT_TRUE(stampShown(0));
    for (int city : {1, 2, 3})
        EXPECT_FALSE(stampShown(city)) << "city " << city << " is never visited";
}

TEST_F(EarthBonusTest, ThePickedResultLastOfTheFiveTakesOneMoreSilentStepAndATapHurriesOnlyThatCitysReveals)
{
    // New York's 1,200 is the last result; the four other landmarks show the first four in order.
    deal({5});
    visit(2);
    waitFor("the first reveal", [&] { return timesHeard("ATG_Landmark_Miss") == 1; });
    // Tapped after the first miss sound is on record, so the count has to stay at one through the
    // remaining reveals.
    tapAt({5, 5});
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(prizeOn(1), shown(scaled(500)));
    EXPECT_EQ(prizeOn(4), shown(scaled(800)));
    EXPECT_EQ(screen->find("Screen/Stage/Landmarks/Landmark0/Multiplier")->component<Sprite>()->spriteName(),
        "Multiplier_1x_M");
    EXPECT_EQ(timesHeard("ATG_Landmark_Miss"), 1) << "the tap silenced the later reveals";
    EXPECT_EQ(presenter->currentPayout, scaled(1200));
}

} // namespace
} // namespace casino
