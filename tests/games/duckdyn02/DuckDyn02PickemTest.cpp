/*
 * Rides the boat from round to round, and checks the labels on the objects and the running payout.
 * deal() takes the id of each round's win, counted from 1, while pick() takes the place to tap,
 * counted from 0, so id 3 belongs to place 2. When another place is tapped, the two places trade
 * entries on the screen. A win marked "continue" leads to the next round, and the gator, which has
 * no such mark, ends the ride. One test needs no ride and asks isCollectAll() directly.
 */
#include "games/duckdyn02/DuckDyn02Pickem.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// Every round of this deal holds the same six picks: 1,000 and 2,000 credits, a multiplier of 2 (3X), the
/// collect-all worth the 3,000 of the others, the gator, and a multiplier of 1 (2X).
constexpr const char* ROUND = R"({"wins": [{"id": 1, "credits": 1000, "continue": true},
    {"id": 2, "credits": 2000, "continue": true}, {"id": 3, "multiplier": 2, "continue": true},
    {"id": 4, "credits": 3000, "continue": true}, {"id": 5, "credits": 0}, {"id": 6, "multiplier": 1, "continue": true}]})";

class DuckDyn02PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("duckdyn02");
        addWheelPayTable("boat_ride", ROUND, 5);
    }

    void deal(const List<int>& winIds)
    {
        dealWheelInto<DuckDyn02Pickem>(
            instantiate(Templates::load("machines/duckdyn02/challenge")), "boat_ride", winIds);
        game = screen->component<DuckDyn02Pickem>();
    }

    Ref<SceneObject> pickIn(int round, int index) const
    {
        return screen->find("Screen/Stage/Rounds/Round" + std::to_string(round) + "/Pick" + std::to_string(index));
    }
    // "Amount" is read for the picked object, and for the others too after a collect-all;
    // otherwise the others write what they held in "Extra".
    std::string textOf(int round, int index, const char* label) const
    {
        return pickIn(round, index)->find(label)->component<Label>()->text();
    }
    // A tap before all three conditions hold could miss, so this waits and then returns right
    // after the tap, leaving the caller to wait for the result.
    void pick(int round, int index)
    {
        // The round's objects show once the boat has arrived.
        waitFor("the round",
            [&] { return game->inputEnabled && game->currentStage == round && pickIn(round, index)->isActive(); });
        tap(pickIn(round, index)->find("Cover"));
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(scaled(credits), true); }

    Ref<DuckDyn02Pickem> game;
};

TEST_F(DuckDyn02PickemTest, ACollectAllIsWorthExactlyAllTheOthersAndNoneOfThemMore)
{
    // A pick collects all when its credits equal the sum of the others: 600 = 100 + 200 + 300
    // does, 100 against 1100 does not. In the last row 300 fails too, as the others come to 600. A
    // row of zeros passes, since 0 = 0 + 0.
    struct Case {
        List<int64_t> credits;
        int index;
        bool collectsAll;
    };
    const List<Case> cases{{{100, 200, 300, 600}, 3, true}, {{100, 200, 300, 600}, 0, false},
        {{0, 300, 100, 200}, 1, true}, {{0, 0, 0}, 1, true}, {{300, 100, 200, 300}, 0, false}};
    for (const Case& each : cases) {
        std::string wins;
        // Ids follow the list from 1, with a comma ahead of each entry but the first. The place
        // under test is not in the JSON; it goes to isCollectAll() by itself.
        for (int i = 0; i < each.credits.count(); ++i)
            wins += (i == 0 ? "" : ",") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "credits": )"
                + std::to_string(each.credits[i]) + "}";
        const WheelPick pick(JSON::parse(R"({"wins": [)" + wins + "]}")->getJsonArray("wins"), 1, "");
        EXPECT_EQ(DuckDyn02Pickem::isCollectAll(pick, each.index), each.collectsAll) << wins << " at " << each.index;
    }
}

TEST_F(DuckDyn02PickemTest, AMultiplierOfTwoShowsThreeXAndTriplesAllThatWasWon)
{
    // Each win is tapped at its own place. The multiplier adds its 2 times the win to the win,
    // 1000 + 2 x 1000 = 3000, so the label reads one more than the table's figure.
    deal({1, 3, 5});
    pick(0, 0);
    pick(1, 2);
    waitFor("the multiplied win", [&] { return presenter->currentPayout == 3 * scaled(1000); });
    EXPECT_EQ(textOf(1, 2, "Amount"), Localize::text("{0}X", 3));
    pick(2, 4);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, 3 * scaled(1000)) << "the gator adds its 0";
}

TEST_F(DuckDyn02PickemTest, TheObjectAtTheWonPlaceShowsThePickedPlacesEntryAndThePickIsNotShownAgain)
{
    // Id 2 belongs to place 1 but place 0 is tapped, so the 2000 and the 1000 change places on the
    // screen. The gator is likewise met at place 3 instead of its own place 4.
    deal({2, 5});
    pick(0, 0);
    waitFor("the next round", [&] { return game->currentStage == 1; });
    EXPECT_EQ(textOf(0, 0, "Amount"), shown(2000));
    EXPECT_EQ(textOf(0, 0, "Extra"), "") << "the picked object is not revealed again";
    EXPECT_EQ(textOf(0, 1, "Extra"), shown(1000)) << "the won place shows what the picked place held";
    EXPECT_EQ(textOf(0, 2, "Extra"), Localize::text("{0}X", 3));
    EXPECT_EQ(textOf(0, 3, "Extra"), "") << "the collect-all shows Uncle's icon and no amount";
    EXPECT_EQ(textOf(0, 5, "Extra"), Localize::text("{0}X", 2));
    pick(1, 3);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(2000));
}

TEST_F(DuckDyn02PickemTest, ACollectAllPickPaysTheOthersAndLeadsOnWhileTheOthersShowAsWon)
{
    // Id 4 pays 3000 = 1000 + 2000, as the multipliers and the gator bring no credits to the sum.
    // It is marked "continue", so a second round follows, where the gator ends the ride.
    deal({4, 5});
    pick(0, 3);
    waitFor("the next round", [&] { return game->currentStage == 1; });
    EXPECT_EQ(presenter->currentPayout, scaled(3000));
    EXPECT_EQ(textOf(0, 0, "Amount"), shown(1000)) << "after a collect-all the others show in the won style";
    EXPECT_EQ(textOf(0, 1, "Amount"), shown(2000));
    pick(1, 0);
    waitFor("the end", [&] { return hasEnded(); });
}

} // namespace
} // namespace casino
